#pragma once
// The window frmhntphb "混凝土配合比": an ordinary concrete mix proportioned from its design
// grade by the volume or the mass method, with the site mix. Two reference tables put a unit
// water content or a sand ratio into its box on a double click. "关闭" appends the list to
// the report under "    混凝土配合比设计计算结果：".
#include "framework/calculator_dialog.h"
#include "highway/materials/concrete_mix.h"

#include <array>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace kc::platform {
class Grid;
}

namespace kc::highway::materials {

class FrmHntphb : public framework::CalculatorDialog {
    Q_OBJECT
public:
    explicit FrmHntphb(const framework::VantoContext& context);
    QString resultHeading() const override;

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    ConcreteMixInputs inputs() const;
    void compute();
    void waterUseDoubleClicked(int row, int column);
    void sandRatioDoubleClicked(int row, int column);

    std::array<QComboBox*, 5> combo_{};  // Combo1 … Combo4 (index 1 … 4)
    std::array<QLineEdit*, 11> text_{};  // Text1 … Text10 (index 1 … 10)
    QRadioButton* option1_ = nullptr;    // 体积法
    kc::platform::Grid* waterUse_ = nullptr;   // VSFlexGrid1
    kc::platform::Grid* sandRatio_ = nullptr;  // VSFlexGrid2
};

}  // namespace kc::highway::materials
