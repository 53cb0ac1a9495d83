#pragma once
// The crack-width window frmswgjkl ("受弯构件抗裂性验算"): one section at a time, the crack
// width of the tension bars (crack_width.h). Each computation adds its lines to the result
// list List3, which keeps them until the window is loaded again; the close button writes
// the inputs of the last successful computation and every list line into the report, when
// at least one computation has succeeded since loading, and unloads the window.
//
// Controls: Frame2 "准备数据1": Combo1 arrangement, Combo2 exposure, Combo3 bar surface
// (editable lists), Text8 diameter (mm), Text9 section number; Frame3 "准备数据2": Text1 …
// Text3 the moments M1 … M3 (kN·m), Text4 h0, Text5 b, Text6 hf, Text7 bf (cm); Frame4
// "计算结果": List3; Command1 计算, Command2 关闭.
#include "framework/calculator_window.h"

#include <QHash>
#include <QString>

namespace kc::bridge::design {

class FrmSwgjkl : public framework::CalculatorWindow {
    Q_OBJECT
public:
    explicit FrmSwgjkl(const framework::BerelContext& context);
    static framework::CalculatorSpec spec();

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    Outcome compute() override;
    bool reportGuard() const override;
    Outcome closingSheet() override;

private:
    QHash<QString, QString> inputTexts() const;

    bool computed_ = false;        // a computation succeeded since the window was loaded
    QHash<QString, QString> computedInputs_;  // box → text, of the last successful computation
};

}  // namespace kc::bridge::design
