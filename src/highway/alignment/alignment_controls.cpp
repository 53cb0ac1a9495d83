/*
 * Makes one numbered input row; the box is created with the grid's parent widget, so the grid must
 * already sit on its frame.
 */
#include "highway/alignment/alignment_controls.h"

#include "framework/controls.h"

#include <QGridLayout>
#include <QLineEdit>

namespace kc::highway::alignment {

QLineEdit* addNumberedBox(QGridLayout* grid, int row, int n, const QString& caption, const QString& toolTip)
{
    QLineEdit* box = framework::makeInputBox(grid->parentWidget(), QStringLiteral("Text%1").arg(n), toolTip);
    framework::addLabelAndField(grid, row, 0, QStringLiteral("Label%1").arg(n), caption, box);
    return box;
}

}  // namespace kc::highway::alignment
