/*
 * Runs a window in which each column of an input grid describes one road curve and a second grid
 * lists the stakes computed from it. buildControls creates the widgets and connects the buttons;
 * loadStep then fills the grids it finds by object name, so it needs those widgets to exist.
 * computeCurve reads the current column, keeps the curve in curve_ and its column in curveColumn_,
 * and writes the stake rows. addStake works from both members and the closing report from curve_.
 * Between operations the result grid ends in one empty row, which adding, exporting and reporting
 * count on.
 */
#include "highway/alignment/frm_zzddzb.h"

#include "highway/alignment/alignment_messages.h"
#include "framework/controls.h"
#include "common/calc_error.h"
#include "common/number_rules.h"
#include "platform/grid.h"
#include "platform/spreadsheet.h"
#include "platform/ui.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <exception>
#include <initializer_list>

namespace kc::highway::alignment {

namespace {

// Twips as pixels of a 96-dpi screen.
int px(int twips)
{
    // An inch holds 1440 twips, so one pixel of 96 takes 15. The integer division drops the
    // remainder: px(40) is 2.
    return twips / 15;
}

// Column 0 holds the labels, which leaves columns 1 to 30 for curves until typing or a paste
// changes the count.
constexpr int InitialColumns = 31;
constexpr int InputRows = 14;
// Row of the "左偏|右偏" label in InputLabels; it must move with that label.
constexpr int TurnRow = 11;

const QColor FixedColour(148, 184, 220);
const QColor RowColour(218, 239, 254);
const QColor CellColour(255, 192, 128);  // 8438015
const QColor MainPointColour(0, 0, 255);

// A label's position is its grid row, and computeCurve, addStake and setUpCurveColumn address rows
// by number. Moving a label therefore means changing those numbers too.
const char16_t* const InputLabels[InputRows] = {
    u"曲线数据",      u"前交点X坐标＝", u"前交点Y坐标＝", u"本交点X坐标＝", u"本交点Y坐标＝",
    u"交点桩号 JD＝", u"偏角角度 α＝",  u"曲线半径  R＝", u"缓和曲线Ls1＝", u"缓和曲线Ls2＝",
    u"加桩间距 Lj＝", u"左偏|右偏",     u"左侧距离 Lz＝", u"右侧距离 Yz＝"};

const char16_t* const ResultHeadings[] = {u"序号",      u"桩号",      u"支距X",     u"支距Y",     u"偏角(°′″)",
                                          u"左侧距离Yz", u"左侧坐标X", u"左侧坐标Y", u"中桩坐标X", u"中桩坐标Y",
                                          u"右侧距离Lz", u"右侧坐标X", u"右侧坐标Y"};
constexpr int ResultColumns = 13;
// Widths in twips. loadStep walks this table and ResultHeadings together up to ResultColumns, so a
// new column needs an entry in both.
const int ResultWidths[ResultColumns] = {500, 1000, 800, 800, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200};

// The element boxes in the order elementBoxTexts gives them, with their labels.
struct ElementBox {
    const char* name;
    const char16_t* label;
};
// computeCurve pairs these with the texts of elementBoxTexts by index alone: the second text goes
// to Text19, the third to Text13. The order must follow that function, not the box numbers.
const ElementBox ElementBoxes[] = {{"Text12", u"Th1＝"}, {"Text19", u"Th2＝"}, {"Text13", u"Lh＝"},
                                   {"Text14", u"Eh＝"},  {"Text15", u"Ly＝"},  {"Text16", u"P1＝"},
                                   {"Text20", u"P2＝"},  {"Text17", u"Q1＝"},  {"Text21", u"Q2＝"}};
// Their places in the frame: three rows, Th1 Th2 Lh / Eh P1 P2 / Ly Q1 Q2.
const int ElementPlaces[] = {0, 1, 2, 3, 6, 4, 5, 7, 8};

// The object name given here is the key by which inputGrid and resultGrid find the grid later. The
// host is its parent and so owns it.
platform::Grid* makeGrid(QWidget* host, const QString& name, const QRect& geometry)
{
    auto* grid = new platform::Grid(host);
    grid->setObjectName(name);
    grid->setGeometry(geometry);
    grid->setFont(QFont(QStringLiteral("宋体"), 9));
    grid->setFixedCellBackground(FixedColour);
    return grid;
}

}  // namespace

FrmZzddzb::FrmZzddzb(const framework::VantoContext& context) : CalculatorDialog(context) {}

void FrmZzddzb::buildControls(QWidget* host)
{
    host->setFixedSize(px(11385), px(7320));
    host->setFont(QFont(QStringLiteral("新宋体"), 9));
    host->installEventFilter(this);

    // The paste's scratch list lies behind the input grid.
    QListWidget* scratch = framework::makeResultList(host, host->font(), QStringLiteral("List1"));
    // Qt stacks a later sibling above an earlier one, so this list must be created before the
    // input grid that takes the same rectangle.
    scratch->setGeometry(px(60), px(60), px(3975), px(3975));

    platform::Grid* input = makeGrid(host, QStringLiteral("VSFlexGrid2"), QRect(px(60), px(60), px(3975), px(3975)));
    input->setEditable(true);
    // The grid is opaque: the scratch list it covers, whose lines hold whole pasted tables,
    // is never painted.
    input->setAutoFillBackground(true);
    connect(input, &platform::Grid::afterMove, this, [this, input](int oldRow, int oldCol, int newRow, int newCol) {
        // The turn cell is edited by choosing one of the two turns, every other cell by typing.
        input->clearDropDowns();
        if (newRow == TurnRow)
            input->setCellDropDown(newRow, newCol, {TurnLeftText, TurnRightText});
        highlightMove(input, oldRow, oldCol, newRow, newCol);
    });
    // An edit in the last column adds another one, so a fresh curve column stays to the right of
    // the typed ones. With 31 columns, an edit in column 30 makes 32, and the new column 31 gets
    // its heading and defaults.
    connect(input, &platform::Grid::afterEdit, this, [this, input](int, int col) {
        if (col != input->cols() - 1)
            return;
        input->setCols(input->cols() + 1);
        setUpCurveColumn(input->cols() - 1);
        centreHeadings();
    });

    platform::Grid* result = makeGrid(host, QStringLiteral("VSFlexGrid1"), QRect(px(4200), px(60), px(7095), px(7095)));
    connect(result, &platform::Grid::afterMove, this, [this, result](int oldRow, int oldCol, int newRow, int newCol) {
        highlightMove(result, oldRow, oldCol, newRow, newCol);
    });

    QGroupBox* frame3 = framework::makeFrame(host, QStringLiteral("Frame3"), QStringLiteral("加桩桩号"));
    frame3->setGeometry(px(60), px(4080), px(3480), px(780));
    framework::makeLabel(frame3, QStringLiteral("Label9"), QStringLiteral("加桩桩号JZ ＝"))
        ->setGeometry(px(120), px(330), px(1300), px(300));
    // loadStep hides this box and computeCurve shows it, since an added stake needs a computed
    // curve.
    QLineEdit* text9 = makeInputBox(frame3, QStringLiteral("Text9"), QStringLiteral("单位为米"));
    text9->setGeometry(px(1440), px(300), px(1900), px(330));

    QPushButton* copy = makeButton(host, QStringLiteral("Command7"), QString());
    copy->setToolTip(QStringLiteral("复制原始数据"));
    copy->setIcon(platform::standardIcon(QStyle::SP_FileDialogContentsView));
    copy->setGeometry(px(3660), px(4140), px(375), px(375));
    QPushButton* paste = makeButton(host, QStringLiteral("Command8"), QString());
    paste->setToolTip(QStringLiteral("粘贴原始数据"));
    paste->setIcon(platform::standardIcon(QStyle::SP_DialogApplyButton));
    paste->setGeometry(px(3660), px(4530), px(375), px(375));

    struct ButtonPlace {
        const char* name;
        const char16_t* caption;
        int x, y;
    };
    const ButtonPlace buttons[] = {
        {"Command1", u"曲线要素", 60, 4980},   {"Command4", u"加桩计算", 1440, 4980}, {"Command2", u"保    存", 2820, 4980},
        {"Command3", u"清    空", 60, 5430},   {"Command5", u"到EXCEL", 1440, 5430},  {"Command6", u"关    闭", 2820, 5430}};
    for (const ButtonPlace& b : buttons)
        makeButton(host, QString::fromLatin1(b.name), QString::fromUtf16(b.caption))
            ->setGeometry(px(b.x), px(b.y), px(1215), px(375));
    host->findChild<QPushButton*>(QStringLiteral("Command2"))->setToolTip(QStringLiteral("保存原始数据"));

    QGroupBox* frame5 = framework::makeFrame(host, QStringLiteral("Frame5"), QStringLiteral("曲线要素"));
    frame5->setGeometry(px(60), px(5880), px(3975), px(1380));
    // The element boxes and their labels take the room they need (a box at least as wide as
    // the longest figure, a label its caption); the left half of the window widens by what
    // the three columns need beyond the frame's width, the result table moves with it.
    int labelWidth = px(420), boxWidth = px(840);
    QList<QPair<QLabel*, QLineEdit*>> elements;
    // The first pass creates the boxes and finds the widest label and box. The places can only be
    // set in a second pass, because the three columns share these widths.
    for (const ElementBox& e : ElementBoxes) {
        const QString name = QString::fromLatin1(e.name);
        QLabel* label = framework::makeLabel(frame5, QStringLiteral("Label_") + name, QString::fromUtf16(e.label));
        QLineEdit* element = makeInputBox(frame5, name);
        element->setReadOnly(true);
        labelWidth = std::max(labelWidth, label->sizeHint().width());
        boxWidth = std::max(boxWidth, framework::figureFloorWidth(element));
        elements << qMakePair(label, element);
    }
    const int gap = 2;  // between a label and its box, and between the rows
    const int pitch = labelWidth + gap + boxWidth + px(40);
    // With the least widths, 28 for a label and 56 for a box, the pitch is 28 + 2 + 56 + 2 = 88,
    // and extra is 6 + 264 - 2 + 1 - 265 = 4 pixels. Wider fonts raise it further.
    const int extra = std::max(0, px(90) + 3 * pitch - px(40) + px(25) - px(3975));
    for (int i = 0; i < 9; ++i) {
        // The place counts cells row by row in three columns. P1 has index 5 and place 4, which is
        // row 1, column 1; Ly has index 4 and place 6, which is row 2, column 0.
        const int place = ElementPlaces[i];
        const int x = px(90) + (place % 3) * pitch;
        const int y = px(300) + (place / 3) * (px(300) + gap);
        elements[i].first->setGeometry(x, y, labelWidth, px(300));
        elements[i].second->setGeometry(x + labelWidth + gap, y, boxWidth, px(300));
    }
    if (extra > 0) {
        host->setFixedSize(host->width() + extra, host->height());
        for (QWidget* w : std::initializer_list<QWidget*>{scratch, input, frame5})
            w->resize(w->width() + extra, w->height());
        // Copy and paste sit at the right edge of the left half, so they shift with the result
        // table, while Frame3 and the captioned buttons keep their places.
        for (QWidget* w : std::initializer_list<QWidget*>{copy, paste, result})
            w->move(w->x() + extra, w->y());
    }

    // Finds a button by the names in the table above. A name that is not there gives null, so the
    // two must be changed together.
    auto button = [host](const char* name) { return host->findChild<QPushButton*>(QString::fromLatin1(name)); };
    connect(button("Command1"), &QPushButton::clicked, this, [this] { computeCurve(); });
    connect(button("Command4"), &QPushButton::clicked, this, [this] { addStake(); });
    connect(button("Command2"), &QPushButton::clicked, this, [this] { saveBlock(); });
    connect(button("Command3"), &QPushButton::clicked, this, [this] { clearAll(); });
    connect(button("Command5"), &QPushButton::clicked, this, [this] { exportStakes(); });
    connect(button("Command6"), &QPushButton::clicked, this, [this] { closeWithReport(); });
    connect(copy, &QPushButton::clicked, this, [this] { copyToClipboard(); });
    connect(paste, &QPushButton::clicked, this, [this] { pasteFromClipboard(); });
    // Enter in the added-stake box only moves the focus to its button.
    connect(text9, &QLineEdit::returnPressed, this, [button] { button("Command4")->setFocus(); });
}

// Puts the window into its state before any curve is computed. curve_ is not reset here, so a
// curve from earlier use can still be held; closeWithReport therefore also looks at the number of
// result rows.
void FrmZzddzb::loadStep()
{
    box("Text9")->clear();
    box("Text9")->hide();
    for (const ElementBox& e : ElementBoxes)
        box(e.name)->clear();
    host()->findChild<QPushButton*>(QStringLiteral("Command4"))->setEnabled(false);

    platform::Grid* input = inputGrid();
    input->setRows(InputRows);
    input->setCols(InitialColumns);
    input->setFixedRows(1);
    input->setFixedCols(1);
    for (int r = 0; r < InputRows; ++r)
        input->setText(r, 0, QString::fromUtf16(InputLabels[r]));
    resetInputTable();

    platform::Grid* result = resultGrid();
    result->setCols(ResultColumns);
    // One heading row and the empty row that later operations expect at the end.
    result->setRows(2);
    result->setFixedRows(1);
    result->setFixedCols(1);
    for (int c = 0; c < ResultColumns; ++c) {
        result->setColWidthTwips(c, ResultWidths[c]);
        result->setText(0, c, QString::fromUtf16(ResultHeadings[c]));
        result->setColAlignment(c, c == 0 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
        result->setCellAlignment(0, c, Qt::AlignCenter);
    }
    framework::fitFixedCells(result);
}

// The input table as loading leaves it: the labels, 30 curve columns with their defaults.
void FrmZzddzb::resetInputTable()
{
    platform::Grid* input = inputGrid();
    // Cutting back to the label column drops the curve columns with their contents, including
    // those added by typing or a paste. Column 0 survives, so the labels need not be written
    // again.
    input->setCols(1);
    input->setCols(InitialColumns);
    input->setColWidthTwips(0, 1200);
    input->setColAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 1; c < InitialColumns; ++c)
        setUpCurveColumn(c);
    centreHeadings();
    framework::fitFixedCells(input);
}

// Gives a column its heading, the stake spacing 10 in row 10 and a right turn. A column nobody has
// typed in is therefore not blank. Callers centre the headings afterwards, because the alignment
// set here is for the column as a whole.
void FrmZzddzb::setUpCurveColumn(int col)
{
    platform::Grid* input = inputGrid();
    input->setColWidthTwips(col, 1100);
    input->setText(0, col, QStringLiteral("曲线") + QString::number(col));
    input->setText(10, col, QStringLiteral("10"));
    input->setText(TurnRow, col, TurnRightText);
    input->setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
}

void FrmZzddzb::centreHeadings()
{
    platform::Grid* input = inputGrid();
    for (int c = 0; c < input->cols(); ++c)
        input->setCellAlignment(0, c, Qt::AlignCenter);
}

// Moves the marking from the old cell to the new one: the row gets one colour, its label and the
// column heading another.
void FrmZzddzb::highlightMove(platform::Grid* grid, int oldRow, int oldCol, int newRow, int newCol)
{
    try {
        auto paint = [grid](int row, int col, const QColor& rowColour, const QColor& cellColour) {
            // A negative index means there is no cell on this side of the move, so nothing is
            // painted.
            if (row < 0 || col < 0)
                return;
            // The heading row is not coloured across, and the old row may be gone by now, since
            // the result table is cut to its heading before each refill.
            if (row > 0 && row < grid->rows())
                for (int c = 1; c < grid->cols(); ++c)
                    grid->setCellBackground(row, c, rowColour);
            grid->setCellBackground(row, 0, cellColour);
            grid->setCellBackground(0, col, cellColour);
        };
        // The old marking must go first. On a move from column 2 to column 5 of one row both calls
        // touch the same row, and the reverse order would wipe out the new colour.
        paint(oldRow, oldCol, QColor(), QColor());
        paint(newRow, newCol, RowColour, CellColour);
    } catch (const std::exception&) {
        showNotice(GridMoveMessage);
    }
}

// Answers a double click that arrives at the host panel and returns true, which ends its handling
// there. Other events go on to the base class.
bool FrmZzddzb::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == host() && event->type() == QEvent::MouseButtonDblClick) {
        showNotice(DoubleClickText, DoubleClickTitle);
        return true;
    }
    return CalculatorDialog::eventFilter(watched, event);
}

