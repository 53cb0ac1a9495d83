/*
 * Computes single-lane moments and support shear for a design and a checking load, then the
 * multi-lane effects at one chosen position. The load step empties the boxes, sets default classes
 * and finally takes values over from another window. A computation collects its result texts in a
 * map first; later steps and the sheet read through that map, falling back to the boxes, and only
 * at the end are the boxes written. The box numbering carries meaning: each checking result sits
 * three boxes after its design counterpart, and the position options follow the same order.
 */
#include "bridge/design/frm_wjjl.h"

#include "bridge/design/design_controls.h"
#include "bridge/design/design_messages.h"
#include "bridge/design/standard_load_effects.h"
#include "common/number_rules.h"
#include "framework/berel_program.h"
#include "framework/controls.h"
#include "platform/ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kc::bridge::design {

using framework::CalculatorSpec;

namespace {

const QString DesignList = QStringLiteral("cbosj");
const QString CheckingList = QStringLiteral("cboys");
// Shared by the load step and the clear button, so both bring back the same starting classes.
const QString DefaultDesignLoad = QStringLiteral("汽车-20级");
const QString DefaultCheckingLoad = QStringLiteral("挂车-100");
const QString JointPlateWindow = QStringLiteral("frmgjj");

QString box(int k) { return QStringLiteral("Text%1").arg(k); }

// Keeps the order of the arguments, which thus becomes the order of the entries in the list.
QStringList loadTexts(std::initializer_list<StandardLoad> loads)
{
    QStringList texts;
    for (StandardLoad load : loads)
        texts << standardLoadText(load);
    return texts;
}

}  // namespace

FrmWjjl::FrmWjjl(const framework::BerelContext& context) : CalculatorWindow(context, spec()) {}

CalculatorSpec FrmWjjl::spec()
{
    return computeAndHideSpec(computeError(DesignComputeErrorMessage));
}

