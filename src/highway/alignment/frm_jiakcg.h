#pragma once
// frmjiakcg: widening and superelevation, one block of result lines per computed station.
#include "framework/calculator_dialog.h"
#include "highway/alignment/widening.h"

#include <array>

class QLineEdit;
class QRadioButton;

namespace kc::highway::alignment {

class FrmJiakcg : public framework::CalculatorDialog {
    Q_OBJECT
public:
    explicit FrmJiakcg(const framework::VantoContext& context);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    QLineEdit* box(int n) const { return boxes_[size_t(n)]; }
    WideningInputs inputs() const;
    void compute();
    void reportAndClose();

    std::array<QLineEdit*, 11> boxes_{};       // Text1 … Text10 by number (0 unused)
    std::array<QRadioButton*, 5> options_{};   // Option1 … Option4 by number (0 unused)
};

}  // namespace kc::highway::alignment
