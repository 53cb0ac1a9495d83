#pragma once
// The strength evaluation window `frmqdpd`: the kind of test, the design strength, the
// count of specimen groups that sizes the grid, one strength per grid row; 计算 judges the
// series by the kind's rules into List1, 关闭 appends the list and the strengths.
#include "highway/testing/strength_evaluation.h"
#include "framework/count_box.h"
#include "highway/testing/testing_dialog.h"

namespace kc::platform {
class Grid;
}

namespace kc::highway::testing {

class FrmQdpd : public TestingDialog {
    Q_OBJECT
public:
    explicit FrmQdpd(const framework::VantoContext& context);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    platform::Grid* grid() const;
    framework::CountFit countChanged(const QString& text);
    void compute();
    void closeWithReport();
    StrengthKind kind() const;

    // The strength cells the list's result was computed from: the report pairs the result
    // with them, whatever the grid holds after a later change of the count or the cells.
    QStringList computedStrengths_;
};

}  // namespace kc::highway::testing
