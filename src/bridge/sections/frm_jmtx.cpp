/*
 * Reads the dimensions of a chosen cross-section shape from numbered text boxes, has the core
 * compute area, inertia and torsion texts, and returns the lines for the calculation sheet.
 * Controls are found by object name, so the numbering of the boxes ties together their creation,
 * clearing, showing and reading. A click on a shape only changes which input boxes are visible,
 * while the shape itself is read from the radio buttons when the computation runs. Results reach
 * their boxes only after a run without failure.
 */
#include "bridge/sections/frm_jmtx.h"

#include "common/calc_error.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kc::bridge::sections {

using framework::CalculationSheet;
using framework::CalculatorSpec;

namespace {

// k counts from 1, while the captions, tool tips and input arrays count from 0; hence the k - 1 at
// each of those accesses.
QString boxName(int k)
{
    return QStringLiteral("Text%1").arg(k);
}

// The shape options from left to right.
const MemberShape OptionOrder[] = {MemberShape::Rectangle, MemberShape::TSection, MemberShape::PiSection,
                                   MemberShape::ISection,  MemberShape::Box,      MemberShape::Ring,
                                   MemberShape::HollowSlab};

}  // namespace

FrmJmtx::FrmJmtx(const framework::BerelContext& context) : CalculatorWindow(context, spec()) {}

// A successful run writes the sheet and hides the window, so the report needs no closing guard
// here. The catch-all covers exceptions that compute does not turn into a failure itself.
CalculatorSpec FrmJmtx::spec()
{
    CalculatorSpec s;
    s.rule = framework::ReportRule::ComputeAndHide;
    s.indent = 7;
    s.catchAll = computeError(SectionComputeErrorMessage);
    s.doneText = SectionDoneMessage;
    return s;
}

// The option names come from the same function that named the buttons in buildControls, so shape
// and button cannot drift apart. With no option checked the loop falls through to None, which
// compute passes on to the core.
MemberShape FrmJmtx::chosenShape() const
{
    for (MemberShape shape : OptionOrder)
        if (controlChecked(memberShapeOptionName(shape)))
            return shape;
    return MemberShape::None;
}

// Creates the controls under the names that the other methods look up. The box ranges of the four
// frames join without gaps: 1 to 7, 8 to 9, 10 to 15 and 16 to 18.
void FrmJmtx::buildControls(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);

    auto* frame1 = new QGroupBox(QStringLiteral("构件形式选择："), host);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* options = new QHBoxLayout(frame1);
    for (MemberShape shape : OptionOrder) {
        auto* option = new QRadioButton(memberShapeCaption(shape), frame1);
        option->setObjectName(memberShapeOptionName(shape));
        options->addWidget(option);
        // Unlike toggled, clicked is not emitted by setChecked, so selecting an option from code
        // leaves the visibility of the boxes unchanged.
        connect(option, &QRadioButton::clicked, this, [this, shape] { showBoxesOf(shape); });
    }
    layout->addWidget(frame1);

    const auto& captions = sectionLabelCaptions();
    const auto& tips = sectionToolTips();
    // A frame with the label and box rows of boxes first … last.
    auto frameOf = [&](const QString& name, const QString& title, int first, int last, bool readOnly) {
        auto* frame = new QGroupBox(title, host);
        frame->setObjectName(name);
        auto* grid = new QGridLayout(frame);
        // Rows count from the frame's first box: in the frame of boxes 10 to 15, box 10 lands in
        // row 0 and box 15 in row 5.
        for (int k = first; k <= last; ++k) {
            auto* label = new QLabel(captions[k - 1], frame);
            label->setObjectName(QStringLiteral("Label%1").arg(k));
            QLineEdit* box = makeInputBox(frame, boxName(k));
            box->setToolTip(tips[k - 1]);
            box->setReadOnly(readOnly);
            box->setMinimumWidth(110);
            grid->addWidget(label, k - first, 0);
            grid->addWidget(box, k - first, 1);
        }
        grid->setColumnMinimumWidth(1, 110);
        // The empty row after the last box takes up spare height, so the rows above stay together.
        // For boxes 8 to 9 this is row 2.
        grid->setRowStretch(last - first + 1, 1);
        return frame;
    };

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(frameOf(QStringLiteral("Frame2"), QStringLiteral("矩形、T形或箱形构件"), 1, 7, false));
    left->addWidget(frameOf(QStringLiteral("Frame3"), QStringLiteral("环形构件："), 8, 9, false));
    auto* right = new QVBoxLayout;
    right->addWidget(frameOf(QStringLiteral("Frame4"), QStringLiteral("矩形挖空构件："), 10, 15, false));
    // The result boxes are read-only to the user; compute still writes them by name.
    right->addWidget(frameOf(QStringLiteral("Frame5"), QStringLiteral("计算结果："), 16, 18, true));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* compute = makeButton(host, QStringLiteral("Command1"), QStringLiteral("计算"));
    QPushButton* close = makeButton(host, QStringLiteral("Command2"), QStringLiteral("关闭"));
    buttons->addWidget(compute);
    buttons->addWidget(close);
    right->addLayout(buttons);
    columns->addLayout(left);
    columns->addLayout(right);
    layout->addLayout(columns);

    connectCompute(compute);
    connectClose(close);
}

void FrmJmtx::loadStep()
{
    // Every box empty, no shape chosen, every input box visible.
    for (int k = 1; k <= SectionBoxCount; ++k)
        setControlText(boxName(k), QString());
}

// Only the input boxes are shown or hidden; their labels and the result boxes are left alone.
// Hiding a box does not clear it, and compute reads hidden boxes as well, so the core has to pick
// the dimensions by shape.
void FrmJmtx::showBoxesOf(MemberShape shape)
{
    const QList<int> shown = visibleInputBoxes(shape);
    for (int k = 1; k <= SectionInputBoxCount; ++k)
        if (QWidget* box = control(boxName(k)))
            box->setVisible(shown.contains(k));
}

// Hands the shape and all input texts to the core and carries back three things in order: changed
// input texts, then a failure if there is one, then the results.
Outcome FrmJmtx::compute()
{
    SectionPropertiesInput input;
    input.shape = chosenShape();
    for (int k = 1; k <= SectionInputBoxCount; ++k)
        input.boxes[k - 1] = controlText(boxName(k));
    const SectionPropertiesRun run = runSectionProperties(input);
    // The boxes a three-layer shape does not use are emptied by every run, whatever its
    // outcome.
    for (int k = 1; k <= SectionInputBoxCount; ++k)
        if (run.boxes[k - 1] != input.boxes[k - 1])
            setControlText(boxName(k), run.boxes[k - 1]);
    // Returning here keeps the result boxes as the previous run left them, because they are
    // written only below.
    if (run.failure)
        return *run.failure;
    setControlText(QStringLiteral("Text16"), run.areaText);
    setControlText(QStringLiteral("Text17"), run.inertiaText);
    setControlText(QStringLiteral("Text18"), run.torsionText);
    // The lines convert to a successful Outcome, from which the window base writes the sheet.
    return run.reportLines;
}

}  // namespace kc::bridge::sections
