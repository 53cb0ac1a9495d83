#pragma once
// The elongation window frmzhlsh ("桥梁后张法钢材伸长量"), modal: force, length, area,
// modulus, duct length and angle, the duct and steel kinds (which fill k and μ), the list
// List1. The compute button fills the list; the close button writes the list into the
// report when it holds computed results, and unloads the window.
#include "bridge/sections/elongation_core.h"
#include "framework/calculator_window.h"

namespace kc::bridge::sections {

class FrmZhlsh : public framework::CalculatorWindow {
    Q_OBJECT
public:
    explicit FrmZhlsh(const framework::BerelContext& context);
    static framework::CalculatorSpec spec();

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    Outcome compute() override;
    bool reportGuard() const override;
    Outcome closingSheet() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ElongationBoxes boxes() const;
    void ductStep();
    void steelStep();
    void sampleButton();
};

}  // namespace kc::bridge::sections
