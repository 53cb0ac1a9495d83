/*
 * Collects the readings, temperatures, factors and road class as texts, hands them to the
 * deflection functions and shows what comes back. The grid itself is the store of the table:
 * table() copies it out, a function returns a changed copy, and showTable() writes back the
 * differences. Edits, moves and clicks go through bg1yd, which a flag guards against re-entry.
 * Controls are found again by object name, so buildControls must run before loadStep and the
 * handlers, and the names must agree.
 */
#include "highway/testing/frm_bklcwc.h"

#include "highway/testing/testing_grid.h"
#include "highway/testing/testing_messages.h"
#include "framework/controls.h"
#include "platform/grid.h"
#include "platform/ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kc::highway::testing {

using framework::addLabelledRow;
using framework::makeFrame;
using framework::makeLabel;

namespace {

// The order is tied to the box names: entry i − 1 labels box Text i, and the handlers read the
// boxes by that number. Moving an entry would put a caption on the wrong input.
const char* const BoxCaptions[] = {"25以下温度T25 ＝", "沥青中间温度Tm＝", "沥青底面温度Te＝",
                                   "平均温度T     ＝", "温度系数K1    ＝", "季节影响系数K2＝"};
const char* const Formulas[] = {"LT＝(L1-L2)×2+(L3-L4)×6", "T ＝(T25+Tm+Te)/3", "L20＝LT×K", "Lr＝(Lp+Za×S)×K1×K2"};

// Boxes 1 to 3 hold T25, Tm and Te, box 4 their mean, box 5 K1 and box 6 K2.
QString boxName(int i)
{
    return QStringLiteral("Text%1").arg(i);
}

}  // namespace

FrmBklcwc::FrmBklcwc(const framework::VantoContext& context) : TestingDialog(context) {}

void FrmBklcwc::buildControls(QWidget* host)
{
    auto* layout = new QGridLayout(host);

    platform::Grid* grid = makeDataGrid(host, DeflectionColumns, 3);
    grid->setMinimumSize(pixelsFromTwips(6855), pixelsFromTwips(3400));
    // bg1yd runs after a committed edit, after the current cell moved and on a click into
    // the grid.
    connect(grid, &platform::Grid::afterEdit, this, [this] { bg1yd(); });
    connect(grid, &platform::Grid::afterMove, this, [this] { bg1yd(); });
    connect(grid, &QTableWidget::cellClicked, this, [this] { bg1yd(); });
    layout->addWidget(grid, 0, 0);

    QGroupBox* results = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("计算结果"));
    auto* resultsLayout = new QVBoxLayout(results);
    QListWidget* list = makeResultList(results);
    list->setMinimumSize(pixelsFromTwips(6615), pixelsFromTwips(2040));
    resultsLayout->addWidget(list);
    // The results span two rows, leaving room beside them for the formulas above the buttons.
    layout->addWidget(results, 1, 0, 2, 1);

    QGroupBox* others = makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("其他数据"));
    auto* othersLayout = new QGridLayout(others);
    for (int i = 1; i <= 6; ++i) {
        QLineEdit* box = addLabelledRow(othersLayout, i - 1, 0, QStringLiteral("Label%1").arg(i),
                                        QString::fromUtf8(BoxCaptions[i - 1]), makeInputBox(others, boxName(i)));
        // Only the three temperatures trigger the mean. Box 4 is not connected, so writing the
        // mean into it starts no further calculation; being read-only stops typing but not
        // setText.
        if (i <= 3)
            connect(box, &QLineEdit::textChanged, this, [this] { temperatureChanged(); });
        if (i == 4)
            box->setReadOnly(true);
    }
    othersLayout->addWidget(makeLabel(others, QStringLiteral("Label7"), QStringLiteral("公路等级")), 6, 0, 1, 2);
    QComboBox* classes = framework::makeEditableCombo(others, QStringLiteral("Combo1"));
    othersLayout->addWidget(classes, 7, 0, 1, 2);
    layout->addWidget(others, 0, 1);

    QGroupBox* formulas = makeFrame(host, QStringLiteral("Frame3"), QStringLiteral("计算公式："));
    auto* formulasLayout = new QVBoxLayout(formulas);
    for (int i = 0; i < 4; ++i)
        formulasLayout->addWidget(
            makeLabel(formulas, QStringLiteral("Label%1").arg(8 + i), QString::fromUtf8(Formulas[i])));
    layout->addWidget(formulas, 1, 1);

    auto* buttons = new QHBoxLayout;
    // The returned buttons are used by their place in this list, not by their names: row[0] is
    // Command2, which computes. A change of order here must be carried into the connections below.
    const QList<QPushButton*> row =
        framework::addButtonRow(buttons, host,
                                {{QStringLiteral("Command2"), QStringLiteral("计算")},
                                 {QStringLiteral("Command3"), QStringLiteral("删除")},
                                 {QStringLiteral("Command1"), QStringLiteral("关闭")}});
    layout->addLayout(buttons, 2, 1);
    connect(row[0], &QPushButton::clicked, this, [this] { compute(); });
    connect(row[1], &QPushButton::clicked, this, [this] { deleteRow(); });
    connect(row[2], &QPushButton::clicked, this,
            [this] { appendBlockAndClose(deflectionReport(listLines())); });
}