platform::Grid* FrmZzddzb::inputGrid() const
{
    return host()->findChild<platform::Grid*>(QStringLiteral("VSFlexGrid2"));
}

platform::Grid* FrmZzddzb::resultGrid() const
{
    return host()->findChild<platform::Grid*>(QStringLiteral("VSFlexGrid1"));
}

// Looks the box up by object name on each call. The result is null for an unknown name and the
// callers use it untested, so names must match those set in buildControls.
QLineEdit* FrmZzddzb::box(const char* name) const
{
    return host()->findChild<QLineEdit*>(QString::fromLatin1(name));
}

// Copies rows 0 to rows - 1, heading included. For the result grid callers pass rows() - 1, which
// leaves off the empty last row.
GridTexts FrmZzddzb::texts(const platform::Grid* grid, int rows) const
{
    GridTexts t;
    // A negative count turned into size_t would become a huge reserve, hence the floor of 0.
    t.reserve(size_t(std::max(rows, 0)));
    for (int r = 0; r < rows; ++r)
        t.push_back(grid->rowTexts(r));
    return t;
}

// The message text itself selects the window title, so a failure must carry one of these constants
// unchanged to get the special titles.
void FrmZzddzb::showStakeFailure(const Failure& failure)
{
    if (failure.text == SpiralCheckMessage)
        showNotice(failure.text, QApplication::applicationDisplayName());
    else if (failure.text == StakeMessage || failure.text == SideStakeMessage)
        showNotice(failure.text, InfoTitle);
    else
        showNotice(failure.text);
}

