/*
 * Collects a section, its steel and a moment, has stageStresses work out the stresses and shows
 * them with a pass or fail text. A successful compute also stores the text of the inputs and
 * results, and closingSheet writes its block from that stored copy, so the inputs printed belong
 * to the results beside them. Before a successful run the block is made from the boxes as they
 * stand. loadStep resets this state, and reportGuard decides from the current height and width
 * whether a block is due.
 */
#include "bridge/design/frm_sgjdyl.h"

#include "bridge/design/construction_stage.h"
#include "bridge/design/design_controls.h"
#include "bridge/design/design_messages.h"
#include "bridge/design/design_sheet.h"
#include "common/number_rules.h"
#include "framework/controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kc::bridge::design {

using framework::CalculatorSpec;

namespace {

// The option names are shared by buildControls, which assigns them, and compute, which asks which
// one is checked.
const QString RectangleOption = QStringLiteral("optjx");
const QString TeeOption = QStringLiteral("opttx");
// The inputs and results the block echoes.
const QStringList EchoedBoxes = {
    QStringLiteral("cbohnt"), QStringLiteral("cbogj"),  QStringLiteral("txtagl"), QStringLiteral("txtagy"),
    QStringLiteral("txtbcl"), QStringLiteral("txtbcy"), QStringLiteral("txth"),   QStringLiteral("txtb"),
    QStringLiteral("txthi"),  QStringLiteral("txtbi"),  QStringLiteral("txtmj"),  QStringLiteral("txtysh"),
    QStringLiteral("txtysgl"), QStringLiteral("txtysgy"), QStringLiteral("txtjg")};
// The order must match the list of results in compute, which is written out by index. The four
// names also stand in EchoedBoxes, so the stored copy includes the results.
const QStringList ResultBoxes = {QStringLiteral("txtysh"), QStringLiteral("txtysgl"), QStringLiteral("txtysgy"),
                                 QStringLiteral("txtjg")};

}  // namespace

FrmSgjdyl::FrmSgjdyl(const framework::BerelContext& context) : CalculatorWindow(context, spec()) {}

// The report belongs to closing the window, not to the run button, so compute returns an empty
// Outcome and closingSheet supplies the text.
CalculatorSpec FrmSgjdyl::spec()
{
    CalculatorSpec s;
    s.rule = framework::ReportRule::ReportOnClose;
    s.catchAll = notice(StageCheckInputsMessage);
    return s;
}

void FrmSgjdyl::buildControls(QWidget* host)
{
    auto* page = new QHBoxLayout(host);
    QGroupBox* data = framework::makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("计算数据"));
    auto* grid = new QGridLayout(data);
    // No shape is checked at build time. The two buttons have the same parent, so Qt lets only one
    // be on once the user has chosen.
    auto* rectangle = new QRadioButton(QStringLiteral("矩形构件"), data);
    rectangle->setObjectName(RectangleOption);
    auto* tee = new QRadioButton(QStringLiteral("T型构件"), data);
    tee->setObjectName(TeeOption);
    connect(rectangle, &QRadioButton::clicked, this, [this] { chooseShape(true); });
    connect(tee, &QRadioButton::clicked, this, [this] { chooseShape(false); });
    grid->addWidget(rectangle, 0, 0);
    grid->addWidget(tee, 0, 1);
    // Both lists are made empty here; loadStep fills them.
    framework::addLabelAndField(grid, 1, 0, QStringLiteral("lblhnt"), QStringLiteral("混凝土标号"),
                                framework::makeEditableCombo(data, QStringLiteral("cbohnt")));
    framework::addLabelAndField(grid, 2, 0, QStringLiteral("lblgj"), QStringLiteral("钢筋等级"),
                                framework::makeEditableCombo(data, QStringLiteral("cbogj")));
    // The captions start with the rectangle's wording. chooseShape later rewrites "lblh" and
    // "lblb", so those two label names must stay as they are.
    const std::initializer_list<BoxRow> rows = {
        {"txth", u"构件高度(m)", "lblh"},          {"txtb", u"构件宽度(m)", "lblb"},
        {"txthi", u"翼缘高度(m)", "lblhi"},         {"txtbi", u"翼缘宽度(m)", "lblbi"},
        {"txtagl", u"受拉钢筋面积(cm2)", "lblagl"}, {"txtagy", u"受压钢筋面积(cm2)", "lblagy"},
        {"txtbcl", u"受拉保护层厚(cm)", "lblbcl"},  {"txtbcy", u"受压保护层厚(cm)", "lblbcy"},
        {"txtmj", u"最大弯距(KN.m)", "lblmj"},
    };
    // Row 0 holds the options and rows 1 and 2 the grade lists, so the nine boxes take rows 3 to
    // 11.
    int row = 3;
    for (const BoxRow& r : rows)
        framework::addLabelAndField(grid, row++, 0, QString::fromLatin1(r.label), QString::fromUtf16(r.caption),
                                    framework::makeInputBox(data, QString::fromLatin1(r.box)));
    page->addWidget(data);

    auto* right = new QVBoxLayout;
    right->addWidget(makeBoxFrame(host, QStringLiteral("Frame2"), QStringLiteral("计算结果"),
                                  {{"txtysh", u"混凝土应力", "lblysh"},
                                   {"txtysgl", u"受拉钢筋应力", "lblysgl"},
                                   {"txtysgy", u"受压钢筋应力", "lblysgy"},
                                   {"txtjg", u"计算结果", "lbljg"}},
                                  true));
    auto* buttonRow = new QHBoxLayout;
    const QList<QPushButton*> buttons = framework::addButtonRow(
        buttonRow, host, {{QStringLiteral("cmdrun"), QStringLiteral("运行")}, {QStringLiteral("cmdexit"), QStringLiteral("关闭")}});
    right->addLayout(buttonRow);
    right->addStretch();
    page->addLayout(right);
    // The indexes follow the order of the button list above: 0 runs, 1 closes.
    connectCompute(buttons[0]);
    connectClose(buttons[1]);
}

