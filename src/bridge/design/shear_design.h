#pragma once
// The shear reinforcement of a reinforced-concrete beam or slab (window frmjljs): the upper
// and lower shear limits of the section, the stirrup spacing, the rows of bent-up bars
// inclined at 45° with their steel areas, and the bars of each diameter in each row.
//
// Units inside: lengths in cm (the stirrup diameter in mm), shears in kN, strengths in MPa,
// areas in cm². The shear is linear from Q0 at the support to Q½ at mid-span.
#include "bridge/design/design_sheet.h"
#include "common/outcome.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace kc::bridge::design {

struct ShearInputs {
    QString concreteGrade;  // Combo1, exact text "15号" … "60号": R (grade number) and Rl; else 0
    QString bentUpGrade;    // Combo2, exact steel grade text: Rg of the bent-up bars; else 0
    QString stirrupGrade;   // Combo3, exact steel grade text: Rgk of the stirrups; else 0
    double legs = 0;        // Combo4, n, number of stirrup legs, as read
    double stirrupDiameter = 0;  // Combo5, d, mm
    double span = 0;        // Text1, L, m (half span 50·L cm)
    double supportShear = 0;     // Text2, Q0, kN (not negative)
    double midspanShear = 0;     // Text3, Q½, kN, either sign
    double width = 0;       // Text4, b, m (web width; slab width of a solid slab)
    double height = 0;      // Text5, h, m
    double ratio = 0;       // Text6, p, tension reinforcement ratio in percent (above 3.5 taken as 3.5)
    double coverMidspan = 0;     // Text7, a_m, m
    double coverSupport = 0;     // Text8, a_s, m
    double coverCompression = 0; // Text9, a′, m
    bool solidSlab = false;      // Option2: the lower limit × 1.25
};

// The eleven diameters of the bent-up bar table: 12 … 32 mm (no 34 and 36 mm).
inline constexpr int BentUpDiameterCount = 11;

struct BentUpRow {
    double share = 0;  // Qw(i), kN (negative beyond Lb)
    double area = 0;   // Aw(i), cm², uncut
    std::array<double, BentUpDiameterCount> counts{};  // bars of 12 … 32 mm, Int(Aw/a + 0.9)
};

enum class ShearForm {
    ConstructionalOnly,  // Q0 < Qmin: constructional stirrups suffice (the short report)
    Design,              // Qmin ≤ Q0 ≤ Qmax: stirrups and bent-up rows
};

struct ShearDesign {
    ShearForm form = ShearForm::Design;
    double upperLimit = 0;   // Qmax = 0.051·√R·b·h0m, kN
    double lowerLimit = 0;   // Qmin = 0.038·Rl·b·h0s (× 1.25 for a solid slab), kN
    // Design only:
    double shearAtHalfDepth = 0;  // Q′, kN
    double bentUpLength = 0;      // Lb, cm
    double rowSpacing = 0;        // z = h0m − a′, cm
    std::vector<BentUpRow> rows;  // m rows (none when m < 1), at most 20
    double legArea = 0;           // av = ShortPi·(d/2000)²·10000, cm², uncut
    double stirrupRatio = 0;      // μk = (0.6·Q′/(0.0349·b·h0))²/((2 + p)·√R·Rgk)
    double spacingByStrength = 0; // 0.0033·(2 + p)·√R·n·av·Rgk·b·h0²/Q′², cm
    double spacing = 0;           // S: the smaller of that and n·av/(0.0018·b), cm, uncut
};

// The most rows of bent-up bars a design holds.
inline constexpr int MaxBentUpRows = 20;

// The design. Failures as values: a negative cover, a main-steel cover (mid-span or
// support) that reaches the compression steel (a + a′ >= h), a negative span, width,
// reinforcement ratio or support shear gives computeError(DesignComputeErrorMessage) before
// anything else; Q0 > Qmax gives
// notice(SectionTooSmallMessage); more than 20 rows, a mid-span shear Q½ not below the support shear Q0 (the bent-up bars would have
// no end), or a design whose stirrup carries nothing, give computeError(DesignComputeErrorMessage):
// a leg count that is not a whole number of 1 or more (0.5, 1e-9, 0, −2), a stirrup diameter
// that is not a positive number, and a stirrup whose listed leg area or spacing (cut to the
// printed decimals, printedLegArea and printedSpacing) is not positive, such as a 0.001 mm bar
// whose spacing would list as 0 cm. Throws kc::CalcError when the
// arithmetic breaks down (a span, support depth, Lb, Rg, Rgk, 2 + p or Q′ of 0 that
// a formula divides by, the root of a negative grade number, an overflow).
Result<ShearDesign> shearDesign(const ShearInputs& in);

// The stirrup figures as the sheet lists them: the leg area av cut to 4 decimals (cm²) and the
// spacing S cut to 3 decimals (cm).
double printedLegArea(const ShearDesign& design);
double printedSpacing(const ShearDesign& design);

// The report block: the head echoing the boxes as typed (Combo1 … Combo5, Text1 … Text9,
// the caption of Label9), then the short form or the design's stirrup line and row lines.
// Throws kc::CalcError only for values that cannot be written.
QStringList shearSheet(const ShearDesign& design, double legs, const BoxText& boxText);

}  // namespace kc::bridge::design
