#pragma once
// The load-combination window frmhzzh ("荷载组合"): the effects on one section (self weight
// txtsg, vehicle txtsqc, trailer txtsgc, crowd Text1; temperature txtsqt, concrete Text2,
// foundation Text3, further Text4) combined into Ⅰ (txtm11), Ⅱ (txtm55) and Ⅲ (txtm33) and
// the control design value Text9 (label Label16), with the sums in Text5 … Text8.
//
// Its load step takes txtsqc and txtsgc from the moment-and-shear window's Text11 and
// Text12, loading it hidden when needed. The compute button writes the calculation sheet,
// shows the done message and hides the window, which stays loaded for the flexural
// calculator that reads Text9. Command1 计算, Command2 关闭, Command3 清空.
#include "framework/calculator_window.h"

namespace kc::bridge::design {

class FrmHzzh : public framework::CalculatorWindow {
    Q_OBJECT
public:
    explicit FrmHzzh(const framework::BerelContext& context);
    static framework::CalculatorSpec spec();

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    Outcome compute() override;

private:
    // Command3: asks, then empties every box and puts the focus into txtsg.
    void clearAfterAsking();
};

}  // namespace kc::bridge::design
