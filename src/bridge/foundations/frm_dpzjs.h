#pragma once
// The single-row pile window frmdpzjs ("单排桩基内力计算"): the column and pile, the
// elevations and the column-top loads in; the scour-line loads (computed into boxes that
// read 0 or still show the last computed value, and then taken from the boxes); the largest moment in the pile with its
// depth, the displacement and rotation at the scour line and the displacement of the
// column top out. The close button writes the calculation sheet of the last successful
// computation since the window was loaded, with the inputs it was computed from.
#include "bridge/foundations/pile_window.h"

#include <array>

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

    // The text the last computation wrote into each scour-line box, empty where the box held
    // a value of the user's: a box still showing the program's own earlier value is
    // computed afresh, so no load of an earlier run is taken for the current inputs.
    std::array<QString, 3> writtenScour_;
};

}  // namespace kc::bridge::foundations
