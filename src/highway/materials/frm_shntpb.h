#pragma once
// The window frmshntpb "水泥砼路面配合比": a pavement concrete mix proportioned by its
// flexural strength. The drop-down lists and frost boxes fill the other inputs from the
// design tables as the user picks; "计算" lists the inputs and the mix; "关闭" appends the
// list to the report, every line after four blanks.
#include "framework/calculator_dialog.h"
#include "highway/materials/pavement_mix.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kc::highway::materials {

class FrmShntpb : public framework::CalculatorDialog {
    Q_OBJECT
public:
    explicit FrmShntpb(const framework::VantoContext& context);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    PavementMixInputs inputs() const;
    void closeWithReport();

    // What a pick or a frost box's change writes from the design tables.
    void classPicked();
    void groupsPicked();
    // Text1 and the field from the guarantee table, when the class and groups select a row.
    void showGuaranteeCoefficient();
    void trafficPicked();
    void aggregatePicked();
    void methodPicked();
    void finenessPicked();
    void frostBoxChanged(bool frostBox);
    // A handler under the window's message for a failing pick.
    std::function<void()> guarded(void (FrmShntpb::*handler)());

    // The guarantee coefficient last looked up or read by a compute; kept for the life of
    // the window object, across closing and reopening.
    double guaranteeCoefficient_ = 0;
    std::array<QComboBox*, 8> combo_{};  // Combo1 … Combo7 (index 1 … 7)
    std::array<QLineEdit*, 11> text_{};  // Text1 … Text10 (index 1 … 10)
    QLabel* label11_ = nullptr;
    QLabel* label12_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
};

}  // namespace kc::highway::materials
