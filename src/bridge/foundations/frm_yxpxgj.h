#pragma once
// The circular eccentric compression window frmyxpxgj ("圆形偏心构件计算"): the grades,
// the forces, the diameter, the cover and the effective length in; by option the design
// of the steel (ratio, area and the counts of eleven bar sizes) or the check of a given
// area (the force and moment the section carries and the verdict), with the coefficients
// of the coefficient method. The close button writes the sheet of the last successful
// computation since the window was loaded, with its inputs and in the mode it ran.
#include "bridge/design/kept_sheet_window.h"

namespace kc::bridge::foundations {

class FrmYxpxgj : public design::KeptSheetWindow {
    Q_OBJECT
public:
    explicit FrmYxpxgj(const framework::BerelContext& context);

protected:
    void buildControls(QWidget* host) override;
    Outcome compute() override;
};

}  // namespace kc::bridge::foundations
