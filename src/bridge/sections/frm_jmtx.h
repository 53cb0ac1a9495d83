#pragma once
// The section properties window frmjmtx ("截面特性"): seven shape options, fifteen input
// boxes, three result boxes. The compute button writes the calculation sheet, shows the
// done message and hides the window, which stays loaded: the distribution and flexural
// calculators read its boxes (Text1–Text3, Text5, Text10–Text12, Text15, Text17, Text18)
// and its options (Option1, Option2), also while it is hidden.
#include "bridge/sections/section_properties_core.h"
#include "shell/berel/calculator_window.h"

namespace kc::bridge {

class FrmJmtx : public shell::CalculatorWindow {
    Q_OBJECT
public:
    explicit FrmJmtx(const shell::BerelContext& context);
    static shell::CalculatorSpec spec();

    // The shape whose option is chosen (None after loading).
    MemberShape chosenShape() const;

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    std::optional<shell::CalcMessage> checkInputs() override;
    void writeComputedSheet(shell::CalculationSheet& sheet) override;

private:
    // An option click: shows the shape's input boxes and hides the others.
    void showBoxesOf(MemberShape shape);

    SectionPropertiesRun run_;  // the run of the current compute click
};

}  // namespace kc::bridge
