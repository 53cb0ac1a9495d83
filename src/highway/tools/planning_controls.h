#pragma once
// Controls and grid chores shared by the planning windows (linear programming, network
// planning, shortest path).
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace kc::platform {
class Grid;
}

namespace kc::highway::tools {

// The input grid `VSFlexGrid1`: cols × rows, fixedRows heading rows and one fixed column,
// the other cells editable by keyboard and mouse.
platform::Grid* makePlanningGrid(QWidget* parent, int cols, int rows, int fixedRows);

// The grid `VSFlexGrid1` of a loaded window (nullptr when not loaded).
platform::Grid* planningGrid(const QWidget* host);

// The text of a box or label of a loaded window by name ("" when there is none).
QString controlText(const QWidget* host, const char* name);

// A count box's text by LenientNumber, or nothing when it is too large to read.
std::optional<double> countFromText(const QString& text);

// The texts of rows first … rows − 1, columns first to last of each.
QList<QStringList> gridCells(const platform::Grid& grid, int firstRow, int firstCol, int lastCol);

}  // namespace kc::highway::tools
