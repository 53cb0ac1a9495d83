#pragma once
// The window frmtyzhb "缓和曲线计算": a symmetric spiral curve and its stakes in unified
// coordinates (origin at ZH), held in single precision.
#include "highway/curves/curve_window.h"
#include "highway/curves/unified_coordinates.h"

class QLineEdit;
class QPushButton;

namespace kc::highway::curves {

class FrmTyzhb : public CurveDialog {
    Q_OBJECT
public:
    explicit FrmTyzhb(const kc::framework::VantoContext& context);
    QString resultHeading() const override;

    // The values kept between clicks, also across closing and reopening.
    const UnifiedCurve& heldCurve() const { return curve_; }

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    void compute();
    void addStake();
    void closeWithReport();
    void notice(const QString& text);

    UnifiedCurve curve_;
    QLineEdit* text_[7] = {};  // Text1 … Text6 (index 1 … 6)
    QPushButton* command1_ = nullptr;  // 加桩计算
};

}  // namespace kc::highway::curves
