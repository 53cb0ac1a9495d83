/*
 * Runs a tool window with four tabs: the intersection of two lines, angle and temperature
 * conversion, a table of rebar weights, and sector and segment areas. buildControls makes the
 * boxes, the table and the signal connections, and loadStep, which needs them in place, puts them
 * into their starting state. Intersection and conversions wait for a button; weights and areas
 * follow the edits. On a failure the handlers empty their results, so that no stale figure stands
 * beside new input. Closing first appends the rebar or area figures to the report when that tab is
 * in front.
 */
#include "highway/tools/frm_cygs.h"

#include "highway/tools/common_formulas.h"
#include "highway/tools/tools_grid.h"
#include "highway/tools/tools_messages.h"
#include "framework/controls.h"
#include "common/calc_error.h"
#include "common/number_rules.h"
#include "platform/grid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

namespace kc::highway::tools {

namespace {

// These are positions in the tab widget and must follow the order of the addTab calls in
// buildControls. Position 1, the conversions, needs no constant because no step tests for it.
constexpr int IntersectionTab = 0;
constexpr int RebarTab = 2;
constexpr int AreaTab = 3;
// The total's caption without a figure: the label starts with it and returns to it when the
// weights fail.
const QString TotalCaption = QStringLiteral("钢筋重量(kg)＝");

// The caption of the label before each box, Text1 … Text21.
const std::array<const char*, 21> BoxCaptions = {
    "X11＝", "Y11＝", "X12＝", "Y12＝", "X21＝", "Y21＝", "X22＝", "Y22＝", "X＝", "Y＝", "度(°)＝",
    "弧度＝", "摄氏度(°)＝", "华氏度(F)＝", "大圆半径＝", "小圆半径＝", "角度＝", "面积＝", "圆半径　＝", "角度＝",
    "面积　　＝"};

// n is the number in the box's name, counted from 1 to 21, so Text1 takes entry 0. Nothing checks
// the range here.
QString boxCaption(int n)
{
    return QString::fromUtf8(BoxCaptions[size_t(n - 1)]);
}

}  // namespace

FrmCygs::FrmCygs(const framework::VantoContext& context) : ToolsDialog(context) {}

void FrmCygs::buildControls(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);
    tabs_ = new QTabWidget(host);
    // Box n is stored at index n - 1 and sits in row n - first of its frame: for the frame 5 … 8,
    // Text7 is kept at index 6 and shown in row 2.
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    // A frame holding the boxes first … last, each after its label.
    auto boxFrame = [this](QWidget* parent, const QString& name, const QString& caption, int first, int last) {
        QGroupBox* frame = framework::makeFrame(parent, name, caption);
        auto* grid = new QGridLayout(frame);
        for (int n = first; n <= last; ++n)
            boxes_[size_t(n - 1)] = framework::addLabelledRow(grid, n - first, 0, QStringLiteral("LabelText%1").arg(n),
                                                              boxCaption(n), makeInputBox(frame, QStringLiteral("Text%1").arg(n)));
        return frame;
    };

    auto* page0 = new QWidget(tabs_);
    auto* page0Layout = new QHBoxLayout(page0);
    page0Layout->addWidget(boxFrame(page0, QStringLiteral("Frame1"), QStringLiteral("线条1"), 1, 4));
    page0Layout->addWidget(boxFrame(page0, QStringLiteral("Frame2"), QStringLiteral("线条2"), 5, 8));
    page0Layout->addWidget(boxFrame(page0, QStringLiteral("Frame3"), QStringLiteral("计算结果"), 9, 10));
    tabs_->addTab(page0, QStringLiteral("交点坐标"));

