#pragma once
// Working stresses of a cracked reinforced-concrete member in bending at the construction
// stage (window frmsgjdyl), by the elastic transformed section with a modular ratio taken
// from the concrete grade: the concrete edge stress, the tension-steel stress and the
// compression-steel stress of a rectangle (tension and compression steel) or of a T section
// (tension steel only), each judged against its allowable value.
//
// Units: lengths in m, areas in m², the moment in kN·m, stresses in kPa.
#include "common/outcome.h"

#include <QString>

namespace kc::bridge::design {

enum class StageShape { None, Rectangle, Tee };

// The allowable values of the construction stage, by the exact list texts.
struct StageConcrete {
    double allowable = 0;    // [σh], kPa: "15号" 6500, "20号" 9000, "25号" 11000, "30号" 13000,
                             // "40号" 17500, "50号" 20000; any other text 0
    double modularRatio = 0; // n: 15, 10, 10, 10, 8, 8; any other text 0
};
StageConcrete stageConcrete(const QString& gradeText);
// [σg], kPa: "Ⅰ级" 135000, "Ⅱ级" 185000, "Ⅲ级" 210000, "5号" 160000; any other text 0. It
// bounds the tension and the compression steel stress alike.
double stageSteelAllowable(const QString& gradeText);

struct StageInputs {
    StageShape shape = StageShape::None;
    QString concreteGrade;  // cbohnt
    QString steelGrade;     // cbogj
    double height = 0;      // h, m (web height of a T)
    double width = 0;       // b, m (web width of a T)
    double flangeThickness = 0;  // hi, m (T only)
    double flangeWidth = 0;      // bi, m (T only)
    double tensionArea = 0;      // Ag, cm²
    double compressionArea = 0;  // A′g, cm² (rectangle only)
    double tensionCover = 0;     // a, cm, tension steel from the tension face
    double compressionCover = 0; // a′, cm, compression steel from the compression face (rectangle only)
    double moment = 0;           // M, kN·m (not negative)
};

struct StageStresses {
    double neutralAxis = 0;  // x, m from the compressed face
    double inertia = 0;      // I of the transformed section about the neutral axis, m⁴ (steel × n)
    double concrete = 0;     // σh = M·x/I, kPa, cut to 3 decimals
    double tension = 0;      // σg = n·M·(h0 − x)/I, kPa, cut to 3 decimals
    double compression = 0;  // σ′g = n·M·(x − a′)/I, kPa, cut to 3 decimals (0 for a T)
    bool passes = false;     // every cut stress at most its allowable value
};

// The stresses. Rectangle: x the positive root of (b/2)·x² + n(Ag + A′g)·x − n(Ag·h0 + A′g·a′)
// = 0. T: x first with the flange width bi over the whole zone; when x > hi the web form
// x = √(A² + B) − A, A = (n·Ag + (bi − b)·hi)/b, B = (2n·Ag·h0 + (bi − b)·hi²)/b. No shape
// chosen, a negative cover, a cover that reaches the other face's steel (a + a′ >= h of a
// rectangle, a >= h of a T, decided exactly on the typed decimals), a negative moment (the named faces would change places), a
// negative steel area or a negative flange of a T: notice(StageCheckInputsMessage). Throws kc::CalcError on a zero width the root
// divides by, a zero I (a grade outside the table gives n = 0), the root of a negative
// number or an overflow.
Result<StageStresses> stageStresses(const StageInputs& in);

}  // namespace kc::bridge::design
