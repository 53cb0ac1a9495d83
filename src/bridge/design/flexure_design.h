#pragma once
// The longitudinal reinforcement of a reinforced-concrete member in bending (window
// frmswgj), for a T or I section (a rectangle is a T whose flange boxes are empty):
// - design: from the design moment the tension steel area, compression steel when the
//   compression zone would exceed ξjg·h0, the minimum ratio, and the bars of each diameter;
// - check: from the given bars the ultimate moment Mu and whether it covers the moment.
//
// Units: inputs in m (lengths), mm (bar diameters), kN·m (moment); inside, lengths in cm,
// areas in cm², strengths in MPa; a resisting moment is Σ(MPa × cm² × cm)/1250 in kN·m
// (1000 from MPa·cm³ to kN·m, 1.25 the resistance factor); π is ShortPi.
#include "bridge/design/design_sheet.h"
#include "common/outcome.h"

#include <QString>
#include <QStringList>

#include <array>

namespace kc::bridge::design {

struct FlexureInputs {
    QString concreteGrade;     // Combo1, exact text: Ra by the concrete table; else 0
    QString tensionGrade;      // Combo2, exact steel grade text: Rg and ξjg; else 0
    QString compressionGrade;  // Combo3, exact steel grade text: R'g; else 0
    bool check = false;        // Option5 强度复核 (else Option4 配筋计算, the design)
    double topWidth = 0;       // Text1, B1, m
    double topHeight = 0;      // Text2, H1, m
    double bottomWidth = 0;    // Text3, B2, m (the compression flange of a negative moment)
    double bottomHeight = 0;   // Text4, H2, m
    double width = 0;          // Text5, b, section or web width, m; not 0
    double height = 0;         // Text6, H, m; not 0
    double tensionDiameter = 0;      // Text7, d, mm (check only)
    double tensionCover = 0;         // Text8, a, m; not 0
    double compressionDiameter = 0;  // Text9, d', mm
    double compressionCover = 0;     // Text10, a', m
    double moment = 0;               // Text11, M, kN·m, signed (not positive: the bottom in compression); not 0
    double tensionCount = 0;         // Text12, n (check only)
    double compressionCount = 0;     // Text13, n'
};

// Minimum tension steel ratio μmin by Ra and Rg (MPa): Ra ≤ 11: 0.0015 (Rg 240) or 0.001;
// Ra up to 23: 0.002 or 0.0015; Ra from 28.5 on: 0.0025 or 0.002; Rg = 0: none (0).
double minimumSteelRatio(double ra, double rg);

// The twelve diameters the flexural calculator reports: 12 … 34 mm.
inline constexpr int FlexureDiameterCount = 12;
using FlexureCounts = std::array<double, FlexureDiameterCount>;

struct FlexureResult {
    bool check = false;
    // Both modes: the section as used, cm (after the swap of a negative moment), and |M|.
    double height = 0, width = 0, flangeWidth = 0, flangeHeight = 0, moment = 0;
    // Design:
    double tensionArea = 0;      // Ag, cm², rounded half up to 2 decimals
    double compressionArea = 0;  // A'g, cm², rounded likewise (the computed one when designed)
    FlexureCounts tensionCounts{};
    FlexureCounts compressionCounts{};
    // Check:
    double ultimateMoment = 0;   // Mu, kN·m, with the sign of the moment, rounded to 2 decimals
    double steelRatio = 0;       // U = Ag/(b·h0), b replaced by B1 ≠ 0 when x < 2a'
    bool passes = false;         // |Mu| ≥ |M|
    bool compressionZoneTooDeep = false;  // check: x in the web beyond ξjg·h0 (reported, the run goes on)
};

// The run. Failures as values: a count of bars that is not whole (n' always, n in the check)
// → computeError(DesignComputeErrorMessage); then b, H, a or M of 0 →
// inputError(FlexureZeroInputsMessage); a negative cover, or covers that reach the other
// layer of steel (a + a' ≥ H), a negative size of the section or its flanges, a flange
// taller than the section, a compression flange with a height and no width, a negative
// count or diameter of bars, bars of no diameter, or given steel more than the section's
// area (b·H and the flanges' overhangs) → computeError(DesignComputeErrorMessage); M beyond
// the whole section in compression → notice(SectionTooSmallForMomentMessage); a check whose
// compression zone reaches so far past the tension steel that the moment formed from it is
// negative → notice(CompressionZoneTooDeepMessage), with no moment. The moment's sign
// chooses the compression flange. A rectangle (no top flange) whose compression bars carry
// more than the moment, or take the whole tension force in the check, has no compression
// zone in the concrete: the moment is taken about the compression bars.
// The check holds a zone beyond ξjg·h0 at ξjg·h0 (compressionZoneTooDeep still says so; within
// a flange deeper than that, the concrete is the flange's width alone), and counts the larger of
// the moments with and without the compression bars and, where bars lift the zone of a flange
// thinner than 2a' within 2a', with them counted up to the force that holds it at 2a'; the bound
// of the concrete alone ends a check only where there are no compression bars. The design holds
// a zone beyond ξjg·h0, in the web or in a flange deeper than that, at ξjg·h0 and designs the
// compression steel; it lists no more tension steel than the section without compression bars
// needs, and each count is the fewest bars of its diameter that carry the area listed beside it.
// Throws kc::CalcError where the arithmetic breaks down (Rg = 0, R'g·(h0 − a') = 0 when
// divided by, the root of a negative number, an overflow).
Result<FlexureResult> flexureRun(const FlexureInputs& in);

// The same run with counts that may be parts of bars, so that a steel area can be given as
// bars of one diameter (55.625/π bars of 20 mm for 55.625 cm²); flexureRun is this once its
// counts are whole.
Result<FlexureResult> flexureRunOnAreas(const FlexureInputs& in);

// The report block: the empty line, heading and the boxes as typed (Combo1 … Combo3,
// Text1 … Text13, the caption of Label8), then the design's or the check's result lines.
QStringList flexureSheet(const FlexureResult& result, const BoxText& boxText);

}  // namespace kc::bridge::design
