#pragma once
// The symmetric layout window frmpqxfs "基本型敷设": elements, main points, stake table and
// added stakes.
#include "highway/curves/curve_window.h"
#include "highway/curves/symmetric_layout.h"

class QLineEdit;

namespace kc::curves {

class FrmPqxfs : public CurveDialog {
    Q_OBJECT
public:
    explicit FrmPqxfs(const kc::shell::VantoContext& context);
    QString resultHeading() const override;

    // The curve of the last successful compute: kept by the window object across closing and
    // reopening (zero before the first compute), read by 加桩.
    const SymmetricLayout& heldCurve() const { return held_; }

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    void compute();
    void addStake();

    SymmetricLayout held_;
    bool computedThisOpening_ = false;
    QLineEdit* text_[7] = {};  // Text1 … Text6 (index 1 … 6)
};

}  // namespace kc::curves