    auto* page1 = new QWidget(tabs_);
    auto* page1Layout = new QVBoxLayout(page1);
    // Each entry holds the number of the forward button, of the backward button, of the left box
    // and of the right box. The first one makes Command3 convert Text11 into Text12 and Command4
    // convert Text12 into Text11.
    const std::array<std::array<int, 4>, 2> conversionButtons = {{{3, 4, 11, 12}, {5, 6, 13, 14}}};
    const QStringList conversionFrames = {QStringLiteral("角度"), QStringLiteral("温度")};
    for (size_t f = 0; f < 2; ++f) {
        // Named ints, not a structured binding: the lambdas below capture them by value.
        const int forward = conversionButtons[f][0];
        const int backward = conversionButtons[f][1];
        const int from = conversionButtons[f][2];
        const int to = conversionButtons[f][3];
        QGroupBox* frame = framework::makeFrame(page1, QStringLiteral("Frame%1").arg(4 + f), conversionFrames[qsizetype(f)]);
        auto* row = new QHBoxLayout(frame);
        // Capturing by reference is fine here, since addBox is called only within this pass of the
        // loop; the click handlers below outlive it and so copy what they need.
        auto addBox = [&](int n) {
            row->addWidget(framework::makeLabel(frame, QStringLiteral("LabelText%1").arg(n), boxCaption(n)));
            boxes_[size_t(n - 1)] = makeInputBox(frame, QStringLiteral("Text%1").arg(n));
            row->addWidget(boxes_[size_t(n - 1)]);
        };
        addBox(from);
        QPushButton* toRight = makeButton(frame, QStringLiteral("Command%1").arg(forward), QStringLiteral(">>>"));
        QPushButton* toLeft = makeButton(frame, QStringLiteral("Command%1").arg(backward), QStringLiteral("<<<"));
        row->addWidget(toRight);
        row->addWidget(toLeft);
        addBox(to);
        const bool angle = f == 0;
        connect(toRight, &QPushButton::clicked, this,
                [this, from, to, angle] { convert(from, to, angle ? degreesToRadians : celsiusToFahrenheit); });
        // The boxes change places as well as the formula: the right box is now read and the left
        // one written.
        connect(toLeft, &QPushButton::clicked, this,
                [this, from, to, angle] { convert(to, from, angle ? radiansToDegrees : fahrenheitToCelsius); });
        page1Layout->addWidget(frame);
    }
    tabs_->addTab(page1, QStringLiteral("转换"));

    auto* page2 = new QWidget(tabs_);
    auto* page2Layout = new QVBoxLayout(page2);
    rebarWeightTable_ = makeDataGrid(page2,
                                     {{QStringLiteral("序号"), 500},
                                      {QStringLiteral("钢筋直径(mm)"), 800},
                                      {QStringLiteral("钢筋长度(cm)"), 900},
                                      {QStringLiteral("钢筋根数(根)"), 900},
                                      {QStringLiteral("钢筋重量(kg)"), 1000}},
                                     3);
    // The weight column is filled by rebarEdited, which overwrites the whole column after an edit.
    rebarWeightTable_->setColReadOnly(4, true);
    rebarWeightTable_->setMinimumSize(300, 200);
    page2Layout->addWidget(rebarWeightTable_);
    tabs_->addTab(page2, QStringLiteral("钢筋"));

    auto* page3 = new QWidget(tabs_);
    auto* page3Layout = new QHBoxLayout(page3);
    page3Layout->addWidget(boxFrame(page3, QStringLiteral("Frame6"), QStringLiteral("扇形面积"), 15, 18));
    page3Layout->addWidget(boxFrame(page3, QStringLiteral("Frame7"), QStringLiteral("弓形面积"), 19, 21));
    box(17)->setToolTip(QStringLiteral("按度数输入"));
    box(20)->setToolTip(QStringLiteral("按度数输入"));
    tabs_->addTab(page3, QStringLiteral("面积"));
    layout->addWidget(tabs_);

    auto* bottom = new QHBoxLayout;
    label15_ = framework::makeLabel(host, QStringLiteral("Label15"), TotalCaption);
    bottom->addWidget(label15_);
    const QList<QPushButton*> made = framework::addButtonRow(
        bottom, host, {{QStringLiteral("Command1"), QStringLiteral("计算")}, {QStringLiteral("Command2"), QStringLiteral("关闭")}});
    layout->addLayout(bottom);
    command1_ = made[0];

