#pragma once
// The lateral sight clearance window `frmhjinj`: the first press lays out the centre line,
// the driving path and the sight-line envelope of a bend and lists them; each press with a
// centre-line station adds its clearance W. The close button appends the list.
#include "framework/calculator_dialog.h"
#include "highway/alignment/sight_clearance.h"

#include <optional>

class QLineEdit;

namespace kc::highway::alignment {

class FrmHjinj : public framework::CalculatorDialog {
    Q_OBJECT
public:
    explicit FrmHjinj(const framework::VantoContext& context);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    QLineEdit* box(int n) const;
    SightInputs inputs() const;
    void compute();
    void closeWithReport();

    // The layout the list shows, kept while the window is loaded; a press whose inputs give
    // the same values only adds its station's clearance.
    std::optional<SightLayout> layout_;
    bool clearanceShown_ = false;
};

}  // namespace kc::highway::alignment
