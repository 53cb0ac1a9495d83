// frmtxpqx "凸型平曲线": the convex curve by external distance or tangent length.
#include "common/report_text.h"
#include "highway/curves/multipoint/convex_curve.h"
#include "highway/curves/multipoint/multipoint_window.h"
#include "highway/curves/multipoint/multipoint_windows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace kc::highway::curves::multipoint {

namespace {

class FrmTxpqx : public MultipointCurveDialog {
public:
    explicit FrmTxpqx(const framework::VantoContext& c)
        : MultipointCurveDialog(c, QStringLiteral("frmtxpqx"), QStringLiteral("凸型平曲线"))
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
    void fillDataFrame(QGroupBox* frame1) override
    {
        addInputs(frame1, {{0, 0, 1, QStringLiteral("路线偏角  ＝"), AngleToolTip}});
        option1_ = addOption(frame1, 1, QStringLiteral("外距控制"), 1, 0);
        option2_ = addOption(frame1, 2, QStringLiteral("切线长控制"), 1, 1);
        // Both control boxes stand in the same place, one shown at a time, under one label.
        addInputs(frame1, {{2, 0, 2, QStringLiteral("请输入外距或切线长长度   ＝"), QStringLiteral("外距")}});
        text3_ = makeInputBox(frame1, QStringLiteral("Text3"), QStringLiteral("切线长"));
        frameGrid(frame1)->addWidget(text3_, 2, 1);

        connect(option1_, &QRadioButton::clicked, this, [this] {
            text(2)->setVisible(true);
            text3_->setVisible(false);
        });
        connect(option2_, &QRadioButton::clicked, this, [this] {
            text(2)->setVisible(false);
            text3_->setVisible(true);
        });
    }

    void loadStep() override
    {
        MultipointCurveDialog::loadStep();
        text(2)->setVisible(true);
        text3_->setVisible(false);
        option1_->setChecked(true);
    }

    void compute() override
    {
        clearList();
        ConvexInputs in;
        in.pj = number(1);
        if (option2_->isChecked()) {
            in.control = ConvexControl::TangentLength;
            in.value = readNumber(text3_);
        } else {
            in.control = ConvexControl::ExternalDistance;
            in.value = number(2);
        }
        const ConvexResult r = designConvexCurve(in);
        setListLines(r.lines);
        listed_ = in.control;
    }

private:
    QLineEdit* text3_ = nullptr;  // the tangent length, in the place of Text2
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    ConvexControl listed_ = ConvexControl::ExternalDistance;
};

}  // namespace

framework::FormWindow* makeFrmTxpqx(const framework::VantoContext& context)
{
    return new FrmTxpqx(context);
}

}  // namespace kc::highway::curves::multipoint
