#pragma once
// What the curve calculator windows share beyond the calculator framework: frames with
// labelled input boxes, the common tool tips and hint line, and the system beep.
#include "shell/calculator_dialog.h"

#include <QString>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace kc::curves {

inline const QString AngleToolTip = QStringLiteral("如36°15′45″按36.1545输入");
inline const QString MetreToolTip = QStringLiteral("单位：m");
inline const QString AngleHintLine = QStringLiteral("长度：米，角度：如36°15′45″按36.1545输入");

class CurveDialog : public kc::shell::CalculatorDialog {
    Q_OBJECT
public:
    using CalculatorDialog::CalculatorDialog;

protected:
    // A titled frame with a grid for label and box rows.
    QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& title);
    QGridLayout* frameGrid(QGroupBox* frame) const;
    // A label and its input box on the next row of the frame's grid.
    QLineEdit* addInputRow(QGroupBox* frame, const QString& labelName, const QString& labelText,
                           const QString& boxName, const QString& toolTip = QString());
    // The label standing beside a box (shown and hidden with it where a window does so).
    QLabel* labelOf(const QLineEdit* box) const;

    static void beep();
};

}  // namespace kc::curves