void FrmBklcwc::loadStep()
{
    platform::Grid* g = grid();
    showTable(newDeflectionTable());
    g->setRowHeightTwips(0, 500);
    QList<GridColumn> columns;
    for (int c = 0; c < DeflectionColumns; ++c)
        columns << GridColumn{deflectionHeader()[std::size_t(c)], c == 0 ? 500 : 1200};
    setUpColumns(*g, columns);
    framework::fitFixedCells(g);
    // A factor of 1 leaves Lr unchanged and passes the check that refuses a factor of 0; K2 gets
    // the same start below.
    child<QLineEdit>(boxName(5))->setText(QStringLiteral("1"));
    auto* classes = child<QComboBox>(QStringLiteral("Combo1"));
    for (const DeflectionRoadClass& c : deflectionRoadClasses())
        classes->addItem(c.item);
    // A combo box makes the first item added to it current, so the choice is undone here and the
    // edit text cleared. The user must then pick a class, since an empty one is refused on
    // computing.
    classes->setCurrentIndex(-1);
    classes->setEditText(QString());
    child<QLineEdit>(boxName(6))->setText(QStringLiteral("1"));
}

platform::Grid* FrmBklcwc::grid() const
{
    return child<platform::Grid>(QStringLiteral("VSFlexGrid1"));
}

DeflectionRows FrmBklcwc::table() const
{
    const platform::Grid* g = grid();
    // The header row is copied too, so row r of the result is row r of the grid and a current row
    // number can be used as it stands.
    DeflectionRows rows(std::size_t(g->rows()));
    for (int r = 0; r < g->rows(); ++r)
        for (int c = 0; c < DeflectionColumns; ++c)
            rows[std::size_t(r)][std::size_t(c)] = g->text(r, c);
    return rows;
}

void FrmBklcwc::showTable(const DeflectionRows& rows)
{
    platform::Grid* g = grid();
    // The row count is settled before the cells, so that each row written to exists; a shorter
    // table drops the surplus rows here.
    if (g->rows() != int(rows.size()))
        g->setRows(int(rows.size()));
    // Cells that already hold their text are skipped, so an upkeep that changes nothing writes no
    // cell.
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < DeflectionColumns; ++c)
            if (g->text(r, c) != rows[std::size_t(r)][std::size_t(c)])
                g->setText(r, c, rows[std::size_t(r)][std::size_t(c)]);
}

void FrmBklcwc::bg1yd()
{
    // Should writing to the grid raise one of the signals connected in buildControls, the nested
    // call ends here instead of reading a half-written table.
    if (upkeeping_ || !grid())
        return;
    upkeeping_ = true;
    showTable(upkeepDeflectionTable(table()));
    upkeeping_ = false;
}

void FrmBklcwc::temperatureChanged()
{
    // Boxes 1 to 3 are connected before box 4 is created, so a change during building may find no
    // mean box. Once box 4 exists the other three do too, which is why they are used unchecked.
    auto* mean = child<QLineEdit>(boxName(4));
    if (!mean)
        return;
    // No value leaves the old mean standing, whereas an empty text clears it. Temperatures 20, 21
    // and 21 give 62/3, shown as 20.667.
    if (const std::optional<QString> text = meanTemperatureText(
            child<QLineEdit>(boxName(1))->text(), child<QLineEdit>(boxName(2))->text(), child<QLineEdit>(boxName(3))->text()))
        mean->setText(*text);
}

void FrmBklcwc::compute()
{
    DeflectionInputs in;
    in.t25 = child<QLineEdit>(boxName(1))->text();
    in.tm = child<QLineEdit>(boxName(2))->text();
    in.te = child<QLineEdit>(boxName(3))->text();
    // The mean is passed as the box shows it, not worked out again.
    in.meanT = child<QLineEdit>(boxName(4))->text();
    in.k1 = child<QLineEdit>(boxName(5))->text();
    in.k2 = child<QLineEdit>(boxName(6))->text();
    in.roadClass = child<QComboBox>(QStringLiteral("Combo1"))->currentText();
    in.rows = table();
    showListOutcome(evaluateDeflection(in));
}

void FrmBklcwc::deleteRow()
{
    const platform::Answer answer = platform::message(this, DeflectionDeleteQuestion, platform::NoticeTitle,
                                                      platform::Icon::Exclamation, platform::Buttons::YesNo);
    if (answer != platform::Answer::Yes || !grid())
        return;
    // The new table is complete before showTable starts, so a number that cannot be read throws
    // while the grid is still unchanged. The current row is read after the question has been
    // answered.
    runGuarded([this] { showTable(withDeflectionRowDeleted(table(), grid()->currentRow())); },
               DeflectionDeleteFailedMessage);
}

}  // namespace kc::highway::testing
