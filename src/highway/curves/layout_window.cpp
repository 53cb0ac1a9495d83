/*
 * Builds the two-column window that the curve layout calculators share and runs its 计算 and 加桩
 * actions. The derived class supplies the input rows and the calculation: layOut() stores a curve,
 * and heldStakeCurve() hands it back to the stake table and to later added stakes. A flag, reset
 * by loadStep(), ties 加桩 to the current opening, because the held curve outlives it.
 */
#include "highway/curves/layout_window.h"

#include "common/calc_error.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kc::highway::curves {

LayoutDialog::LayoutDialog(const kc::framework::VantoContext& context, const QString& windowName,
                           const QString& caption, Buttons buttons, QSize listMinimum)
    : CurveDialog(context, windowName, caption), buttons_(std::move(buttons)), listMinimum_(listMinimum)
{
}

void LayoutDialog::buildControls(QWidget* host)
{
    auto* layout = new QHBoxLayout(host);
    auto* left = new QVBoxLayout;
    data_ = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
    interval_ = addInputRows(data_);
    left->addWidget(data_);
    QGroupBox* stake = makeFrame(host, QStringLiteral("Frame3"), QStringLiteral("加桩桩号"));
    stake_ = addInputRow(stake, QStringLiteral("Label6"), QStringLiteral("加桩桩号JZ＝"), QStringLiteral("Text6"));
    left->addWidget(stake);
    QPushButton* computeButton = makeButton(host, QStringLiteral("Command1"), QStringLiteral("计算"));
    QPushButton* add = makeButton(host, buttons_.add, QStringLiteral("加桩"));
    QPushButton* close = makeButton(host, buttons_.close, buttons_.closeCaption);
    left->addWidget(computeButton);
    left->addWidget(add);
    left->addWidget(close);
    left->addStretch();
    layout->addLayout(left);
    addResultFrame(host, layout, QStringLiteral("Frame2"), listMinimum_);

    connect(computeButton, &QPushButton::clicked, this, [this] { compute(); });
    // addStake() throws without a guard of its own, whereas compute() wraps its calculation in
    // runGuarded() and so takes a plain connect.
    connectCompute(add, [this] { addStake(); });
    connectResultBlockClose(close);
}

void LayoutDialog::loadStep()
{
    // Searching the frame reaches the boxes a derived class added in addInputRows(); the stake box
    // sits in another frame and is cleared separately.
    for (QLineEdit* box : data_->findChildren<QLineEdit*>())
        box->clear();
    stake_->clear();
    stake_->hide();
    computedThisOpening_ = false;
    setListLines({AngleHintLine});
}

void LayoutDialog::compute()
{
    // The added-stake box shows after any press of 计算, even one that fails.
    stake_->show();
    runGuarded([this] {
        const double Lj = readNumber(interval_);
        const std::optional<QStringList> lines = layOut();
        if (!lines) {
            // Refused: the list and the curve that 加桩 reads stay as they were.
            showNotice(LayoutNoCurveMessage);
            return;
        }
        // Reached only once layOut() has returned lines; a refusal or an exception leaves the flag
        // as it was, so 加桩 stays available after an earlier success.
        computedThisOpening_ = true;
        setListLines(*lines);
        if (Lj != 0) {
            // The flag is already set here, so a failure while building the table does not disable
            // 加桩.
            addListLinesOf([this, Lj](QStringList& table) { appendStakeTable(heldStakeCurve(), Lj, table); });
            stake_->setFocus();
        }
    }, LayoutFailureMessage);
}

void LayoutDialog::addStake()
{
    // Without a curve computed in this opening there is nothing to add a stake to.
    if (!computedThisOpening_)
        throw kc::CalcError("no curve computed");
    addStakeRow(heldStakeCurve(), stake_);
}

}  // namespace kc::highway::curves
