/*
 * Turns a span, a load class and a crowd kind into lane-load effects, shows them in boxes and
 * returns the lines of the calculation sheet. The window keeps no fields of its own: the text of
 * its named controls is its state, so buildControls must have created a control before loadStep,
 * emptyBoxes or compute can use it by name. A run goes from the boxes through laneLoads to
 * laneLoadEffects, then into a table of texts that feeds the sheet first and the boxes last.
 */
#include "bridge/design/frm_chdwj.h"

#include "bridge/design/design_controls.h"
#include "bridge/design/design_messages.h"
#include "bridge/design/lane_loads.h"
#include "common/number_rules.h"
#include "framework/controls.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kc::bridge::design {

using framework::CalculatorSpec;

namespace {

// These names serve three times: to create the lists, to refill them in loadStep and to read their
// text in compute.
const QString ClassList = QStringLiteral("Combo1");
const QString CrowdList = QStringLiteral("Combo2");

// The object name of a numbered box, so that loops and tables can work with plain numbers: box(12)
// is "Text12".
QString box(int k) { return QStringLiteral("Text%1").arg(k); }

// The box selects its whole text when it gets the focus. The selection is made once the
// event that gave the focus has been handled, so a click into the box does not undo it.
class SelectAllOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The edit is also the context object of the timer: if it is destroyed before the timer
        // fires, the call is dropped and never touches a dead pointer.
        if (event->type() == QEvent::FocusIn)
            if (auto* edit = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, edit, [edit] { edit->setSelection(0, int(edit->text().size())); });
        // False lets the event go on to the edit, which still needs it for its own focus handling.
        return false;
    }
};

}  // namespace

FrmChdwj::FrmChdwj(const framework::BerelContext& context) : CalculatorWindow(context, spec()) {}

CalculatorSpec FrmChdwj::spec()
{
    // This window hands over a notice here, where the load-combination and shear windows hand over
    // a computeError.
    return computeAndHideSpec(notice(LaneComputeErrorMessage));
}

void FrmChdwj::buildControls(QWidget* host)
{
    using framework::makeFrame;
    auto* page = new QVBoxLayout(host);

    QGroupBox* data = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
    auto* dataRows = new QGridLayout(data);
    framework::addLabelAndField(dataRows, 0, 0, QStringLiteral("Label1"), QStringLiteral("车道荷载等级＝"),
                                framework::makeEditableCombo(data, ClassList));
    framework::addLabelAndField(dataRows, 1, 0, QStringLiteral("Label2"), QStringLiteral("人群荷载＝"),
                                framework::makeEditableCombo(data, CrowdList));
    QLineEdit* span = framework::makeInputBox(data, box(1));
    // installEventFilter takes no ownership, so the filter gets the span box as its parent and is
    // deleted together with it.
    span->installEventFilter(new SelectAllOnFocus(span));
    framework::addLabelAndField(dataRows, 2, 0, QStringLiteral("Label3"), QStringLiteral(" 计算跨径(m)＝"), span);

    QGroupBox* loads = makeBoxFrame(host, QStringLiteral("Frame2"), QStringLiteral("均布集中荷载"),
                                    {{"Text2", u"车道均布qk(KN/m)＝", "Label4"},
                                     {"Text3", u" 车道集中Pk(KN)＝", "Label5"},
                                     {"Text4", u"人群均布qk(KN/m2)＝", "Label6"}});
    auto* top = new QHBoxLayout;
    top->addWidget(data);
    top->addWidget(loads);
    page->addLayout(top);

    QGroupBox* single = makeFrame(host, QStringLiteral("Frame3"), QStringLiteral("单车道时"));
    auto* singleRow = new QHBoxLayout(single);
    singleRow->addWidget(makeBoxFrame(single, QStringLiteral("Frame4"), QStringLiteral("车道荷载"),
                                      {{"Text5", u"跨中弯距(KN.m)＝", "Label7"},
                                       {"Text6", u" 1/4弯距(KN.m)＝", "Label8"},
                                       {"Text7", u" 支点剪力(KN)＝", "Label9"}}));
    singleRow->addWidget(makeBoxFrame(single, QStringLiteral("Frame5"), QStringLiteral("人群荷载(单位宽)"),
                                      {{"Text8", u"跨中弯距(KN.m)＝", "Label10"},
                                       {"Text9", u" 1/4弯距(KN.m)＝", "Label11"},
                                       {"Text10", u" 支点剪力(KN)＝", "Label12"}}));
    QGroupBox* other =
        makeBoxFrame(single, QStringLiteral("Frame6"), QStringLiteral("其他"), {{"Text11", u"冲击系数μ＝", "Label13"}});
    // The cast is not checked at run time: makeBoxFrame has to give its frame a QGridLayout. The
    // note goes into row 1 and spans two columns, the label's and the field's.
    static_cast<QGridLayout*>(other->layout())
        ->addWidget(framework::makeLabel(other, QStringLiteral("Label14"),
                                         QStringLiteral("以上为单车道时计算结果，未进行折减。")),
                    1, 0, 1, 2);
    singleRow->addWidget(other);
    page->addWidget(single);

    QGroupBox* multi = makeFrame(host, QStringLiteral("Frame7"), QStringLiteral("多车道时"));
    auto* multiRow = new QHBoxLayout(multi);
    multiRow->addWidget(makeBoxFrame(multi, QStringLiteral("Frame8"), QStringLiteral("横向分布系数"),
                                     {{"Text12", u"车道荷载mq＝", "Label15"}, {"Text13", u"人群荷载mr＝", "Label16"}}));
    multiRow->addWidget(makeBoxFrame(multi, QStringLiteral("Frame9"), QStringLiteral("计算结果"),
                                     {{"Text14", u"车道荷载(KN.m)＝", "Label17"}, {"Text15", u"人群荷载(KN.m)＝", "Label18"}}));
    page->addWidget(multi);

    auto* buttonRow = new QHBoxLayout;
    const QList<QPushButton*> buttons =
        framework::addButtonRow(buttonRow, host,
                                {{QStringLiteral("Command1"), QStringLiteral("清空")},
                                 {QStringLiteral("Command2"), QStringLiteral("计算")},
                                 {QStringLiteral("Command3"), QStringLiteral("关闭")}});
    page->addLayout(buttonRow);

    // The indices follow the order of the button list above, so a button moved in that list needs
    // its connection moved too.
    connect(buttons[0], &QPushButton::clicked, this, [this] { emptyBoxes(); });
    connectCompute(buttons[1]);
    connectClose(buttons[2]);
}

