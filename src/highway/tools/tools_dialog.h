#pragma once
// The common form of the tools windows: a CalculatorDialog with the report block of the
// windows that put an empty line on both sides of their heading.
#include "framework/calculator_dialog.h"

#include <QSize>

class QGroupBox;

namespace kc::highway::tools {

class ToolsDialog : public framework::CalculatorDialog {
    Q_OBJECT
public:
    using CalculatorDialog::CalculatorDialog;

protected:
    // The frame "计算结果" (objectName frameName) holding the result list List1 of the least
    // size given.
    QGroupBox* makeResultFrame(QWidget* parent, const QString& frameName, QSize listSize);
    // When List1 holds more than one line: an empty line, the heading, an empty line, every
    // list line as it reads and the separator; then the window unloads.
    void spacedBlockAndClose(const QString& heading);
    // When List1 holds more than one line: an empty line, the heading, the lines of head,
    // every list line after four blanks and the separator; then the window unloads.
    void indentedBlockAndClose(const QString& heading, const QStringList& head = {});
};

}  // namespace kc::highway::tools
