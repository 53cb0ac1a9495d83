#pragma once
// What the radius-design windows frmwjkzh, frmqxckz and frmzjkz share: the frame "原始数据"
// with the deflection (Text1), the window's control values, the spiral length (Text3) and the
// harmony option Check1; the frame "计算结果" with List1; the buttons 计算 and 关闭 in a row.
// 计算 empties the list, designs the radius from the boxes and lists the design, or shows why
// there is none.
#include "highway/curves/curve_window.h"
#include "highway/curves/radius_design.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace kc::highway::curves {

class DesignDialog : public CurveDialog {
    Q_OBJECT
public:
    using CurveDialog::CurveDialog;

protected:
    void buildControls(QWidget* host) final;
    void loadStep() final;

    // Adds the rows of the window's control values, between the deflection and the spiral length.
    virtual void addControlRows(QGroupBox* frame1) = 0;
    // Reads the control values and designs the radius.
    virtual DesignResult design(double pj, double Ls, bool harmony) = 0;

private:
    void compute();

    QGroupBox* frame1_ = nullptr;
    QLineEdit* text1_ = nullptr;   // deflection PJ
    QLineEdit* text3_ = nullptr;   // spiral length
    QCheckBox* check1_ = nullptr;  // harmony rule
};

}  // namespace kc::highway::curves
