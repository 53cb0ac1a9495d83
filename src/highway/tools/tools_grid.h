#pragma once
// The data grid `VSFlexGrid1` of the tools windows.
#include "framework/count_box.h"

#include <QList>
#include <QString>

#include <vector>

class QWidget;

namespace kc::platform {
class Grid;
}

namespace kc::highway::tools {

struct GridColumn {
    QString heading;
    int widthTwips = 0;
};

// A grid of the columns given and rows rows, the heading row and column 0 fixed, the other
// cells editable by keyboard and mouse, in 宋体 9 pt: row 0 holds the headings, every
// column is centred and takes its width.
platform::Grid* makeDataGrid(QWidget* parent, const QList<GridColumn>& columns, int rows);

// The number of data rows a grid with one heading row takes from a count box: count + 1
// rounded to the nearest whole number (a half to the even one) less the heading row. A
// count that is not a whole number is read so by the computations too.
double dataRowsForCount(double count);

// GridRowsFromCount from a count box's text (extraRows below the counted rows): a count
// below the minimum changes nothing (Left); a text that cannot be read (an overflow) or a
// count whose rows pass the grid's cap changes nothing either and is TooLarge.
framework::CountFit rowsFromCountText(platform::Grid& grid, const QString& countText, double minimumCount,
                                      int extraRows = 0);

// Column 0 of rows 1 to the last receives "1", "2", ….
void numberDataRows(platform::Grid& grid);

// LenientNumber of cells (1, col) to (n, col): n values; an empty cell reads 0.
std::vector<double> columnNumbers(const platform::Grid& grid, int col, int n);

}  // namespace kc::highway::tools
