// frmqjxpqx "切基线平曲线": the curve tangent to a base line.
#include "common/report_text.h"
#include "highway/curves/multipoint/base_line_curve.h"
#include "highway/curves/multipoint/multipoint_window.h"
#include "highway/curves/multipoint/multipoint_windows.h"

#include <QCheckBox>

namespace kc::highway::curves::multipoint {

namespace {

// Takes two deflections, a spiral length, a base-line length and a tick, and lists the curve that
// designBaseLineCurve returns, or shows a notice on NoRadius. The tick has two uses: it is tied to
// the spiral box through connectHarmonyRule when the window is built, and its state is passed to
// the design as harmony.
class FrmQjxpqx : public MultipointCurveDialog {
public:
    explicit FrmQjxpqx(const framework::VantoContext& c)
        : MultipointCurveDialog(c, QStringLiteral("frmqjxpqx"), QStringLiteral("切基线平曲线"))
    {
    }
    QString resultHeading() const override { return kc::numberedHeading(6, QStringLiteral("切基线平曲线")); }

protected:
    void fillDataFrame(QGroupBox* frame1) override
    {
        addInputs(frame1, {{0, 0, 1, QStringLiteral("偏角PJa   ＝"), AngleToolTip},
                           {1, 0, 2, QStringLiteral("偏角PJb   ＝"), AngleToolTip},
                           {0, 1, 3, QStringLiteral("缓和曲线LS＝"), MetreToolTip},
                           {1, 1, 4, QStringLiteral("基线长度AB＝"), MetreToolTip}});
        check1_ = addCheck(frame1, 2, QStringLiteral("需满足线形协调要求吗？"));
        // This must follow addInputs: text(3) is null until Text3 has been made and stored.
        connectHarmonyRule(check1_, text(3));
    }

    void compute() override
    {
        // The list is emptied first, so after a NoRadius notice it shows no results that belong to
        // earlier inputs.
        clearList();
        BaseLineInputs in;
        in.pja = number(1);
        in.pjb = number(2);
        in.Ls = number(3);
        in.AB = number(4);
        in.harmony = check1_->isChecked();
        const BaseLineResult r = designBaseLineCurve(in);
        if (r.status == BaseLineStatus::NoRadius) {
            showNotice(BaseLineNoRadiusMessage);
            return;
        }
        setListLines(r.lines);
    }

private:
    QCheckBox* check1_ = nullptr;
};

}  // namespace

framework::FormWindow* makeFrmQjxpqx(const framework::VantoContext& context)
{
    return new FrmQjxpqx(context);
}

}  // namespace kc::highway::curves::multipoint
