/*
 * Turns vertex coordinates typed into a grid into polygon areas, adding one line per calculation
 * to the result list. The count box and the grid steer each other: Enter in the box sets the
 * number of rows, while an edit in the last row writes the count back and appends an empty row. A
 * calculation passes the typed count and the rows available to the vertex count check, then reads
 * that many X and Y values. Moving to the next station empties the inputs and keeps the list;
 * loading puts the list back to its heading.
 */
#include "highway/tools/frm_dbxmj.h"

#include "highway/tools/enter_key.h"
#include "highway/tools/polygon_area.h"
#include "highway/tools/tools_grid.h"
#include "highway/tools/tools_messages.h"
#include "framework/controls.h"
#include "common/calc_error.h"
#include "common/number_rules.h"
#include "platform/grid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kc::highway::tools {

namespace {

const QString ListHeader = QStringLiteral("    桩号    面积(m2)");
// rows() includes the heading row, so the number of vertex rows is rows() - 1 throughout this
// class: 4 rows hold 3 vertices.
constexpr int StartRows = 4;  // the heading and three vertex rows

}  // namespace

FrmDbxmj::FrmDbxmj(const framework::VantoContext& context) : ToolsDialog(context) {}

void FrmDbxmj::buildControls(QWidget* host)
{
    auto* layout = new QHBoxLayout(host);
    auto* left = new QVBoxLayout;
    auto* boxes = new QGridLayout;
    text1_ = framework::addLabelledRow(boxes, 0, 0, QStringLiteral("Label1"), QStringLiteral("桩号ZJ＝"),
                                       makeInputBox(host, QStringLiteral("Text1")));
    text2_ = framework::addLabelledRow(boxes, 1, 0, QStringLiteral("Label2"), QStringLiteral("坐标组数＝"),
                                       makeInputBox(host, QStringLiteral("Text2"), QStringLiteral("输入后请回车，可不输入。")));
    left->addLayout(boxes);
    QGroupBox* frame1 = framework::makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
    auto* frame1Layout = new QVBoxLayout(frame1);
    grid_ = makeDataGrid(frame1, {{QStringLiteral("序号"), 500}, {QStringLiteral("坐标X"), 1000}, {QStringLiteral("坐标Y"), 1000}},
                         StartRows);
    grid_->setToolTip(QStringLiteral("从起点到终点；不需要从起点到起点。"));
    grid_->setMinimumSize(200, 240);
    frame1Layout->addWidget(grid_);
    left->addWidget(frame1);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    right->addWidget(makeResultFrame(host, QStringLiteral("Frame2"), QSize(260, 240)));
    auto* buttons = new QHBoxLayout;
    // The buttons are used below by their place in this list, not by name: made[0] is Command2,
    // which computes, and made[2] is Command1, which closes.
    const QList<QPushButton*> made = framework::addButtonRow(buttons, host,
                                                             {{QStringLiteral("Command2"), QStringLiteral("计算")},
                                                              {QStringLiteral("Command3"), QStringLiteral("下一个")},
                                                              {QStringLiteral("Command1"), QStringLiteral("关闭")}});
    right->addLayout(buttons);
    layout->addLayout(right);

    connect(made[0], &QPushButton::clicked, this, [this] { compute(); });
    connect(made[1], &QPushButton::clicked, this, [this] { next(); });
    connect(made[2], &QPushButton::clicked, this,
            [this] { indentedBlockAndClose(QStringLiteral("    《多边形面积计算结果》：")); });
    onEnterKey(text1_, [this] { text2_->setFocus(); });
    onEnterKey(text2_, [this] { rowsFromCount(); });
    connect(grid_, &platform::Grid::afterEdit, this, [this](int row, int col) { afterCellEdit(row, col); });
    // A double click removes the selected line, the header line too.
    QListWidget* list = resultList();
    // takeItem gives the item back to its caller without freeing it, hence the delete.
    connect(list, &QListWidget::itemDoubleClicked, this, [list](QListWidgetItem* item) {
        if (item && item->isSelected())
            delete list->takeItem(list->row(item));
    });
}

// Resizes before numbering, so that the numbers match the rows that remain. next() blanks the
// number column with the others and relies on this to fill it again.
void FrmDbxmj::setStartRows()
{
    grid_->setRows(StartRows);
    numberDataRows(*grid_);
}

void FrmDbxmj::loadStep()
{
    text1_->clear();
    text2_->clear();
    setListLines({ListHeader});
    setStartRows();
}

void FrmDbxmj::rowsFromCount()
{
    // A count past the grid's cap is refused, and the box shows the grid's count again.
    if (rowsFromCountText(*grid_, text2_->text(), 3) == framework::CountFit::TooLarge) {
        showFailure(kc::inputError(PolygonFailureMessage));
        text2_->setText(QString::number(grid_->rows() - 1));
    }
}

void FrmDbxmj::afterCellEdit(int row, int col)
{
    // An edit in the last row: the count follows the rows, and one more empty row is offered.
    if (row == grid_->rows() - 1) {
        // The count is taken before the spare row is added, so that row is not counted. An edit in
        // row 3 of a 4-row grid writes 3 into the box, then makes 5 rows, the last one empty.
        text2_->setText(numberTextTrimmed(grid_->rows() - 1));
        grid_->setRows(grid_->rows() + 1);
        numberDataRows(*grid_);
    }
    // Runs after the spare row is added, so Y in what was the last row can still lead on: from row
    // 3, column 2 to row 4, column 1. X leads to Y in the same row.
    if (col == 1)
        grid_->setCurrentCell(row, 2);
    else if (col == 2 && row + 1 < grid_->rows())
        grid_->setCurrentCell(row + 1, 1);
}

void FrmDbxmj::compute()
{
    std::optional<QString> line;
    if (!runGuarded(
            [&] {
                // The count box decides how many rows are read, because the grid usually ends in a
                // spare empty row. A count that yields no vertices is thrown as a CalcError, so it
                // leaves through runGuarded like other failures and no line is added.
                const std::optional<int> n = polygonVertexCount(lenientNumber(text2_->text()), grid_->rows() - 1);
                if (!n)
                    throw CalcError("no vertices to read");
                vertexX_ = columnNumbers(*grid_, 1, *n);
                vertexY_ = columnNumbers(*grid_, 2, *n);
                line = polygonAreaLine(text1_->text(), polygonArea(vertexX_, vertexY_));
            },
            PolygonFailureMessage))
        return;
    addListLine(*line);
}

void FrmDbxmj::next()
{
    text1_->clear();
    text2_->clear();
    for (int r = 1; r < grid_->rows(); ++r)
        for (int c = 0; c < grid_->cols(); ++c)
            grid_->setText(r, c, QString());
    // Comes after the loop has blanked every cell below the heading; cutting the rows alone would
    // not empty the three that stay.
    setStartRows();
    text1_->setFocus();
}

}  // namespace kc::highway::tools
