#pragma once
// The circular eccentric compression window frmyxpxgj ("圆形偏心构件计算"): the grades,
// the forces, the diameter, the cover and the effective length in; by option the design
// of the steel (ratio, area and the counts of eleven bar sizes) or the check of a given
// area (the force and moment the section carries and the verdict), with the coefficients
// of the coefficient method. The close button writes the sheet of the last successful
// computation since the window was loaded, with its inputs and in the mode it ran.
#include "framework/calculator_window.h"

#include <optional>

namespace kc::bridge::foundations {

class FrmYxpxgj : public framework::CalculatorWindow {
    Q_OBJECT
public:
    explicit FrmYxpxgj(const framework::BerelContext& context);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    Outcome compute() override;
    bool reportGuard() const override;
    Outcome closingSheet() override;

private:
    // A message without a title of its own (the program's title).
    void tell(const QString& message);

    std::optional<QStringList> sheet_;
};

}  // namespace kc::bridge::foundations
