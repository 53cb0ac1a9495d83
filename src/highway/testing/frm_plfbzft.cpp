/*
 * Runs the histogram window: the count shapes the grid, and computing sends the texts to
 * frequencyHistogram and spreads its result over a list and a bar chart. The two views lie in one
 * stacked place, and a button switches between them. A successful run also stores copies of both
 * grid columns, and the closing report is built from these copies and the list, so later edits in
 * the grid do not enter it. The handlers find their controls by the object names set in
 * buildControls.
 */
#include "highway/testing/frm_plfbzft.h"

#include "highway/testing/frequency_histogram.h"
#include "highway/testing/testing_grid.h"
#include "highway/testing/testing_messages.h"
#include "framework/controls.h"
#include "platform/bar_chart.h"
#include "platform/grid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kc::highway::testing {

using framework::addLabelledRow;
using framework::makeFrame;

namespace {

// These captions also serve as the state of the switch: switchView compares the button's text with
// ChartCaption to tell which view is in front. Setting another text on that button would upset the
// toggling.
const QString ChartCaption = QStringLiteral("图形");
const QString DataCaption = QStringLiteral("数据");

}  // namespace

FrmPlfbzft::FrmPlfbzft(const framework::VantoContext& context) : TestingDialog(context) {}

void FrmPlfbzft::buildControls(QWidget* host)
{
    auto* layout = new QHBoxLayout(host);

    QGroupBox* frame1 = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
    auto* frame1Layout = new QVBoxLayout(frame1);
    auto* boxes = new QGridLayout;
    frame1Layout->addLayout(boxes);
    QLineEdit* text1 = addLabelledRow(boxes, 0, 0, QStringLiteral("Label1"), QStringLiteral("数据总数N＝"),
                                      makeInputBox(frame1, QStringLiteral("Text1")));
    // The two limit boxes are not watched; their texts are read when the user computes. The count
    // box is kept in a variable because its changes reshape the grid.
    addLabelledRow(boxes, 1, 0, QStringLiteral("Label2"), QStringLiteral("公差上界值TU＝"),
                   makeInputBox(frame1, QStringLiteral("Text2")));
    addLabelledRow(boxes, 2, 0, QStringLiteral("Label3"), QStringLiteral("公差下界值TL＝"),
                   makeInputBox(frame1, QStringLiteral("Text3")));
    platform::Grid* grid = makeDataGrid(frame1, 2, 2);
    grid->setMinimumSize(pixelsFromTwips(600 + 1200) + 40, 300);
    frame1Layout->addWidget(grid);
    layout->addWidget(frame1);

    auto* right = new QVBoxLayout;
    QGroupBox* frame2 = makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("计算结果"));
    auto* frame2Layout = new QVBoxLayout(frame2);
    // The list and the chart share one place; the list is in front at opening.
    auto* place = new QStackedWidget(frame2);
    place->setObjectName(QStringLiteral("ResultPlace"));
    QListWidget* list = makeResultList(place);
    list->setMinimumSize(420, 360);
    QWidget* chart = platform::makeBarChart(place, QStringLiteral("MSChart1"));
    place->addWidget(list);
    place->addWidget(chart);
    // The list in front goes with the button starting as ChartCaption. The two must start as a
    // pair, or the first click would seem to do nothing.
    place->setCurrentWidget(list);
    frame2Layout->addWidget(place);
    right->addWidget(frame2);
    auto* buttons = new QHBoxLayout;
    // The handlers below are attached by position: first the switch, then computing, then closing,
    // whatever the numbers in the names.
    const QList<QPushButton*> row = framework::addButtonRow(
        buttons, host, {{QStringLiteral("Command3"), ChartCaption}, {QStringLiteral("Command1"), QStringLiteral("计算")},
                        {QStringLiteral("Command2"), QStringLiteral("关闭")}});
    right->addLayout(buttons);
    layout->addLayout(right);

    // A count past the grid's cap is refused, and the box shows the grid's count again.
    framework::CountBox::watch(
        text1, [this](const QString& text) { return countChanged(text); },
        [this] { showFailure(kc::computeError(HistogramFailedMessage)); });
    connect(row[0], &QPushButton::clicked, this, [this] { switchView(); });
    connect(row[1], &QPushButton::clicked, this, [this] { compute(); });
    connect(row[2], &QPushButton::clicked, this, [this] { closeWithReport(); });
}

