#pragma once
// A calculator window whose result list starts with its own title line: on closing, that
// line serves as the heading of the report block.
#include "framework/calculator_dialog.h"

#include <QSize>

class QGroupBox;
class QHBoxLayout;

namespace kc::highway::structures {

class TitledListDialog : public framework::CalculatorDialog {
    Q_OBJECT
public:
    TitledListDialog(const framework::VantoContext& context, QString lineIndent)
        : CalculatorDialog(context), lineIndent_(std::move(lineIndent))
    {
    }

protected:
    // When List1 holds more than one line: an empty line, every list line after the
    // window's line indent, the separator; then, in every case, the window unloads.
    void titledBlockAndClose();

    // The frame frameName "计算结果" holding the result list List1, at least minimum large.
    QGroupBox* makeResultFrame(QWidget* host, const QString& frameName, QSize minimum);

    // The row of the buttons Command1 "计算" and Command2 "关闭", right-aligned; Command2
    // appends the block and closes. compute receives Command1.
    QHBoxLayout* makeButtonRow(QWidget* host, QPushButton*& compute);

private:
    QString lineIndent_;
};

}  // namespace kc::highway::structures
