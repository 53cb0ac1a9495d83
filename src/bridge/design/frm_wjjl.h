#pragma once
// The moment-and-shear window frmwjjl ("弯矩及剪力计算"): for a span, the single-lane
// mid-span moment, quarter-span moment and support shear of one design load (cbosj, a
// vehicle class) and one checking load (cboys, the crawler or a trailer), the impact
// factor, and the multi-lane effects of the chosen position (Option1 … Option3) with the
// distribution coefficients mq and mg.
//
// Its load step takes the span, the two coefficients and the impact factor from the
// joint-plate window frmgjj (txtll → Text1, Text2 → Text9, Text3 → Text10, Text4 → Text8),
// loading it hidden when needed. The compute button writes the calculation sheet, shows the
// done message and hides the window, which stays loaded: the load-combination window reads
// Text11 and Text12, the shear calculator Text1.
//
// Controls: Text1 span, cbosj and cboys (editable lists), Text2 … Text7 the single-lane
// results, Text8 impact factor, Text9 / Text10 mq / mg, Option1 … Option3 the position,
// Text11 / Text12 the multi-lane results; Command2 计算, Command3 清空, Command1 关闭.
#include "framework/calculator_window.h"

#include <QHash>

namespace kc::bridge::design {

struct SingleLaneEffects;

class FrmWjjl : public framework::CalculatorWindow {
    Q_OBJECT
public:
    explicit FrmWjjl(const framework::BerelContext& context);
    static framework::CalculatorSpec spec();

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    Outcome compute() override;

private:
    // Command3: the default classes back, Text1 … Text8 emptied.
    void clearInputs();
    // The out-of-range box for each table the span went beyond, then the three boxes.
    void showEffects(const SingleLaneEffects& effects, int firstBox, QHash<QString, QString>& texts);
};

}  // namespace kc::bridge::design