void FrmZzddzb::computeCurve()
{
    platform::Grid* input = inputGrid();
    platform::Grid* result = resultGrid();
    // Without a current cell, or with the label column current, column 1 is taken. The inner max
    // keeps the upper bound from falling below 1, which std::clamp does not allow.
    const int col = std::clamp(input->currentColumn(), 1, std::max(input->cols() - 1, 1));
    box("Text9")->show();

    auto cell = [input, col](int row) { return input->text(row, col); };
    // Rows 1 to 13 are passed in order as typed; the fields are filled by position, so this list
    // must follow both InputLabels and the struct.
    const CurveColumnTexts column{cell(1), cell(2), cell(3),  cell(4),  cell(5),  cell(6), cell(7),
                                  cell(8), cell(9), cell(10), cell(11), cell(12), cell(13)};
    const Result<CentreCurve> curve = curveFromColumn(column);
    if (!curve) {
        showStakeFailure(curve.failure());
        return;
    }
    // A refused curve leaves the earlier result whole: its table, its element boxes and the curve
    // an added stake reads. Only a curve that has its elements starts the table afresh.
    result->setRows(1);
    // Growing again from the bare heading gives a new row without the texts, blue colour and bold
    // type of the earlier curve.
    result->setRows(2);
    // Both are set before the stakes are worked out. If the walk then fails, they already belong
    // to the new curve, although this call returns before it enables Command4.
    curve_ = curve.value();
    curveColumn_ = col;
    const QStringList elements = elementBoxTexts(*curve_);
    for (int i = 0; i < elements.size(); ++i)
        box(ElementBoxes[i].name)->setText(elements[i]);

    // A walk can bring rows and a failure together. The rows are listed first and the failure is
    // shown after the table is complete.
    const Walk walk = stationWalk(*curve_);
    std::optional<Failure> failure = walk.failure;
    result->setUpdatesEnabled(false);
    // Heading, stakes and the empty last row: 12 stakes need 14 rows.
    result->setRows(int(walk.rows.size()) + 2);
    int i = 0;
    // The counter is declared outside the try so that the handler knows how many rows were
    // finished. If row index 5 throws, five stakes are written and the table is cut to 7 rows.
    try {
        const platform::Grid::Batch batch(result);  // the table is measured once
        for (; i < int(walk.rows.size()); ++i) {
            const WalkRow& row = walk.rows[size_t(i)];
            const int r = i + 1;
            const QStringList cells = stakeRowCells(r, row.stake, StationForm::Shortest, column.leftDistance,
                                                    column.rightDistance);
            for (int c = 0; c < cells.size(); ++c)
                result->setText(r, c, cells[c]);
            if (row.mainPoint) {
                // Starts at column 1, so the running number of a main point keeps its plain look.
                for (int c = 1; c < ResultColumns; ++c)
                    result->setCellForeground(r, c, MainPointColour);
                result->setRangeBold(r, 1, r, ResultColumns - 1, true);
            }
        }
    } catch (const CalcError&) {
        failure = computeError(CurveElementsMessage);
        result->setRows(i + 2);  // the rows written stay, with the empty last row
    }
    result->setUpdatesEnabled(true);
    // Reported once the table is painting again, so the rows that were found are there to be seen
    // with the message. The return leaves the button state as it was.
    if (failure) {
        showStakeFailure(*failure);
        return;
    }
    host()->findChild<QPushButton*>(QStringLiteral("Command4"))->setEnabled(true);
    box("Text9")->clear();
    box("Text9")->setFocus();
}