void FrmPlfbzft::loadStep()
{
    // Without rows from an earlier computation, a report can only carry data that a run since this
    // step has stored.
    computedRowNumbers_.clear();
    computedValues_.clear();
    setUpColumns(*grid(), {{QStringLiteral("序号"), 600}, {QStringLiteral("原始数据"), 1200}});
}

platform::Grid* FrmPlfbzft::grid() const
{
    return child<platform::Grid>(QStringLiteral("VSFlexGrid1"));
}

framework::CountFit FrmPlfbzft::countChanged(const QString& text)
{
    const std::optional<double> count = countFromText(text);
    // The count is looked into only if the text gave one, as an empty optional must not be
    // dereferenced. The cap is the one frequencyHistogram checks, so the grid and the computation
    // agree on the largest N.
    const std::optional<int> rows = count ? rowsForCount(*count, 3, MostHistogramValues) : std::nullopt;
    if (!rows)
        return unshapedCount(count, MostHistogramValues);
    platform::Grid* g = grid();
    // The grid gets its size before its numbers, since the numbering runs to the last row. Row 0
    // is the heading, so 11 rows carry the numbers for 10 values.
    g->setRows(*rows);
    numberRows(*g, 1, *rows - 1);
    return framework::CountFit::Taken;
}

void FrmPlfbzft::compute()
{
    HistogramInputs in;
    in.countText = child<QLineEdit>(QStringLiteral("Text1"))->text();
    in.upperText = child<QLineEdit>(QStringLiteral("Text2"))->text();
    in.lowerText = child<QLineEdit>(QStringLiteral("Text3"))->text();
    in.values = columnTexts(*grid(), 1);
    const Result<Histogram> histogram = frequencyHistogram(in);
    // A failure leaves before anything is replaced: the stored columns and the bars still belong
    // to the last successful run.
    if (!histogram) {
        showFailure(histogram.failure());
        return;
    }
    setListLines(histogram->lines);
    // The start row 0 takes in the heading, which the report prints as its first data line. Both
    // columns are copied together because histogramReport pairs them by index.
    computedRowNumbers_ = columnTexts(*grid(), 0, 0);
    computedValues_ = columnTexts(*grid(), 1, 0);
    // The bars are renewed even while the list is in front, so switching views needs no redrawing.
    // Computing does not change which view is showing.
    showFrequencies(histogram->frequencies);
}

void FrmPlfbzft::showFrequencies(const std::vector<double>& frequencies)
{
    // A bar per class, by class number, its height the relative frequency.
    platform::showBars(child<QWidget>(QStringLiteral("MSChart1")), QStringLiteral("相对频数"), frequencies,
                       QStringLiteral("编号"), QStringLiteral("相对频数"));
}

void FrmPlfbzft::switchView()
{
    auto* button = child<QPushButton>(QStringLiteral("Command3"));
    auto* place = child<QStackedWidget>(QStringLiteral("ResultPlace"));
    // The caption names the view a click leads to, not the one on show. Caption and view therefore
    // change together in both branches.
    if (button->text() == ChartCaption) {
        button->setText(DataCaption);
        place->setCurrentWidget(child<QWidget>(QStringLiteral("MSChart1")));
    } else {
        button->setText(ChartCaption);
        place->setCurrentWidget(resultList());
    }
}

void FrmPlfbzft::closeWithReport()
{
    // The lines come from the list as it stands at closing, the data rows from the copies made
    // when computing. A list of one line or none yields an empty block.
    appendBlockAndClose(histogramReport(listLines(), computedRowNumbers_, computedValues_));
}

}  // namespace kc::highway::testing
