#pragma once
// frmsqxjs: the vertical curve: its elements, the stakes at a regular interval and added
// stakes. The curve of the last successful compute is kept in the window object.
#include "framework/calculator_dialog.h"
#include "highway/alignment/vertical_curve.h"

#include <array>

class QLineEdit;

namespace kc::highway::alignment {

class FrmSqxjs : public framework::CalculatorDialog {
    Q_OBJECT
public:
    explicit FrmSqxjs(const framework::VantoContext& context);

    QString resultHeading() const override { return QStringLiteral("    《竖曲线计算结果》"); }

    // The curve of the last successful compute (all 0 before the first).
    const VerticalCurve& keptCurve() const { return kept_; }

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    QLineEdit* box(int n) const { return boxes_[size_t(n)]; }
    void compute();
    void addStake();

    std::array<QLineEdit*, 8> boxes_{};  // Text1 … Text7 by number (0 unused)
    VerticalCurve kept_;
    bool computedThisOpening_ = false;
};

}  // namespace kc::highway::alignment
