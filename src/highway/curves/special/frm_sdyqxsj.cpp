// frmsdyqxsj "三点圆曲线设计": one curve replacing three intersection points.
#include "common/report_text.h"
#include "highway/curves/special/special_window.h"
#include "highway/curves/special/special_windows.h"
#include "highway/curves/special/three_point_curve.h"
#include "highway/curves/stake_table.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kc::curves::special {

namespace {

// Reads three deflection angles, two base line lengths, a station, a radius and a spiral length,
// and has designThreePointCurve lay out one curve for three intersection points. The boxes live in
// one array that buildControls fills, loadStep clears and compute reads by index, so the three
// methods must agree on the order. compute ends in a notice when there is no curve and otherwise
// replaces the listed lines.
class FrmSdyqxsj : public SpecialCurveDialog {
public:
    explicit FrmSdyqxsj(const shell::VantoContext& c)
        : SpecialCurveDialog(c, QStringLiteral("frmsdyqxsj"), QStringLiteral("三点圆曲线设计"))
    {
    }
    QString resultHeading() const override { return kc::numberedHeading(13, QStringLiteral("三点圆曲线设计")); }

protected:
    void buildControls(QWidget* host) override
    {
        auto* layout = new QVBoxLayout(host);
        QGroupBox* frame1 = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
        // The angles in the left column, the lengths in the right one, except AB.
        boxes_[0] = addInputAt(frame1, 0, 0, QStringLiteral("Label1"), QStringLiteral("交点A偏角PJa＝"), QStringLiteral("Text1"), AngleToolTip);
        boxes_[1] = addInputAt(frame1, 1, 0, QStringLiteral("Label2"), QStringLiteral("交点B偏角PJb＝"), QStringLiteral("Text2"), AngleToolTip);
        boxes_[2] = addInputAt(frame1, 2, 0, QStringLiteral("Label3"), QStringLiteral("交点C偏角PJc＝"), QStringLiteral("Text3"), AngleToolTip);
        boxes_[3] = addInputAt(frame1, 3, 0, QStringLiteral("Label4"), QStringLiteral("基线长度AB  ＝"), QStringLiteral("Text4"), MetreToolTip);
        boxes_[4] = addInputAt(frame1, 0, 1, QStringLiteral("Label5"), QStringLiteral("基线长度BC＝"), QStringLiteral("Text5"), MetreToolTip);
        boxes_[5] = addInputAt(frame1, 1, 1, QStringLiteral("Label6"), QStringLiteral("交点A桩号 ＝"), QStringLiteral("Text6"), MetreToolTip);
        boxes_[6] = addInputAt(frame1, 2, 1, QStringLiteral("Label7"), QStringLiteral("曲线半径R ＝"), QStringLiteral("Text7"), MetreToolTip);
        // Column pair 1 means grid columns 2 and 3, so this last box stands at grid row 3, column
        // 3, level with AB.
        boxes_[7] = addInputAt(frame1, 3, 1, QStringLiteral("Label8"), QStringLiteral("缓和曲线LS＝"), QStringLiteral("Text8"), MetreToolTip);
        layout->addWidget(frame1);
        addResultFrame(host, layout);
        addComputeAndClose(host, layout, [this] { compute(); });
    }

    void loadStep() override
    {
        // The loop calls through every slot, so buildControls must have filled all eight; a slot
        // left at nullptr would be dereferenced here.
        for (QLineEdit* box : boxes_)
            box->clear();
        setListLines({AngleHintLine});
    }

private:
    void compute()
    {
        ThreePointInputs in;
        // The index is one less than the number in the box's object name: boxes_[5] is Text6, the
        // station of intersection point A. Changing the order in buildControls means changing
        // these reads with it.
        in.pja = readNumber(boxes_[0]);
        in.pjb = readNumber(boxes_[1]);
        in.pjc = readNumber(boxes_[2]);
        in.AB = readNumber(boxes_[3]);
        in.BC = readNumber(boxes_[4]);
        in.JDA = readNumber(boxes_[5]);
        in.R = readNumber(boxes_[6]);
        in.Ls = readNumber(boxes_[7]);
        const ThreePointResult r = designThreePointCurve(in);
        // This return comes before setListLines and nothing was cleared, so the lines of the
        // previous computation stay listed after the notice.
        if (r.status == ThreePointStatus::NoCurve) {
            showNotice(LayoutNoCurveMessage);
            return;
        }
        setListLines(r.lines);
    }

    QLineEdit* boxes_[8] = {};
};

}  // namespace

shell::FormWindow* makeFrmSdyqxsj(const shell::VantoContext& context)
{
    return new FrmSdyqxsj(context);
}

}  // namespace kc::curves::special