void FrmWjjl::buildControls(QWidget* host)
{
    using framework::makeFrame;
    using framework::makeLabel;
    auto* page = new QVBoxLayout(host);

    auto* inputs = new QGridLayout;
    framework::addLabelAndField(inputs, 0, 0, QStringLiteral("Label1"), QStringLiteral("计算跨径(m)＝"),
                                framework::makeInputBox(host, box(1)));
    framework::addLabelAndField(inputs, 1, 0, QStringLiteral("Label2"), QStringLiteral("计算荷载＝"),
                                framework::makeEditableCombo(host, DesignList));
    framework::addLabelAndField(inputs, 2, 0, QStringLiteral("Label3"), QStringLiteral("验算荷载＝"),
                                framework::makeEditableCombo(host, CheckingList));
    page->addLayout(inputs);

    QGroupBox* single = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("单车道时"));
    auto* singleRows = new QGridLayout(single);
    // Design results fill Text2 to Text4 and checking results Text5 to Text7, both in the order
    // mid-span, quarter-span, support. compute() finds the checking box by adding 3 to the design
    // box, so neither the order nor the spacing can change alone.
    singleRows->addWidget(makeBoxFrame(single, QStringLiteral("Frame2"), QStringLiteral("计算荷载："),
                                       {{"Text2", u"跨中弯矩(KN.m)＝", "Label4"},
                                        {"Text3", u"1/4弯矩(KN.m)＝", "Label5"},
                                        {"Text4", u"支点剪力(KN)＝", "Label6"}}),
                          0, 0);
    singleRows->addWidget(makeBoxFrame(single, QStringLiteral("Frame3"), QStringLiteral("验算荷载："),
                                       {{"Text5", u"跨中弯矩(KN.m)＝", "Label7"},
                                        {"Text6", u"1/4弯矩(KN.m)＝", "Label8"},
                                        {"Text7", u"支点剪力(KN)＝", "Label9"}}),
                          0, 1);
    singleRows->addWidget(
        makeBoxFrame(single, QStringLiteral("Frame4"), QStringLiteral("其他："), {{"Text8", u"冲击系数＝", "Label10"}}), 1,
        0);
    singleRows->addWidget(makeLabel(single, QStringLiteral("Label11"), QStringLiteral("为单车道时的结果，未进行折减。")), 1,
                          1);
    page->addWidget(single);

    QGroupBox* multi = makeFrame(host, QStringLiteral("Frame5"), QStringLiteral("多车道时"));
    auto* multiRow = new QHBoxLayout(multi);
    multiRow->addWidget(makeBoxFrame(multi, QStringLiteral("Frame6"), QStringLiteral("横向分布系数"),
                                     {{"Text9", u"计算荷载mq＝", "Label12"}, {"Text10", u"验算荷载mg＝", "Label13"}}));
    QGroupBox* position = makeFrame(multi, QStringLiteral("Frame7"), QStringLiteral("计算位置"));
    auto* positions = new QVBoxLayout(position);
    const char16_t* const captions[] = {u"跨中弯矩", u"1/4弯矩", u"支点剪力"};
    // Option k stands for the quantity in design box k + 1: Option1 for Text2, Option2 for Text3,
    // Option3 for Text4. The captions must keep that order. Radio buttons with the same parent
    // exclude one another, so no extra button group is needed.
    for (int k = 1; k <= 3; ++k) {
        auto* option = new QRadioButton(QString::fromUtf16(captions[k - 1]), position);
        option->setObjectName(QStringLiteral("Option%1").arg(k));
        positions->addWidget(option);
    }
    multiRow->addWidget(position);
    multiRow->addWidget(makeBoxFrame(multi, QStringLiteral("Frame8"), QStringLiteral("计算结果"),
                                     {{"Text11", u"计算荷载(KN.m)＝", "Label14"}, {"Text12", u"验算荷载(KN.m)＝", "Label15"}}));
    page->addWidget(multi);

    auto* buttonRow = new QHBoxLayout;
    // The names do not follow the positions here: the list starts with Command2 (compute), then
    // Command3 (clear), then Command1 (close). The connections below go by position in this list.
    const QList<QPushButton*> buttons =
        framework::addButtonRow(buttonRow, host,
                                {{QStringLiteral("Command2"), QStringLiteral("计算")},
                                 {QStringLiteral("Command3"), QStringLiteral("清空")},
                                 {QStringLiteral("Command1"), QStringLiteral("关闭")}});
    page->addLayout(buttonRow);

    connectCompute(buttons[0]);
    connect(buttons[1], &QPushButton::clicked, this, [this] { clearInputs(); });
    connectClose(buttons[2]);
}

// The order matters: the boxes are emptied first and the values from the joint-plate window are
// set last, since emptying afterwards would wipe them.
void FrmWjjl::loadStep()
{
    setControlText(DesignList, QString());
    setControlText(CheckingList, QString());
    for (int k = 1; k <= 12; ++k)
        setControlText(box(k), QString());
    auto fill = [this](const QString& list, const QStringList& items, const QString& text) {
        refillList(control<QComboBox>(list), items, text);
    };
    fill(DesignList,
         loadTexts({StandardLoad::Vehicle10, StandardLoad::Vehicle15, StandardLoad::Vehicle20,
                    StandardLoad::VehicleSuper20}),
         DefaultDesignLoad);
    fill(CheckingList,
         loadTexts({StandardLoad::Crawler50, StandardLoad::Trailer80, StandardLoad::Trailer100,
                    StandardLoad::Trailer120}),
         DefaultCheckingLoad);
    setControlChecked(QStringLiteral("Option1"), true);
    // Each entry gives the source window, the box there and the box here that receives its text.
    // The impact factor put into Text8 lasts only until a computation gets that far, because
    // compute() sets that box again from the span.
    prefill({{JointPlateWindow, QStringLiteral("Text2"), box(9)},
             {JointPlateWindow, QStringLiteral("Text3"), box(10)},
             {JointPlateWindow, QStringLiteral("Text4"), box(8)},
             {JointPlateWindow, QStringLiteral("txtll"), box(1)}});
}

