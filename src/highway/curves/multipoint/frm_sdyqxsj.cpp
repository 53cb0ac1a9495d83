// frmsdyqxsj "三点圆曲线设计": one curve replacing three intersection points.
#include "common/report_text.h"
#include "highway/curves/multipoint/multipoint_window.h"
#include "highway/curves/multipoint/multipoint_windows.h"
#include "highway/curves/multipoint/three_point_curve.h"
#include "highway/curves/stake_table.h"

namespace kc::highway::curves::multipoint {

namespace {

// Reads three deflections, two base-line lengths, a station, a radius and a spiral length, and
// passes them to designThreePointCurve. A NoCurve result ends in a notice; otherwise the returned
// lines fill the list. The class keeps no state of its own between runs, so a computation depends
// only on the boxes at that moment.
class FrmSdyqxsj : public MultipointCurveDialog {
public:
    explicit FrmSdyqxsj(const framework::VantoContext& c)
        : MultipointCurveDialog(c, QStringLiteral("frmsdyqxsj"), QStringLiteral("三点圆曲线设计"))
    {
    }
    QString resultHeading() const override { return kc::numberedHeading(13, QStringLiteral("三点圆曲线设计")); }

protected:
    // Eight boxes fill four rows of two column pairs. Text8 at {3, 1} gets its label in grid
    // column 2 and its box in column 3 of row 3.
    void fillDataFrame(QGroupBox* frame1) override
    {
        // The angles in the left column, the lengths in the right one, except AB.
        addInputs(frame1, {{0, 0, 1, QStringLiteral("交点A偏角PJa＝"), AngleToolTip},
                           {1, 0, 2, QStringLiteral("交点B偏角PJb＝"), AngleToolTip},
                           {2, 0, 3, QStringLiteral("交点C偏角PJc＝"), AngleToolTip},
                           {3, 0, 4, QStringLiteral("基线长度AB  ＝"), MetreToolTip},
                           {0, 1, 5, QStringLiteral("基线长度BC＝"), MetreToolTip},
                           {1, 1, 6, QStringLiteral("交点A桩号 ＝"), MetreToolTip},
                           {2, 1, 7, QStringLiteral("曲线半径R ＝"), MetreToolTip},
                           {3, 1, 8, QStringLiteral("缓和曲线LS＝"), MetreToolTip}});
    }

    void compute() override
    {
        ThreePointInputs in;
        in.pja = number(1);
        in.pjb = number(2);
        in.pjc = number(3);
        in.AB = number(4);
        in.BC = number(5);
        in.JDA = number(6);
        in.R = number(7);
        in.Ls = number(8);
        const ThreePointResult r = designThreePointCurve(in);
        // The list has not been touched at this point, so a NoCurve exit leaves it as it stood
        // before 计算.
        if (r.status == ThreePointStatus::NoCurve) {
            showNotice(LayoutNoCurveMessage);
            return;
        }
        setListLines(r.lines);
    }
};

}  // namespace

framework::FormWindow* makeFrmSdyqxsj(const framework::VantoContext& context)
{
    return new FrmSdyqxsj(context);
}

}  // namespace kc::highway::curves::multipoint
