// frmlxqxsj "卵型曲线设计": the egg-shaped curve.
#include "common/report_text.h"
#include "highway/curves/special/egg_curve.h"
#include "highway/curves/special/special_window.h"
#include "highway/curves/special/special_windows.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kc::curves::special {

namespace {

// Reads the seven inputs of an egg-shaped curve, passes them to designEggCurve and acts on the
// status that comes back. A listed result goes to the result list, while a spiral reported as too
// long leads through refuse back to the box its length was read from. buildControls has to run
// before loadStep and compute, because both use the box pointers it stores.
class FrmLxqxsj : public SpecialCurveDialog {
public:
    explicit FrmLxqxsj(const shell::VantoContext& c)
        : SpecialCurveDialog(c, QStringLiteral("frmlxqxsj"), QStringLiteral("卵型曲线设计"))
    {
    }
    QString resultHeading() const override { return kc::numberedHeading(11, QStringLiteral("卵型平曲线设计")); }

protected:
    void buildControls(QWidget* host) override
    {
        auto* layout = new QVBoxLayout(host);
        QGroupBox* frame1 = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
        // In tab order.
        text7_ = addInputAt(frame1, 0, 0, QStringLiteral("Label7"), QStringLiteral("交点桩号JDa  ＝"), QStringLiteral("Text7"));
        // Qt's default tab order follows the order in which widgets are created, so moving one of
        // these calls changes where Tab goes even if its row and column stay the same.
        text1_ = addInputAt(frame1, 1, 0, QStringLiteral("Label1"), QStringLiteral("偏角PJa      ＝"), QStringLiteral("Text1"), AngleToolTip);
        text2_ = addInputAt(frame1, 2, 0, QStringLiteral("Label2"), QStringLiteral("偏角PJb      ＝"), QStringLiteral("Text2"), AngleToolTip);
        text3_ = addInputAt(frame1, 3, 0, QStringLiteral("Label3"), QStringLiteral("基线长度AB   ＝"), QStringLiteral("Text3"), MetreToolTip);
        text4_ = addInputAt(frame1, 0, 1, QStringLiteral("Label4"), QStringLiteral("前曲线半径RA ＝"), QStringLiteral("Text4"), MetreToolTip);
        text5_ = addInputAt(frame1, 1, 1, QStringLiteral("Label5"), QStringLiteral("前缓和曲线LS1＝"), QStringLiteral("Text5"));
        text6_ = addInputAt(frame1, 2, 1, QStringLiteral("Label6"), QStringLiteral("后缓和曲线LS2＝"), QStringLiteral("Text6"));
        layout->addWidget(frame1);
        addResultFrame(host, layout);
        addComputeAndClose(host, layout, [this] { compute(); });
    }

    void loadStep() override
    {
        for (QLineEdit* box : {text1_, text2_, text3_, text4_, text5_, text6_, text7_})
            box->clear();
        setListLines({AngleHintLine});
    }

private:
    // The message, then the whole text of the box to be corrected selected and focused.
    void refuse(const QString& message, QLineEdit* box)
    {
        showNotice(message);
        // With the whole text selected, the first key typed replaces the refused value.
        box->selectAll();
        box->setFocus();
    }

    void compute()
    {
        EggInputs in;
        // A member's number is not its place in the frame: text7_ stands at the top and gives JDa,
        // and text1_ below it gives pja. These pairs must agree with the labels set in
        // buildControls.
        in.JDa = readNumber(text7_);
        in.pja = readNumber(text1_);
        in.pjb = readNumber(text2_);
        in.AB = readNumber(text3_);
        in.RA = readNumber(text4_);
        in.Ls1 = readNumber(text5_);
        in.Ls2 = readNumber(text6_);
        const EggResult r = designEggCurve(in);
        // There is no default case, so a status added to EggStatus would show nothing until it
        // gets a case here.
        switch (r.status) {
        case EggStatus::FirstSpiralTooLong:
            // The list was not cleared beforehand, so after a refusal it still holds what it held
            // before this run.
            refuse(EggFirstSpiralMessage, text5_);
            return;
        case EggStatus::SecondSpiralTooLong:
            refuse(EggSecondSpiralMessage, text6_);
            return;
        case EggStatus::Listed:
            setListLines(r.lines);
            return;
        }
    }

    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QLineEdit* text5_ = nullptr;
    QLineEdit* text6_ = nullptr;
    QLineEdit* text7_ = nullptr;
};

}  // namespace

shell::FormWindow* makeFrmLxqxsj(const shell::VantoContext& context)
{
    return new FrmLxqxsj(context);
}

}  // namespace kc::curves::special
