#pragma once
// The elongation window frmzhlsh ("桥梁后张法钢材伸长量"), modal: force, length, area,
// modulus, duct length and angle, the duct and steel kinds (which fill k and μ), the list
// List1. The compute button fills the list; the close button writes the list into the
// report when it holds computed results, and unloads the window.
#include "bridge/sections/elongation_core.h"
#include "shell/berel/calculator_window.h"

namespace kc::bridge {

class FrmZhlsh : public shell::CalculatorWindow {
    Q_OBJECT
public:
    explicit FrmZhlsh(const shell::BerelContext& context);
    static shell::CalculatorSpec spec();

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    std::optional<shell::CalcMessage> checkInputs() override;
    void computeIntoWindow() override;
    bool reportGuard() const override;
    void writeClosingSheet(shell::CalculationSheet& sheet) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ElongationBoxes boxes() const;
    QStringList listLines() const;
    void setListLines(const QStringList& lines);
    void ductStep();
    void steelStep();
    void sampleButton();

    ElongationRun run_;  // the run of the current compute click
};

}  // namespace kc::bridge
