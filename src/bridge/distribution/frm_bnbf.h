#pragma once
// The orthotropic-plate window frmbnbf ("比拟板法"): the distribution coefficients of every
// beam of a deck taken as one orthotropic plate.
//
// Controls: in Frame1 ("原始数据：") the boxes txtdx, txtn, txtl, txtxb, txtrb, txtlb, txtjx,
// txtjy, txtjtxy with their labels Label9, Label1, Label2, Label5, Label4, Label3, Label6,
// Label7, Label8, and Check1 (the table of influence coefficients); Command1 帮助,
// Command3 计算, Command2 关闭. The compute button writes the calculation sheet, shows the
// done message and hides the window.
#include "bridge/distribution/orthotropic_plate_core.h"
#include "framework/calculator_window.h"

namespace kc::bridge::distribution {

class FrmBnbf : public framework::CalculatorWindow {
    Q_OBJECT
public:
    explicit FrmBnbf(const framework::BerelContext& context);
    static framework::CalculatorSpec spec();

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    Outcome compute() override;
};

}  // namespace kc::bridge::distribution
