#pragma once
// The shear calculator frmjljs ("剪力计算："): the support and mid-span design shears, the
// span, the section, the covers, the concrete and steel grades and the stirrup give the
// stirrup spacing and the rows of bent-up bars (shear_design.h). The compute button writes
// the calculation sheet, shows the done message and hides the window.
//
// Its load step takes the span from frmwjjl (Text1 → Text1) and the web width and height
// from the flexural calculator frmswgj (Text5 → Text4, Text6 → Text5), loading them hidden
// when needed.
//
// Controls (frame Frame1 "设计数据："): Option1 "T形或空心板", Option2 "实心板"; editable
// lists Combo1 concrete grade, Combo2 bent-up steel grade, Combo3 stirrup grade, Combo4
// legs, Combo5 stirrup diameter (mm); Text1 … Text9 (Label6 … Label14, Label9 naming the
// width by the chosen option); Command1 计算, Command2 关闭, Command3 清空.
#include "framework/calculator_window.h"

namespace kc::bridge::design {

class FrmJljs : public framework::CalculatorWindow {
    Q_OBJECT
public:
    explicit FrmJljs(const framework::BerelContext& context);
    static framework::CalculatorSpec spec();

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    Outcome compute() override;

private:
    // Command3: the default grades, legs and diameter back, Text1 … Text9 emptied, Option1.
    void clearInputs();
    void chooseBeam(bool beam);
};

}  // namespace kc::bridge::design
