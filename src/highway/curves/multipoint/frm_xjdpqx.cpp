// frmxjdpqx "虚交点平曲线": the curve at a virtual intersection point, with its stake table
// and added stakes.
#include "common/calc_error.h"
#include "common/report_text.h"
#include "highway/curves/multipoint/multipoint_window.h"
#include "highway/curves/multipoint/multipoint_windows.h"
#include "highway/curves/multipoint/virtual_intersection.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kc::highway::curves::multipoint {

namespace {

class FrmXjdpqx : public MultipointCurveDialog {
public:
    explicit FrmXjdpqx(const framework::VantoContext& c)
        : MultipointCurveDialog(c, QStringLiteral("frmxjdpqx"), QStringLiteral("虚交点平曲线"), QStringLiteral("确定"))
    {
    }
    // The same heading as the symmetric basic layout, number 四 included.
    QString resultHeading() const override { return kc::numberedHeading(4, QStringLiteral("对称基本型平曲线")); }

protected:
    void fillDataFrame(QGroupBox* frame1) override
    {
        addInputs(frame1, {{0, 0, 1, QStringLiteral("偏角PJa   ＝"), AngleToolTip},
                           {1, 0, 2, QStringLiteral("偏角PJb   ＝"), AngleToolTip},
                           {2, 0, 3, QStringLiteral("基线长度AB＝"), MetreToolTip},
                           {3, 0, 4, QStringLiteral("曲线半径R ＝"), MetreToolTip},
                           {0, 1, 5, QStringLiteral("缓和曲线LS＝")},
                           {1, 1, 6, QStringLiteral("交点A桩号 ＝")},
                           {2, 1, 8, QStringLiteral("加桩间距Lj＝")}});
    }

    void addBelowResults(QWidget* host, QBoxLayout* layout) override
    {
        QGroupBox* frame3 = makeFrame(host, QStringLiteral("Frame3"), QStringLiteral("加桩桩号"));
        text7_ = addInputAt(frame3, 0, 0, QStringLiteral("Label7"), QStringLiteral("加桩桩号JZ＝"), QStringLiteral("Text7"));
        QPushButton* add = makeButton(frame3, QStringLiteral("Command3"), QStringLiteral("加桩"));
        frameGrid(frame3)->addWidget(add, 0, 2);
        layout->addWidget(frame3);
        connectCompute(add, [this] { addStake(); });
    }

    void loadStep() override
    {
        MultipointCurveDialog::loadStep();
        text7_->clear();
        text7_->setVisible(false);
        // The values of a computation do not outlive the opening that made them.
        held_ = VirtualIntersectionHeld{};
        hasCurve_ = false;
    }

    void compute() override
    {
        text7_->setVisible(true);
        VirtualIntersectionInputs in;
        in.pja = number(1);
        in.pjb = number(2);
        in.AB = number(3);
        in.R = number(4);
        in.Ls = number(5);
        in.JDa = number(6);
        const double Lj = number(8);
        // A refused or failed computation leaves the curve that 加桩 reads as it was.
        VirtualIntersectionHeld next = held_;
        const VirtualIntersectionResult r = layOutVirtualIntersection(in, next);
        if (r.status == VirtualStatus::NoCurve) {
            showNotice(LayoutNoCurveMessage);
            return;
        }
        held_ = next;
        hasCurve_ = true;
        setListLines(r.lines);
        // The stake table runs for every interval: a zero interval fails here, after the
        // curve's lines are listed.
        addListLinesOf([this, Lj](QStringList& table) { appendStakeTable(held_.curve(), Lj, table); });
        text7_->setFocus();
    }

private:
    // AddedStake: one row for the station in Text7 against the values held.
    void addStake()
    {
        // Before a curve has been laid out in this opening there is nothing to stake.
        if (!hasCurve_)
            throw CalcError("no curve laid out yet");
        addStakeRow(held_.curve(), text7_);
    }

    QLineEdit* text7_ = nullptr;
    VirtualIntersectionHeld held_;
    bool hasCurve_ = false;
};

}  // namespace

framework::FormWindow* makeFrmXjdpqx(const framework::VantoContext& context)
{
    return new FrmXjdpqx(context);
}

}  // namespace kc::highway::curves::multipoint
