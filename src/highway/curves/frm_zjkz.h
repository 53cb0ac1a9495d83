#pragma once
// The radius-design window by offset control: frmzjkz "支距控制".
#include "highway/curves/curve_window.h"
#include "highway/curves/offset_control.h"

class QCheckBox;
class QLineEdit;

namespace kc::curves {

class FrmZjkz : public CurveDialog {
    Q_OBJECT
public:
    explicit FrmZjkz(const kc::shell::VantoContext& context);
    QString resultHeading() const override;

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    void compute();

    QLineEdit* text1_ = nullptr;  // deflection PJ
    QLineEdit* text2_ = nullptr;  // t0
    QLineEdit* text4_ = nullptr;  // y0
    QLineEdit* text3_ = nullptr;  // spiral length
    QCheckBox* check1_ = nullptr;
};

}  // namespace kc::curves
