// frmlxqxjj "卵型曲线精解": the exact clothoid between two circles.
#include "common/report_text.h"
#include "highway/curves/special/exact_clothoid.h"
#include "highway/curves/special/special_window.h"
#include "highway/curves/special/special_windows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kc::curves::special {

namespace {

// Collects two radii, a distance and a choice between an egg-shaped and an S-shaped layout, and
// lists the lines that solveExactClothoid returns for them. buildControls creates the widgets and
// keeps pointers to them; loadStep and compute dereference those pointers, so it has to run first.
// The compute button reaches compute through the callback given to addComputeAndClose. No input or
// result is stored between runs, since compute reads the widgets afresh.
class FrmLxqxjj : public SpecialCurveDialog {
public:
    explicit FrmLxqxjj(const shell::VantoContext& c)
        : SpecialCurveDialog(c, QStringLiteral("frmlxqxjj"), QStringLiteral("卵型曲线精解"))
    {
    }
    QString resultHeading() const override { return kc::numberedHeading(12, QStringLiteral("卵型曲线精确解")); }

protected:
    void buildControls(QWidget* host) override
    {
        auto* layout = new QVBoxLayout(host);
        QGroupBox* frame1 = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
        // RA and RB on the left, D and the two options on the right.
        text1_ = addInputAt(frame1, 0, 0, QStringLiteral("Label1"), QStringLiteral("半径RA  ＝"), QStringLiteral("Text1"), MetreToolTip);
        text2_ = addInputAt(frame1, 1, 0, QStringLiteral("Label2"), QStringLiteral("半径RB  ＝"), QStringLiteral("Text2"), MetreToolTip);
        text3_ = addInputAt(frame1, 0, 1, QStringLiteral("Label3"), QStringLiteral("两圆最小间距D＝"), QStringLiteral("Text3"), MetreToolTip);
        option1_ = new QRadioButton(QStringLiteral("卵型曲线"), frame1);
        option1_->setObjectName(QStringLiteral("Option1"));
        option2_ = new QRadioButton(QStringLiteral("S型曲线"), frame1);
        option2_->setObjectName(QStringLiteral("Option2"));
        // addInputAt puts column pair 1 in grid columns 2 and 3, so at row 1 the two options stand
        // right below the label and box of D.
        frameGrid(frame1)->addWidget(option1_, 1, 2);
        frameGrid(frame1)->addWidget(option2_, 1, 3);
        layout->addWidget(frame1);
        addResultFrame(host, layout);
        addComputeAndClose(host, layout, [this] { compute(); });
    }

    void loadStep() override
    {
        for (QLineEdit* box : {text1_, text2_, text3_})
            box->clear();
        // Qt makes radio buttons with the same parent exclusive, so checking this one also
        // unchecks option2_.
        option1_->setChecked(true);
        setListLines({AngleHintLine});
    }

private:
    void compute()
    {
        ExactClothoidInputs in;
        in.RA = readNumber(text1_);
        in.RB = readNumber(text2_);
        in.D = readNumber(text3_);
        // The test is on option2_ alone, so the egg-shaped case is also the fallback if neither
        // button is checked.
        in.kind = option2_->isChecked() ? ClothoidCase::SShaped : ClothoidCase::EggShaped;
        setListLines(solveExactClothoid(in).lines);
    }

    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
};

}  // namespace

shell::FormWindow* makeFrmLxqxjj(const shell::VantoContext& context)
{
    return new FrmLxqxjj(context);
}

}  // namespace kc::curves::special
