/*
 * Runs one calculation from box texts to result texts and report lines, and holds the captions,
 * tips and box lists that belong to each shape. A run empties the boxes its shape does not use,
 * reads the rest as numbers, passes them to the matching formula, then rounds the results to text
 * and builds the report from those texts. Box numbers count from 1 while the arrays count from 0,
 * hence the k - 1 at each access. Calculation errors thrown during the run end up in the returned
 * failure.
 */
#include "bridge/sections/section_properties_core.h"

#include "common/calc_error.h"
#include "common/number_rules.h"

namespace kc::bridge::sections {

namespace {

const QString Indent = QStringLiteral("       ");  // seven blanks begin every report line

bool isThreeLayer(MemberShape shape)
{
    switch (shape) {
    case MemberShape::Rectangle:
    case MemberShape::Box:
    case MemberShape::PiSection:
    case MemberShape::TSection:
    case MemberShape::ISection:
        return true;
    default:
        return false;
    }
}

ThreeLayerShape threeLayerShape(MemberShape shape)
{
    switch (shape) {
    case MemberShape::Rectangle: return ThreeLayerShape::Rectangle;
    case MemberShape::Box: return ThreeLayerShape::Box;
    case MemberShape::PiSection: return ThreeLayerShape::PiSection;
    case MemberShape::TSection: return ThreeLayerShape::TSection;
    default: return ThreeLayerShape::ISection;
    }
}

// Both ends are included, so range(8, 9) gives 8 and 9; a last below first gives an empty list.
QList<int> range(int first, int last)
{
    QList<int> r;
    for (int k = first; k <= last; ++k)
        r << k;
    return r;
}

// The input part of the report: the shape's caption, then one line per label of the
// shape's family with the box text as it stands after the run.
QStringList inputPart(MemberShape shape, const std::array<QString, SectionInputBoxCount>& boxes)
{
    QList<int> labels;
    if (isThreeLayer(shape))
        labels = range(1, 7);
    else if (shape == MemberShape::Ring)
        labels = range(8, 9);
    else
        labels = range(10, 15);
    QStringList lines{Indent + memberShapeCaption(shape)};
    // A three-layer shape lists all seven labels, including those of boxes the run has emptied,
    // whose lines then end at the "＝".
    for (int k : labels)
        lines << Indent + sectionLabelCaptions()[k - 1] + boxes[k - 1];
    return lines;
}

}  // namespace

QString memberShapeCaption(MemberShape shape)
{
    switch (shape) {
    case MemberShape::Rectangle: return QStringLiteral("矩形构件");
    case MemberShape::HollowSlab: return QStringLiteral("矩形挖空构件");
    case MemberShape::Ring: return QStringLiteral("环形构件");
    case MemberShape::Box: return QStringLiteral("箱形构件");
    case MemberShape::PiSection: return QStringLiteral("Π形构件");
    case MemberShape::TSection: return QStringLiteral("T形构件");
    case MemberShape::ISection: return QStringLiteral("工形构件");
    case MemberShape::None: break;
    }
    return {};
}

QString memberShapeOptionName(MemberShape shape)
{
    if (shape == MemberShape::None)
        return {};
    // The number is the enumerator's position, with None at 0 and Rectangle at 1, so reordering
    // MemberShape would change the control names.
    return QStringLiteral("Option%1").arg(static_cast<int>(shape));
}

const std::array<QString, SectionBoxCount>& sectionLabelCaptions()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    // Elements 0 to 14 label the inputs and 15 to 17 the results, the positions that the report
    // code relies on.
    static const std::array<QString, SectionBoxCount> captions = {
        QStringLiteral("上翼缘或顶板宽度(m)         BS＝"),
        QStringLiteral("上翼缘或顶板平均厚度(m)     HS＝"),
        QStringLiteral("两个最外侧腹板宽度之和(m)  B11＝"),
        QStringLiteral("室与室之间腹板宽度之和(m)   B2＝"),
        QStringLiteral("肋或腹板高度(m)             HF＝"),
        QStringLiteral("下翼缘或底板宽度(m)         BX＝"),
        QStringLiteral("下翼缘或底板平均厚度(m)     HX＝"),
        QStringLiteral("环形截面的外径(m)           R1＝"),
        QStringLiteral("环形截面的内径(m)           R2＝"),
        QStringLiteral("空心板的宽度(m)           B＝"),
        QStringLiteral("空心板的高度(m)           H＝"),
        QStringLiteral("挖空部分的圆直径(m)       D＝"),
        QStringLiteral("挖空的中间直线部分高度(m)H1＝"),
        QStringLiteral("空洞间间隔厚度总和(m)    B1＝"),
        QStringLiteral("空洞个数(个)              N＝"),
        QStringLiteral("构件面积(m2)              A＝"),
        QStringLiteral("构件抗弯惯性矩(m4)       II＝"),
        QStringLiteral("构件抗扭惯性矩(m4)       IT＝"),
    };
    return captions;
}

const std::array<QString, SectionBoxCount>& sectionToolTips()
{
    static const std::array<QString, SectionBoxCount> tips = [] {
        std::array<QString, SectionBoxCount> t;
        const QString zeroForRectangle = QStringLiteral("对矩形梁为0");
        const QString zeroForTAndRectangle = QStringLiteral("对T梁及矩形梁为0");
        t[0] = zeroForRectangle;
        t[1] = zeroForRectangle;
        t[2] = QStringLiteral("对T梁为腹板宽度、对矩形梁为梁宽");
        t[3] = zeroForTAndRectangle;
        t[4] = QStringLiteral("对T梁为梁总高减上翼缘平均厚度、对矩形梁为梁高");
        t[5] = zeroForTAndRectangle;
        t[6] = zeroForTAndRectangle;
        return t;
    }();
    return tips;
}

