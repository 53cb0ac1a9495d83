// frmtxpqx "凸型平曲线": the convex curve by external distance or tangent length.
#include "common/report_text.h"
#include "highway/curves/special/convex_curve.h"
#include "highway/curves/special/special_window.h"
#include "highway/curves/special/special_windows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kc::curves::special {

namespace {

// Computes a convex curve from a deflection angle and one controlling length, either the external
// distance or the tangent length. The two radio buttons decide which of two overlaid boxes is
// visible and which one compute reads. After a run, listed_ records the control that was used, and
// resultHeading reads it later, so the heading follows the listed lines and not the current
// option. buildControls must run before the other steps touch the widgets.
class FrmTxpqx : public SpecialCurveDialog {
public:
    explicit FrmTxpqx(const shell::VantoContext& c)
        : SpecialCurveDialog(c, QStringLiteral("frmtxpqx"), QStringLiteral("凸型平曲线"))
    {
    }
    // The heading names the control of the computation whose lines the list holds, whatever
    // option is selected when the window closes.
    QString resultHeading() const override
    {
        return kc::numberedHeading(10, listed_ == ConvexControl::TangentLength
                                           ? QStringLiteral("凸型平曲线切线长控制")
                                           : QStringLiteral("凸型平曲线外距控制"));
    }

protected:
    void buildControls(QWidget* host) override
    {
        auto* layout = new QVBoxLayout(host);
        QGroupBox* frame1 = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
        text1_ = addInputAt(frame1, 0, 0, QStringLiteral("Label1"), QStringLiteral("路线偏角  ＝"), QStringLiteral("Text1"), AngleToolTip);
        option1_ = new QRadioButton(QStringLiteral("外距控制"), frame1);
        option1_->setObjectName(QStringLiteral("Option1"));
        option2_ = new QRadioButton(QStringLiteral("切线长控制"), frame1);
        option2_->setObjectName(QStringLiteral("Option2"));
        frameGrid(frame1)->addWidget(option1_, 1, 0);
        frameGrid(frame1)->addWidget(option2_, 1, 1);
        // Both control boxes stand in the same place, one shown at a time, under one label.
        text2_ = addInputAt(frame1, 2, 0, QStringLiteral("Label2"), QStringLiteral("请输入外距或切线长长度   ＝"),
                            QStringLiteral("Text2"), QStringLiteral("外距"));
        text3_ = makeInputBox(frame1, QStringLiteral("Text3"), QStringLiteral("切线长"));
        // addInputAt put text2_ at grid column 2 * 0 + 1 = 1 of row 2, so this is the same cell.
        // makeInputBox is called directly because a second addInputAt would add a second label
        // there.
        frameGrid(frame1)->addWidget(text3_, 2, 1);
        layout->addWidget(frame1);
        addResultFrame(host, layout);
        addComputeAndClose(host, layout, [this] { compute(); });

        // clicked comes from the user's action and not from setChecked, so these handlers do not
        // run when loadStep selects an option.
        connect(option1_, &QRadioButton::clicked, this, [this] {
            text2_->setVisible(true);
            text3_->setVisible(false);
        });
        connect(option2_, &QRadioButton::clicked, this, [this] {
            text2_->setVisible(false);
            text3_->setVisible(true);
        });
    }

    void loadStep() override
    {
        for (QLineEdit* box : {text1_, text2_, text3_})
            box->clear();
        // Visibility is set by hand here because the setChecked call below does not emit clicked.
        // The three lines must agree: the external distance box shown, the tangent length box
        // hidden, option1_ checked.
        text2_->setVisible(true);
        text3_->setVisible(false);
        option1_->setChecked(true);
        setListLines({AngleHintLine});
    }

private:
    void compute()
    {
        clearList();
        ConvexInputs in;
        in.pj = readNumber(text1_);
        // The length comes from the box that belongs to the checked option; text left in the
        // hidden box is ignored.
        if (option2_->isChecked()) {
            in.control = ConvexControl::TangentLength;
            in.value = readNumber(text3_);
        } else {
            in.control = ConvexControl::ExternalDistance;
            in.value = readNumber(text2_);
        }
        const ConvexResult r = designConvexCurve(in);
        setListLines(r.lines);
        // Set last, so a computation that throws does not change the recorded control.
        listed_ = in.control;
    }

    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    // Starts as the external distance, matching the option loadStep checks, so the heading is
    // defined before the first computation.
    ConvexControl listed_ = ConvexControl::ExternalDistance;
};

}  // namespace

shell::FormWindow* makeFrmTxpqx(const shell::VantoContext& context)
{
    return new FrmTxpqx(context);
}

}  // namespace kc::curves::special
