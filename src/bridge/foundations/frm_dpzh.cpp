/*
 * Builds the multi-row pile window and runs its calculation. The text of Combo1 drives the grid:
 * each change resizes it, keeps the typed rows and drops forces that no longer fit them. A
 * computation reads boxes and grid rows into MultiRowInputs and PileRow values, gets the
 * stiffness, then the forces, and formats every text before it writes one. The sheet is taken
 * last, because it reads the controls and not the computed values. The controls must be built
 * before the load step, which fills the lists and resets the state kept between runs.
 */
#include "bridge/foundations/frm_dpzh.h"

#include "bridge/foundations/foundations_messages.h"
#include "bridge/foundations/multi_row_pile.h"
#include "framework/controls.h"
#include "common/calc_error.h"
#include "common/number_rules.h"
#include "platform/grid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace kc::bridge::foundations {

namespace {

struct BoxSpec {
    // The object name by which compute and the sheet find the control again.
    const char* name;
    // Stored apart from the box name because the single-row labels follow no pattern: txtN0 goes
    // with Label18. rowCountPicked needs it to hide a label together with its box.
    const char* labelName;
    const char* label;
};

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

// The inputs of the frame "原始数据：" in their window order; Combo1 and Combo2 are lists.
constexpr BoxSpec InputBoxes[] = {
    {"txtzd", "lbltxtzd", "桩身直径(m)   ＝"},
    {"txtzz", "lbltxtzz", "柱身直径(m)   ＝"},
    {"Combo1", "lblCombo1", "桩排数        ＝"},
    {"txtnum", "lbltxtnum", "每排桩根数    ＝"},
    {"txtzl", "lbltxtzl", "两排桩中心距米＝"},
    {"txtbb", "lbltxtbb", "某排边桩外缘距＝"},
    {"txtm", "lbltxtm", "地基比例系数m ＝"},
    {"txtfa", "lbltxtfa", "桩处土内摩擦力＝"},
    {"Combo2", "lblCombo2", "桩身砼标号    ＝"},
    {"txtzdb", "lbltxtzdb", "柱顶标高(m)   ＝"},
    {"txtzdg", "lbltxtzdg", "桩顶标高(m)   ＝"},
    {"txtzcb", "lbltxtzcb", "最大冲刷线标高(m) ＝"},
    {"txth", "lbltxth", "最大冲刷线至桩底距＝"},
    {"txtzxl", "lbltxtzxl", "桩间最小净距离(m) ＝"},
    {"txtnc", "lbltxtnc", "承台底竖直力(KN)  ＝"},
    {"txthc", "lbltxthc", "承台底水平力(KN)  ＝"},
    {"txtmc", "lbltxtmc", "承台底弯矩(KN.m)  ＝"},
};

// The single-row boxes, shown only for one row.
constexpr BoxSpec SingleRowBoxes[] = {
    {"txtN0", "Label18", "最大冲刷线竖直力  ＝"},
    {"TXTQ0", "Label19", "最大冲刷线水平力  ＝"},
    {"TXTM0", "Label20", "最大冲刷线弯矩    ＝"},
    {"TXTQI", "Label21", "柱顶水平力(KN)    ＝"},
    {"TXTMI", "Label22", "柱顶弯矩(KN.m)    ＝"},
};

constexpr BoxSpec ResultBoxes[] = {
    {"TXTP", "lblTXTP", "竖直力＝"},
    {"TXTQ", "lblTXTQ", "水平力＝"},
    {"TXTWJ", "lblTXTWJ", "弯矩＝"},
};

// The sheet's input lines after the indent: label and the control it echoes.
struct SheetLine {
    const char* label;
    // Must match an object name given in InputBoxes, because the sheet looks up the live text by
    // it.
    const char* control;
};
constexpr SheetLine SheetInputs[] = {
    {"桩身直径(m)       ＝", "txtzd"},   {"柱身直径(m)       ＝", "txtzz"},
    {"桩排数            ＝", "Combo1"},  {"每排桩根数        ＝", "txtnum"},
    {"两排桩中心距(m)   ＝", "txtzl"},   {"某排边桩外缘距(m) ＝", "txtbb"},
    {"地基比例系数m     ＝", "txtm"},    {"桩处土内摩擦力Kpa ＝", "txtfa"},
    {"桩身砼标号        ＝", "Combo2"},  {"柱顶标高(m)       ＝", "txtzdb"},
    {"桩顶标高(m)       ＝", "txtzdg"},  {"最大冲刷线标高(m) ＝", "txtzcb"},
    {"最大冲刷线至桩底距＝", "txth"},    {"桩间最小距离(m)   ＝", "txtzxl"},
    {"承台底竖直力(KN)  ＝", "txtnc"},   {"承台底水平力(KN)  ＝", "txthc"},
    {"承台底弯矩(KN.m)  ＝", "txtmc"},
};

const QString RowCountLabel = QStringLiteral("某排桩根数");
const QString RowDistanceLabel = QStringLiteral("某排桩中心至z距(m)");
const QString RowForceMask = QStringLiteral("#####0.000");
const QString PileForceMask = QStringLiteral("####0.000");

// The number of data rows the grid shows for a row-count text: its whole part, 0 to 50.
int gridRowsFor(const QString& countText)
{
    // Examples: "3.7" gives 3 rows, "-2" gives 0 and "80" gives 50. Clamping comes before the
    // cast, so a huge count cannot overflow the int. compute is stricter and refuses such counts.
    double count = 0;
    try {
        count = lenientNumber(countText);
    } catch (const CalcError&) {
        return 0;
    }
    return static_cast<int>(std::clamp(std::floor(count), 0.0, double(MaxPileRows)));
}

}  // namespace

