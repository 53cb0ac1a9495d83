/*
 * Gathers the dimensions, materials and duct text of a prestressed section, runs the core on them
 * and keeps the results in a list until the window closes. Two members guard the report: a flag
 * telling whether the list holds results of a successful run, and a copy of the inputs belonging
 * to that run. Each computation drops the flag first and sets it again only on success, after
 * taking the copy. Editing boxes or loading the sample changes neither of them, so the report
 * still pairs the listed results with their own inputs.
 */
#include "bridge/sections/frm_zhuti.h"
#include "bridge/sections/prestressed_template_picture.h"
#include "framework/controls.h"

#include "bridge/sections/material_tables.h"
#include "common/calc_error.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kc::bridge::sections {

using framework::CalculationSheet;
using framework::CalculatorSpec;
using framework::makeEditableCombo;


// ---- the window ----------------------------------------------------------------------

namespace {

QString textBox(int k)
{
    return QStringLiteral("Text%1").arg(k);
}

}  // namespace

FrmZhuti::FrmZhuti(const framework::BerelContext& context) : CalculatorWindow(context, spec()) {}

// Writing the sheet is left to the closing step. An exception escaping compute shows the request
// to check the inputs.
CalculatorSpec FrmZhuti::spec()
{
    CalculatorSpec s;
    s.rule = framework::ReportRule::ReportOnClose;
    s.indent = 4;
    s.catchAll = notice(CheckInputsText);
    return s;
}

// The box numbers are shared with loadStep, boxes, clearButton and sampleButton: 1 and 2 are the
// group count and height, 3 to 11 the widths, 12 to 21 the heights, 22 the duct text. A changed
// number has to be changed in all of them.
void FrmZhuti::buildControls(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);
    auto* top = new QHBoxLayout;

    // 输入数据1: steel, concrete, group count, height, duct text.
    auto* frame2 = new QGroupBox(QStringLiteral("输入数据1"), host);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* grid2 = new QGridLayout(frame2);
    // Puts a caption and its field into neighbouring columns, col and col + 1, which lets two
    // label and field pairs share one grid row.
    auto addRow = [](QGridLayout* grid, int row, int col, QWidget* parent, const QString& labelName,
                     const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, parent);
        label->setObjectName(labelName);
        grid->addWidget(label, row, col);
        grid->addWidget(field, row, col + 1);
    };
    addRow(grid2, 0, 0, frame2, QStringLiteral("Label1"), QStringLiteral("预应力筋等级"),
           makeEditableCombo(frame2, QStringLiteral("Combo1")));
    addRow(grid2, 1, 0, frame2, QStringLiteral("Label2"), QStringLiteral("混凝土等级"),
           makeEditableCombo(frame2, QStringLiteral("Combo2")));
    addRow(grid2, 2, 0, frame2, QStringLiteral("Label3"), QStringLiteral("钢束的排数"),
           makeInputBox(frame2, textBox(1)));
    addRow(grid2, 3, 0, frame2, QStringLiteral("Label4"), QStringLiteral("截面高度HH(m)="),
           makeInputBox(frame2, textBox(2)));
    auto* ductLabel = new QLabel(QStringLiteral("预应力管道的特征数组："), frame2);
    ductLabel->setObjectName(QStringLiteral("Label24"));
    // Label and box of the duct text each span both columns, one below the other, because this
    // text is longer than the other inputs.
    grid2->addWidget(ductLabel, 4, 0, 1, 2);
    QLineEdit* duct = makeInputBox(frame2, textBox(22));
    duct->setMinimumWidth(320);
    grid2->addWidget(duct, 5, 0, 1, 2);

    // 输入数据2: the widths B1 … B9 and the heights H0 … H9.
    auto* frame3 = new QGroupBox(QStringLiteral("输入数据2"), host);
    frame3->setObjectName(QStringLiteral("Frame3"));
    auto* grid3 = new QGridLayout(frame3);
    // B1 is Label15 with Text3, and B9 is Label23 with Text11. The row is i - 1, since the widths
    // count from 1.
    for (int i = 1; i <= 9; ++i)  // B(i): Label(14 + i), Text(2 + i)
        addRow(grid3, i - 1, 0, frame3, QStringLiteral("Label%1").arg(14 + i), QStringLiteral("B%1=").arg(i),
               makeInputBox(frame3, textBox(2 + i)));
    // H0 is Label5 with Text12, and H9 is Label14 with Text21. These pairs use columns 2 and 3, so
    // H0 stands beside B1 and the heights run one row further than the widths.
    for (int i = 0; i <= 9; ++i)  // H(i): Label(5 + i), Text(12 + i)
        addRow(grid3, i, 2, frame3, QStringLiteral("Label%1").arg(5 + i), QStringLiteral("H%1=").arg(i),
               makeInputBox(frame3, textBox(12 + i)));

    // The two input frames side by side, so that the window fits a laptop screen.
    auto* inputs = new QVBoxLayout;
    inputs->addWidget(frame2);
    inputs->addStretch(1);
    top->addLayout(inputs);
    top->addWidget(frame3);
    // The stretch factor of 1 gives spare width to the picture, while the input frames have none.
    top->addWidget(new PrestressedTemplatePicture(host), 1);
    layout->addLayout(top);

    auto* frame1 = new QGroupBox(QStringLiteral("输出数据"), host);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* frame1Layout = new QVBoxLayout(frame1);
    QListWidget* list = makeResultList(frame1);
    list->setMinimumHeight(150);
    frame1Layout->addWidget(list);
    layout->addWidget(frame1);

    auto* bottom = new QHBoxLayout;
    auto* units = new QLabel(PrestressedUnitsNote, host);
    units->setObjectName(QStringLiteral("Label25"));
    bottom->addWidget(units);
    bottom->addStretch(1);
    QPushButton* compute = makeButton(host, QStringLiteral("Command1"), QStringLiteral("计算"));
    QPushButton* clear = makeButton(host, QStringLiteral("Command2"), QStringLiteral("清空"));
    QPushButton* close = makeButton(host, QStringLiteral("Command3"), QStringLiteral("关闭"));
    QPushButton* sample = makeButton(host, QStringLiteral("Command4"), QStringLiteral("示例"));
    // The order in the braces is the order on screen; the pointers are used again below to connect
    // each button.
    for (QPushButton* b : {compute, clear, close, sample})
        bottom->addWidget(b);
    layout->addLayout(bottom);

    connectCompute(compute);
    connectClose(close);
    connect(clear, &QPushButton::clicked, this, [this] { clearButton(); });
    connect(sample, &QPushButton::clicked, this, [this] { sampleButton(); });
}

