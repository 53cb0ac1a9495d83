#pragma once
// The single-row pile window frmdpzjs ("单排桩基内力计算"): the column and pile, the
// elevations and the column-top loads in; the scour-line loads (computed only into boxes
// that read 0, and then taken from the boxes); the largest moment in the pile with its
// depth, the displacement and rotation at the scour line and the displacement of the
// column top out. The close button writes the calculation sheet of the last successful
// computation since the window was loaded, with the inputs it was computed from.
#include "bridge/foundations/pile_window.h"

namespace kc::bridge::foundations {

class FrmDpzjs : public PileWindow {
    Q_OBJECT
public:
    explicit FrmDpzjs(const framework::BerelContext& context);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    Outcome compute() override;

private:
    QStringList sheetOfBoxes() const;
};

}  // namespace kc::bridge::foundations
