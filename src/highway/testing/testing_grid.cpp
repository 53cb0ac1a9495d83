/*
 * Turns a typed count into grid rows, and builds, numbers and reads the grid. countFromText yields
 * an optional number, rowsForCount makes a row total of one in range, and unshapedCount classifies
 * a count that gave none.
 */
#include "highway/testing/testing_grid.h"

#include "common/number_rules.h"
#include "platform/grid.h"

#include <cmath>
#include <exception>

namespace kc::highway::testing {

std::optional<int> rowsForCount(double count, double minimum, double most)
{
    // Negated comparisons also refuse a NaN count, which a plain count < minimum would let
    // through.
    if (!(count >= minimum) || !(count <= most))
        return std::nullopt;
    // A count of 2.5 gives 3.5 and so 4 rows; 3.5 gives 4.5 and also 4.
    const double total = std::nearbyint(count + 1);  // default rounding mode: half to even
    // With a negative minimum, a count of -1 would pass the range test and total 0 rows.
    if (!(total >= 1))
        return std::nullopt;
    return int(total);
}

framework::CountFit unshapedCount(const std::optional<double>& count, double most)
{
    return count && !(*count > most) ? framework::CountFit::Left : framework::CountFit::TooLarge;
}

std::optional<double> countFromText(const QString& text)
{
    try {
        return lenientNumber(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QStringList columnTexts(const platform::Grid& grid, int col, int first)
{
    QStringList texts;
    for (int r = first; r < grid.rows(); ++r)
        texts << grid.text(r, col);
    return texts;
}

void numberRows(platform::Grid& grid, int first, int last)
{
    for (int r = first; r <= last; ++r)
        grid.setText(r, 0, QString::number(r));
}

platform::Grid* makeDataGrid(QWidget* parent, int cols, int rows)
{
    auto* grid = new platform::Grid(parent);
    grid->setObjectName(QStringLiteral("VSFlexGrid1"));
    grid->setCols(cols);
    grid->setRows(rows);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    grid->setEditable(true);
    return grid;
}

void setUpColumns(platform::Grid& grid, const QList<GridColumn>& columns)
{
    for (int c = 0; c < columns.size(); ++c) {
        grid.setText(0, c, columns[c].heading);
        grid.setColWidthTwips(c, columns[c].widthTwips);
        grid.setColAlignment(c, Qt::AlignCenter);
    }
}

}  // namespace kc::highway::testing
