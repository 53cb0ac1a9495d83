// frmxjdpqx "虚交点平曲线": the curve at a virtual intersection point, with its stake table
// and added stakes.
#include "common/calc_error.h"
#include "common/report_text.h"
#include "highway/curves/special/special_window.h"
#include "highway/curves/special/special_windows.h"
#include "highway/curves/special/virtual_intersection.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kc::curves::special {

namespace {

class FrmXjdpqx : public SpecialCurveDialog {
public:
    explicit FrmXjdpqx(const shell::VantoContext& c)
        : SpecialCurveDialog(c, QStringLiteral("frmxjdpqx"), QStringLiteral("虚交点平曲线"))
    {
    }
    // The same heading as the symmetric basic layout, number 四 included.
    QString resultHeading() const override { return kc::numberedHeading(4, QStringLiteral("对称基本型平曲线")); }

protected:
    void buildControls(QWidget* host) override
    {
        auto* layout = new QVBoxLayout(host);
        QGroupBox* frame1 = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
        boxes_[0] = addInputAt(frame1, 0, 0, QStringLiteral("Label1"), QStringLiteral("偏角PJa   ＝"), QStringLiteral("Text1"), AngleToolTip);
        boxes_[1] = addInputAt(frame1, 1, 0, QStringLiteral("Label2"), QStringLiteral("偏角PJb   ＝"), QStringLiteral("Text2"), AngleToolTip);
        boxes_[2] = addInputAt(frame1, 2, 0, QStringLiteral("Label3"), QStringLiteral("基线长度AB＝"), QStringLiteral("Text3"), MetreToolTip);
        boxes_[3] = addInputAt(frame1, 3, 0, QStringLiteral("Label4"), QStringLiteral("曲线半径R ＝"), QStringLiteral("Text4"), MetreToolTip);
        boxes_[4] = addInputAt(frame1, 0, 1, QStringLiteral("Label5"), QStringLiteral("缓和曲线LS＝"), QStringLiteral("Text5"));
        boxes_[5] = addInputAt(frame1, 1, 1, QStringLiteral("Label6"), QStringLiteral("交点A桩号 ＝"), QStringLiteral("Text6"));
        boxes_[6] = addInputAt(frame1, 2, 1, QStringLiteral("Label8"), QStringLiteral("加桩间距Lj＝"), QStringLiteral("Text8"));
        layout->addWidget(frame1);
        addResultFrame(host, layout);

        QGroupBox* frame3 = makeFrame(host, QStringLiteral("Frame3"), QStringLiteral("加桩桩号"));
        text7_ = addInputAt(frame3, 0, 0, QStringLiteral("Label7"), QStringLiteral("加桩桩号JZ＝"), QStringLiteral("Text7"));
        QPushButton* add = makeButton(frame3, QStringLiteral("Command3"), QStringLiteral("加桩"));
        frameGrid(frame3)->addWidget(add, 0, 2);
        layout->addWidget(frame3);
        addComputeAndClose(host, layout, [this] { compute(); }, QStringLiteral("确定"));
        connectCompute(add, [this] { addStake(); });
    }

    void loadStep() override
    {
        for (QLineEdit* box : boxes_)
            box->clear();
        text7_->clear();
        text7_->setVisible(false);
        setListLines({AngleHintLine});
        // The values of a computation do not outlive the opening that made them.
        held_ = VirtualIntersectionHeld{};
        hasCurve_ = false;
    }

private:
    void compute()
    {
        text7_->setVisible(true);
        VirtualIntersectionInputs in;
        in.pja = readNumber(boxes_[0]);
        in.pjb = readNumber(boxes_[1]);
        in.AB = readNumber(boxes_[2]);
        in.R = readNumber(boxes_[3]);
        in.Ls = readNumber(boxes_[4]);
        in.JDa = readNumber(boxes_[5]);
        const double Lj = readNumber(boxes_[6]);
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
        QStringList table;
        try {
            appendStakeTable(held_.curve(), Lj, table);
        } catch (...) {
            for (const QString& line : table)
                addListLine(line);
            throw;
        }
        for (const QString& line : table)
            addListLine(line);
        text7_->setFocus();
    }

    // AddedStake: one row for the station in Text7 against the values held.
    void addStake()
    {
        // Before a curve has been laid out in this opening there is nothing to stake.
        if (!hasCurve_)
            throw CalcError("no curve laid out yet");
        const double jz = readNumber(text7_);
        addListLine(addedStakeRow(held_.curve(), jz));
        text7_->clear();
        text7_->setFocus();
    }

    QLineEdit* boxes_[7] = {};
    QLineEdit* text7_ = nullptr;
    VirtualIntersectionHeld held_;
    bool hasCurve_ = false;
};

}  // namespace

shell::FormWindow* makeFrmXjdpqx(const shell::VantoContext& context)
{
    return new FrmXjdpqx(context);
}

}  // namespace kc::curves::special