// Sets the starting state: no valid results, empty boxes, preset materials and the hint lines in
// the list.
void FrmZhuti::loadStep()
{
    resultsShown_ = false;
    for (int k = 1; k <= 22; ++k)
        setControlText(textBox(k), QString());
    // The list items first, then the text shown.
    if (auto* steel = control<QComboBox>(QStringLiteral("Combo1"))) {
        steel->addItems(prestressingSteelTypes());
        // Adding the items to an empty list selects the first one, so the preset text has to be
        // set afterwards to be the one shown.
        steel->setEditText(QStringLiteral("钢绞线"));
    }
    if (auto* concrete = control<QComboBox>(QStringLiteral("Combo2"))) {
        concrete->addItems(prestressedConcreteGrades());
        concrete->setEditText(QStringLiteral("40号"));
    }
    setListLines(prestressedHintLines());
}

// Takes a snapshot of all inputs as raw texts; nothing is converted or checked here. It serves the
// computation, the copy kept for the report and the closing guard.
PrestressedBoxes FrmZhuti::boxes() const
{
    PrestressedBoxes b;
    b.steelType = controlText(QStringLiteral("Combo1"));
    b.concreteGrade = controlText(QStringLiteral("Combo2"));
    b.groupCount = controlText(textBox(1));
    b.height = controlText(textBox(2));
    b.ductText = controlText(textBox(22));
    // Array index 0 is B1 in Text3, and index 8 is B9 in Text11.
    for (int i = 0; i < 9; ++i)
        b.widths[i] = controlText(textBox(3 + i));
    // Here the index equals the number in the caption: index 0 is H0 in Text12, and index 9 is H9
    // in Text21.
    for (int i = 0; i < 10; ++i)
        b.heights[i] = controlText(textBox(12 + i));
    return b;
}

// The list is replaced before the failure is examined, so a failed run also shows its own lines in
// place of the old results.
Outcome FrmZhuti::compute()
{
    // Dropped before the core runs, so neither a failure nor an exception leaves earlier results
    // marked as valid.
    resultsShown_ = false;
    const PrestressedRun run = runPrestressed(boxes());
    setListLines(run.listLines);
    if (run.failure)
        return *run.failure;
    // The report echoes the inputs as they were typed for these results, so boxes edited
    // afterwards never stand above results computed from other values.
    computedBoxes_ = boxes();
    // Set last, so a true flag means that both the list and the copied inputs belong to the same
    // successful run.
    resultsShown_ = true;
    return Outcome();
}

// Withdraws the results and restores the hint lines, but empties only the group count, height and
// duct text. The material lists and the boxes for widths and heights, 3 to 21, keep their
// contents.
void FrmZhuti::clearButton()
{
    resultsShown_ = false;
    setListLines(prestressedHintLines());
    for (int k : {1, 2, 22})
        setControlText(textBox(k), QString());
}

// Overwrites every input with the sample but does not compute. The index offsets mirror those in
// boxes, so the sample reads back field by field as it was written.
void FrmZhuti::sampleButton()
{
    const PrestressedBoxes s = prestressedSample();
    setControlText(QStringLiteral("Combo1"), s.steelType);
    setControlText(QStringLiteral("Combo2"), s.concreteGrade);
    setControlText(textBox(1), s.groupCount);
    setControlText(textBox(2), s.height);
    setControlText(textBox(22), s.ductText);
    for (int i = 0; i < 9; ++i)
        setControlText(textBox(3 + i), s.widths[i]);
    for (int i = 0; i < 10; ++i)
        setControlText(textBox(12 + i), s.heights[i]);
}

// Passes the boxes as they are now together with the flag, whereas the report itself is built from
// the saved copy.
bool FrmZhuti::reportGuard() const
{
    return prestressedReportGuard(boxes(), resultsShown_);
}

// Relies on the guard having been passed: computedBoxes_ is filled only by a successful compute,
// and the list then still shows that run's lines.
Outcome FrmZhuti::closingSheet()
{
    return prestressedReport(computedBoxes_, listLines());
}

}  // namespace kc::bridge::sections