    // The boxes for typed input of the first two tabs; 9 and 10 are left out because they hold the
    // intersection's result. In the conversions both sides are listed, as either may be the input.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14})
        selectAllOnClick(box(n));
    connect(command1_, &QPushButton::clicked, this, [this] {
        if (tabs_->currentIndex() == IntersectionTab)
            intersect();
    });
    connect(made[1], &QPushButton::clicked, this, [this] { reportAndClose(); });
    // Connected after the tabs are added and after command1_ and label15_ are made: adding the
    // first tab already changes the current index, and tabShown would then use pointers not yet
    // set.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) { tabShown(tab); });
    connect(rebarWeightTable_, &platform::Grid::afterEdit, this, [this](int row, int col) { rebarEdited(row, col); });
    // Every change, typed or written by the program, recomputes the areas.
    for (int n : {15, 16, 17})
        connect(box(n), &QLineEdit::textChanged, this, [this] { Subxsmj(); });
    for (int n : {19, 20})
        connect(box(n), &QLineEdit::textChanged, this, [this] { segment(); });
}

void FrmCygs::loadStep()
{
    for (int n = 1; n <= 14; ++n)
        box(n)->clear();
    label15_->setVisible(false);
    rebarFailed_ = false;
    setUpRebarTable();
    // Emptying the radii and angles runs the area steps, which write their areas; emptying
    // the area boxes last leaves them empty.
    for (int n = 15; n <= 21; ++n)
        box(n)->clear();
    // Loading need not change the current tab, so currentChanged cannot be relied on to set the
    // button and the total for the tab in front.
    tabShown(tabs_->currentIndex());
}

// Leaves a heading row and two empty data rows. rebarEdited looks at the row before the last, so
// the table must never have fewer than two rows.
void FrmCygs::setUpRebarTable()
{
    platform::Grid& grid = *rebarWeightTable_;
    grid.clearText();
    grid.setEditable(true);
    grid.setCols(5);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setRows(3);
    const QStringList headings = {QStringLiteral("序号"), QStringLiteral("钢筋直径(mm)"), QStringLiteral("钢筋长度(cm)"),
                                  QStringLiteral("钢筋根数(根)"), QStringLiteral("钢筋重量(kg)")};
    for (int c = 0; c < 5; ++c)
        grid.setText(0, c, headings[c]);
    numberDataRows(grid);
    grid.setRowHeightTwips(0, 400);
}

void FrmCygs::tabShown(int tab)
{
    command1_->setVisible(tab == IntersectionTab);
    label15_->setVisible(tab == RebarTab);
}

