#pragma once
// Grid chores the count-box windows of the testing calculators share.
#include "framework/count_box.h"

#include <QString>
#include <QList>
#include <QStringList>
#include <optional>

class QWidget;

namespace kc::platform {
class Grid;
}

namespace kc::highway::testing {

// GridRowsFromCount's row total for one heading row: count + 1 rounded to the nearest whole
// number (a half to the even one), when minimum <= count <= most; nothing otherwise (a
// count above most leaves the grid as it is, so no typed count can make a huge grid).
std::optional<int> rowsForCount(double count, double minimum, double most);

// What a count that rowsForCount gave no rows did: past the cap (or unreadable, nothing)
// it is TooLarge and refused; otherwise it lies below the least count and changes nothing.
framework::CountFit unshapedCount(const std::optional<double>& count, double most);

// The count box's text read by LenientNumber, or nothing when it is too large to read.
std::optional<double> countFromText(const QString& text);

// Column col of rows first … rows − 1, as the cells hold them.
QStringList columnTexts(const platform::Grid& grid, int col, int first = 1);

// Column 0 of rows first … last receives the row numbers "1", "2", … (row r gets r).
void numberRows(platform::Grid& grid, int first, int last);

// The data grid `VSFlexGrid1` of a testing window: cols × rows, the heading row and the
// number column fixed, the other cells editable by keyboard and mouse.
platform::Grid* makeDataGrid(QWidget* parent, int cols, int rows);

// The columns from 0 on: row 0 receives each heading, each column its width in twips and
// the centred alignment.
struct GridColumn {
    QString heading;
    int widthTwips = 0;
};
void setUpColumns(platform::Grid& grid, const QList<GridColumn>& columns);

// Twips (1/1440 inch) as pixels of a 96-dpi screen.
inline int pixelsFromTwips(int twips)
{
    return twips / 15;
}

}  // namespace kc::highway::testing
