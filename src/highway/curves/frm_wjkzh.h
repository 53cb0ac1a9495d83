#pragma once
// The radius-design windows by a control value: frmwjkzh "外距控制" (external distance) and
// frmqxckz "切线长控制" (tangent length).
#include "highway/curves/design_window.h"

class QLineEdit;

namespace kc::highway::curves {

class FrmControlDesign : public DesignDialog {
    Q_OBJECT
public:
    FrmControlDesign(const kc::framework::VantoContext& context, ControlKind kind);
    QString resultHeading() const override;

protected:
    void addControlRows(QGroupBox* frame1) override;
    DesignResult design(double pj, double Ls, bool harmony) override;

private:
    ControlKind kind_;
    QLineEdit* text2_ = nullptr;  // control value
};

}  // namespace kc::highway::curves