void FrmChdwj::loadStep()
{
    // Takes the name of a list, its items and the text it shows at first.
    auto fill = [this](const QString& list, const QStringList& items, const QString& text) {
        refillList(control<QComboBox>(list), items, text);
    };
    // The list is editable and compute passes on its text, not an index, so a changed spelling
    // here also changes what laneLoads receives.
    fill(ClassList, {QStringLiteral("公路－Ⅰ级"), QStringLiteral("公路－Ⅱ级")}, QStringLiteral("公路－Ⅰ级"));
    fill(CrowdList,
         {QStringLiteral("不计算人群荷载"), QStringLiteral("一般人群荷载"), QStringLiteral("城镇郊区密集"),
          QStringLiteral("专用人行桥梁")},
         QStringLiteral("一般人群荷载"));
    // A fresh load starts with no results and no coefficients, whatever the boxes held before.
    emptyBoxes();
}

void FrmChdwj::emptyBoxes()
{
    // The run from 1 to 15 takes in the inputs Text1, Text12 and Text13 as well as the twelve
    // result boxes.
    for (int k = 1; k <= 15; ++k)
        setControlText(box(k), QString());
}

Outcome FrmChdwj::compute()
{
    // A span of 0 ends the run here, before any load is formed, and the boxes keep what they show.
    const double span = number(box(1));
    if (span == 0)
        return notice(LaneSpanMissingMessage);

    // Every result is formed before any box is written: a run that fails part way leaves the
    // whole earlier result.
    const LaneLoadValues loads = laneLoads(span, controlText(ClassList), controlText(CrowdList));
    // The lane coefficient of Text12 goes before the crowd coefficient of Text13; both are plain
    // numbers, so the compiler would not notice a swap.
    const LaneLoadEffects e = laneLoadEffects(span, loads, number(box(12)), number(box(13)));
    // This array and resultBoxes are read in parallel and must keep the same length and order. The
    // box numbers jump from 11 to 14 because Text12 and Text13 are inputs: results[9], the impact
    // factor, goes to Text11 and results[10], the multi-lane moment, to Text14.
    const double results[] = {loads.qk,       loads.pk,           loads.qr,       e.midSpan,
                              e.quarterSpan,  e.shear,            e.crowdMidSpan, e.crowdQuarterSpan,
                              e.crowdShear,   e.impactFactor,     e.multiLane,    e.crowdMultiLane};
    const int resultBoxes[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15};
    QHash<QString, QString> texts;
    for (size_t i = 0; i < std::size(results); ++i)
        texts.insert(box(resultBoxes[i]), numberTextTrimmed(results[i]));
    // The boxes still show the earlier run at this point, so the lookup prefers the new texts:
    // Text5 comes from the table, while Text1 and the lists, which are not in it, come from the
    // window.
    const QStringList sheet = laneLoadSheet(
        [this, &texts](const QString& name) { return texts.contains(name) ? texts.value(name) : controlText(name); });
    // The hash gives its entries in no fixed order, which does no harm as each box is written
    // once.
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        setControlText(it.key(), it.value());
    return sheet;
}

}  // namespace kc::bridge::design
