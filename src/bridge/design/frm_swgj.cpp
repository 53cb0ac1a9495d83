/*
 * Gathers materials, section, bars and moment for a flexural design or strength check and returns
 * the sheet that flexureSheet makes from the result of flexureRun. The shape and mode options
 * decide which boxes are visible, and choosing a rectangle or a T also fills section boxes from
 * the window named in SectionWindow. Controls go by number, so the helpers box, label and option
 * tie the layout, the visibility lists and compute together. loadStep and clearInputs both return
 * the form to a rectangle in design mode.
 */
#include "bridge/design/frm_swgj.h"

#include "bridge/design/design_controls.h"
#include "bridge/design/design_messages.h"
#include "bridge/design/flexure_design.h"
#include "bridge/design/reinforcement_tables.h"
#include "common/calc_error.h"
#include "common/number_rules.h"
#include "framework/controls.h"
#include "platform/ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kc::bridge::design {

using framework::CalculatorSpec;

namespace {

// Controls are addressed by number throughout. The label of input box k is number k + 3, so Text5
// goes with Label8.
QString box(int k) { return QStringLiteral("Text%1").arg(k); }
QString label(int k) { return QStringLiteral("Label%1").arg(k); }
QString option(int k) { return QStringLiteral("Option%1").arg(k); }

// The window whose boxes chooseShape reads through sourceText and sourceChecked.
const QString SectionWindow = QStringLiteral("frmjmtx");
// Two wordings for Label8, the caption of Text5: the same box holds the full width of a rectangle
// and the web width of the other shapes.
const QString RectangleWidthCaption = QStringLiteral("截面宽度(m)B＝");
const QString WebWidthCaption = QStringLiteral("腹板宽度(m)B＝");
const QString DefaultConcrete = QStringLiteral("25号");
const QString DefaultSteel = QStringLiteral("Ⅱ级");

const QStringList FlangeControls = {QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Label4"),
                                    QStringLiteral("Label5")};
const QStringList BottomFlangeControls = {QStringLiteral("Text3"), QStringLiteral("Text4"), QStringLiteral("Label6"),
                                          QStringLiteral("Label7")};
// Tension bar diameter and count, which are shown for a check. The compression bar boxes, Text9
// and Text13, are in no list and stay visible in both modes.
const QStringList CheckControls = {QStringLiteral("Text7"), QStringLiteral("Label10"), QStringLiteral("Text12"),
                                   QStringLiteral("Label15")};

}  // namespace

FrmSwgj::FrmSwgj(const framework::BerelContext& context) : CalculatorWindow(context, spec()) {}

// The notice title is the one compute also gives its own message about the compression zone, so
// both appear under the same heading.
CalculatorSpec FrmSwgj::spec()
{
    CalculatorSpec s = computeAndHideSpec(computeError(DesignComputeErrorMessage));
    s.noticeTitle = FlexureSectionTitle;  // "截面尺寸需增大1！"
    return s;
}

