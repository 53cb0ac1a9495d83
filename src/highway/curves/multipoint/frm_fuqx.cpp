// frmfuqx "复曲线": the compound curve.
#include "common/report_text.h"
#include "highway/curves/multipoint/compound_curve.h"
#include "highway/curves/multipoint/multipoint_window.h"
#include "highway/curves/multipoint/multipoint_windows.h"

#include <QCheckBox>

namespace kc::highway::curves::multipoint {

namespace {

// Collects six numbers and a tick, hands them to designCompoundCurve and lists the lines it
// returns, or shows a notice when the result is NoRadius. The base window calls fillDataFrame
// while it builds the controls and compute on 计算, so check1_ is set before compute reads it. Boxes
// and inputs are matched by number alone: the third value of a row in fillDataFrame must agree
// with the argument of number() in compute.
class FrmFuqx : public MultipointCurveDialog {
public:
    explicit FrmFuqx(const framework::VantoContext& c)
        : MultipointCurveDialog(c, QStringLiteral("frmfuqx"), QStringLiteral("复曲线"))
    {
    }
    QString resultHeading() const override { return kc::numberedHeading(7, QStringLiteral("复曲线")); }

protected:
    void fillDataFrame(QGroupBox* frame1) override
    {
        addInputs(frame1, {{0, 0, 1, QStringLiteral("偏角PJa   ＝"), AngleToolTip},
                           {1, 0, 2, QStringLiteral("偏角PJb   ＝"), AngleToolTip},
                           {2, 0, 3, QStringLiteral("基线长度AB＝"), MetreToolTip},
                           {0, 1, 4, QStringLiteral("前缓和曲线LS1＝"), MetreToolTip},
                           {1, 1, 5, QStringLiteral("后缓和曲线LS2＝")},
                           {2, 1, 6, QStringLiteral("前曲线半径RA ＝")}});
        // Read by the computation; no click handling of its own.
        check1_ = addCheck(frame1, 3, QStringLiteral("前圆曲线半径可否调整吗？"));
    }

    void compute() override
    {
        // Cleared before the outcome is known, so the NoRadius exit leaves no lines of an earlier
        // curve beside its notice.
        clearList();
        CompoundInputs in;
        in.pja = number(1);
        in.pjb = number(2);
        in.AB = number(3);
        in.Ls1 = number(4);
        in.Ls2 = number(5);
        in.RA = number(6);
        in.adjustRA = check1_->isChecked();
        const CompoundResult r = designCompoundCurve(in);
        if (r.status == CompoundStatus::NoRadius) {
            showNotice(CompoundNoRadiusMessage);
            return;
        }
        setListLines(r.lines);
    }

private:
    QCheckBox* check1_ = nullptr;
};

}  // namespace

framework::FormWindow* makeFrmFuqx(const framework::VantoContext& context)
{
    return new FrmFuqx(context);
}

}  // namespace kc::highway::curves::multipoint
