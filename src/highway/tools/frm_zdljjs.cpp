/*
 * Finds the shortest route between two nodes of a road network typed into a grid, and writes the
 * input table to the report on closing. The link count box sets the grid's rows through
 * linkCountChanged; compute gathers the boxes and link cells into one input record, lets
 * shortestPath judge and solve it, and shows the route in Text5. No result is kept in members: the
 * controls hold all data and are found by name, so buildControls has to come first.
 */
#include "highway/tools/frm_zdljjs.h"

#include "highway/tools/planning_controls.h"
#include "highway/tools/shortest_path.h"
#include "highway/tools/tools_messages.h"
#include "common/number_rules.h"
#include "common/report_text.h"
#include "framework/controls.h"
#include "framework/count_box.h"
#include "platform/grid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kc::highway::tools {

namespace {

// These reach the report too: loadStep writes them into grid row 0, and reportBlock takes its
// caption line from there.
const char* const Captions[4] = {"路段序号", "起 点 号", "终 点 号", "路 段 长"};
// Changing a width here also means changing the minimum size in buildControls, where the sum of
// 6440 twips is divided by 15 to 429 whole pixels and 40 are added, giving 469.
const int ColumnTwips[4] = {1400, 1680, 1680, 1680};
// The input boxes and their labels on the window.
const char* const InputBoxes[4][2] = {{"Text1", "结点数目"}, {"Text2", "路段数目"}, {"Text3", "始结点号"}, {"Text4", "终结点号"}};
// Their labels in the report.
const char* const ReportLabels[4] = {"节点数目＝", "路段数目＝", "始节点号＝", "终节点号＝"};

}  // namespace

FrmZdljjs::FrmZdljjs(const framework::VantoContext& context) : CalculatorDialog(context) {}

void FrmZdljjs::buildControls(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);
    QGroupBox* frame = framework::makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
    auto* boxes = new QGridLayout(frame);
    // Two boxes to a row, with every second grid column left free for the field beside its label:
    // i = 3 goes to row 1, column 2.
    for (int i = 0; i < 4; ++i)
        framework::addLabelAndField(boxes, i / 2, 2 * (i % 2), QStringLiteral("Label%1").arg(i + 1),
                                    QString::fromUtf8(InputBoxes[i][1]),
                                    makeInputBox(frame, QString::fromLatin1(InputBoxes[i][0])));
    layout->addWidget(frame);

    platform::Grid* grid = makePlanningGrid(host, 4, 2, 1);
    grid->setMinimumSize((1400 + 3 * 1680) / 15 + 40, 220);
    layout->addWidget(grid);

    QLineEdit* result = makeInputBox(host, QStringLiteral("Text5"));
    layout->addWidget(result);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> b = framework::addButtonRow(
        buttons, host, {{QStringLiteral("Command1"), QStringLiteral("计算")}, {QStringLiteral("Command2"), QStringLiteral("关闭")}});
    layout->addLayout(buttons);

    // A link count past the grid's cap is refused, and the box shows the grid's count again.
    framework::CountBox::watch(
        host->findChild<QLineEdit*>(QStringLiteral("Text2")),
        [this](const QString& text) { return linkCountChanged(text); },
        [this] { showFailure(kc::inputError(ShortestPathCheckMessage)); });
    connect(b[0], &QPushButton::clicked, this, [this] { compute(); });
    connect(b[1], &QPushButton::clicked, this, [this] { reportAndClose(); });
}

void FrmZdljjs::loadStep()
{
    platform::Grid* grid = planningGrid(host());
    for (int c = 0; c < 4; ++c) {
        grid->setText(0, c, QString::fromUtf8(Captions[c]));
        grid->setColAlignment(c, Qt::AlignCenter);
        grid->setColWidthTwips(c, ColumnTwips[c]);
    }
}

framework::CountFit FrmZdljjs::linkCountChanged(const QString& text)
{
    // More than one link gives the grid its rows; fewer change nothing.
    const std::optional<double> count = countFromText(text);
    // A count of 1, 0 or NaN leaves the rows alone. A text without a count passes by this test and
    // ends as TooLarge below, where the && keeps the grid from being asked for rows without a
    // number.
    if (count && !(*count > 1))
        return framework::CountFit::Left;
    return count && planningGrid(host())->setRowsFromCount(*count, 1) ? framework::CountFit::Taken
                                                                      : framework::CountFit::TooLarge;
}

void FrmZdljjs::compute()
{
    // The box shows only the route of the data as they stand: a refused compute empties it.
    auto* result = host()->findChild<QLineEdit*>(QStringLiteral("Text5"));
    result->clear();
    runGuarded(
        [this, result] {
            ShortestPathInputs in;
            // The numbers are not checked here; shortestPath decides whether they fit together and
            // returns a failure if not.
            in.nodeCount = lenientNumber(controlText(host(), "Text1"));
            in.linkCount = lenientNumber(controlText(host(), "Text2"));
            in.startNode = lenientNumber(controlText(host(), "Text3"));
            in.endNode = lenientNumber(controlText(host(), "Text4"));
            // Takes the start node, end node and length of every row below the heading, whatever
            // the link count says. A count of 1 or less does not resize the grid, so the rows
            // passed can outnumber it.
            in.linkRows = gridCells(*planningGrid(host()), 1, 1, 3);
            const Result<ShortestPath> path = shortestPath(in);
            if (!path) {
                showFailure(path.failure());
                return;
            }
            // Reached only with a path in hand; on a failure the box stays empty, as cleared
            // above.
            result->setText(shortestPathText(in.startNode, in.endNode, *path));
        },
        ShortestPathCheckMessage);
}

// Needs no window. boxTexts must follow the order of InputBoxes, since ReportLabels is matched to
// it by index; a missing text is reported as empty.
QStringList FrmZdljjs::reportBlock(const QStringList& boxTexts, const QList<QStringList>& gridRows)
{
    // One heading row and a single link make 2 rows, so nothing is reported for fewer than two
    // links.
    if (gridRows.size() <= 2)
        return {};
    QStringList block{ShortestPathReportTitle, QString()};
    for (int i = 0; i < 4; ++i)
        block << QStringLiteral("    ") + QString::fromUtf8(ReportLabels[i]) + boxTexts.value(i);
    block << QStringLiteral("    ") + gridRows[0].join(QStringLiteral("    "));
    // One table object formats all the link rows; the caption line above is joined with plain
    // spaces and does not pass through it.
    PaddedTableText table(13);
    for (qsizetype r = 1; r < gridRows.size(); ++r)
        block << table.row(gridRows[r]);
    block << ReportSeparator;
    return block;
}

void FrmZdljjs::reportAndClose()
{
    // Collected in InputBoxes order, which keeps each text beside its report label.
    QStringList boxes;
    for (const auto& box : InputBoxes)
        boxes << controlText(host(), box[0]);
    const QStringList block = reportBlock(boxes, gridCells(*planningGrid(host()), 0, 0, 3));
    // The texts were all read before this point, and unload comes last, so no control is needed
    // once the window goes. An empty block only closes the window.
    for (const QString& line : block)
        appendReportLine(line);
    unload();
}

}  // namespace kc::highway::tools
