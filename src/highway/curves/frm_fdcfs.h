#pragma once
// The asymmetric layout window frmfdcfs "非对称型敷设": elements, main points, stake table and
// added stakes of a curve with an entry spiral Ls1 and an exit spiral Ls2.
#include "highway/curves/asymmetric_layout.h"
#include "highway/curves/layout_window.h"

class QLineEdit;

namespace kc::highway::curves {

class FrmFdcfs : public LayoutDialog {
    Q_OBJECT
public:
    explicit FrmFdcfs(const kc::framework::VantoContext& context);
    QString resultHeading() const override;

    // The curve of the last successful compute, kept across closing and reopening.
    const AsymmetricLayout& heldCurve() const { return held_; }

protected:
    QLineEdit* addInputRows(QGroupBox* data) override;
    std::optional<QStringList> layOut() override;
    LayoutCurve heldStakeCurve() const override { return held_.curve(); }

private:
    AsymmetricLayout held_;
    QLineEdit* text_[8] = {};  // Text1 … Text5 and Text7 (index 1 … 7; Text6 is the base's)
};

}  // namespace kc::highway::curves
