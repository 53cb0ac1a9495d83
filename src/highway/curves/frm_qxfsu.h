#pragma once
// The inverse spiral-curve window frmqxfsu "缓和曲线反算": five modes chosen by option buttons,
// the curve's elements and main points, and the window's own stake table.
#include "highway/curves/curve_window.h"
#include "highway/curves/inverse_spiral.h"

class QLineEdit;
class QRadioButton;

namespace kc::highway::curves {

class FrmQxfsu : public CurveDialog {
    Q_OBJECT
public:
    explicit FrmQxfsu(const kc::framework::VantoContext& context);
    QString resultHeading() const override;

    // InverseCurveState: the curve of the last compute of this opening (none after loading).
    const InverseCurveState& heldCurve() const { return state_; }

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    InverseMode mode() const;
    void showModeBoxes(int mode);
    void compute();

    InverseCurveState state_;
    QLineEdit* text1_ = nullptr;  // JD
    QLineEdit* text2_ = nullptr;  // PJ
    QLineEdit* text3_ = nullptr;  // R
    QLineEdit* text4_ = nullptr;  // Ls1 / Ls
    QLineEdit* text6_ = nullptr;  // Th
    QLineEdit* text8_ = nullptr;  // Eh
    QLineEdit* text9_ = nullptr;  // Lj
    QRadioButton* option_[6] = {};  // Option1 … Option5 (index 1 … 5)
};

}  // namespace kc::highway::curves
