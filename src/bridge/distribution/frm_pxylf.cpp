/*
 * Collects deck, beam section and load kinds for the modified eccentric pressure calculation and
 * starts it. buildControls creates the boxes and ticks by name, and tickedKinds and readInputs
 * find them again by the same names. compute first makes sure that a load kind is ticked, then
 * shows the number of kinds and returns the Outcome of runEccentricPressure. Range checks on the
 * typed numbers are left to that function.
 */
#include "bridge/distribution/frm_pxylf.h"

#include "bridge/distribution/distribution_messages.h"
#include "common/number_rules.h"
#include "framework/controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kc::bridge::distribution {

using framework::CalculatorSpec;

namespace {

// The boxes of Frame1, top to bottom.
const framework::InputBoxSpec InputBoxes[] = {
    {"txtrr", nullptr, u"单侧人行道宽度(m)RR＝", u""},
    {"txtbb", nullptr, u"行车道宽度(m)BB＝", u""},
    {"txtaa", nullptr, u"两梁间距(m)AA＝", u""},
    {"txtll", nullptr, u"计算跨径(m)LL＝", u""},
    {"txtn", nullptr, u"主梁片数(片)N＝", u""},
    {"txtc0", nullptr, u"车道数C0＝", u""},
    {"txtm", nullptr, u"荷载个数M＝", u"该数据不用输入"},
    {"txtbs", nullptr, u"上翼缘顶板宽度(m)BS＝", u""},
    {"txths", nullptr, u"上翼缘平均厚度(m)HS＝", u""},
    {"txtb1", nullptr, u"两个最外侧腹板之和(m)B1＝", u"对T梁为腹板的宽度"},
    {"txtb2", nullptr, u"室与室之间腹板之和(m)B2＝", u"对T梁为0"},
    {"txthf", nullptr, u"腹板高度(m)HF＝", u"对T梁为T梁的高度减上翼缘的平均厚度"},
    {"txtbx", nullptr, u"下翼缘平均宽度(m)BX＝", u"对T梁为0"},
    {"txthx", nullptr, u"下翼缘底板厚度(m)HX＝", u"对T梁为0"},
};

// The load kinds' check boxes, in the order of the table's columns.
const struct {
    const char* name;
    const char16_t* caption;
} KindBoxes[] = {
    {"chkrq", u"人群荷载"}, {"chkqc", u"汽车荷载"}, {"chkgc", u"挂车荷载"}, {"chkld", u"履带车荷载"}};

// Output only: compute writes the number of ticked kinds here, and readInputs does not read it
// back.
const QString KindCountBox = QStringLiteral("txtm");

}  // namespace

FrmPxylf::FrmPxylf(const framework::BerelContext& context) : CalculatorWindow(context, spec()) {}

CalculatorSpec FrmPxylf::spec()
{
    CalculatorSpec s;
    s.rule = framework::ReportRule::ComputeAndHide;
    s.indent = 7;
    s.catchAll = computeError(DistributionComputeErrorMessage);
    s.doneText = EccentricDoneMessage;
    // The title for the notice that compute returns when no load kind is ticked.
    s.noticeTitle = EccentricChooseLoadTitle;
    return s;
}

void FrmPxylf::buildControls(QWidget* host)
{
    using framework::makeFrame;
    auto* columns = new QVBoxLayout(host);

    QGroupBox* frame1 = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("计算数据："));
    // Seven of the 14 boxes go in each column: deck data from txtrr to txtm on the left, the beam
    // section from txtbs to txthx on the right.
    auto* inputs = new QGridLayout(frame1);
    // Two columns of label and box.
    framework::addInputBoxes(inputs, frame1, InputBoxes, 7);
    // The box is looked up by name, so this has to follow addInputBoxes; the hint stays until the
    // first run with a ticked kind.
    setControlText(KindCountBox, QStringLiteral("不必输入"));
    columns->addWidget(frame1);

    auto* kinds = new QHBoxLayout;
    for (const auto& k : KindBoxes) {
        auto* box = new QCheckBox(QString::fromUtf16(k.caption), host);
        box->setObjectName(QString::fromLatin1(k.name));
        kinds->addWidget(box);
    }
    columns->addLayout(kinds);

    auto* buttonRow = new QHBoxLayout;
    const QList<QPushButton*> buttons =
        framework::addButtonRow(buttonRow, host,
                                {{QStringLiteral("Command1"), QStringLiteral("计算")},
                                 {QStringLiteral("Command2"), QStringLiteral("关闭")},
                                 {QStringLiteral("Command3"), QStringLiteral("帮助")}});
    columns->addLayout(buttonRow);

    connectCompute(buttons[0]);
    connectClose(buttons[1]);
    connect(buttons[2], &QPushButton::clicked, this, [this] { showHelpWindow(QStringLiteral("frmpxyl")); });
}

EccentricLoadKinds FrmPxylf::tickedKinds() const
{
    EccentricLoadKinds kinds;
    kinds.crowd = controlChecked(QStringLiteral("chkrq"));
    kinds.vehicles = controlChecked(QStringLiteral("chkqc"));
    kinds.trailer = controlChecked(QStringLiteral("chkgc"));
    kinds.crawler = controlChecked(QStringLiteral("chkld"));
    return kinds;
}

EccentricInputs FrmPxylf::readInputs() const
{
    EccentricInputs in;
    in.kinds = tickedKinds();
    in.sidewalk = number(QStringLiteral("txtrr"));
    in.carriageway = number(QStringLiteral("txtbb"));
    in.beamSpacing = number(QStringLiteral("txtaa"));
    in.span = number(QStringLiteral("txtll"));
    // The beam count is passed on as typed, without rounding, so that the calculation can reject a
    // value such as 4.5 instead of silently working with 4 or 5.
    in.beamCount = number(QStringLiteral("txtn"));
    in.lanes = number(QStringLiteral("txtc0"));
    sections::ThreeLayerInputs& s = in.section;
    s.bs = number(QStringLiteral("txtbs"));
    s.hs = number(QStringLiteral("txths"));
    // b11 is the sum of the two outermost webs. For a T-beam it holds the single web, with B2, BX
    // and HX typed as 0; a beam 1.5 m high with a 0.15 m flange has HF = 1.35.
    s.b11 = number(QStringLiteral("txtb1"));
    s.b2 = number(QStringLiteral("txtb2"));
    s.hf = number(QStringLiteral("txthf"));
    s.bx = number(QStringLiteral("txtbx"));
    s.hx = number(QStringLiteral("txthx"));
    return in;
}

Outcome FrmPxylf::compute()
{
    // The count of ticked kinds goes into txtm before the inputs are read and checked.
    const EccentricLoadKinds kinds = tickedKinds();
    // Returning here leaves txtm as it was. With crowd and vehicles ticked the count is 2, and
    // that is written before any typed number is checked, so it stays visible even if the run then
    // fails.
    if (kinds.count() == 0)
        return notice(EccentricChooseLoadMessage);
    setControlText(KindCountBox, numberText(kinds.count()));
    return runEccentricPressure(readInputs());
}

}  // namespace kc::bridge::distribution
