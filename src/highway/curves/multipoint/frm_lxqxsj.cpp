// frmlxqxsj "卵型曲线设计": the egg-shaped curve.
#include "common/report_text.h"
#include "highway/curves/multipoint/egg_curve.h"
#include "highway/curves/multipoint/multipoint_window.h"
#include "highway/curves/multipoint/multipoint_windows.h"

#include <QLineEdit>

namespace kc::highway::curves::multipoint {

namespace {

// Reads seven boxes into EggInputs, calls designEggCurve and acts on its status: lines for the
// list, or a message that sends the user back to the spiral length at fault. The box numbers do
// not follow the screen order, since Text7 is made first and stands at the top left. Moving a row
// in fillDataFrame changes the Tab order, while changing its number breaks the link to compute.
class FrmLxqxsj : public MultipointCurveDialog {
public:
    explicit FrmLxqxsj(const framework::VantoContext& c)
        : MultipointCurveDialog(c, QStringLiteral("frmlxqxsj"), QStringLiteral("卵型曲线设计"))
    {
    }
    QString resultHeading() const override { return kc::numberedHeading(11, QStringLiteral("卵型平曲线设计")); }

protected:
    void fillDataFrame(QGroupBox* frame1) override
    {
        // In tab order.
        addInputs(frame1, {{0, 0, 7, QStringLiteral("交点桩号JDa  ＝")},
                           {1, 0, 1, QStringLiteral("偏角PJa      ＝"), AngleToolTip},
                           {2, 0, 2, QStringLiteral("偏角PJb      ＝"), AngleToolTip},
                           {3, 0, 3, QStringLiteral("基线长度AB   ＝"), MetreToolTip},
                           {0, 1, 4, QStringLiteral("前曲线半径RA ＝"), MetreToolTip},
                           {1, 1, 5, QStringLiteral("前缓和曲线LS1＝")},
                           {2, 1, 6, QStringLiteral("后缓和曲线LS2＝")}});
    }

    void compute() override
    {
        EggInputs in;
        // Text7 feeds JDa although it is the first box on screen; number() goes by the N of TextN,
        // not by position.
        in.JDa = number(7);
        in.pja = number(1);
        in.pjb = number(2);
        in.AB = number(3);
        in.RA = number(4);
        in.Ls1 = number(5);
        in.Ls2 = number(6);
        const EggResult r = designEggCurve(in);
        // The cases return one by one and there is no default, so a compiler can warn when a new
        // EggStatus is left unhandled. The list is written in the Listed case alone; a refusal
        // leaves its present lines in place.
        switch (r.status) {
        case EggStatus::FirstSpiralTooLong:
            // Text5 holds LS1, the value this message asks for again; Text6 does the same for LS2
            // below.
            refuse(EggFirstSpiralMessage, text(5));
            return;
        case EggStatus::SecondSpiralTooLong:
            refuse(EggSecondSpiralMessage, text(6));
            return;
        case EggStatus::Listed:
            setListLines(r.lines);
            return;
        }
    }

private:
    // The message, then the whole text of the box to be corrected selected and focused.
    void refuse(const QString& message, QLineEdit* box)
    {
        showNotice(message);
        box->selectAll();
        box->setFocus();
    }
};

}  // namespace

framework::FormWindow* makeFrmLxqxsj(const framework::VantoContext& context)
{
    return new FrmLxqxsj(context);
}

}  // namespace kc::highway::curves::multipoint