void FrmSwgj::buildControls(QWidget* host)
{
    auto* page = new QVBoxLayout(host);
    QGroupBox* inputs = framework::makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("数据输入"));
    auto* columns = new QHBoxLayout(inputs);
    auto* left = new QVBoxLayout;

    QGroupBox* materials = framework::makeFrame(inputs, QStringLiteral("Frame2"), QStringLiteral("材料要求"));
    auto* materialRows = new QGridLayout(materials);
    framework::addLabelAndField(materialRows, 0, 0, label(1), QStringLiteral("混凝土标号"),
                                framework::makeEditableCombo(materials, QStringLiteral("Combo1")));
    // A change of the tension grade carries over to the compression grade through the callback.
    // Combo3 has no callback, so it can then be set to another grade without changing Combo2.
    framework::addLabelAndField(materialRows, 1, 0, label(2), QStringLiteral("受拉钢筋"),
                                framework::makeEditableCombo(materials, QStringLiteral("Combo2"), {},
                                                             [this] { copyGradeToCompression(); }));
    framework::addLabelAndField(materialRows, 2, 0, label(3), QStringLiteral("受压钢筋"),
                                framework::makeEditableCombo(materials, QStringLiteral("Combo3")));
    left->addWidget(materials);

    QGroupBox* shapes = framework::makeFrame(inputs, QStringLiteral("Frame3"), QStringLiteral("截面选择"));
    auto* shapeRows = new QVBoxLayout(shapes);
    const char16_t* const shapeCaptions[] = {u"矩形截面", u"T形截面", u"工形截面"};
    // Options 1 to 3 are the shapes and 4 and 5, further down, the modes. Qt makes radio buttons
    // with the same parent exclusive, so the separate frames let one shape and one mode be chosen
    // together.
    for (int k = 1; k <= 3; ++k) {
        auto* o = new QRadioButton(QString::fromUtf16(shapeCaptions[k - 1]), shapes);
        o->setObjectName(option(k));
        // k is captured by value, because the loop variable is gone by the time of a click.
        connect(o, &QRadioButton::clicked, this, [this, k] { chooseShape(k); });
        shapeRows->addWidget(o);
    }
    shapeRows->addWidget(framework::makeLabel(shapes, QStringLiteral("Label17"), QStringLiteral("包括空心板")));
    left->addWidget(shapes);

    QGroupBox* modes = framework::makeFrame(inputs, QStringLiteral("Frame5"), QStringLiteral("计算内容"));
    auto* modeRows = new QVBoxLayout(modes);
    for (int k = 4; k <= 5; ++k) {
        auto* o = new QRadioButton(k == 4 ? QStringLiteral("配筋计算") : QStringLiteral("强度复核"), modes);
        o->setObjectName(option(k));
        connect(o, &QRadioButton::clicked, this, [this, k] { chooseMode(k == 5); });
        modeRows->addWidget(o);
    }
    left->addWidget(modes);
    columns->addLayout(left);

    // Lays out numbered boxes in one column and applies the label rule: Text1 gets Label4 and
    // Text13 gets Label16, which leaves Label17 for the note under the shapes.
    auto addBoxes = [](QGroupBox* frame, std::initializer_list<std::pair<int, const char16_t*>> rows) {
        auto* grid = new QGridLayout(frame);
        int row = 0;
        for (const auto& [k, caption] : rows)
            framework::addLabelAndField(grid, row++, 0, label(k + 3), QString::fromUtf16(caption),
                                        framework::makeInputBox(frame, box(k)));
    };
    QGroupBox* section = framework::makeFrame(inputs, QStringLiteral("Frame4"), QStringLiteral("截面尺寸"));
    addBoxes(section, {{1, u"上翼缘宽度(m)B1＝"},
                       {2, u"上翼缘高度(m)H1＝"},
                       {3, u"下翼缘宽度(m)B2＝"},
                       {4, u"下翼缘高度(m)H2＝"},
                       {5, u"截面宽度(m)B＝"},
                       {6, u"截面高度(m)H＝"}});
    columns->addWidget(section);
    QGroupBox* other = framework::makeFrame(inputs, QStringLiteral("Frame6"), QStringLiteral("其他数据"));
    addBoxes(other, {{7, u"受拉钢筋直径(mm)＝"},
                     {8, u"受拉钢筋保护层(m)＝"},
                     {9, u"受压钢筋直径(mm)＝"},
                     {10, u"受压钢筋保护层(m)＝"},
                     {11, u"计算弯距(KN.m)＝"},
                     {12, u"受拉钢筋根数(根)＝"},
                     {13, u"受压钢筋根数(根)＝"}});
    columns->addWidget(other);
    page->addWidget(inputs);

    auto* buttonRow = new QHBoxLayout;
    // On screen the clear button stands between the other two, so buttons[1] is Command3 and
    // buttons[2] is Command2. The connections below go by this order, not by the numbers in the
    // names.
    const QList<QPushButton*> buttons = framework::addButtonRow(buttonRow, host,
                                                                {{QStringLiteral("Command1"), QStringLiteral("计算")},
                                                                 {QStringLiteral("Command3"), QStringLiteral("清空")},
                                                                 {QStringLiteral("Command2"), QStringLiteral("关闭")}});
    page->addLayout(buttonRow);
    connectCompute(buttons[0]);
    connect(buttons[1], &QPushButton::clicked, this, [this] { clearInputs(); });
    connectClose(buttons[2]);
}

// A name with no matching control is skipped.
void FrmSwgj::showControls(const QStringList& names, bool visible)
{
    for (const QString& name : names)
        if (QWidget* w = control(name))
            w->setVisible(visible);
}

void FrmSwgj::chooseMode(bool check)
{
    // Needed for the calls from loadStep and clearInputs; after a click the option is already on.
    // Checking a button from code does not emit clicked, so this does not call chooseMode again.
    setControlChecked(option(check ? 5 : 4), true);
    showControls(CheckControls, check);
}