FrmDpzh::FrmDpzh(const framework::BerelContext& context) : PileWindow(context, MultiRowCheckInputsMessage) {}

void FrmDpzh::buildControls(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);
    auto* top = new QHBoxLayout;

    auto* inputs = framework::makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据："));
    auto* inputGrid = new QGridLayout(inputs);
    // The boxes in two columns of label and box, so that the window fits a laptop screen.
    constexpr int rowsPerColumn = int(std::size(InputBoxes) + std::size(SingleRowBoxes) + 1) / 2;
    // Runs on through both tables: with 17 and 5 boxes rowsPerColumn is (17 + 5 + 1) / 2 = 11, so
    // the box at index 12 lands in grid row 12 % 11 = 1 and column 12 / 11 * 2 = 2, the second
    // pair of columns.
    int row = 0;
    auto place = [&](const BoxSpec& b, QWidget* field) {
        framework::addLabelAndField(inputGrid, row % rowsPerColumn, row / rowsPerColumn * 2, text(b.labelName),
                                    text(b.label), field);
        ++row;
    };
    for (const BoxSpec& b : InputBoxes) {
        const QString name = text(b.name);
        QWidget* field = nullptr;
        if (name == QStringLiteral("Combo1"))
            field = framework::makeEditableCombo(inputs, name, {}, [this] { rowCountPicked(); });
        else if (name == QStringLiteral("Combo2"))
            field = framework::makeEditableCombo(inputs, name);
        else
            field = framework::makeInputBox(inputs, name);
        place(b, field);
    }
    for (const BoxSpec& b : SingleRowBoxes)
        place(b, framework::makeInputBox(inputs, text(b.name)));
    // The first grid row below both columns, whatever the tables hold.
    row = rowsPerColumn;
    auto* driven = new QRadioButton(QStringLiteral("计算打入桩"), inputs);
    driven->setObjectName(QStringLiteral("Optdrz"));
    auto* bored = new QRadioButton(QStringLiteral("计算钻孔桩"), inputs);
    bored->setObjectName(QStringLiteral("optzkz"));
    inputGrid->addWidget(driven, row, 0);
    inputGrid->addWidget(bored, row, 1);
    top->addWidget(inputs);

    auto* right = new QVBoxLayout;
    grid_ = new platform::Grid(host);
    grid_->setObjectName(QStringLiteral("grdRows"));
    grid_->setCols(3);
    grid_->setRows(1);
    // Row 0 is the heading, so data rows start at 1 and their number is rows() - 1; the loops over
    // the grid below rely on this.
    grid_->setFixedRows(1);
    grid_->setFixedCols(0);
    grid_->setText(0, CountCol, RowCountLabel);
    grid_->setText(0, DistanceCol, RowDistanceLabel);
    grid_->setText(0, ForceCol, QStringLiteral("竖直力(KN)"));
    grid_->setEditable(true);
    // The user edits only counts and distances; forces come from compute alone.
    grid_->setColReadOnly(ForceCol, true);
    grid_->setColWidthTwips(CountCol, 1500);
    grid_->setColWidthTwips(DistanceCol, 2300);
    grid_->setColWidthTwips(ForceCol, 1500);
    grid_->setMinimumWidth(380);
    right->addWidget(grid_, 1);

    auto* results = framework::makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("计算结果："));
    auto* resultGrid = new QGridLayout(results);
    int resultRow = 0;
    for (const BoxSpec& b : ResultBoxes)
        framework::addLabelAndField(resultGrid, resultRow++, 0, text(b.labelName), text(b.label),
                                    framework::makeInputBox(results, text(b.name)));
    right->addWidget(results);
    top->addLayout(right);
    layout->addLayout(top);

    addUnitsAndButtons(host, layout, QStringLiteral("Command1"), QStringLiteral("Command2"));
    // Listens to the text and not just to picks, so a typed count resizes the grid too.
    if (auto* count = control<QComboBox>(QStringLiteral("Combo1")))
        connect(count, &QComboBox::editTextChanged, this, [this] { followRowCount(); });
    connect(grid_.data(), &platform::Grid::afterEdit, this, [this] { dropStaleForces(); });
}

