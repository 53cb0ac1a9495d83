// frmsxqxsj "S型曲线设计": the S-shaped reverse curve.
#include "common/report_text.h"
#include "highway/curves/special/s_curve.h"
#include "highway/curves/special/special_window.h"
#include "highway/curves/special/special_windows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kc::curves::special {

namespace {

// Designs an S-shaped pair of curves from two deflection angles, the distance between the
// intersection points, two spiral lengths and the radius of the first curve. The check box says
// whether designSCurve may adjust that radius. buildControls fills the box array, loadStep empties
// the boxes, and compute reads them by index and shows either the lines or a notice that no radius
// was found.
class FrmSxqxsj : public SpecialCurveDialog {
public:
    explicit FrmSxqxsj(const shell::VantoContext& c)
        : SpecialCurveDialog(c, QStringLiteral("frmsxqxsj"), QStringLiteral("S型曲线设计"))
    {
    }
    QString resultHeading() const override { return kc::numberedHeading(9, QStringLiteral("S型曲线设计")); }

protected:
    void buildControls(QWidget* host) override
    {
        auto* layout = new QVBoxLayout(host);
        QGroupBox* frame1 = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
        boxes_[0] = addInputAt(frame1, 0, 0, QStringLiteral("Label1"), QStringLiteral("前交点偏角PJa＝"), QStringLiteral("Text1"), AngleToolTip);
        boxes_[1] = addInputAt(frame1, 1, 0, QStringLiteral("Label2"), QStringLiteral("后交点偏角PJb＝"), QStringLiteral("Text2"), AngleToolTip);
        boxes_[2] = addInputAt(frame1, 2, 0, QStringLiteral("Label3"), QStringLiteral("两交点间距AB ＝"), QStringLiteral("Text3"), MetreToolTip);
        boxes_[3] = addInputAt(frame1, 0, 1, QStringLiteral("Label4"), QStringLiteral("前缓和曲线LS1＝"), QStringLiteral("Text4"), MetreToolTip);
        boxes_[4] = addInputAt(frame1, 1, 1, QStringLiteral("Label5"), QStringLiteral("后缓和曲线LS2＝"), QStringLiteral("Text5"));
        boxes_[5] = addInputAt(frame1, 2, 1, QStringLiteral("Label6"), QStringLiteral("前曲线半径RA＝"), QStringLiteral("Text6"));
        check1_ = new QCheckBox(QStringLiteral("前曲线半径可调整吗？"), frame1);
        check1_->setObjectName(QStringLiteral("Check1"));
        // Row 3 is the first one below the three input rows, and the span of 4 covers both label
        // and box pairs.
        frameGrid(frame1)->addWidget(check1_, 3, 0, 1, 4);
        layout->addWidget(frame1);
        addResultFrame(host, layout);
        addComputeAndClose(host, layout, [this] { compute(); });
    }

    void loadStep() override
    {
        // Just the text boxes are reset; check1_ keeps its state through this step.
        for (QLineEdit* box : boxes_)
            box->clear();
        setListLines({AngleHintLine});
    }

private:
    void compute()
    {
        // The old lines go before anything is read, so a run that ends in the NoRadius notice
        // leaves the list empty.
        clearList();
        SCurveInputs in;
        // Slots 0 to 2 are the left column from top to bottom and 3 to 5 the right one, as placed
        // in buildControls; a swapped index would feed a length to an angle without any error from
        // the compiler.
        in.pja = readNumber(boxes_[0]);
        in.pjb = readNumber(boxes_[1]);
        in.AB = readNumber(boxes_[2]);
        in.Ls1 = readNumber(boxes_[3]);
        in.Ls2 = readNumber(boxes_[4]);
        in.RA = readNumber(boxes_[5]);
        in.adjustRA = check1_->isChecked();
        const SCurveResult r = designSCurve(in);
        if (r.status == SCurveStatus::NoRadius) {
            showNotice(SCurveNoRadiusMessage);
            return;
        }
        setListLines(r.lines);
    }

    QLineEdit* boxes_[6] = {};
    QCheckBox* check1_ = nullptr;
};

}  // namespace

shell::FormWindow* makeFrmSxqxsj(const shell::VantoContext& context)
{
    return new FrmSxqxsj(context);
}

}  // namespace kc::curves::special
