/*
 * Runs the input window of the joint-plate calculation, whose visible boxes depend on the chosen
 * joint type, section and bearing option. loadStep checks the default options, calls their
 * handlers and copies section data from another window; later clicks call the same handlers.
 * compute gathers the boxes through readInputs, passes them to runJointPlate and, on success,
 * writes the lane count and four result texts back before returning the sheet. The option buttons
 * themselves hold the state the handlers and readInputs share. Because hidden boxes are still
 * read, the handlers empty most of the boxes that a choice makes irrelevant.
 */
#include "bridge/distribution/frm_gjj.h"

#include "bridge/distribution/distribution_messages.h"
#include "bridge/distribution/standard_loads.h"
#include "framework/controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tuple>

namespace kc::bridge::distribution {

using framework::CalculatorSpec;

namespace {

// The boxes of Frame1 in two columns: the deck and the main beams with the lane count, then
// the cross beams and the bearings.
const framework::InputBoxSpec InputBoxes[] = {
    {"txtbb", nullptr, u"行车道与两侧人行道之和BB(m)＝", u"", u"桥面宽度"},
    {"txtrb", nullptr, u"一侧人行道宽度RB(m)＝", u"", u""},
    {"txtc", nullptr, u"单根梁的上翼缘宽度B1(m)＝", u"对空心板为板宽度", u""},
    {"txtll", nullptr, u"主梁计算跨径LL(m)＝", u"", u""},
    {"txtn", nullptr, u"桥孔横断面主梁根数N(根)＝", u"", u""},
    {"txtd1", nullptr, u"翼缘悬臂长度D1(m)＝", u"对空心板为0", u""},
    {"txth1", nullptr, u"翼缘板厚度H1(m)＝", u"对空心板为0", u"变厚度时，取梁肋D1/3处"},
    {"txtii", nullptr, u"单根主梁的纵向抗弯惯矩II(m4)＝", u"", u""},
    {"txtit", nullptr, u"单根主梁的横向抗扭惯矩IT(m4)＝", u"", u""},
    {"txtchs", nullptr, u"车道数＝", u"不必输入", u""},
    {"txtzj", nullptr, u"中横梁的中矩(m)ZJ＝", u"", u""},
    {"txtzh", nullptr, u"中横梁的上翼缘厚度(m)ZH＝", u"", u""},
    {"txtzg", nullptr, u"中横梁的肋高(m)ZG＝", u"", u""},
    {"txtzy", nullptr, u"中横梁的肋宽(m)ZY＝", u"", u""},
    {"txtex", nullptr, u"橡胶支座的抗压模量EX(mpa)＝", u"", u""},
    {"txta0", nullptr, u"单片橡胶支座的长度A0(m)＝", u"", u""},
    {"txtb0", nullptr, u"单片橡胶支座的宽度B0(m)＝", u"", u""},
    {"txth0", nullptr, u"单片橡胶支座的厚度H0(m)＝", u"", u""},
    {"txti0", nullptr, u"端横梁的抗弯惯矩I0(m4)＝", u"", u""},
    {"txtee", nullptr, u"端横梁的抗弯模量EE(mpa)＝", u"", u""},
};

// The table has 20 rows, so the left column ends with the tenth, txtchs, and the right one starts
// with txtzj. A row added to the first half would move txtchs into the right column.
constexpr int BoxesPerColumn = 10;

// An output box placed among the inputs: it is read-only, readInputs skips it, and compute
// replaces the hint with the lane count of the run.
const QString LaneCountBox = QStringLiteral("txtchs");
const QString LaneCountHint = QStringLiteral("不必输入");

// The result boxes of Frame6 and their labels.
const char16_t* const ResultCaptions[] = {u"人群荷载", u"计算荷载", u"验算荷载", u"冲击系数"};

// The boxes the option handlers show, hide and empty.
const QStringList CrossBeamBoxes = {QStringLiteral("txtzj"), QStringLiteral("txtzh"), QStringLiteral("txtzg"),
                                    QStringLiteral("txtzy")};
// Besides the bearing itself this list holds the end cross beam's inertia and modulus, which are
// likewise read for the support section alone.
const QStringList BearingBoxes = {QStringLiteral("txtex"), QStringLiteral("txta0"), QStringLiteral("txtb0"),
                                  QStringLiteral("txth0"), QStringLiteral("txti0"), QStringLiteral("txtee")};
const QStringList MidSpanBoxes = {QStringLiteral("txtll"), QStringLiteral("txth1"), QStringLiteral("txtii"),
                                  QStringLiteral("txtit")};
// Built from CrossBeamBoxes during static initialisation, so it must stay below that list in this
// file. The span txtll is left out on purpose: the support section hides these boxes but keeps the
// span visible.
const QStringList SectionBoxes = QStringList{QStringLiteral("txth1"), QStringLiteral("txtii"),
                                             QStringLiteral("txtit")} + CrossBeamBoxes;

const QString SectionWindow = QStringLiteral("frmjmtx");

// k runs from 1 to 4, so the names are Text1 to Text4, while ResultCaptions is indexed from 0.
QString resultBox(int k) { return QStringLiteral("Text%1").arg(k); }

}  // namespace

FrmGjj::FrmGjj(const framework::BerelContext& context) : CalculatorWindow(context, spec()) {}

CalculatorSpec FrmGjj::spec()
{
    CalculatorSpec s;
    s.rule = framework::ReportRule::ComputeAndHide;
    s.indent = 7;
    s.catchAll = computeError(JointPlateComputeErrorMessage);
    s.doneText = JointPlateDoneMessage;
    return s;
}

void FrmGjj::buildControls(QWidget* host)
{
    using framework::makeFrame;
    using framework::makeLabel;
    // The input boxes with the options beside them above, the load classes with the results
    // and the buttons below: low enough for a laptop screen at a large desktop font.
    auto* rows = new QVBoxLayout(host);
    auto* top = new QHBoxLayout;
    auto* bottom = new QHBoxLayout;
    rows->addLayout(top);
    rows->addLayout(bottom);

    QGroupBox* frame1 = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据："));
    auto* inputs = new QGridLayout(frame1);
    framework::addInputBoxes(inputs, frame1, InputBoxes, BoxesPerColumn);
    control<QLineEdit>(LaneCountBox)->setReadOnly(true);
    top->addWidget(frame1);

    auto* options = new QVBoxLayout;
    // Two options in a frame of their own, each with its handler.
    auto optionFrame = [&](const QString& frameName, const QString& caption,
                           std::initializer_list<std::tuple<QString, QString, void (FrmGjj::*)()>> choices) {
        QGroupBox* frame = makeFrame(host, frameName, caption);
        auto* layout = new QVBoxLayout(frame);
        for (const auto& [name, text, handler] : choices) {
            // The frame is the parent, and Qt makes radio buttons with the same parent exclusive.
            // Each pair therefore switches on its own: choosing optgj clears optjj but leaves
            // optzd and optkz as they are.
            auto* option = new QRadioButton(text, frame);
            option->setObjectName(name);
            layout->addWidget(option);
            // clicked is also emitted when the user clicks an option that is already chosen, so a
            // handler may run again without any change of option.
            connect(option, &QRadioButton::clicked, this, handler);
        }
        options->addWidget(frame);
    };
    optionFrame(QStringLiteral("Frame2"), QStringLiteral("梁板间连接类型："),
                {{QStringLiteral("optjj"), QStringLiteral("梁板间铰接"), &FrmGjj::hingedChosen},
                 {QStringLiteral("optgj"), QStringLiteral("梁板间刚接"), &FrmGjj::rigidChosen}});
    optionFrame(QStringLiteral("Frame3"), QStringLiteral("横向分布系数位置："),
                {{QStringLiteral("optzd"), QStringLiteral("求支点截面的横向分布系数"), &FrmGjj::supportChosen},
                 {QStringLiteral("optkz"), QStringLiteral("求跨中截面的横向分布系数"), &FrmGjj::midSpanChosen}});
    optionFrame(QStringLiteral("Frame5"), QStringLiteral("橡胶支座"),
                {{QStringLiteral("optkl"), QStringLiteral("考虑"), &FrmGjj::bearingsChosen},
                 {QStringLiteral("optbkl"), QStringLiteral("不考虑"), &FrmGjj::noBearingsChosen}});
    options->addStretch(1);
    top->addLayout(options);

    // The load classes: the crowd alone, the vehicles, the crawler and the trailers.
    QGroupBox* frame4 = makeFrame(host, QStringLiteral("Frame4"), QStringLiteral("选择荷载类型："));
    auto* classes = new QHBoxLayout(frame4);
    QGroupBox* crowd = makeFrame(frame4, QStringLiteral("Frame7"), QString());
    QGroupBox* design = makeFrame(frame4, QStringLiteral("Frame8"), QStringLiteral("请选择一种车型"));
    QGroupBox* checking = makeFrame(frame4, QStringLiteral("Frame9"), QStringLiteral("请选择一种车型"));
    for (QGroupBox* frame : {crowd, design, checking}) {
        // The constructor installs the layout on the frame, which owns it from then on; the loop
        // below gets it back through frame->layout().
        new QVBoxLayout(frame);
        classes->addWidget(frame);
    }
    // The load class table decides which boxes exist. A class whose group is neither Crowd nor
    // Design lands in the checking frame, and its checkBox name is what readInputs later uses to
    // find the tick.
    for (const LoadClass& c : loadClasses()) {
        QGroupBox* frame = c.group == LoadGroup::Crowd ? crowd : c.group == LoadGroup::Design ? design : checking;
        auto* box = new QCheckBox(c.caption, frame);
        box->setObjectName(c.checkBox);
        frame->layout()->addWidget(box);
    }
    bottom->addWidget(frame4);

    auto* right = new QVBoxLayout;
    QGroupBox* frame6 = makeFrame(host, QStringLiteral("Frame6"), QStringLiteral("最大横向分布系数："));
    auto* results = new QGridLayout(frame6);
    for (int k = 1; k <= 4; ++k) {
        results->addWidget(makeLabel(frame6, QStringLiteral("Label%1").arg(k), QString::fromUtf16(ResultCaptions[k - 1])),
                           0, k - 1);
        QLineEdit* box = makeInputBox(frame6, resultBox(k));
        box->setReadOnly(true);
        results->addWidget(box, 1, k - 1);
    }
    right->addWidget(frame6);
    right->addStretch(1);

    auto* buttonRow = new QHBoxLayout;
    const QList<QPushButton*> buttons =
        framework::addButtonRow(buttonRow, host,
                                {{QStringLiteral("Command1"), QStringLiteral("计算")},
                                 {QStringLiteral("Command2"), QStringLiteral("关闭")},
                                 {QStringLiteral("Command3"), QStringLiteral("帮助")}});
    right->addLayout(buttonRow);
    bottom->addLayout(right, 1);

    connectCompute(buttons[0]);
    connectClose(buttons[1]);
    connect(buttons[2], &QPushButton::clicked, this, [this] { showHelpWindow(QStringLiteral("frmgjjbz")); });
}

void FrmGjj::loadStep()
{
    for (int k = 1; k <= 4; ++k)
        setControlText(resultBox(k), QString());
    // setChecked emits no click: the handlers are called as choosing the option runs them.
    setControlChecked(QStringLiteral("optjj"), true);
    // The option has to be checked before the call, since the handler returns at once when its own
    // option is not chosen.
    hingedChosen();
    setControlChecked(QStringLiteral("optkz"), true);
    // With optjj already checked this shows the mid-span boxes, leaves the cross beam boxes
    // hidden, hides the bearing boxes and disables optkl and optbkl.
    midSpanChosen();
    for (const char* box : {"chkrq", "chkq20", "chkg100"})
        setControlChecked(QString::fromLatin1(box), true);
    for (int k = 1; k <= 4; ++k)
        setControlText(resultBox(k), QString());
    copySectionData();
}

void FrmGjj::copySectionData()
{
    // Each entry names the source window, its box and the box here that receives the text. The
    // inertias are copied for every section type, the flange data below by type.
    prefill({{SectionWindow, QStringLiteral("Text17"), QStringLiteral("txtii")},
             {SectionWindow, QStringLiteral("Text18"), QStringLiteral("txtit")}});
    setControlText(LaneCountBox, LaneCountHint);
    const QString zero = QStringLiteral("0");
    if (sourceChecked(SectionWindow, QStringLiteral("Option1"))) {
        // A rectangle: its flange width and thickness, or, when the flange width box holds
        // exactly "0", its web width and no flange.
        if (sourceText(SectionWindow, QStringLiteral("Text1")) != zero) {
            // The overhang txtd1 is not filled in this case and is left to the user; the two cases
            // without a flange set it to 0.
            prefill({{SectionWindow, QStringLiteral("Text1"), QStringLiteral("txtc")},
                     {SectionWindow, QStringLiteral("Text2"), QStringLiteral("txth1")}});
        } else {
            prefill({{SectionWindow, QStringLiteral("Text3"), QStringLiteral("txtc")}});
            setControlText(QStringLiteral("txth1"), zero);
            setControlText(QStringLiteral("txtd1"), zero);
        }
    }
    if (sourceChecked(SectionWindow, QStringLiteral("Option2"))) {
        // A hollow slab: its width, and no flange.
        prefill({{SectionWindow, QStringLiteral("Text10"), QStringLiteral("txtc")}});
        setControlText(QStringLiteral("txtd1"), zero);
        setControlText(QStringLiteral("txth1"), zero);
    }
}

void FrmGjj::showBoxes(const QStringList& boxes, bool shown)
{
    for (const QString& name : boxes)
        if (QWidget* box = control(name))
            box->setVisible(shown);
}

// Hiding a box leaves its text in place, so a value that must not reach readInputs has to be
// emptied as well.
void FrmGjj::emptyBoxes(const QStringList& boxes)
{
    for (const QString& name : boxes)
        setControlText(name, QString());
}

// Hinged joints use no cross beam data, so the four boxes are emptied along with being hidden.
// Going back to rigid joints shows them blank, and the values must be typed again.
void FrmGjj::hingedChosen()
{
    if (!controlChecked(QStringLiteral("optjj")))
        return;
    showBoxes(CrossBeamBoxes, false);
    emptyBoxes(CrossBeamBoxes);
}

// At the support section the cross beam boxes stay hidden even for rigid joints. midSpanChosen
// shows them later if optgj is still chosen, so the order in which the user picks the two options
// does not matter.
void FrmGjj::rigidChosen()
{
    if (controlChecked(QStringLiteral("optgj")) && !controlChecked(QStringLiteral("optzd")))
        showBoxes(CrossBeamBoxes, true);
}

// Brings back the boxes that supportChosen hid, but not their contents: copySectionData runs in
// loadStep alone, so after a detour to the support section the flange thickness and inertias are
// blank.
void FrmGjj::midSpanChosen()
{
    if (!controlChecked(QStringLiteral("optkz")))
        return;
    showBoxes(MidSpanBoxes, true);
    if (!controlChecked(QStringLiteral("optjj")))
        showBoxes(CrossBeamBoxes, true);
    showBoxes(BearingBoxes, false);
    emptyBoxes(BearingBoxes);
    // Disabling keeps the check marks. After a visit to the support section readInputs still
    // reports the bearing choice made there, even though the section is mid-span again.
    for (const char* name : {"optkl", "optbkl"})
        control(QString::fromLatin1(name))->setEnabled(false);
}

void FrmGjj::supportChosen()
{
    if (!controlChecked(QStringLiteral("optzd")))
        return;
    showBoxes(BearingBoxes, true);
    showBoxes(SectionBoxes, false);
    // The span is emptied but stays shown: it must be typed again.
    emptyBoxes(QStringList{QStringLiteral("txtll")} + SectionBoxes);
    for (const char* name : {"optkl", "optbkl"})
        control(QString::fromLatin1(name))->setEnabled(true);
    // Every switch to the support section starts with bearings considered, whatever was chosen
    // before; the handler is called by hand because checking the option in code emits no click.
    setControlChecked(QStringLiteral("optkl"), true);
    bearingsChosen();
}

void FrmGjj::bearingsChosen()
{
    showBoxes(BearingBoxes, true);
    showBoxes(SectionBoxes, false);
}

// The bearing boxes are hidden here without being emptied, so choosing optkl again shows the
// earlier values. readInputs still reads them for the support section, and the bearings field
// tells the calculation which choice applies.
void FrmGjj::noBearingsChosen()
{
    showBoxes(BearingBoxes + SectionBoxes, false);
}

JointPlateInputs FrmGjj::readInputs() const
{
    // Hidden boxes are read all the same; the bearing boxes only for the support section.
    JointPlateInputs in;
    in.deckWidth = number(QStringLiteral("txtbb"));
    in.sidewalk = number(QStringLiteral("txtrb"));
    JointPlateSectionData& b = in.beams;
    b.joint = controlChecked(QStringLiteral("optgj")) ? JointType::Rigid : JointType::Hinged;
    b.section = controlChecked(QStringLiteral("optkz")) ? DistributionSection::MidSpan : DistributionSection::Support;
    // Neither option is checked when the window loads, so the choice is None until the support
    // section has been chosen once.
    b.bearings = controlChecked(QStringLiteral("optkl"))    ? BearingChoice::Considered
                 : controlChecked(QStringLiteral("optbkl")) ? BearingChoice::NotConsidered
                                                            : BearingChoice::None;
    // The beam spacing is taken from the top flange width of one beam, or the slab width for
    // hollow slabs; there is no separate box for it.
    b.beamSpacing = number(QStringLiteral("txtc"));
    b.span = number(QStringLiteral("txtll"));
    b.beamCount = number(QStringLiteral("txtn"));
    b.overhang = number(QStringLiteral("txtd1"));
    b.flangeThickness = number(QStringLiteral("txth1"));
    b.bendingInertia = number(QStringLiteral("txtii"));
    b.torsionInertia = number(QStringLiteral("txtit"));
    b.crossBeamSpacing = number(QStringLiteral("txtzj"));
    b.crossBeamFlange = number(QStringLiteral("txtzh"));
    b.crossBeamRibHeight = number(QStringLiteral("txtzg"));
    b.crossBeamRibWidth = number(QStringLiteral("txtzy"));
    // For mid-span these six fields keep the values that JointPlateInputs starts with.
    if (controlChecked(QStringLiteral("optzd"))) {
        b.bearingModulus = number(QStringLiteral("txtex"));
        b.bearingLength = number(QStringLiteral("txta0"));
        b.bearingWidth = number(QStringLiteral("txtb0"));
        b.bearingThickness = number(QStringLiteral("txth0"));
        b.endBeamInertia = number(QStringLiteral("txti0"));
        b.endBeamModulus = number(QStringLiteral("txtee"));
    }
    // The codes are collected in the order of the load class table, not in the order of ticking;
    // with nothing ticked the list stays empty and goes to runJointPlate like that.
    for (const LoadClass& c : loadClasses())
        if (controlChecked(c.checkBox))
            in.loadClassCodes.push_back(c.code);
    return in;
}

Outcome FrmGjj::compute()
{
    const JointPlateRun run = runJointPlate(readInputs());
    // A failed run keeps the whole earlier result: the lane count with the coefficients.
    if (!run.result)
        return run.result.failure();
    // The lane count text is optional even in a successful run; without it the box keeps what it
    // showed before.
    if (run.laneCountText)
        setControlText(LaneCountBox, *run.laneCountText);
    const JointPlateResults& r = *run.result;
    // These texts outlive the run because the window is hidden, not closed, and the
    // moment-and-shear calculator reads Text2 to Text4. Changing the box numbers or their order
    // would change what it picks up.
    setControlText(resultBox(1), r.crowdText);
    setControlText(resultBox(2), r.designText);
    setControlText(resultBox(3), r.checkingText);
    setControlText(resultBox(4), r.impactText);
    return r.sheet;
}

}  // namespace kc::bridge::distribution
