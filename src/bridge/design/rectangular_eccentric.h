#pragma once
// Reinforced-concrete members of rectangular section under an axial force and a moment in
// one plane: the design of the tension and compression steel (large or small eccentricity,
// unsymmetric or symmetric steel) and the check of given steel. Units throughout: forces
// kN, moments kN·m, lengths m, stresses and moduli kPa, areas m² (the results in cm² and
// the bar counts as the window shows them). A capacity term is always 0.95·(…)/1.25.
#include "common/outcome.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace kc::bridge::design {

// A row of the concrete grades: the list text, the grade number, Ra and Eh in kPa.
struct RectConcreteGrade {
    const char16_t* text;
    int number;
    double Ra;
    double Eh;
};
// The grades "15号" … "60号" in list order.
const std::array<RectConcreteGrade, 7>& rectConcreteGrades();
// The row whose text equals `text` exactly (no trimming); none for any other text.
std::optional<RectConcreteGrade> rectConcreteGrade(const QString& text);

// The steel row selected by the typed tension steel strength in MPa, compared for exact
// equality: 240, 280 and 380 select their rows; every other value (340, 320, …) the first.
struct RectSteelRow {
    double xiLimit;  // ξjg, limit relative compression depth
    double Eg;       // kPa
    double beta;     // steel-stress factor β
};
RectSteelRow rectSteelRow(double typedRgMpa);

enum class RectMode {
    DesignUnsymmetric,  // "配筋计算", 对称配筋 off
    DesignSymmetric,    // "配筋计算", 对称配筋 on
    Check,              // "强度复核"
};

struct RectInputs {
    double Ra = 0;   // concrete design strength, kPa (> 0)
    double Eh = 0;   // concrete modulus, kPa (> 0 when l0/h > 8)
    double Rg = 0;   // tension steel strength, kPa
    RectSteelRow steel{0.55, 200000000, 0.862};
    double a = 0;    // tension steel from the tension face, m
    double Ag = 0;   // tension steel, m² (check only; 0 in the design)
    double Rpg = 0;  // compression steel strength R'g, kPa
    double ap = 0;   // compression steel from the compression face a', m
    double Apg = 0;  // compression steel A'g, m²: given in the check; in the unsymmetric
                     // design 0 (designed) or a given area
    double b = 0;    // width, m (> 0)
    double h = 0;    // height in the plane of bending, m (> a)
    double l0 = 0;   // effective length, m
    double N = 0;    // design axial force, kN (> 0 in practice; 0 fails)
    double M = 0;    // design moment, kN·m
    double phi = 0;  // stability factor φ of the axially loaded member (check only)
};

// The quantities common to the designs and the check.
struct RectCommon {
    double h0 = 0;    // h − a
    double e0 = 0;    // M/N
    double I = 0;     // b·h³/12
    double eta = 1;   // the eccentricity magnifier with the limit 8
    double e = 0;     // η·e0 + h/2 − a, from the tension steel
    double ep = 0;    // e' = |η·e0 − h/2 + a'|, from the compression steel
    int s = 1;        // +1 when e <= h0 − a' (force between the steel layers), else −1
};
// Throws kc::CalcError on a failed computation, also for a negative cover a or a', for
// covers that reach the other face's steel, a + a' >= h (no lever arm between the layers),
// and for a member outside the model: N not above 0 (no compressed member), a negative
// moment (the named faces would change places), a width not above 0, a negative length or
// a negative steel area (the window's bad-input message).
RectCommon rectCommon(const RectInputs& in);

// Steel stress of the small-eccentricity state at the compression depth x:
// 0.003·Eg·(β·h0/x − 1), capped from above at Rg only (a negative value is compression).
double rectSteelStress(const RectInputs& in, double h0, double x);

// The bisection on the compression depth x in [0.001, h]: x = (lower + upper)/2, a new
// depth x' from `next`; x > x' lowers the upper bound, x < x' raises the lower bound; the
// counter (from 1) rises and is tested against the limit before |x − x'| < 0.0001 ends
// the iteration. The result is x' of the last iteration. Reaching the limit throws
// kc::CalcError (a failed computation).
struct Bisection {
    double x = 0;        // the result x'
    double lastX = 0;    // x of the last iteration
    int iterations = 0;  // iterations made
};
Bisection rectBisection(double h, int limit, const std::function<double(double x)>& next);

struct RectDesign {
    double Ag = 0;   // m²
    double Apg = 0;  // m²
    double AgCm2 = 0;   // Int(Ag·10⁷)/1000
    double ApgCm2 = 0;  // Int(A'g·10⁷)/1000
    std::array<double, 9> tensionBars{};      // 12, 14, 16, 18, 20, 22, 25, 28, 30 mm
    std::array<double, 4> compressionBars{};  // 12, 14, 16, 18 mm
    // For checks of the method:
    bool large = false;       // designed for large eccentricity
    double x = 0;             // compression depth of the symmetric or small-eccentricity design
    int iterations = 0;       // of its bisection (0: none)
};

struct RectCheck {
    double Nu = 0;    // capacity in the plane of bending, kN (uncut)
    double Nphi = 0;  // capacity of the axially loaded member, kN (uncut)
    bool passes = false;  // N <= 1.05·Nu and N <= 1.05·Nφ on the uncut values
    double x = 0;     // compression depth, m
    bool small = false;
    int iterations = 0;
};

// The messages a design shows as it goes ("截面尺寸或受压钢筋面积偏小…", "不符合小偏心…"):
// the run goes on after each.
using RectNotify = std::function<void(const QString& message)>;

// The design. Its magnifier counts no given A'g in the steel ratio (a given area the design
// keeps is within the 3 % below, where the ratio does not matter). A small-eccentricity
// balance that needs a depth beyond the section takes the whole section, x = h; one whose
// depth lies below the least depth of the bisection falls short of small eccentricity; a small-
// eccentricity design has at least the steel that carries N as an axially loaded member
// with φ = 1 (concrete over h0). A magnifier
// η below 0 or above 3 stops it with the notice "应加大截面尺寸！";
// a total steel ratio (Ag + A'g)/(b·h0) above 0.03 with the notice
// "混凝土截面过小，请重新拟定截面尺寸！". Areas whose own check (φ = 1) does not pass, as where
// the compression steel lies deep in the section near the tension steel, have their
// compression steel (both faces with symmetric steel) raised to the least area whose check
// passes within that ratio; a member no such area makes pass has the same notice.
// Throws kc::CalcError on a failed computation.
Result<RectDesign> rectDesign(const RectInputs& in, bool symmetric, const RectNotify& notify = {});

// The check of the given Ag and A'g. A magnifier η below 0 or above 3 stops it with the
// notice "应加大截面尺寸！". Throws kc::CalcError on a failed computation, and for a stability
// factor φ outside (0, 1] (an empty box among them).
Result<RectCheck> rectCheck(const RectInputs& in);

// The small-eccentricity capacity 0.95·(R'g·A'g − σg(x)·Ag)/1.25 + 0.95·Ra·b·x/1.25 and
// the moment capacity about the tension steel 0.95·[Ra·b·x·(h0 − x/2) + R'g·A'g·(h0 − a')]
// /(1.25·e) at the depth x (for checks of the method).
double rectAxialCapacity(const RectInputs& in, double h0, double x);
double rectMomentCapacity(const RectInputs& in, const RectCommon& c, double x);

// The area in cm² as shown, Int(A·10⁷)/1000, and the bar count Int(1 + A/a) of the shown area.
double rectAreaCm2(double areaM2);
double rectBarCount(double areaCm2, double barArea);

}  // namespace kc::bridge::design
