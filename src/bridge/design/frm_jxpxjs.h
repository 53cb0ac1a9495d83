#pragma once
// The rectangular eccentric compression window frmjxpxjs ("矩形偏心受压构件"): the
// concrete grade, the two steel layers, the section, the effective length and the forces
// in; by option the design of the steel (unsymmetric, or symmetric with 对称配筋) into
// its areas and bar counts, or the check of given steel into the two capacities and the
// verdict. The close button writes the sheet of the last successful computation since the
// window was loaded, with the inputs and in the mode it was computed from.
#include "bridge/design/kept_sheet_window.h"

namespace kc::bridge::design {

class FrmJxpxjs : public KeptSheetWindow {
    Q_OBJECT
public:
    explicit FrmJxpxjs(const framework::BerelContext& context);

protected:
    void buildControls(QWidget* host) override;
    Outcome compute() override;

private:
    // The option clicks: the check's boxes shown or hidden, the steel-area boxes and φ emptied.
    void chooseMode(bool check);
};

}  // namespace kc::bridge::design