// Boxes 1 … 4 give two points of the first line, 5 … 8 two points of the second. Both texts are
// made before a box is written, so X never stands without its Y. When the formula returns no
// point, both boxes become empty through the normal path; a failure goes through the guarded one.
void FrmCygs::intersect()
{
    std::optional<std::pair<QString, QString>> texts;
    if (!runGuarded(
            [&] {
                double v[8];
                for (int i = 0; i < 8; ++i)
                    v[i] = readNumber(boxes_[size_t(i)]);
                const std::optional<PlanePoint> p = intersectTwoLines(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
                texts = p ? std::pair{numberTextTrimmed(p->x), numberTextTrimmed(p->y)} : std::pair{QString(), QString()};
            },
            LineFailureMessage)) {
        // No point for the lines as typed: no earlier point is left beside them.
        box(9)->clear();
        box(10)->clear();
        return;
    }
    box(9)->setText(texts->first);
    box(10)->setText(texts->second);
}

// Reads box from and writes box to; the input box stays as typed. The conversion is a plain
// function pointer, so one method serves all four buttons.
void FrmCygs::convert(int from, int to, double (*conversion)(double))
{
    try {
        box(to)->setText(sixDecimalText(conversion(readNumber(box(from)))));
    } catch (const std::exception&) {
        // The conversions end silently on a failure, leaving no earlier value standing.
        box(to)->clear();
    }
}

// Recomputes the whole table after an edit, whichever cell changed, then moves the cursor on to
// the next input cell.
void FrmCygs::rebarEdited(int row, int col)
{
    platform::Grid& grid = *rebarWeightTable_;
    // The table grows by two rows once the row before the last has a diameter. With 3 rows, a
    // diameter in row 1 makes 5; the next growth waits for one in row 3.
    if (!grid.text(grid.rows() - 2, 1).isEmpty())
        grid.setRows(grid.rows() + 2);
    // The weights and the total are made whole before any cell changes; a failure (an
    // overflow) ends the step silently.
    try {
        QStringList cells;
        double total = 0;
        // Row 0 holds the headings, so the weight of row r is entry r - 1 of cells. Rows added
        // just above are included and get their number in the second loop.
        for (int r = 1; r < grid.rows(); ++r) {
            const double w = rebarWeight(lenientNumber(grid.text(r, 1)), lenientNumber(grid.text(r, 2)),
                                         lenientNumber(grid.text(r, 3)));
            cells << rebarWeightCell(w);
            total = checkedFinite(total + w);
        }
        const QString caption = rebarTotalCaption(total);
        for (int r = 1; r < grid.rows(); ++r) {
            grid.setText(r, 0, QString::number(r));
            grid.setText(r, 4, cells[r - 1]);
        }
        label15_->setText(caption);
        rebarFailed_ = false;
    } catch (const std::exception&) {
        rebarFailed_ = true;
        // No weights for the table as it stands: neither the cells nor the total keep
        // figures of an earlier edit.
        for (int r = 1; r < grid.rows(); ++r)
            grid.setText(r, 4, QString());
        label15_->setText(TotalCaption);
    }
    // The cursor runs through diameter, length and count, then to the diameter of the next row:
    // after (1, 3) comes (2, 1). After the count in the last row it stays. This also happens when
    // the weights failed, so typing can go on.
    if (col == 1 || col == 2)
        grid.setCurrentCell(row, col + 1);
    else if (col == 3 && row + 1 < grid.rows())
        grid.setCurrentCell(row + 1, 1);
}

// Runs on each change of boxes 15 … 17. Box 18, which it writes, is not connected to it, so
// writing the area does not start it again.
void FrmCygs::Subxsmj()
{
    // An area the figures give no sector for, or a failure, leaves the box empty.
    try {
        box(18)->setText(ringSectorText(ringSectorArea(readNumber(box(15)), readNumber(box(16)), readNumber(box(17)))));
    } catch (const std::exception&) {
        box(18)->clear();
    }
}

// Works like Subxsmj for the radius in box 19 and the angle in box 20, with the area in box 21.
void FrmCygs::segment()
{
    try {
        box(21)->setText(segmentText(segmentArea(readNumber(box(19)), readNumber(box(20)))));
    } catch (const std::exception&) {
        box(21)->clear();
    }
}

// Reports by the tab in front. The first two tabs, and a table whose weights failed, give an empty
// block, and the window still closes; an exception while the block is made keeps it open.
void FrmCygs::reportAndClose()
{
    // The whole output is made before any of it is appended.
    QStringList block;
    try {
        const int tab = tabs_->currentIndex();
        // A table whose weights failed has no total: nothing is reported for it.
        if (tab == RebarTab && !rebarFailed_) {
            QList<QStringList> rows;
            // Starts at row 0, so the headings go into the report block along with the data rows.
            for (int r = 0; r < rebarWeightTable_->rows(); ++r)
                rows << rebarWeightTable_->rowTexts(r);
            block = rebarReportBlock(rows, label15_->text());
        } else if (tab == AreaTab) {
            // An area of 0 is left out. The two figures are tested separately, so one of them can
            // be reported without the other.
            if (readNumber(box(18)) != 0)
                block << areaReportBlock(QStringLiteral("《扇形面积》"), {{boxCaption(15), box(15)->text()},
                                                                        {boxCaption(16), box(16)->text()},
                                                                        {boxCaption(17), box(17)->text()},
                                                                        {boxCaption(18), box(18)->text()}});
            if (readNumber(box(21)) != 0)
                block << areaReportBlock(QStringLiteral("《弓形面积》"), {{boxCaption(19), box(19)->text()},
                                                                        {boxCaption(20), box(20)->text()},
                                                                        {boxCaption(21), box(21)->text()}});
        }
    } catch (const std::exception&) {
        return;  // the window stays open, nothing appended
    }
    for (const QString& line : block)
        appendReportLine(line);
    unload();
}

}  // namespace kc::highway::tools
