// frmlxqxjj "卵型曲线精解": the exact clothoid between two circles.
#include "common/report_text.h"
#include "highway/curves/multipoint/exact_clothoid.h"
#include "highway/curves/multipoint/multipoint_window.h"
#include "highway/curves/multipoint/multipoint_windows.h"

#include <QRadioButton>

namespace kc::highway::curves::multipoint {

namespace {

// Reads two radii, a distance and a choice of curve type, and lists what solveExactClothoid
// returns for them. The option buttons are made in fillDataFrame, given their starting state in
// loadStep and read in compute, so the three steps must run in that order. There is no status to
// test here: whatever lines come back are listed.
class FrmLxqxjj : public MultipointCurveDialog {
public:
    explicit FrmLxqxjj(const framework::VantoContext& c)
        : MultipointCurveDialog(c, QStringLiteral("frmlxqxjj"), QStringLiteral("卵型曲线精解"))
    {
    }
    QString resultHeading() const override { return kc::numberedHeading(12, QStringLiteral("卵型曲线精确解")); }

protected:
    void fillDataFrame(QGroupBox* frame1) override
    {
        // RA and RB on the left, D and the two options on the right.
        addInputs(frame1, {{0, 0, 1, QStringLiteral("半径RA  ＝"), MetreToolTip},
                           {1, 0, 2, QStringLiteral("半径RB  ＝"), MetreToolTip},
                           {0, 1, 3, QStringLiteral("两圆最小间距D＝"), MetreToolTip}});
        // The last two arguments are plain grid cells, not column pairs: the options take columns
        // 2 and 3 of row 1, under D's label and box and beside RB in columns 0 and 1.
        option1_ = addOption(frame1, 1, QStringLiteral("卵型曲线"), 1, 2);
        option2_ = addOption(frame1, 2, QStringLiteral("S型曲线"), 1, 3);
    }

    void loadStep() override
    {
        MultipointCurveDialog::loadStep();
        // The base step empties text boxes but leaves option buttons alone, so the default is set
        // here. The two share a parent, so checking one unchecks the other.
        option1_->setChecked(true);
    }

    void compute() override
    {
        ExactClothoidInputs in;
        in.RA = number(1);
        in.RB = number(2);
        in.D = number(3);
        in.kind = option2_->isChecked() ? ClothoidCase::SShaped : ClothoidCase::EggShaped;
        setListLines(solveExactClothoid(in).lines);
    }

private:
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
};

}  // namespace

framework::FormWindow* makeFrmLxqxjj(const framework::VantoContext& context)
{
    return new FrmLxqxjj(context);
}

}  // namespace kc::highway::curves::multipoint
