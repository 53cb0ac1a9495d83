#pragma once
// The control maker the alignment windows share.
#include <QString>

class QGridLayout;
class QLineEdit;

namespace kc::highway::alignment {

// An input box "Text<n>" with its label "Label<n>" (the caption) before it, in `row` of a
// frame's grid; the tool tip when given. Returns the box.
QLineEdit* addNumberedBox(QGridLayout* grid, int row, int n, const QString& caption,
                          const QString& toolTip = QString());

}  // namespace kc::highway::alignment
