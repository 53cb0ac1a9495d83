/*
 * Fills one grid with one of two read-only tables or an editable bar schedule, and turns the
 * schedule into report lines when the window closes. Choosing an option replaces the whole grid,
 * so schedule rows live only in the grid while that mode lasts. After each edit or cursor move the
 * grid rows go to the core's recomputation, and its bar numbers, weights and total come back as
 * texts. The total's text box is shared state: choosing an option empties it, a recomputation
 * fills it, and the closing guard and the report read it.
 */
#include "bridge/sections/frm_gjmjzl.h"

#include "platform/grid.h"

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

// Everything the previous table left in the grid is replaced: texts and merge flags go first, then
// the new shape is set, and only then are sizes, texts and merges applied by row and column index.
// Index-based settings must stay after setCols and setRows, because they address cells of the new
// shape.
void applyGridTable(platform::Grid& grid, const GridTable& table, bool editable)
{
    grid.clearText();
    grid.setEditable(editable);
    grid.clearMergeFlags();
    grid.setCols(table.columns);
    grid.setRows(table.rows);
    grid.setFixedCols(table.fixedColumns);
    grid.setFixedRows(table.fixedRows);
    for (int c = 0; c < table.columns; ++c)
        grid.setColAlignment(c, Qt::AlignCenter);
    for (const auto& [row, twips] : table.rowHeights)
        grid.setRowHeightTwips(row, twips);
    for (const auto& [col, twips] : table.columnWidths)
        grid.setColWidthTwips(col, twips);
    // The cell texts may cover less than the declared shape: both loops stop at the shorter of the
    // two, so rows or columns without a text stay blank. With 20 rows declared and one row of
    // texts, only row 0 is written. The cast to int keeps the comparison with r signed.
    for (int r = 0; r < table.rows && r < int(table.cells.size()); ++r)
        for (int c = 0; c < table.columns && c < table.cells[r].size(); ++c)
            grid.setText(r, c, table.cells[r][c]);
    for (int r : table.mergedRows)
        grid.setMergeRow(r, true);
    for (int c : table.mergedColumns)
        grid.setMergeCol(c, true);
}

FrmGjmjzl::FrmGjmjzl(const framework::BerelContext& context) : CalculatorWindow(context, spec()) {}

// The sheet is written on closing, so there is no compute button here; reportGuard decides whether
// closingSheet is used.
CalculatorSpec FrmGjmjzl::spec()
{
    CalculatorSpec s;
    s.rule = framework::ReportRule::ReportOnClose;
    s.indent = 7;
    return s;
}

void FrmGjmjzl::buildControls(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);

    auto* frame1 = new QGroupBox(QStringLiteral("选择类型"), host);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* options = new QHBoxLayout(frame1);
    const QString captions[] = {QStringLiteral("每米板宽面积"), QStringLiteral("钢筋重量表"),
                                QStringLiteral("钢筋重量计算")};
    // The number i links three things: captions[i - 1], the object name Option1 to Option3, and
    // the argument of optionChosen. Reordering the captions therefore means reordering the cases
    // there too.
    for (int i = 1; i <= 3; ++i) {
        auto* option = new QRadioButton(captions[i - 1], frame1);
        option->setObjectName(QStringLiteral("Option%1").arg(i));
        // Checked before the signal is connected, so this does not run optionChosen while the grid
        // does not exist yet; loadStep fills the first table instead.
        option->setChecked(i == 1);  // the area table is chosen when the window is made
        options->addWidget(option);
        // A switch toggles two buttons, the one left and the one chosen. Reacting only to the one
        // turned on lays the grid out once per switch.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optionChosen(i);
        });
    }
    layout->addWidget(frame1);

    auto* frame2 = new QGroupBox(QStringLiteral("计算结果"), host);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* frame2Layout = new QVBoxLayout(frame2);
    auto* grid = new platform::Grid(frame2);
    grid->setObjectName(QStringLiteral("VSFlexGrid1"));
    grid->setFont(QFont(QStringLiteral("宋体"), 9));
    grid->setMinimumSize(760, 420);
    frame2Layout->addWidget(grid);
    layout->addWidget(frame2, 1);
    // Both signals stay connected in every mode; recompute itself returns at once unless Option3
    // is checked.
    connect(grid, &platform::Grid::afterEdit, this, [this] { recompute(); });
    connect(grid, &platform::Grid::afterMove, this, [this] { recompute(); });

    auto* bottom = new QHBoxLayout;
    auto* label = new QLabel(BarTablesTotalLabel, host);
    label->setObjectName(QStringLiteral("Label1"));
    QLineEdit* total = makeInputBox(host, QStringLiteral("Text1"));
    total->setMaximumWidth(160);
    bottom->addWidget(label);
    bottom->addWidget(total);
    bottom->addStretch(1);
    QPushButton* close = makeButton(host, QStringLiteral("Command2"), QStringLiteral("关闭"));
    bottom->addWidget(close);
    layout->addLayout(bottom);
    connectClose(close);
}

