#pragma once
// frmghqj: linear programming. The counts shape the coefficient grid, an option button
// chooses the maximum or the minimum, "计算" fills the result list (or adds the no-solution
// line below it), "关闭" appends the result block.
#include "framework/calculator_dialog.h"
#include "framework/count_box.h"

#include <QString>

namespace kc::highway::tools {

class FrmGhqj : public framework::CalculatorDialog {
    Q_OBJECT
public:
    explicit FrmGhqj(const framework::VantoContext& context);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    framework::CountFit variableCountChanged(const QString& text);
    framework::CountFit constraintCountChanged(const QString& text);
    void compute();
    void reportAndClose();

    // The counts of the problem whose lines head the list, as typed when it was computed:
    // the report block names them, whatever the boxes hold when the window closes.
    QString listedVariables_;
    QString listedConstraints_;
};

}  // namespace kc::highway::tools
