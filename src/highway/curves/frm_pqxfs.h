#pragma once
// The symmetric layout window frmpqxfs "基本型敷设": elements, main points, stake table and
// added stakes.
#include "highway/curves/layout_window.h"
#include "highway/curves/symmetric_layout.h"

class QLineEdit;

namespace kc::highway::curves {

class FrmPqxfs : public LayoutDialog {
    Q_OBJECT
public:
    explicit FrmPqxfs(const kc::framework::VantoContext& context);
    QString resultHeading() const override;

    // The curve of the last successful compute: kept by the window object across closing and
    // reopening (zero before the first compute), read by 加桩.
    const SymmetricLayout& heldCurve() const { return held_; }

protected:
    QLineEdit* addInputRows(QGroupBox* data) override;
    std::optional<QStringList> layOut() override;
    LayoutCurve heldStakeCurve() const override { return held_.curve(); }

private:
    SymmetricLayout held_;
    QLineEdit* text_[6] = {};  // Text1 … Text5 (index 1 … 5)
};

}  // namespace kc::highway::curves
