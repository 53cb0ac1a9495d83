#pragma once
// The common make of the special-curve windows, on the curve windows' base: input boxes placed
// by row and column in the frame "原始数据", the frame "计算结果" with List1, and the row of
// buttons.
#include "highway/curves/curve_window.h"

class QBoxLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kc::curves::special {

class SpecialCurveDialog : public CurveDialog {
    Q_OBJECT
public:
    using CurveDialog::CurveDialog;

protected:
    // A label and its box at (row, column pair col) of the frame's grid.
    QLineEdit* addInputAt(QGroupBox* frame, int row, int col, const QString& labelName,
                          const QString& labelText, const QString& boxName,
                          const QString& toolTip = QString());
    // The frame "计算结果" (Frame2) holding List1, added to the layout.
    void addResultFrame(QWidget* host, QBoxLayout* layout);
    // Command1 "计算" and Command2 with its caption ("关闭" or "确定") in a row; the compute
    // button runs compute under the catch-all, the close button appends the result block.
    void addComputeAndClose(QWidget* host, QBoxLayout* layout, const std::function<void()>& compute,
                            const QString& closeCaption = QStringLiteral("关闭"));
};

}  // namespace kc::curves::special
