/*
 * Combines eight load effects typed for one section into three combinations and a control value,
 * and returns the sheet lines. Two of the effects are prefilled from another window in loadStep.
 * In compute the inputs are reduced to sums, the combinations are formed from the sums alone, and
 * both are written to the output boxes once the sheet lines exist. The controls, found by name,
 * hold all the state between runs.
 */
#include "bridge/design/frm_hzzh.h"

#include "bridge/design/design_controls.h"
#include "bridge/design/design_messages.h"
#include "bridge/design/load_combination.h"
#include "common/number_rules.h"
#include "framework/controls.h"
#include "platform/ui.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kc::bridge::design {

using framework::CalculatorSpec;

namespace {

const QString UnitToolTip = QStringLiteral("荷载单位必须统一！");
// The value's box and its label are named here because compute sets both in bold; the names must
// match those given in buildControls.
const QString ControlValueBox = QStringLiteral("Text9");
const QString ControlValueLabel = QStringLiteral("Label16");

// Changes a copy of the widget's own font, so family and size stay as they are. A null widget is
// passed over, and a second call changes nothing.
void setBold(QWidget* w)
{
    if (!w)
        return;
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

}  // namespace

FrmHzzh::FrmHzzh(const framework::BerelContext& context) : CalculatorWindow(context, spec()) {}

CalculatorSpec FrmHzzh::spec()
{
    return computeAndHideSpec(computeError(DesignComputeErrorMessage));
}

void FrmHzzh::buildControls(QWidget* host)
{
    auto* page = new QVBoxLayout(host);
    auto* frames = new QHBoxLayout;

    QGroupBox* input = framework::makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("输入荷载"));
    auto* inputColumn = new QVBoxLayout(input);
    QGroupBox* ordinary = makeBoxFrame(input, QStringLiteral("Frame3"), QStringLiteral("普通效应"),
                                       {{"txtsg", u"结构自重", "Label1"},
                                        {"txtsqc", u"汽车荷载", "Label2"},
                                        {"txtsgc", u"挂车荷载", "Label3"},
                                        {"Text1", u"人群荷载", "Label4"}});
    QGroupBox* other = makeBoxFrame(input, QStringLiteral("Frame4"), QStringLiteral("其他效应"),
                                    {{"txtsqt", u"温度效应", "Label5"},
                                     {"Text2", u"混凝土效应", "Label6"},
                                     {"Text3", u"基础变位", "Label7"},
                                     {"Text4", u"另外效应", "Label8"}});
    // Qt passes a tooltip request up to the parent when a widget has no tip of its own, so setting
    // it on the frame also serves the boxes inside.
    ordinary->setToolTip(UnitToolTip);
    other->setToolTip(UnitToolTip);
    // Its own tip replaces the frame's for this box. The lookup is used without a null check, so
    // it has to come after the frame that creates txtsqc.
    control(QStringLiteral("txtsqc"))->setToolTip(QStringLiteral("包括人群荷载"));
    inputColumn->addWidget(ordinary);
    inputColumn->addWidget(other);
    frames->addWidget(input);

    QGroupBox* output = framework::makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("输出结果"));
    auto* outputColumn = new QVBoxLayout(output);
    outputColumn->addWidget(makeBoxFrame(output, QStringLiteral("Frame5"), QStringLiteral("结果1"),
                                         {{"Text5", u"结构自重效应", "Label9"},
                                          {"Text6", u"汽车加人群荷载", "Label10"},
                                          {"Text7", u"挂车荷载效应", "Label11"},
                                          {"Text8", u"其他效应累计", "Label12"}}));
    // The digits in the names do not follow the combinations: Ⅱ is shown in txtm55 and Ⅲ in
    // txtm33.
    outputColumn->addWidget(makeBoxFrame(output, QStringLiteral("Frame6"), QStringLiteral("结果2"),
                                         {{"txtm11", u"荷载组合Ⅰ", "Label13"},
                                          {"txtm55", u"荷载组合Ⅱ", "Label14"},
                                          {"txtm33", u"荷载组合Ⅲ", "Label15"},
                                          {"Text9", u"控制设计值", "Label16"}}));
    frames->addWidget(output);
    page->addLayout(frames);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(framework::makeLabel(host, QStringLiteral("Label17"), QStringLiteral("单位需统一")));
    const QList<QPushButton*> buttons =
        framework::addButtonRow(buttonRow, host,
                                {{QStringLiteral("Command1"), QStringLiteral("计算")},
                                 {QStringLiteral("Command2"), QStringLiteral("关闭")},
                                 {QStringLiteral("Command3"), QStringLiteral("清空")}});
    page->addLayout(buttonRow);

    // Command1 computes and Command3 clears here, the reverse of the lane-load window, so
    // connections cannot be copied between the two.
    connectCompute(buttons[0]);
    connectClose(buttons[1]);
    connect(buttons[2], &QPushButton::clicked, this, [this] { clearAfterAsking(); });
}

