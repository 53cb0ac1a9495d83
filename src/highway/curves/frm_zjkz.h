#pragma once
// The radius-design window by offset control: frmzjkz "支距控制".
#include "highway/curves/design_window.h"
#include "highway/curves/offset_control.h"

class QLineEdit;

namespace kc::highway::curves {

class FrmZjkz : public DesignDialog {
    Q_OBJECT
public:
    explicit FrmZjkz(const kc::framework::VantoContext& context);
    QString resultHeading() const override;

protected:
    void addControlRows(QGroupBox* frame1) override;
    DesignResult design(double pj, double Ls, bool harmony) override;

private:
    QLineEdit* text2_ = nullptr;  // t0
    QLineEdit* text4_ = nullptr;  // y0
};

}  // namespace kc::highway::curves