// Changes captions and visibility only. Texts already typed stay, and compute and boxTexts read
// the flange boxes even while they are hidden.
void FrmSgjdyl::chooseShape(bool rectangle)
{
    setControlText(QStringLiteral("lblh"), rectangle ? QStringLiteral("构件高度(m)") : QStringLiteral("梁肋高度(m)"));
    setControlText(QStringLiteral("lblb"), rectangle ? QStringLiteral("构件宽度(m)") : QStringLiteral("梁肋宽度(m)"));
    // The flange boxes hide for a rectangle; their labels stay.
    for (const char* name : {"txthi", "txtbi"})
        if (QWidget* box = control(QString::fromLatin1(name)))
            box->setVisible(!rectangle);
}

void FrmSgjdyl::loadStep()
{
    refillList(control<QComboBox>(QStringLiteral("cbohnt")), concreteGradeItems(6), QString());
    refillList(control<QComboBox>(QStringLiteral("cbogj")), steelGradeItems(), QString());
    // Forgets the runs of an earlier load; otherwise closingSheet would write their stored texts
    // for a freshly loaded window.
    computed_ = false;
    computedBoxes_.clear();
}

// Takes the current text of the boxes in EchoedBoxes. A box that closingSheet prints must be in
// that list, because a lookup of a name not in the hash gives an empty string.
QHash<QString, QString> FrmSgjdyl::boxTexts() const
{
    QHash<QString, QString> texts;
    for (const QString& name : EchoedBoxes)
        texts.insert(name, controlText(name));
    return texts;
}

// Passes the boxes on in the units of their captions: m for the section, cm2 for the areas, cm for
// the covers and kN.m for the moment. No conversion is done here.
Outcome FrmSgjdyl::compute()
{
    StageInputs in;
    // With neither option checked, in.shape keeps the default that StageInputs gives it.
    if (controlChecked(RectangleOption))
        in.shape = StageShape::Rectangle;
    else if (controlChecked(TeeOption))
        in.shape = StageShape::Tee;
    in.concreteGrade = controlText(QStringLiteral("cbohnt"));
    in.steelGrade = controlText(QStringLiteral("cbogj"));
    in.height = number(QStringLiteral("txth"));
    in.width = number(QStringLiteral("txtb"));
    in.flangeThickness = number(QStringLiteral("txthi"));
    in.flangeWidth = number(QStringLiteral("txtbi"));
    in.tensionArea = number(QStringLiteral("txtagl"));
    in.compressionArea = number(QStringLiteral("txtagy"));
    in.tensionCover = number(QStringLiteral("txtbcl"));
    in.compressionCover = number(QStringLiteral("txtbcy"));
    in.moment = number(QStringLiteral("txtmj"));

    const Result<StageStresses> s = stageStresses(in);
    // Leaves before any box or stored text changes, so after a failed run the previous results and
    // their inputs are still there for the closing block.
    if (!s)
        return s.failure();
    const QStringList results = {numberTextTrimmed(s->concrete), numberTextTrimmed(s->tension),
                                 numberTextTrimmed(s->compression),
                                 s->passes ? QStringLiteral("通过！") : QStringLiteral("未通过！")};
    // The results must be in their boxes before boxTexts runs below, or the stored copy would pair
    // the new inputs with the old results.
    for (int i = 0; i < ResultBoxes.size(); ++i)
        setControlText(ResultBoxes[i], results[i]);
    computed_ = true;
    computedBoxes_ = boxTexts();
    return Outcome();
}

// Looks at the boxes as they are now, not at the stored copy: a height set to 0 after a good run
// holds the block back even though results are stored.
bool FrmSgjdyl::reportGuard() const
{
    return allNonZero({QStringLiteral("txth"), QStringLiteral("txtb")});
}

Outcome FrmSgjdyl::closingSheet()
{
    // After a run at height 0.5, typing 0.6 and closing still prints 0.5, the height the printed
    // stresses were computed from.
    const QHash<QString, QString> boxes = computed_ ? computedBoxes_ : boxTexts();
    return Outcome(sheetLines(
        {
            {u"       －－－－－－施工阶段应力验算结果－－－－－－"},
            {u"       "},
            {u"                 原始数据："},
            {u"       混凝土标号        ＝", "cbohnt"},
            {u"       钢筋等级          ＝", "cbogj"},
            {u"       受拉钢筋面积(cm2) ＝", "txtagl"},
            {u"       受压钢筋面积(cm2) ＝", "txtagy"},
            {u"       受拉保护层厚(cm)  ＝", "txtbcl"},
            {u"       受压保护层厚(cm)  ＝", "txtbcy"},
            {u"       构件高度(m)       ＝", "txth"},
            {u"       构件宽度(m)       ＝", "txtb"},
            {u"       翼缘高度(m)       ＝", "txthi"},
            {u"       翼缘宽度(m)       ＝", "txtbi"},
            {u"       最大弯距(KN.m)    ＝", "txtmj"},
            {u"       "},
            {u"                 计算结果："},
            {u"       混凝土应力(KPa)   ＝", "txtysh"},
            {u"       受拉钢筋应力(KPa) ＝", "txtysgl"},
            {u"       受压钢筋应力(KPa) ＝", "txtysgy"},
            {u"       计算结果          ＝", "txtjg"},
            {u"       "},
        },
        [&boxes](const QString& box) { return boxes.value(box); }));
}

}  // namespace kc::bridge::design