QList<int> visibleInputBoxes(MemberShape shape)
{
    switch (shape) {
    case MemberShape::Rectangle: return {3, 5};
    case MemberShape::HollowSlab: return range(10, 15);
    case MemberShape::Ring: return {8, 9};
    case MemberShape::Box: return range(1, 7);
    case MemberShape::PiSection:
    case MemberShape::TSection: return {1, 2, 3, 5};
    case MemberShape::ISection: return {1, 2, 3, 5, 6, 7};
    case MemberShape::None: break;
    }
    return range(1, SectionInputBoxCount);
}

QList<int> boxesEmptiedByRun(MemberShape shape)
{
    switch (shape) {
    case MemberShape::Rectangle: return {1, 2, 4, 6, 7};
    case MemberShape::PiSection:
    case MemberShape::TSection: return {4, 6, 7};
    case MemberShape::ISection: return {4};
    default: return {};
    }
}

QString sectionResultText(double value)
{
    // Going through the mask and back to a number does the rounding and lets the padding zeros
    // drop out: 2.5 becomes "2.500000000" and ends as "2.5", while 0.0000000004 ends as "0".
    const double rounded = lenientNumber(formatMask(value, QStringLiteral("#####0.000000000")));
    QString text = numberTextTrimmed(rounded);
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    return text;
}

SectionPropertiesRun runSectionProperties(const SectionPropertiesInput& input)
{
    SectionPropertiesRun run;
    run.boxes = input.boxes;
    // Done ahead of the try block, so the boxes come back emptied even when the run fails.
    for (int k : boxesEmptiedByRun(input.shape))
        run.boxes[k - 1].clear();

    try {
        // Reads from run.boxes and not from input.boxes, so a text that was just cleared cannot
        // reach the formulas.
        auto read = [&run](int k) { return lenientNumber(run.boxes[k - 1]); };
        SectionValues values;  // no shape chosen: nothing computed, all zero
        if (isThreeLayer(input.shape)) {
            ThreeLayerInputs in;
            in.bs = read(1);
            in.hs = read(2);
            in.b11 = read(3);
            in.b2 = read(4);
            in.hf = read(5);
            in.bx = read(6);
            in.hx = read(7);
            const SectionOutcome out = threeLayerSection(threeLayerShape(input.shape), in);
            // Returning here leaves the result texts and the report empty, with only the failure
            // and the boxes filled in.
            if (!out.ok()) {
                run.failure = out.failure();
                return run;
            }
            values = out.value();
        } else if (input.shape == MemberShape::Ring) {
            values = ringSection(read(8), read(9));
        } else if (input.shape == MemberShape::HollowSlab) {
            HollowSlabInputs in;
            in.b = read(10);
            in.h = read(11);
            in.d = read(12);
            in.h1 = read(13);
            in.b1 = read(14);
            in.n = read(15);
            const SectionOutcome out = hollowSlabSection(in);
            if (!out.ok()) {
                run.failure = out.failure();
                return run;
            }
            values = out.value();
        }

        // An area or a moment of inertia below 0 is no section (an inner radius above the
        // outer one, holes larger than the slab, a negative dimension): nothing to list.
        if (values.area < 0 || values.inertia < 0 || values.torsion < 0)
            throw CalcError("negative section property");
        run.areaText = sectionResultText(values.area);
        run.inertiaText = sectionResultText(values.inertia);
        run.torsionText = sectionResultText(values.torsion);

        // Judged on the rounded texts, so results that all round to "0" leave the report empty.
        // With no shape chosen the values are still their initial zeros, and the run ends without
        // a failure and without a report.
        const bool anyResult = lenientNumber(run.areaText) != 0 || lenientNumber(run.inertiaText) != 0
                               || lenientNumber(run.torsionText) != 0;
        if (anyResult) {
            const auto& labels = sectionLabelCaptions();
            QStringList& r = run.reportLines;
            r << QString() << Indent + QStringLiteral("《构件界面的几何性质》") << QString()
              << Indent + QStringLiteral("－－－－－－－－原始数据－－－－－－－－") << QString();
            // Takes the boxes after emptying, so the report shows the texts the calculation
            // actually read.
            r << inputPart(input.shape, run.boxes);
            r << QString() << Indent + QStringLiteral("－－－－－－－－计算结果－－－－－－－－") << QString();
            r << Indent + labels[15] + run.areaText << Indent + labels[16] + run.inertiaText
              << Indent + labels[17] + run.torsionText;
            r << Indent + QStringLiteral("～～～～～～～～～～～～～～～～～～");
        }
    } catch (const CalcError&) {
        // sectionResultText can throw after an earlier result text has been set, so all three
        // texts and the report are cleared to keep partial results from going out beside a
        // failure. Only CalcError is handled; other exceptions pass to the caller.
        run.failure = kc::computeError(SectionComputeErrorMessage);
        run.areaText.clear();
        run.inertiaText.clear();
        run.torsionText.clear();
        run.reportLines.clear();
    }
    return run;
}

}  // namespace kc::bridge::sections