void FrmZzddzb::addStake()
{
    platform::Grid* input = inputGrid();
    platform::Grid* result = resultGrid();
    try {
        // The stake belongs to the curve computed last, wherever the cursor is now. Its geometry
        // comes from curve_, but the turn and side distances are read afresh from that column.
        const int col = curveColumn_;
        const std::optional<Turn> turn = turnFromText(input->text(TurnRow, col));
        // A paste can leave fewer columns than there were when the curve was computed. This throw
        // and the one below end in the common notice at the bottom.
        if (!curve_ || col >= input->cols() || !turn)
            throw CalcError("no curve");
        const QString leftText = input->text(12, col);
        const QString rightText = input->text(13, col);
        const double left = lenientNumber(leftText);
        const double right = lenientNumber(rightText);
        Stake stake;
        // A failed computation is told apart by its step. Nothing has been written yet, so the
        // table and curve_ stay as they were.
        try {
            stake = computeStake(*curve_, lenientNumber(box("Text9")->text()), *turn, left, right);
        } catch (const StakeFailure& f) {
            showStakeFailure(stakeFailureFor(f.step, AddedStakeMessage));
            return;
        }
        // The first row with an empty station cell takes the stake, and its index becomes the
        // running number.
        int row = 1;
        while (row < result->rows() && !result->text(row, 1).isEmpty())
            ++row;
        if (row >= result->rows())
            throw CalcError("no empty row");
        const QStringList cells = stakeRowCells(row, stake, StationForm::ThreeDecimals, leftText, rightText);
        for (int c = 0; c < cells.size(); ++c)
            result->setText(row, c, cells[c]);
        // Updated only after the row is written, so a refused stake does not change the distances
        // that the closing report gets with curve_.
        curve_->leftDistance = left;
        curve_->rightDistance = right;
        // Restores the empty last row that the next added stake will fill.
        result->setRows(result->rows() + 1);
        result->scrollToItem(result->item(row, 0));
        box("Text9")->clear();
        box("Text9")->setFocus();
    } catch (const std::exception&) {
        showNotice(AddedStakeMessage);
    }
}