// Sets the option, the visible boxes and the width caption, then brings in dimensions according to
// the shape. A rectangle takes two texts unchanged, a T has its height worked out, and a hollow
// slab replaces the T figures.
void FrmSwgj::chooseShape(int shape)
{
    setControlChecked(option(shape), true);
    showControls(FlangeControls, shape != 1);
    showControls(BottomFlangeControls, shape == 3);
    setControlText(label(8), shape == 1 ? RectangleWidthCaption : WebWidthCaption);
    if (shape == 3)
        return;
    // The texts are copied without being read as numbers, so this branch needs no guard against a
    // number out of range.
    if (shape == 1) {
        setControlText(box(5), sourceText(SectionWindow, QStringLiteral("Text3")));
        setControlText(box(6), sourceText(SectionWindow, QStringLiteral("Text5")));
        return;
    }
    // The boxes are filled one after another, so those set before a throw keep their new text.
    try {
        auto read = [this](const char* name) { return lenientNumber(sourceText(SectionWindow, QString::fromLatin1(name))); };
        setControlText(box(1), sourceText(SectionWindow, QStringLiteral("Text1")));
        setControlText(box(2), sourceText(SectionWindow, QStringLiteral("Text2")));
        setControlText(box(5), sourceText(SectionWindow, QStringLiteral("Text3")));
        // The total height is the sum of two boxes: 1.2 in Text5 and 0.15 in Text2 give 1.35.
        setControlText(box(6), numberText(read("Text5") + read("Text2")));
        if (sourceChecked(SectionWindow, QStringLiteral("Option2"))) {  // a hollow slab
            setControlText(box(1), sourceText(SectionWindow, QStringLiteral("Text10")));
            setControlText(box(2), QString());
            // The web width is what the voids leave of the full width: Text10 of 1.0 less 2 times
            // 0.3 gives 0.4. Text2 was emptied just above, so the top flange height is left for
            // the user to enter.
            setControlText(box(5), numberText(read("Text10") - read("Text15") * read("Text12")));
            setControlText(box(6), sourceText(SectionWindow, QStringLiteral("Text11")));
        }
    } catch (const CalcError&) {  // a section text beyond the range of a number
        // This runs from a click handler and has no Outcome to return, and an exception must not
        // pass into Qt's event loop, so the failure is shown on the spot.
        showFailure(catchAllFailure());
    }
}

// Copies only a text that is exactly one of the known grades, so a half-typed entry leaves the
// compression grade alone.
void FrmSwgj::copyGradeToCompression()
{
    const QString grade = controlText(QStringLiteral("Combo2"));
    if (std::find(SteelGradeTexts.begin(), SteelGradeTexts.end(), grade) != SteelGradeTexts.end())
        setControlText(QStringLiteral("Combo3"), grade);
}

// The boxes are emptied first because the later steps write into them: chooseShape(1) fills Text5
// and Text6, and prefill brings the moment into Text11. Emptying them last would wipe those
// values.
void FrmSwgj::loadStep()
{
    for (int k = 1; k <= 13; ++k)
        setControlText(box(k), QString());
    refillList(control<QComboBox>(QStringLiteral("Combo1")), concreteGradeItems(), DefaultConcrete);
    refillList(control<QComboBox>(QStringLiteral("Combo2")), steelGradeItems(), DefaultSteel);
    refillList(control<QComboBox>(QStringLiteral("Combo3")), steelGradeItems(), DefaultSteel);
    chooseMode(false);
    chooseShape(1);
    prefill({{QStringLiteral("frmhzzh"), QStringLiteral("Text9"), box(11)}});
}

// Restores the defaults without the prefill of loadStep, so the moment box stays empty.
void FrmSwgj::clearInputs()
{
    for (int k = 1; k <= 13; ++k)
        setControlText(box(k), QString());
    setControlText(QStringLiteral("Combo1"), DefaultConcrete);
    setControlText(QStringLiteral("Combo2"), DefaultSteel);
    setControlText(QStringLiteral("Combo3"), DefaultSteel);
    if (!controlChecked(option(4)))
        chooseMode(false);
    // Coming from another shape, chooseShape(1) runs after the emptying and fills width and height
    // again from the section window. With the rectangle already chosen, the two boxes stay empty.
    if (!controlChecked(option(1)))
        chooseShape(1);
}

// Reads all thirteen boxes, hidden ones included, in the units of their captions. The mode goes
// along as in.check, while the shape option is not passed on; the section is given by its
// dimensions.
Outcome FrmSwgj::compute()
{
    FlexureInputs in;
    in.concreteGrade = controlText(QStringLiteral("Combo1"));
    in.tensionGrade = controlText(QStringLiteral("Combo2"));
    in.compressionGrade = controlText(QStringLiteral("Combo3"));
    in.check = controlChecked(option(5));
    in.topWidth = number(box(1));
    in.topHeight = number(box(2));
    in.bottomWidth = number(box(3));
    in.bottomHeight = number(box(4));
    in.width = number(box(5));
    in.height = number(box(6));
    in.tensionDiameter = number(box(7));
    in.tensionCover = number(box(8));
    in.compressionDiameter = number(box(9));
    in.compressionCover = number(box(10));
    in.moment = number(box(11));
    in.tensionCount = number(box(12));
    in.compressionCount = number(box(13));

    const Result<FlexureResult> r = flexureRun(in);
    if (!r)
        return r.failure();
    // The sheet takes the input texts from the controls through the lookup, so it has to be built
    // while they still hold what was computed.
    const QStringList sheet = flexureSheet(*r, [this](const QString& name) { return controlText(name); });
    // Shown here and not returned as a failure, because a failure would end the run without its
    // sheet.
    if (r->compressionZoneTooDeep)  // the run goes on
        platform::message(this, CompressionZoneTooDeepMessage, FlexureSectionTitle, platform::Icon::Information,
                          platform::Buttons::Ok);
    return Outcome(sheet);
}

}  // namespace kc::bridge::design
