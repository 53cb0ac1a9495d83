#pragma once
// The section properties calculator of reinforced-concrete members (window `frmjmtx`,
// caption "截面特性"): from the texts of its fifteen input boxes and the chosen shape, the
// three result texts (area, bending and torsional inertia) and the report block.
//
// Units: lengths in m, A in m², II and IT in m⁴ (see section_formulas.h for the formulas
// and the sign conventions).
#include "bridge/sections/sections_messages.h"
#include "bridge/sections/section_formulas.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kc::bridge::sections {

// The seven shape options of the window, and no choice (the state after loading).
enum class MemberShape {
    None,
    Rectangle,   // Option1 "矩形构件"
    HollowSlab,  // Option2 "矩形挖空构件"
    Ring,        // Option3 "环形构件"
    Box,         // Option4 "箱形构件"
    PiSection,   // Option5 "Π形构件"
    TSection,    // Option6 "T形构件"
    ISection,    // Option7 "工形构件"
};

// The caption of a shape's option ("矩形构件", …); empty for None. The report names the
// chosen shape by this caption.
QString memberShapeCaption(MemberShape shape);
// The option's control name, "Option1" … "Option7"; empty for None.
QString memberShapeOptionName(MemberShape shape);

// Index of a box in the arrays below: box Text(k) is element k − 1.
inline constexpr int SectionInputBoxCount = 15;   // Text1 … Text15
inline constexpr int SectionBoxCount = 18;        // Text1 … Text18 (16 to 18 are results)

// The label captions of Text1 … Text18, exact, each ending in "＝": element k − 1 is the
// caption of Label k.
const std::array<QString, SectionBoxCount>& sectionLabelCaptions();
// Tool tips of the boxes (empty where a box has none): Text1, Text2 "对矩形梁为0";
// Text3 "对T梁为腹板宽度、对矩形梁为梁宽"; Text4, Text6, Text7 "对T梁及矩形梁为0";
// Text5 "对T梁为梁总高减上翼缘平均厚度、对矩形梁为梁高".
const std::array<QString, SectionBoxCount>& sectionToolTips();

// The input boxes (1-based box numbers) that a shape's option shows; all others among
// Text1 … Text15 are hidden by that option. None shows all fifteen (the state after
// loading). The result boxes Text16 … Text18 are always visible.
QList<int> visibleInputBoxes(MemberShape shape);
// The input boxes (1-based) that a run empties before reading: rectangle 1, 2, 4, 6, 7;
// Π and T 4, 6, 7; I 4; box, ring, hollow slab and None none.
QList<int> boxesEmptiedByRun(MemberShape shape);

// Result text rule for A, II and IT: the value rounded to nine decimals (mask
// "#####0.000000000"), that number written by NumberText without blanks, and a "0" put
// before a text that starts with the decimal point: 0.5 → "0.5", 1.28 → "1.28",
// 0.0416666667 → "0.041666667", 0 → "0", −0.5 → "-.5", 0.9999999999 → "1".
// Throws CalcError for inf or nan.
QString sectionResultText(double value);

struct SectionPropertiesInput {
    MemberShape shape = MemberShape::None;
    std::array<QString, SectionInputBoxCount> boxes;  // texts of Text1 … Text15 as typed
};

struct SectionPropertiesRun {
    // None: results set (show the DoneMessage SectionDoneMessage and hide the window).
    // An input error (ZeroSizeMessage, HollowWidthMessage) or the compute error
    // SectionComputeErrorMessage: nothing else written.
    std::optional<kc::Failure> failure;
    // Texts of Text1 … Text15 after the run: the boxes the shape does not use are emptied
    // for every three-layer shape, whatever the outcome; the others keep their texts.
    std::array<QString, SectionInputBoxCount> boxes;
    // Texts of Text16, Text17, Text18 (Done only).
    QString areaText, inertiaText, torsionText;
    // The CalculationSheet lines to append, in order; empty when every result reads as zero
    // (and for the failures).
    QStringList reportLines;
};

// One run of the compute button. A run with no shape chosen computes nothing: the three
// results are 0, nothing is reported and the run ends as Done. A box whose missing closed
// cell gives it no torsional inertia shows IT 0.
SectionPropertiesRun runSectionProperties(const SectionPropertiesInput& input);

}  // namespace kc::bridge::sections