void FrmZzddzb::saveBlock()
{
    for (const QString& line : saveBlockAppends(texts(inputGrid(), inputGrid()->rows())))
        appendReportLine(line);
}

void FrmZzddzb::copyToClipboard()
{
    platform::clearClipboard();
    platform::setClipboardText(clipboardBlock(texts(inputGrid(), inputGrid()->rows())));
}

void FrmZzddzb::pasteFromClipboard()
{
    platform::Grid* input = inputGrid();
    const GridTexts before = texts(input, input->rows());
    const PasteResult pasted = pasteBlock(platform::clipboardText(), before);
    framework::setListLines(host()->findChild<QListWidget*>(QStringLiteral("List1")), pasted.entries);
    // An empty result keeps the present column count. Otherwise the first row decides it, and the
    // loops below need the other rows to be at least as long.
    const int cols = pasted.grid.empty() ? input->cols() : int(pasted.grid.front().size());
    if (cols != input->cols())
        input->setCols(cols);
    const platform::Grid::Batch batch(input);  // the pasted table is measured once
    // Column 0 is skipped, so the labels stay, while row 0 is included and the curve headings
    // follow the pasted block. Only cells whose text differs are written.
    for (int r = 0; r < int(pasted.grid.size()); ++r)
        for (int c = 1; c < cols; ++c)
            if (input->text(r, c) != pasted.grid[size_t(r)][c])
                input->setText(r, c, pasted.grid[size_t(r)][c]);
}