void FrmHzzh::loadStep()
{
    const QString source = QStringLiteral("frmwjjl");
    // Each entry gives the source window, the box read there and the box filled here. The other
    // six inputs are not touched by this step.
    prefill({{source, QStringLiteral("Text11"), QStringLiteral("txtsqc")},
             {source, QStringLiteral("Text12"), QStringLiteral("txtsgc")}});
}

void FrmHzzh::clearAfterAsking()
{
    // Any answer other than Yes leaves all boxes as they are.
    if (platform::message(this, CombinationClearQuestion, CombinationClearTitle, platform::Icon::None,
                          platform::Buttons::YesNo)
        != platform::Answer::Yes)
        return;
    // The list names the eight inputs and the eight outputs, so no result is left standing beside
    // emptied inputs. A box added to the window has to be added here as well.
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "txtsg",
                             "txtsqc", "txtsgc", "txtsqt", "txtm11", "txtm33", "txtm55"})
        setControlText(QString::fromLatin1(name), QString());
    // The bold face of the control value stays.
    if (QWidget* first = control(QStringLiteral("txtsg")))
        first->setFocus();
}

Outcome FrmHzzh::compute()
{
    // Inputs are taken by meaning, not by box number: crowd is Text1 among the ordinary effects,
    // while Text2 to Text4 belong to the other effects.
    CombinationInputs in;
    in.selfWeight = number(QStringLiteral("txtsg"));
    in.vehicle = number(QStringLiteral("txtsqc"));
    in.trailer = number(QStringLiteral("txtsgc"));
    in.crowd = number(QStringLiteral("Text1"));
    in.temperature = number(QStringLiteral("txtsqt"));
    in.concrete = number(QStringLiteral("Text2"));
    in.foundation = number(QStringLiteral("Text3"));
    in.further = number(QStringLiteral("Text4"));

    // Everything is formed before any box is written: a share with a zero denominator fails
    // here, and the sums and combinations of the earlier run stay together.
    const CombinationSums sums = combinationSums(in);
    const Combinations c = combineLoads(sums);
    // The order must match that of boxes below, where three comes before two: c.three is the sixth
    // text and goes to txtm33, c.two is the seventh and goes to txtm55.
    const QStringList texts = {numberText(sums.sg), numberText(sums.sq), numberText(sums.sgc), numberText(sums.so),
                               numberText(c.one),   numberText(c.three), numberText(c.two),   numberText(c.control)};
    // The sheet is built from the numbers, not from the controls, so it can be formed while the
    // boxes still show the earlier run.
    QStringList sheet = loadCombinationSheet(in, sums, c);
    const QStringList boxes = {QStringLiteral("Text5"),  QStringLiteral("Text6"),  QStringLiteral("Text7"),
                               QStringLiteral("Text8"),  QStringLiteral("txtm11"), QStringLiteral("txtm33"),
                               QStringLiteral("txtm55"), ControlValueBox};
    // The index runs over boxes and is used for texts too, so both lists need the same length,
    // eight at present.
    for (int i = 0; i < boxes.size(); ++i)
        setControlText(boxes[i], texts[i]);
    // Setting the face after the values means that a run which fails earlier does not make an old
    // value bold.
    setBold(control(ControlValueBox));
    setBold(control(ControlValueLabel));

    return sheet;
}

}  // namespace kc::bridge::design
