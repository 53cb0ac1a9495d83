// frmsxqxsj "S型曲线设计": the S-shaped reverse curve.
#include "common/report_text.h"
#include "highway/curves/multipoint/s_curve.h"
#include "highway/curves/multipoint/multipoint_window.h"
#include "highway/curves/multipoint/multipoint_windows.h"

#include <QCheckBox>

namespace kc::highway::curves::multipoint {

namespace {

// Passes two deflections, the distance between their points, two spiral lengths, a front radius
// and a tick to designSCurve, then lists the result or shows a notice on NoRadius. The inputs live
// in the numbered boxes of the base window, and only the check box needs a pointer here. It is
// created in fillDataFrame, which has to run before compute.
class FrmSxqxsj : public MultipointCurveDialog {
public:
    explicit FrmSxqxsj(const framework::VantoContext& c)
        : MultipointCurveDialog(c, QStringLiteral("frmsxqxsj"), QStringLiteral("S型曲线设计"))
    {
    }
    QString resultHeading() const override { return kc::numberedHeading(9, QStringLiteral("S型曲线设计")); }

protected:
    void fillDataFrame(QGroupBox* frame1) override
    {
        addInputs(frame1, {{0, 0, 1, QStringLiteral("前交点偏角PJa＝"), AngleToolTip},
                           {1, 0, 2, QStringLiteral("后交点偏角PJb＝"), AngleToolTip},
                           {2, 0, 3, QStringLiteral("两交点间距AB ＝"), MetreToolTip},
                           {0, 1, 4, QStringLiteral("前缓和曲线LS1＝"), MetreToolTip},
                           {1, 1, 5, QStringLiteral("后缓和曲线LS2＝")},
                           {2, 1, 6, QStringLiteral("前曲线半径RA＝")}});
        // Row 3 is the first one free, as the inputs take rows 0 to 2 in both column pairs.
        check1_ = addCheck(frame1, 3, QStringLiteral("前曲线半径可调整吗？"));
    }

    void compute() override
    {
        // Clearing comes before the design, so the early return below leaves the list without
        // lines from the previous run.
        clearList();
        SCurveInputs in;
        in.pja = number(1);
        in.pjb = number(2);
        in.AB = number(3);
        in.Ls1 = number(4);
        in.Ls2 = number(5);
        in.RA = number(6);
        in.adjustRA = check1_->isChecked();
        const SCurveResult r = designSCurve(in);
        if (r.status == SCurveStatus::NoRadius) {
            showNotice(SCurveNoRadiusMessage);
            return;
        }
        setListLines(r.lines);
    }

private:
    QCheckBox* check1_ = nullptr;
};

}  // namespace

framework::FormWindow* makeFrmSxqxsj(const framework::VantoContext& context)
{
    return new FrmSxqxsj(context);
}

}  // namespace kc::highway::curves::multipoint