void FrmDpzh::loadStep()
{
    forgetSheet();
    // Cleared before the lists are filled: adding items to the empty Combo1 selects its first one,
    // the changed text runs followRowCount, and texts left from an earlier load would come back in
    // the new row.
    rowTexts_.clear();
    forcesFor_.reset();
    // The lists, then empty texts: the window opens with both lists showing nothing.
    const std::pair<const char*, QStringList> lists[] = {
        {"Combo1", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {"Combo2", {"15", "20", "25", "30", "40", "50", "60"}},
    };
    for (const auto& [name, items] : lists) {
        if (auto* combo = control<QComboBox>(text(name))) {
            combo->clear();
            combo->addItems(items);
            // Qt selects the first item when items go into an empty list, so the selection has to
            // be undone after addItems.
            combo->setCurrentIndex(-1);
            combo->setEditText(QString());
        }
    }
    // Called directly as well, since a text that does not change sends no signal; an empty count
    // leaves just the heading row.
    followRowCount();
}

void FrmDpzh::rowCountPicked()
{
    bool many = false;
    try {
        many = number(QStringLiteral("Combo1")) > 1;
    } catch (const CalcError&) {
        many = true;  // a count too large for a number is more than one
    }
    for (const BoxSpec& b : SingleRowBoxes) {
        for (const char* name : {b.name, b.labelName})
            if (QWidget* w = control(text(name)))
                w->setVisible(!many);
    }
}

void FrmDpzh::followRowCount()
{
    if (!grid_)
        return;
    // The rows are saved before the resize, since shrinking the grid loses their texts. Going from
    // 5 rows to 2 and then to 4 brings rows 3 and 4 back as typed. rowTexts_ grows but does not
    // shrink here, and a row it has not met starts empty.
    const int shown = grid_->rows() - 1;
    for (int r = 1; r <= shown; ++r) {  // keep what the rows hold now
        if (size_t(r) > rowTexts_.size())
            rowTexts_.resize(r);
        for (int c : {CountCol, DistanceCol})
            rowTexts_[r - 1][c] = grid_->text(r, c);
    }
    const int wanted = gridRowsFor(controlText(QStringLiteral("Combo1")));
    if (wanted == shown)
        return;
    grid_->setRows(1 + wanted);
    for (int r = shown + 1; r <= wanted; ++r)
        for (int c : {CountCol, DistanceCol})
            grid_->setText(r, c, size_t(r) <= rowTexts_.size() ? rowTexts_[r - 1][c] : QString());
    // The resize changed the list that rowInputs gives, so forces shown for the old rows go.
    dropStaleForces();
}

QStringList FrmDpzh::rowInputs() const
{
    // The force column is left out, so writing forces does not make the rows look changed.
    QStringList texts;
    for (int r = 1; r < grid_->rows(); ++r)
        texts << grid_->text(r, CountCol) << grid_->text(r, DistanceCol);
    return texts;
}

void FrmDpzh::emptyForces()
{
    for (int r = 1; r < grid_->rows(); ++r)
        grid_->setText(r, ForceCol, QString());
    // With no rows on record, dropStaleForces has nothing to compare until the next successful
    // run.
    forcesFor_.reset();
}

void FrmDpzh::dropStaleForces()
{
    // Compares texts, not numbers: retyping "2" as "2.0" also empties the forces.
    if (grid_ && forcesFor_ && *forcesFor_ != rowInputs())
        emptyForces();
}

Outcome FrmDpzh::compute()
{
    // The forces shown are those of this computation or none: a refused run empties them.
    emptyForces();
    // Only a whole row count from 2 to 50: single rows belong to the single-row window.
    MultiRowInputs in;
    in.rows = number(QStringLiteral("Combo1"));
    // Checked before the cast and before any grid row is read: a fraction such as 2.5 must not be
    // cut to 2, and the loops below need a count the grid can hold.
    if (!validRowCount(in.rows))
        return notice(MultiRowCheckInputsMessage);
    const int rows = static_cast<int>(in.rows);
    in.d = number(QStringLiteral("txtzd"));
    in.L = number(QStringLiteral("txtzl"));
    in.n = number(QStringLiteral("txtnum"));
    in.B = number(QStringLiteral("txtbb"));
    in.m = number(QStringLiteral("txtm"));
    in.grade = number(QStringLiteral("Combo2"));
    in.pileTop = number(QStringLiteral("txtzdg"));
    in.scourLine = number(QStringLiteral("txtzcb"));
    in.h = number(QStringLiteral("txth"));
    in.s = number(QStringLiteral("txtzxl"));
    in.N = number(QStringLiteral("txtnc"));
    in.H = number(QStringLiteral("txthc"));
    in.M = number(QStringLiteral("txtmc"));
    in.phi = number(QStringLiteral("txtfa"));
    // The pile type gives ξ; a type never chosen gives none.
    if (controlChecked(QStringLiteral("Optdrz")))
        in.xi = 2.0 / 3.0;
    else if (controlChecked(QStringLiteral("optzkz")))
        in.xi = 0.5;
    else
        return notice(MultiRowCheckInputsMessage);

    // Each row's own count and distance, an empty distance reading 0; a count that is no
    // whole number of 1 or more (an empty row among them) is refused.
    std::vector<PileRow> pileRows(rows);
    for (int r = 1; r <= rows; ++r) {
        // Grid row r fills element r - 1, as the heading takes row 0.
        pileRows[r - 1].count = lenientNumber(grid_->text(r, CountCol));
        pileRows[r - 1].distance = lenientNumber(grid_->text(r, DistanceCol));
        if (!isPileCount(pileRows[r - 1].count))
            return notice(MultiRowCheckInputsMessage);
    }

    const MultiRowStiffness stiffness = multiRowStiffness(in);
    // The force column is already empty here, while TXTP, TXTQ, TXTWJ and the kept sheet still
    // belong to the last successful run.
    if (!elasticPileCondition(stiffness.pile.alphaH)) {  // the run ends; the boxes keep the earlier run
        warnNotElastic();
        return Outcome();
    }

    const MultiRowResults forces = multiRowForces(in, stiffness, pileRows);

    // Every text first, so a failure leaves the results as they were.
    QStringList rowForceTexts;
    for (double Ni : forces.rowForces)
        rowForceTexts << formatMask(Ni, RowForceMask);
    const QString qText = formatMask(forces.Q, PileForceMask);
    const QString mText = formatMask(forces.Mp, PileForceMask);
    for (int r = 1; r <= rows; ++r)
        grid_->setText(r, ForceCol, rowForceTexts[r - 1]);
    // Recorded once the column is filled; from here on an edit that alters a count or distance
    // text empties it.
    forcesFor_ = rowInputs();
    // TXTP has room for one force and takes the last row's; the grid and the sheet list them all.
    setControlText(QStringLiteral("TXTP"), rowForceTexts.last());
    setControlText(QStringLiteral("TXTQ"), qText);
    setControlText(QStringLiteral("TXTWJ"), mText);

    // The sheet of this computation, with the inputs it was computed from.
    keepSheet(sheetOfBoxes(rows));
    return Outcome();
}

QStringList FrmDpzh::sheetOfBoxes(int rows) const
{
    // Reads what the controls show, so compute calls it only after writing its results. The rows
    // argument is the count just computed, and the forces come from the grid row by row, not from
    // TXTP.
    framework::CalculationSheet sheet = newSheet();
    sheet.emptyLine();
    sheet.line(QStringLiteral("————————多排桩基内力计算书——————————"));
    sheet.line(QStringLiteral("原始数据："));
    for (const SheetLine& l : SheetInputs)
        sheet.input(text(l.label), controlText(text(l.control)), QString());
    for (int r = 1; r <= rows; ++r) {
        sheet.input(QStringLiteral("某排桩根数        ＝"), grid_->text(r, CountCol), QString());
        sheet.input(QStringLiteral("某排桩中心至z距(m)＝"), grid_->text(r, DistanceCol), QString());
    }
    if (controlChecked(QStringLiteral("Optdrz")))
        sheet.line(QStringLiteral("计算打入桩"));
    if (controlChecked(QStringLiteral("optzkz")))
        sheet.line(QStringLiteral("计算钻孔桩"));
    sheet.emptyLine();
    sheet.line(QStringLiteral("计算结果："));
    for (int r = 1; r <= rows; ++r)
        sheet.input(QStringLiteral("竖直力(KN)        ＝"), grid_->text(r, ForceCol), QString());
    sheet.input(QStringLiteral("水平力(KN)        ＝"), controlText(QStringLiteral("TXTQ")), QString());
    sheet.input(QStringLiteral("弯矩(KN.m)        ＝"), controlText(QStringLiteral("TXTWJ")), QString());
    sheet.line(QString());
    return sheet.lines();
}

}  // namespace kc::bridge::foundations
