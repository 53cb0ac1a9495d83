#pragma once
// The radius-design windows by a control value: frmwjkzh "外距控制" (external distance) and
// frmqxckz "切线长控制" (tangent length).
#include "highway/curves/curve_window.h"
#include "highway/curves/radius_design.h"

class QCheckBox;
class QLineEdit;

namespace kc::curves {

class FrmControlDesign : public CurveDialog {
    Q_OBJECT
public:
    FrmControlDesign(const kc::shell::VantoContext& context, ControlKind kind);
    QString resultHeading() const override;

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    void compute();

    ControlKind kind_;
    QLineEdit* text1_ = nullptr;  // deflection PJ
    QLineEdit* text2_ = nullptr;  // control value
    QLineEdit* text3_ = nullptr;  // spiral length
    QCheckBox* check1_ = nullptr;  // harmony rule
};

}  // namespace kc::curves
