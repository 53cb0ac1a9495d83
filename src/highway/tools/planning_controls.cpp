/*
 * Builds the planning grid and reads texts back from a window's controls. The object name set on
 * creation is the sole link between the two: no pointer is kept, so each lookup searches the
 * host's children again.
 */
#include "highway/tools/planning_controls.h"

#include "common/number_rules.h"
#include "platform/grid.h"

#include <QLabel>
#include <QLineEdit>

#include <exception>

namespace kc::highway::tools {

platform::Grid* makePlanningGrid(QWidget* parent, int cols, int rows, int fixedRows)
{
    auto* grid = new platform::Grid(parent);
    grid->setObjectName(QStringLiteral("VSFlexGrid1"));
    grid->setFont(QFont(QStringLiteral("宋体"), 9));
    grid->setCols(cols);
    grid->setRows(rows);
    grid->setFixedRows(fixedRows);
    grid->setFixedCols(1);
    grid->setEditable(true);
    return grid;
}

platform::Grid* planningGrid(const QWidget* host)
{
    return host ? host->findChild<platform::Grid*>(QStringLiteral("VSFlexGrid1")) : nullptr;
}

QString controlText(const QWidget* host, const char* name)
{
    if (!host)
        return QString();
    // A text box is looked for before a label, so it wins if both carry the name.
    if (const auto* box = host->findChild<QLineEdit*>(QString::fromLatin1(name)))
        return box->text();
    if (const auto* label = host->findChild<QLabel*>(QString::fromLatin1(name)))
        return label->text();
    return QString();
}

std::optional<double> countFromText(const QString& text)
{
    try {
        return lenientNumber(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QList<QStringList> gridCells(const platform::Grid& grid, int firstRow, int firstCol, int lastCol)
{
    QList<QStringList> rows;
    // A first row at or past the grid's row count gives an empty list; blank cells keep their
    // place, so column positions hold in each row.
    for (int r = firstRow; r < grid.rows(); ++r) {
        QStringList cells;
        for (int c = firstCol; c <= lastCol; ++c)
            cells << grid.text(r, c);
        rows << cells;
    }
    return rows;
}

}  // namespace kc::highway::tools
