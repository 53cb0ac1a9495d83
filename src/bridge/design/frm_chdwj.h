#pragma once
// The lane-load window frmchdwj ("车道弯距剪力"): for a span (Text1), a highway load class
// (Combo1) and a crowd load kind (Combo2), the lane loads qk, Pk and the crowd load qr
// (Text2 … Text4), the single-lane moments and shears of the lane load (Text5 … Text7) and
// of the crowd per metre of width (Text8 … Text10), the impact factor (Text11, shown only),
// and with the coefficients mq, mg (Text12, Text13) the multi-lane mid-span moments
// (Text14, Text15).
//
// It stands alone. The compute button writes the calculation sheet, shows the done message
// and hides the window. Command1 清空, Command2 计算, Command3 关闭. The span box selects
// its whole text when it gets the focus.
#include "framework/calculator_window.h"

namespace kc::bridge::design {

class FrmChdwj : public framework::CalculatorWindow {
    Q_OBJECT
public:
    explicit FrmChdwj(const framework::BerelContext& context);
    static framework::CalculatorSpec spec();

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    Outcome compute() override;

private:
    // Command1: Text1 … Text15 emptied, the lists kept.
    void emptyBoxes();
};

}  // namespace kc::bridge::design
