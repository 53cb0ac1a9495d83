/*
 * Sets up the data grid and moves values between it and the calculators. Count texts and cells are
 * both read by lenientNumber, and data starts in row 1 because row 0 holds the headings. A count
 * is checked before the grid is resized, so one that is unreadable or too small leaves the rows
 * alone.
 */
#include "highway/tools/tools_grid.h"

#include "common/number_rules.h"
#include "platform/grid.h"

#include <QFont>

#include <cmath>
#include <exception>

namespace kc::highway::tools {

platform::Grid* makeDataGrid(QWidget* parent, const QList<GridColumn>& columns, int rows)
{
    auto* grid = new platform::Grid(parent);
    grid->setObjectName(QStringLiteral("VSFlexGrid1"));
    grid->setFont(QFont(QStringLiteral("宋体"), 9));
    grid->setCols(int(columns.size()));
    grid->setRows(rows);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    grid->setEditable(true);
    for (int c = 0; c < columns.size(); ++c) {
        grid->setText(0, c, columns[c].heading);
        grid->setColWidthTwips(c, columns[c].widthTwips);
        grid->setColAlignment(c, Qt::AlignCenter);
    }
    return grid;
}

double dataRowsForCount(double count)
{
    // Rounding after adding the heading row changes how halves fall: 2.5 gives 3.5, then 4, so 3
    // rows, and 3.5 gives 4.5, then 4, so again 3 rows.
    return std::nearbyint(count + 1) - 1;  // default rounding mode: half to even
}

framework::CountFit rowsFromCountText(platform::Grid& grid, const QString& countText, double minimumCount,
                                      int extraRows)
{
    double count = 0;
    try {
        count = lenientNumber(countText);
    } catch (const std::exception&) {
        return framework::CountFit::TooLarge;
    }
    // Written as a negation so that a NaN, which fails every comparison, also counts as Left.
    if (!(count >= minimumCount))
        return framework::CountFit::Left;
    return grid.setRowsFromCount(count, minimumCount, extraRows) ? framework::CountFit::Taken
                                                                 : framework::CountFit::TooLarge;
}

void numberDataRows(platform::Grid& grid)
{
    for (int r = 1; r < grid.rows(); ++r)
        grid.setText(r, 0, QString::number(r));
}

std::vector<double> columnNumbers(const platform::Grid& grid, int col, int n)
{
    std::vector<double> values;
    // n must not be negative, since size_t would turn it into a huge size.
    values.reserve(size_t(n));
    for (int r = 1; r <= n; ++r)
        values.push_back(lenientNumber(grid.text(r, col)));
    return values;
}

}  // namespace kc::highway::tools
