/*
 * Lays out a dialog for a construction activity network, schedules the activities and reports the
 * table. The controls are the only store: the second count box sets the grid's rows, compute reads
 * boxes and cells as text, hands them to scheduleNetwork and writes the answer back as text, and
 * reportAndClose reads the same controls again. A change of a count, a node or a duration goes
 * through clearResults, and so does the start of each compute. buildControls must run before the
 * other window methods, since they look the grid and labels up under the host.
 */
#include "highway/tools/frm_sgwlt.h"

#include "highway/tools/network_plan.h"
#include "highway/tools/planning_controls.h"
#include "highway/tools/tools_messages.h"
#include "common/number_rules.h"
#include "common/report_text.h"
#include "framework/controls.h"
#include "framework/count_box.h"
#include "platform/grid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kc::highway::tools {

namespace {

constexpr int Columns = 12;
// Columns 5 to 11 belong to the program and 1 to 4 to the user. The read-only setting,
// clearResults and compute start from this bound, so a moved column has to change it together with
// inputColumn and the input columns read in compute.
constexpr int FirstResultColumn = 5;
// The captions repeat on purpose: the merges set in loadStep join neighbouring cells of equal
// text, so rewording one copy would split its heading.
const char* const Headings[2][Columns] = {
    {"序号", "各工序原始资料", "各工序原始资料", "各工序原始资料", "各工序原始资料", "各工序时间参数计算结果",
     "各工序时间参数计算结果", "各工序时间参数计算结果", "各工序时间参数计算结果", "各工序时间参数计算结果",
     "各工序时间参数计算结果", "关键线路"},
    {"序号", "工序名称", "始节点I", "终节点J", "持续时间T", "最早开始ES", "最早结束EF", "最迟开始LS", "最迟结束LF",
     "总时差TF", "自由时差FF", "关键线路"}};
const int ColumnTwips[Columns] = {360, 1500, 600, 600, 600, 700, 700, 700, 700, 700, 700, 0};
const QColor MarkColour(192, 255, 255);

bool inputColumn(int col) { return col >= 1 && col <= 4; }

}  // namespace

FrmSgwlt::FrmSgwlt(const framework::VantoContext& context) : CalculatorDialog(context) {}

void FrmSgwlt::buildControls(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);
    QGroupBox* frame = framework::makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
    auto* boxes = new QGridLayout(frame);
    QLineEdit* text1 = framework::addLabelledRow(boxes, 0, 0, QStringLiteral("Label1"), QStringLiteral("网络图节点数目＝"),
                                                 makeInputBox(frame, QStringLiteral("Text1")));
    QLineEdit* text2 = framework::addLabelledRow(boxes, 0, 2, QStringLiteral("Label2"), QStringLiteral("网络图工序数目＝"),
                                                 makeInputBox(frame, QStringLiteral("Text2")));
    layout->addWidget(frame);

    platform::Grid* grid = makePlanningGrid(host, Columns, 3, 2);
    // The widths are turned into pixels at 15 twips each: 7860 twips give 524, and the extra 40
    // make a minimum of 564. The figures repeat ColumnTwips, so both change together.
    grid->setMinimumSize((360 + 1500 + 3 * 600 + 6 * 700) / 15 + 40, 260);
    // Only the input columns take edits; the grid follows the current column as it moves.
    for (int c = FirstResultColumn; c < Columns; ++c)
        grid->setColReadOnly(c, true);
    connect(grid, &platform::Grid::afterMove, this,
            [grid](int, int, int, int newCol) { grid->setEditable(inputColumn(newCol)); });
    layout->addWidget(grid);

    layout->addWidget(framework::makeLabel(host, QStringLiteral("Label3"), QString()));
    layout->addWidget(framework::makeLabel(host, QStringLiteral("Label4"), QString()));

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> b = framework::addButtonRow(
        buttons, host, {{QStringLiteral("Command1"), QStringLiteral("计算")}, {QStringLiteral("Command2"), QStringLiteral("关闭")}});
    layout->addLayout(buttons);

    // A count past the grid's cap is refused, and the box shows the grid's count again.
    framework::CountBox::watch(
        text2,
        [grid](const QString& text) {
            // A text that yields no count gets the same answer as one past the cap.
            const std::optional<double> count = countFromText(text);
            if (!count)
                return framework::CountFit::TooLarge;
            // The negated test also catches NaN. A count of 1 keeps the present rows, while 2 goes
            // on to the grid.
            if (!(*count >= 2))
                return framework::CountFit::Left;
            // Column 0 is merged, so that every number written into it would look for
            // merges over the whole grid again: the merge is set aside while the rows are
            // numbered and found once afterwards.
            grid->setMergeCol(0, false);
            const bool taken = grid->setRowsFromCount(*count, 2);
            // Restored before the answer is returned, so that a refused count leaves the merge
            // switched on too.
            grid->setMergeCol(0, true);
            return taken ? framework::CountFit::Taken : framework::CountFit::TooLarge;
        },
        [this] { showFailure(kc::inputError(CheckInputsText)); });
    // The results belong to the network they were computed for: a change of a count, a
    // node or a duration empties them, so that the window and its report never show them
    // beside other data (a name is no part of the computation).
    connect(grid, &platform::Grid::afterEdit, this, [this](int, int col) {
        if (col >= 2 && col <= 4)
            clearResults();
    });
    // textChanged fires for a text set by code as well as for a typed one, so writing either count
    // box empties the results.
    connect(text2, &QLineEdit::textChanged, this, [this] { clearResults(); });
    connect(text1, &QLineEdit::textChanged, this, [this] { clearResults(); });
    connect(b[0], &QPushButton::clicked, this, [this] { compute(); });
    connect(b[1], &QPushButton::clicked, this, [this] { reportAndClose(); });
}

