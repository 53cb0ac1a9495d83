#pragma once
// The modified eccentric pressure window frmpxylf ("修正偏心压力法计算横向分布系数："): the
// distribution coefficients of the beams of one half of a girder deck with rigid cross
// beams, for the ticked load kinds.
//
// Controls: in Frame1 ("计算数据：") the boxes txtrr … txthx, each with its label "lbl" +
// the box name without "txt"; txtm, the count of ticked kinds, written by the compute
// button; the kind check boxes chkrq, chkqc, chkgc, chkld; Command1 计算, Command2 关闭,
// Command3 帮助. The compute button writes the calculation sheet, shows the done message
// and hides the window.
#include "bridge/distribution/eccentric_pressure_core.h"
#include "framework/calculator_window.h"

namespace kc::bridge::distribution {

class FrmPxylf : public framework::CalculatorWindow {
    Q_OBJECT
public:
    explicit FrmPxylf(const framework::BerelContext& context);
    static framework::CalculatorSpec spec();

protected:
    void buildControls(QWidget* host) override;
    Outcome compute() override;

private:
    EccentricLoadKinds tickedKinds() const;
    EccentricInputs readInputs() const;
};

}  // namespace kc::bridge::distribution