void FrmGjmjzl::loadStep()
{
    optionChosen(1);
}

platform::Grid* FrmGjmjzl::grid() const
{
    return control<platform::Grid>(QStringLiteral("VSFlexGrid1"));
}

// Switches the mode: total label and box first, then the grid. Each switch starts from a fresh
// table, so schedule entries typed earlier are gone when Option3 is chosen again.
void FrmGjmjzl::optionChosen(int option)
{
    try {
        // The total shows in the schedule mode only, empty until the first recomputation.
        const bool schedule = option == 3;
        if (QWidget* label = control(QStringLiteral("Label1")))
            label->setVisible(schedule);
        // A total from an earlier schedule must not survive the switch, since the closing guard
        // reads this box.
        setControlText(QStringLiteral("Text1"), QString());
        if (QWidget* total = control(QStringLiteral("Text1")))
            total->setVisible(schedule);
        platform::Grid* g = grid();
        // With the grid missing or the option not actually checked, the call ends here, after the
        // total has been emptied and shown or hidden.
        if (!g || !controlChecked(QStringLiteral("Option%1").arg(option)))
            return;
        switch (option) {
        case 1:
            if (auto* frame = control<QGroupBox>(QStringLiteral("Frame2")))
                frame->setTitle(BarTablesFrameCaption);
            applyGridTable(*g, slabAreaTable(), false);
            break;
        case 2:
            applyGridTable(*g, barWeightTable(), false);
            break;
        default:
            applyGridTable(*g, emptyBarSchedule(), true);
            break;
        }
    } catch (...) {
        // Ends silently with the grid as far as it was written.
    }
}

// Row 0 holds the headings and is skipped, so element i of the result is grid row i + 1. Without a
// grid the result is empty.
std::vector<ScheduleRow> FrmGjmjzl::scheduleRows() const
{
    std::vector<ScheduleRow> rows;
    if (platform::Grid* g = grid())
        for (int r = 1; r < g->rows(); ++r)
            rows.push_back(g->rowTexts(r));
    return rows;
}

void FrmGjmjzl::recompute()
{
    if (!controlChecked(QStringLiteral("Option3")))
        return;
    platform::Grid* g = grid();
    if (!g)
        return;
    try {
        const ScheduleRecomputation out = recomputeBarSchedule(scheduleRows());
        // The grid must grow before the loop below, which writes every returned row, including the
        // added ones.
        if (out.rowsAdded > 0)
            g->setRows(g->rows() + out.rowsAdded);
        // Only columns 0 and 4 are written back; the other columns keep what the user typed.
        // Element 0 goes to grid row 1, below the headings.
        for (int i = 0; i < int(out.rows.size()); ++i) {
            g->setText(i + 1, 0, out.rows[i][0]);
            g->setText(i + 1, 4, out.rows[i][4]);
        }
        setControlText(QStringLiteral("Text1"), out.totalText);
    } catch (...) {
        // Ends silently with the grid as it was; the total is no longer that grid's.
        setControlText(QStringLiteral("Text1"), QString());
    }
}

// Takes the total as the text shown, so an emptied box after a failed recomputation or a mode
// switch counts as it stands.
bool FrmGjmjzl::reportGuard() const
{
    return barScheduleReportGuard(controlChecked(QStringLiteral("Option3")), controlText(QStringLiteral("Text1")));
}

Outcome FrmGjmjzl::closingSheet()
{
    return barScheduleReport(scheduleRows(), controlText(QStringLiteral("Text1")));
}

}  // namespace kc::bridge::sections
