#pragma once
// The flexural calculator frmswgj ("受弯构件计算"): the design (Option4 配筋计算) or the check
// (Option5 强度复核) of the longitudinal reinforcement of a rectangle, T (hollow slab
// included) or I section (flexure_design.h). The compute button writes the calculation
// sheet, shows the done message and hides the window, which stays loaded: the shear
// calculator reads Text5 and Text6.
//
// Its load step takes the design moment from frmhzzh (Text9 → Text11); the rectangle and T
// options take the section from frmjmtx (loading either hidden when needed).
//
// Controls: Combo1 concrete, Combo2 tension steel, Combo3 compression steel (editable
// lists; a pick in Combo2 copies its grade into Combo3); Option1 … Option3 the shape
// (frame "截面选择"), Option4 / Option5 the mode (frame "计算内容"); Text1 … Text13 with
// Label4 … Label16; Command1 计算, Command2 关闭, Command3 清空.
#include "framework/calculator_window.h"

namespace kc::bridge::design {

class FrmSwgj : public framework::CalculatorWindow {
    Q_OBJECT
public:
    explicit FrmSwgj(const framework::BerelContext& context);
    static framework::CalculatorSpec spec();

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    Outcome compute() override;

private:
    // The option chosen with the effect of its click.
    void chooseShape(int option);
    void chooseMode(bool check);
    void showControls(const QStringList& names, bool visible);
    void clearInputs();
    void copyGradeToCompression();
};

}  // namespace kc::bridge::design