// Leaves the coefficients in Text9 and Text10, the chosen position and the last multi-lane results
// in Text11 and Text12 as they are.
void FrmWjjl::clearInputs()
{
    setControlText(DesignList, DefaultDesignLoad);
    setControlText(CheckingList, DefaultCheckingLoad);
    for (int k = 1; k <= 8; ++k)
        setControlText(box(k), QString());
}

// Adds the three results to the pending texts and does not touch the boxes itself; compute()
// writes them at the end. With firstBox 5, for example, the values go to Text5, Text6 and Text7.
void FrmWjjl::showEffects(const SingleLaneEffects& effects, int firstBox, QHash<QString, QString>& texts)
{
    // One message for each flag that is set, so the same text can appear several times in a run.
    // The values are still entered afterwards.
    for (bool beyond : effects.beyondLimit)
        if (beyond)  // no title of its own: the program's title
            platform::message(this, SpanBeyondTablesMessage, framework::berelProgramTitle(),
                              platform::Icon::Information, platform::Buttons::Ok);
    for (int i = 0; i < 3; ++i)
        texts.insert(box(firstBox + i), numberText(effects.values[static_cast<size_t>(i)]));
}

// Works in three stages: form the single-lane texts, derive the multi-lane results from them, then
// build the sheet and write the boxes.
Outcome FrmWjjl::compute()
{
    const double span = number(box(1));
    const QString designLoad = controlText(DesignList);
    const QString checkingLoad = controlText(CheckingList);
    // Refused input ends the run here, before any message about the tables and before any result
    // is formed.
    if (standardSpanRefused(span, designLoad, checkingLoad))
        return catchAllFailure();

    // Every result text is formed before any box is written, so a run that fails part way
    // leaves the whole earlier result. A list text that is no class of its own group leaves
    // that group's boxes as they are.
    QHash<QString, QString> texts;
    // Gives a box's text as it will read after this run: the pending text if there is one,
    // otherwise what the box shows now. Reading the control directly would return the previous
    // run's results, as nothing has been written yet.
    auto shown = [this, &texts](const QString& name) {
        return texts.contains(name) ? texts.value(name) : controlText(name);
    };
    // Without a value, no text is entered for this group, so the multi-lane step and the sheet
    // pick up what Text2 to Text4 already show.
    if (const std::optional<SingleLaneEffects> design = designLoadEffects(designLoad, span))
        showEffects(*design, 2, texts);
    if (const std::optional<SingleLaneEffects> checking = checkingLoadEffects(checkingLoad, span))
        showEffects(*checking, 5, texts);
    // Must be entered before the multi-lane step, which reads Text8 through the same lookup.
    texts.insert(box(8), numberText(standardImpactFactor(span)));

    // The chosen position's pair of boxes, read as they will show.
    int designBox = 2;
    // Anything other than Option2 or Option3 means mid-span. With Option2 the design value comes
    // from Text3 and the checking value from Text6 (3 + 3).
    if (controlChecked(QStringLiteral("Option2")))
        designBox = 3;
    else if (controlChecked(QStringLiteral("Option3")))
        designBox = 4;
    // The factors are read back from the display texts, not from the raw results, so the
    // multi-lane values agree with the figures the user sees.
    const MultiLaneEffects multi =
        multiLaneEffects(lenientNumber(shown(box(designBox))), lenientNumber(shown(box(designBox + 3))),
                         lenientNumber(shown(box(9))), lenientNumber(shown(box(10))), lenientNumber(shown(box(8))));
    texts.insert(box(11), numberText(multi.design));
    texts.insert(box(12), numberText(multi.checking));

    // Built through the lookup while the boxes still hold old texts, so it must come after the
    // last insertion into the map.
    QStringList sheet = standardLoadSheet(shown);
    // Writes only boxes with a pending text; the span and the two coefficients are never among
    // them and stay as typed.
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        setControlText(it.key(), it.value());
    return sheet;
}

}  // namespace kc::bridge::design
