#pragma once
// What the curve calculator windows share beyond the calculator framework: frames with
// labelled input boxes, the frame of the result list, the row of 计算 and the close button, the
// harmony option, the lines of a table added to the list, the added-stake row, the common tool
// tips and hint line, and the system beep.
#include "framework/calculator_dialog.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace kc::highway::curves {

struct LayoutCurve;

inline const QString AngleToolTip = QStringLiteral("如36°15′45″按36.1545输入");
inline const QString MetreToolTip = QStringLiteral("单位：m");
inline const QString AngleHintLine = QStringLiteral("长度：米，角度：如36°15′45″按36.1545输入");

class CurveDialog : public kc::framework::CalculatorDialog {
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
    // The frame "计算结果" holding List1 of the given minimum size, added to the layout.
    void addResultFrame(QWidget* host, QBoxLayout* layout, const QString& frameName, QSize listMinimum);

    // Command1 "计算" and Command2 with its caption in a row added to the layout, pushed to the
    // right where alignRight; 计算 runs compute under the catch-all, Command2 appends the result
    // block and closes.
    void addComputeAndCloseRow(QWidget* host, QBoxLayout* layout, const std::function<void()>& compute,
                               const QString& closeCaption, bool alignRight);

    // HarmonyRule: ticking the option empties and disables the spiral-length box (the spiral
    // length is then derived), clearing it enables the box again.
    void connectHarmonyRule(QCheckBox* option, QLineEdit* spiral);

    // Adds to the list the lines that build appends, also those it appended before it failed;
    // the failure then goes on to the caller's catch-all.
    void addListLinesOf(const std::function<void(QStringList&)>& build);
    // AddedStake: the row of the station in box against curve added to the list, then the box
    // emptied and given the focus for the next station.
    void addStakeRow(const LayoutCurve& curve, QLineEdit* box);

    static void beep();
};

}  // namespace kc::highway::curves