void FrmSgwlt::loadStep()
{
    platform::Grid* grid = planningGrid(host());
    for (int c = 0; c < Columns; ++c) {
        grid->setText(0, c, QString::fromUtf8(Headings[0][c]));
        grid->setText(1, c, QString::fromUtf8(Headings[1][c]));
        grid->setColAlignment(c, Qt::AlignCenter);
        grid->setColWidthTwips(c, ColumnTwips[c]);
    }
    grid->setRowHeightTwips(1, 500);
    // Row 0 joins columns 1 to 4 and columns 5 to 10 under their group captions; columns 0 and 11
    // join their two heading cells downwards.
    grid->setMergeRow(0, true);
    grid->setMergeCol(0, true);
    grid->setMergeCol(11, true);
}

void FrmSgwlt::clearResults()
{
    platform::Grid* grid = planningGrid(host());
    if (!grid)
        return;
    for (int r = 2; r < grid->rows(); ++r)
        for (int c = FirstResultColumn; c < Columns; ++c)
            grid->setText(r, c, QString());
    host()->findChild<QLabel*>(QStringLiteral("Label3"))->clear();
    host()->findChild<QLabel*>(QStringLiteral("Label4"))->clear();
}

void FrmSgwlt::compute()
{
    platform::Grid* grid = planningGrid(host());
    // The result cells and the two result lines are emptied first, so that a failed
    // compute leaves no figure of an earlier one; the marks of earlier computes stay.
    clearResults();
    runGuarded([this, grid] {
        NetworkInputs in;
        // A box without a usable count passes on infinity, which cannot be mistaken for a real
        // number of nodes or activities as a 0 or 1 might be.
        in.nodeCount = countFromText(controlText(host(), "Text1")).value_or(qInf());
        in.activityCount = countFromText(controlText(host(), "Text2")).value_or(qInf());
        // Reads from row 2, below the headings, and takes columns 2 to 4: start node, end node and
        // duration. The activity name in column 1 stays behind.
        in.activityRows = gridCells(*grid, 2, 2, 4);
        const Result<NetworkSchedule> plan = scheduleNetwork(in);
        if (!plan) {
            showFailure(plan.failure());
            return;
        }
        // Every text is formed before the first cell is written, so that an exception while
        // formatting leaves the results empty and not half filled.
        QList<QStringList> cells;
        for (const ActivityTimes& t : plan->activities)
            cells << activityCells(t);
        const QString duration = totalDurationText(plan->totalDuration);
        const QString path = criticalPathText(plan->criticalNodes);
        // Activity k stands in grid row k + 2, and its six texts fill columns 5 to 10: the
        // activity at index 3 is written to row 5.
        for (qsizetype k = 0; k < cells.size(); ++k)
            for (int c = 0; c < 6; ++c)
                grid->setText(int(k) + 2, FirstResultColumn + c, cells[k][c]);
        host()->findChild<QLabel*>(QStringLiteral("Label3"))->setText(duration);
        host()->findChild<QLabel*>(QStringLiteral("Label4"))->setText(path);
        // Marked rows count from 0 without the headings, so a marked row 4 colours grid row 6, in
        // the name and the two node columns.
        for (int row : plan->markedRows)
            for (int c = 1; c <= 3; ++c)
                grid->setCellBackground(row + 2, c, MarkColour);
    });
}

// Works on texts alone and touches no control, so it can be called without a window. The grid rows
// must include both heading rows, because the captions are taken from index 1 and the activities
// from index 2.
QStringList FrmSgwlt::reportBlock(const QString& nodeCount, const QString& activityCount,
                                  const QList<QStringList>& gridRows, const QString& label3, const QString& label4)
{
    // Two heading rows and one activity make 3 rows, so a table needs at least two activities to
    // be reported.
    if (gridRows.size() <= 3)
        return {};
    QStringList block{QString(), NetworkReportTitle, QString(), QStringLiteral("    网络图节点数目＝  ") + nodeCount,
                      QStringLiteral("    网络图工序数目＝  ") + activityCount, QString()};
    // The second heading row names the single columns, the first only their groups. Column 11 is
    // left out here and below.
    QString captions = QStringLiteral("    ");
    for (int c = 0; c <= 10; ++c)
        captions += gridRows[1].value(c) + QStringLiteral("    ");
    block << captions;
    PaddedTableText table(13);
    for (qsizetype r = 2; r < gridRows.size(); ++r) {
        // The row number stands outside the padded cells, with fixed spaces after it. value()
        // gives an empty text for a cell that a short row lacks.
        QString line = QStringLiteral("    ") + gridRows[r].value(0) + QStringLiteral("       ");
        for (int c = 1; c <= 10; ++c)
            line += table.cell(gridRows[r].value(c));
        block << line;
    }
    block << QString() << QStringLiteral("    总工期  T     ＝  ") + label3 << QStringLiteral("    关键线路：    ＝  ") + label4
          << ReportSeparator;
    return block;
}

// Takes the window as it stands and computes nothing: results that were cleared are reported as
// empty cells. An empty block appends no line, but the window is unloaded all the same.
void FrmSgwlt::reportAndClose()
{
    const QStringList block = reportBlock(controlText(host(), "Text1"), controlText(host(), "Text2"),
                                          gridCells(*planningGrid(host()), 0, 0, 10), controlText(host(), "Label3"),
                                          controlText(host(), "Label4"));
    for (const QString& line : block)
        appendReportLine(line);
    unload();
}

}  // namespace kc::highway::tools
