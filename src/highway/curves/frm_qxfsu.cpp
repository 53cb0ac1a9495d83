/*
 * Works a spiral curve backwards from whichever values the chosen mode takes as given. The option
 * buttons decide which boxes are visible and which are read, both through inverseModeBoxes(), so
 * the two cannot drift apart. A compute passes the inputs and the held state to inverseModePart(),
 * stores the returned state, lists the elements and then appends the stake table from that state.
 * Loading resets the state, so stakes never come from an earlier opening.
 */
#include "highway/curves/frm_qxfsu.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kc::highway::curves {

FrmQxfsu::FrmQxfsu(const kc::framework::VantoContext& context)
    : CurveDialog(context)
{
}

QString FrmQxfsu::resultHeading() const
{
    return QStringLiteral("    《曲线反算计算结果》：");
}

void FrmQxfsu::buildControls(QWidget* host)
{
    auto* layout = new QHBoxLayout(host);
    auto* left = new QVBoxLayout;
    QGroupBox* basics = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("基础资料"));
    text1_ = addInputRow(basics, QStringLiteral("Label1"), QStringLiteral("交点桩号  JD＝"), QStringLiteral("Text1"));
    text2_ = addInputRow(basics, QStringLiteral("Label2"), QStringLiteral("路线偏角  PJ＝"), QStringLiteral("Text2"));
    left->addWidget(basics);

    QGroupBox* choice = makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("选择"));
    // The empty first caption shifts the others to 1 … 5, so one index serves for the caption, the
    // button id, the object name and the InverseMode value.
    const QString captions[] = {QString(), QStringLiteral("凸型对称缓和曲线"), QStringLiteral("凸型非对称缓和曲线"),
                                QStringLiteral("R、Th控制求Ls"), QStringLiteral("Ls、Th控制求R"),
                                QStringLiteral("Ls、Eh控制求R")};
    auto* group = new QButtonGroup(choice);
    for (int i = 1; i <= 5; ++i) {
        option_[i] = new QRadioButton(captions[i], choice);
        option_[i]->setObjectName(QStringLiteral("Option%1").arg(i));
        group->addButton(option_[i], i);
        frameGrid(choice)->addWidget(option_[i], i - 1, 0);
        // clicked comes from the user's click and not from setChecked(), so code that checks an
        // option must call showModeBoxes() itself. The index is captured by value because the loop
        // variable is gone when the click arrives.
        connect(option_[i], &QRadioButton::clicked, this, [this, i] { showModeBoxes(i); });
    }
    left->addWidget(choice);

    QGroupBox* given = makeFrame(host, QStringLiteral("Frame3"), QString());
    text3_ = addInputRow(given, QStringLiteral("Label3"), QStringLiteral("曲线半径   R＝"), QStringLiteral("Text3"));
    text4_ = addInputRow(given, QStringLiteral("Label4"), QStringLiteral("缓和曲线 Ls1＝"), QStringLiteral("Text4"));
    text6_ = addInputRow(given, QStringLiteral("Label6"), QStringLiteral("切线长度 Th1＝ "), QStringLiteral("Text6"));
    text8_ = addInputRow(given, QStringLiteral("Label8"), QStringLiteral("外距长度  Eh＝"), QStringLiteral("Text8"));
    given->setFlat(true);
    left->addWidget(given);

    QGroupBox* interval = makeFrame(host, QStringLiteral("Frame4"), QStringLiteral("加桩间距"));
    text9_ = addInputRow(interval, QStringLiteral("Label9"), QStringLiteral("间距Lj＝"), QStringLiteral("Text9"));
    left->addWidget(interval);

    QPushButton* computeButton = makeButton(host, QStringLiteral("Command2"), QStringLiteral("计算"));
    QPushButton* close = makeButton(host, QStringLiteral("Command1"), QStringLiteral("关闭"));
    left->addWidget(computeButton);
    left->addWidget(close);
    left->addStretch();
    layout->addLayout(left);

    addResultFrame(host, layout, QStringLiteral("Frame5"), QSize(420, 400));

    // The failure text goes to connectCompute() along with the action. compute() itself catches
    // nothing, although the calculation throws CalcError for input that gives no curve.
    connectCompute(computeButton, [this] { compute(); }, InverseFailureMessage);
    connectResultBlockClose(close);
}

void FrmQxfsu::loadStep()
{
    // Boxes and labels are shown again because a mode chosen earlier may have hidden some of them.
    for (QLineEdit* box : {text1_, text2_, text3_, text4_, text6_, text8_, text9_}) {
        box->clear();
        box->show();
        if (QLabel* l = labelOf(box))
            l->show();
    }
    setListLines({QStringLiteral("单位长度为：m"), QStringLiteral("    角度为：°′″"),
                  QStringLiteral("如32°12′45″按32.1245输入")});
    // A curve of an earlier opening is in no list of this one.
    state_ = InverseCurveState();
}

InverseMode FrmQxfsu::mode() const
{
    for (int i = 1; i <= 5; ++i)
        if (option_[i]->isChecked())
            return static_cast<InverseMode>(i);
    // With no button checked the calculation answers with a notice.
    return InverseMode::None;
}

void FrmQxfsu::showModeBoxes(int mode)
{
    // A mode shows the boxes it reads; JD, PJ and Lj always show, and with no mode chosen
    // every box shows.
    const InverseMode m = static_cast<InverseMode>(mode);
    const InverseModeBoxes reads = inverseModeBoxes(m);
    const bool all = m == InverseMode::None;
    // The label is hidden along with its box, otherwise a caption would stand without a field.
    // Mode 4, for example, reads Ls and Th, so Text4 and Text6 stay and Text3 and Text8 disappear.
    const std::pair<QLineEdit*, bool> boxes[] = {
        {text3_, all || reads.R}, {text4_, all || reads.Ls}, {text6_, all || reads.Th}, {text8_, all || reads.Eh}};
    for (const auto& [box, shown] : boxes) {
        box->setVisible(shown);
        if (QLabel* l = labelOf(box))
            l->setVisible(shown);
    }
}

void FrmQxfsu::compute()
{
    InverseInputs in;
    in.mode = mode();
    in.jd = readNumber(text1_);
    in.pj = readNumber(text2_);
    in.Lj = readNumber(text9_);
    // Each mode reads only its own boxes.
    const InverseModeBoxes reads = inverseModeBoxes(in.mode);
    // A hidden box can still hold text from another mode. Skipping it leaves the input at its
    // default, so stale text cannot disturb the calculation. In mode 2 the Ls read here is the
    // entry spiral Ls1.
    if (reads.R)
        in.R = readNumber(text3_);
    if (reads.Ls)
        in.Ls = readNumber(text4_);
    if (reads.Th)
        in.Th = readNumber(text6_);
    if (reads.Eh)
        in.Eh = readNumber(text8_);
    const kc::Result<InverseModeResult> r = inverseModePart(in, state_);
    if (!r) {
        showFailure(r.failure());
        return;
    }
    // Replaced only after success, so a notice or an exception from the solver keeps the previous
    // curve.
    state_ = r->state;
    setListLines(r->lines);
    const bool asymmetric = in.mode == InverseMode::AsymmetricConvex;
    // The stakes come second because they need the new state, which they also modify: the last JZ,
    // X and Y stay in state_. An exception here comes after the new curve is already held.
    addListLinesOf([&](QStringList& stakes) { appendInverseStakes(state_, asymmetric, in.Lj, stakes); });
}

}  // namespace kc::highway::curves
