#pragma once
// The section properties window frmjmtx ("截面特性"): seven shape options, fifteen input
// boxes, three result boxes. The compute button writes the calculation sheet, shows the
// done message and hides the window, which stays loaded: the distribution and flexural
// calculators read its boxes (Text1–Text3, Text5, Text10–Text12, Text15, Text17, Text18)
// and its options (Option1, Option2), also while it is hidden.
#include "bridge/sections/section_properties_core.h"
#include "framework/calculator_window.h"

namespace kc::bridge::sections {

class FrmJmtx : public framework::CalculatorWindow {
    Q_OBJECT
public:
    explicit FrmJmtx(const framework::BerelContext& context);
    static framework::CalculatorSpec spec();

    // The shape whose option is chosen (None after loading).
    MemberShape chosenShape() const;

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    Outcome compute() override;

private:
    // An option click: shows the shape's input boxes and hides the others.
    void showBoxesOf(MemberShape shape);

};

}  // namespace kc::bridge::sections
