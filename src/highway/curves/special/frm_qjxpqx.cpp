// frmqjxpqx "切基线平曲线": the curve tangent to a base line.
#include "common/report_text.h"
#include "highway/curves/special/base_line_curve.h"
#include "highway/curves/special/special_window.h"
#include "highway/curves/special/special_windows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kc::curves::special {

namespace {

// Computes a curve tangent to a base line from two deflection angles, the base line length and a
// spiral length, which is given by the user or left to the harmony rule. The check box drives both
// sides of that choice: its toggled handler empties and disables the spiral box, and compute
// passes its state on as in.harmony. compute then either lists the lines from designBaseLineCurve
// or shows a notice when no radius is found. buildControls must come first, as it creates the
// widgets the other methods use.
class FrmQjxpqx : public SpecialCurveDialog {
public:
    explicit FrmQjxpqx(const shell::VantoContext& c)
        : SpecialCurveDialog(c, QStringLiteral("frmqjxpqx"), QStringLiteral("切基线平曲线"))
    {
    }
    QString resultHeading() const override { return kc::numberedHeading(6, QStringLiteral("切基线平曲线")); }

protected:
    void buildControls(QWidget* host) override
    {
        auto* layout = new QVBoxLayout(host);
        QGroupBox* frame1 = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
        text1_ = addInputAt(frame1, 0, 0, QStringLiteral("Label1"), QStringLiteral("偏角PJa   ＝"), QStringLiteral("Text1"), AngleToolTip);
        text2_ = addInputAt(frame1, 1, 0, QStringLiteral("Label2"), QStringLiteral("偏角PJb   ＝"), QStringLiteral("Text2"), AngleToolTip);
        text3_ = addInputAt(frame1, 0, 1, QStringLiteral("Label3"), QStringLiteral("缓和曲线LS＝"), QStringLiteral("Text3"), MetreToolTip);
        text4_ = addInputAt(frame1, 1, 1, QStringLiteral("Label4"), QStringLiteral("基线长度AB＝"), QStringLiteral("Text4"), MetreToolTip);
        check1_ = new QCheckBox(QStringLiteral("需满足线形协调要求吗？"), frame1);
        check1_->setObjectName(QStringLiteral("Check1"));
        // Row 2 lies under both input rows, and the span of 4 covers two label and box pairs.
        frameGrid(frame1)->addWidget(check1_, 2, 0, 1, 4);
        layout->addWidget(frame1);
        addResultFrame(host, layout);
        addComputeAndClose(host, layout, [this] { compute(); });

        // HarmonyRule: the spiral length is derived, so its box is emptied and disabled.
        connect(check1_, &QCheckBox::toggled, this, [this](bool ticked) {
            // The text is dropped only on ticking. Unticking enables the box again but does not
            // bring the old length back, so it has to be typed anew.
            if (ticked)
                text3_->clear();
            text3_->setEnabled(!ticked);
        });
    }

    void loadStep() override
    {
        for (QLineEdit* box : {text1_, text2_, text3_, text4_})
            box->clear();
        setListLines({AngleHintLine});
    }

private:
    void compute()
    {
        // Clearing comes first, so the NoRadius return below leaves an empty list and no lines
        // from an earlier run beside the notice.
        clearList();
        BaseLineInputs in;
        in.pja = readNumber(text1_);
        in.pjb = readNumber(text2_);
        in.Ls = readNumber(text3_);
        in.AB = readNumber(text4_);
        in.harmony = check1_->isChecked();
        const BaseLineResult r = designBaseLineCurve(in);
        if (r.status == BaseLineStatus::NoRadius) {
            showNotice(BaseLineNoRadiusMessage);
            return;
        }
        setListLines(r.lines);
    }

    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QCheckBox* check1_ = nullptr;
};

}  // namespace

shell::FormWindow* makeFrmQjxpqx(const shell::VantoContext& context)
{
    return new FrmQjxpqx(context);
}

}  // namespace kc::curves::special