void FrmZzddzb::clearAll()
{
    const platform::Answer answer =
        platform::message(this, ClearQuestion, platform::NoticeTitle, platform::Icon::None, platform::Buttons::YesNo);
    if (answer == platform::Answer::Yes) {
        box("Text9")->clear();
        for (const ElementBox& e : ElementBoxes)
            box(e.name)->clear();
        // curve_ keeps its value through a clear, but the table is now down to 2 rows, so
        // closeWithReport writes no block for it.
        resultGrid()->setRows(1);
        resultGrid()->setRows(2);
        resetInputTable();
    }
    host()->findChild<QPushButton*>(QStringLiteral("Command4"))->setEnabled(false);
}

void FrmZzddzb::exportStakes()
{
    const platform::Grid* result = resultGrid();
    platform::TableExport table;
    table.title = StakeSheetTitle;
    table.fileName = QStringLiteral("中桩大地坐标");
    table.columns = result->cols();
    table.landscape = true;
    // The empty last row is left out of the export.
    table.table = texts(result, result->rows() - 1);
    const std::optional<platform::ExportedFile> exported = platform::exportTable(table);
    // No value means the export failed. A value with opened unset still has a path, which the
    // notice passes on to the user.
    if (!exported)
        showNotice(StakeExportMessage);
    else if (!exported->opened)
        showNotice(platform::exportNotOpenedText(exported->path));
}

void FrmZzddzb::closeWithReport()
{
    const platform::Grid* result = resultGrid();
    // Heading plus empty row make 2, so more than 2 means at least one stake is listed.
    if (result->rows() > 2 && curve_) {
        QStringList lines;
        try {
            // The whole block is built before its first line is appended, so an exception here
            // cannot leave half a block in the report.
            lines = closeBlockAppends(texts(inputGrid(), inputGrid()->rows()), *curve_,
                                      texts(result, result->rows() - 1));
        } catch (const std::exception&) {
            return;  // nothing appended; the window stays open
        }
        for (const QString& line : lines)
            appendReportLine(line);
    }
    unload();
}

}  // namespace kc::highway::alignment
