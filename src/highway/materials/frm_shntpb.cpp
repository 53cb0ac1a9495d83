/*
 * Builds a pavement mix window whose inputs depend on one another and keeps the dependent boxes in
 * step as picks change. The class sets the variation levels, the guarantee coefficient together
 * with the groups, and the water-cement limit together with the frost boxes. The aggregate must be
 * picked before the paving method, and it also steers the sand ratio. A look-up that finds nothing
 * leaves its box as it is. The compute button then reads the boxes as they stand, and the close
 * button sends the list to the report.
 */
#include "highway/materials/frm_shntpb.h"

#include "common/number_rules.h"
#include "framework/controls.h"
#include "highway/materials/materials_messages.h"
#include "highway/materials/pavement_mix_tables.h"
#include "platform/fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kc::highway::materials {

using framework::addLabelledRow;
using framework::makeEditableCombo;
using framework::makeFrame;
using framework::makeLabel;

namespace {

const QString SlumpTip = QStringLiteral("请按要求输入");

QString name(const char* prefix, int i)
{
    return QString::fromLatin1(prefix) + QString::number(i);
}

// An editable list that shows no item until one is picked.
void fillWithoutPick(QComboBox* combo, const QStringList& items)
{
    combo->clear();
    combo->addItems(items);
    // Adding items to an empty combo selects the first one, so the index is put back to -1. The
    // edit text is then empty, which groupsPicked and methodPicked test to see that nothing was
    // picked.
    combo->setCurrentIndex(-1);
}

}  // namespace

FrmShntpb::FrmShntpb(const framework::VantoContext& context) : CalculatorDialog(context) {}

// Binds a member handler into a callable that a combo can hold. It captures this, so it must not
// be called after the window is gone, and the handler must not be null, as calling through a null
// member pointer is undefined.
std::function<void()> FrmShntpb::guarded(void (FrmShntpb::*handler)())
{
    return [this, handler] { runGuarded([this, handler] { (this->*handler)(); }, PavementMixPickFailed); };
}

void FrmShntpb::buildControls(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);
    auto* frames = new QHBoxLayout;
    layout->addLayout(frames);

    QGroupBox* frame1 = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("弯拉等级"));
    // The captions are padded with blanks to put "＝" in one column of a fixed-pitch face.
    frame1->setFont(kc::platform::reportScreenFont());
    auto* grid1 = new QGridLayout(frame1);
    // Stores the combo under its number and returns it, so that a row can be built in one call.
    // Combo3 passes a null handler, which must not reach guarded, hence the test.
    const auto combo = [this, frame1](int i, void (FrmShntpb::*handler)()) {
        combo_[i] = makeEditableCombo(frame1, name("Combo", i), {}, handler ? guarded(handler) : nullptr);
        return combo_[i];
    };
    const auto box = [this](QWidget* frame, int i, const QString& tip = QString()) {
        text_[i] = makeInputBox(frame, name("Text", i), tip);
        return text_[i];
    };
    addLabelledRow(grid1, 0, 0, QStringLiteral("Label1"), QStringLiteral("公路技术等级          ＝"),
                   combo(1, &FrmShntpb::classPicked));
    addLabelledRow(grid1, 1, 0, QStringLiteral("Label2"), QStringLiteral("试件样本数n(组)       ＝"),
                   combo(2, &FrmShntpb::groupsPicked));
    addLabelledRow(grid1, 2, 0, QStringLiteral("Label3"), QStringLiteral("保证率系数t           ＝"), box(frame1, 1));
    addLabelledRow(grid1, 3, 0, QStringLiteral("Label4"), QStringLiteral("弯拉强度变异水平等级  ＝"),
                   combo(3, nullptr));
    addLabelledRow(grid1, 4, 0, QStringLiteral("Label5"), QStringLiteral("弯拉强度变异系数Cv    ＝"),
                   box(frame1, 2, QStringLiteral("请按弯拉强度变异水平等级输入数据")));
    addLabelledRow(grid1, 5, 0, QStringLiteral("Label6"), QStringLiteral("试件样本的标准差s(MPa)＝"),
                   box(frame1, 3, QStringLiteral("无统计资料时，按强度底到高取4～6。")));
    addLabelledRow(grid1, 6, 0, QStringLiteral("Label7"), QStringLiteral("交通等级              ＝"),
                   combo(4, &FrmShntpb::trafficPicked));
    addLabelledRow(grid1, 7, 0, QStringLiteral("Label8"), QStringLiteral("设计弯拉强度fr(MPa)   ＝"), box(frame1, 4));
    addLabelledRow(grid1, 8, 0, QStringLiteral("Label9"), QStringLiteral("水泥实测28d抗折强度(MPa)"),
                   box(frame1, 10));
    frames->addWidget(frame1);

    QGroupBox* frame2 = makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("参数设置"));
    auto* grid2 = new QGridLayout(frame2);
    const auto frame2Combo = [this, frame2](int i, void (FrmShntpb::*handler)()) {
        combo_[i] = makeEditableCombo(frame2, name("Combo", i), {}, guarded(handler));
        return combo_[i];
    };
    addLabelledRow(grid2, 0, 0, QStringLiteral("Label10"), QStringLiteral("粗集料名称"),
                   frame2Combo(5, &FrmShntpb::aggregatePicked));
    addLabelledRow(grid2, 1, 0, QStringLiteral("Label13"), QStringLiteral("路面施工方法"),
                   frame2Combo(6, &FrmShntpb::methodPicked));
    const SlumpCaptions captions = defaultSlumpCaptions();
    // This label and the next are kept as members, as methodPicked changes their captions and
    // inputs() passes the captions on with the figures.
    label11_ = makeLabel(frame2, QStringLiteral("Label11"), captions.first);
    grid2->addWidget(label11_, 2, 0);
    grid2->addWidget(box(frame2, 5, SlumpTip), 2, 1);
    label12_ = makeLabel(frame2, QStringLiteral("Label12"), captions.second);
    grid2->addWidget(label12_, 3, 0);
    grid2->addWidget(box(frame2, 6, SlumpTip), 3, 1);
    // The design tables alone fill the maximum water and water-cement ratio.
    addLabelledRow(grid2, 4, 0, QStringLiteral("Label14"), QStringLiteral("最大用水量(kg/m3)"), box(frame2, 7))
        ->setReadOnly(true);
    // Read-only stops typing, while setText still works, so classPicked and frostBoxChanged can
    // write this box.
    addLabelledRow(grid2, 5, 0, QStringLiteral("Label15"), QStringLiteral("最大水灰比W/C＝"), box(frame2, 8))
        ->setReadOnly(true);
    addLabelledRow(grid2, 6, 0, QStringLiteral("Label16"), QStringLiteral("砂的细度模数"),
                   frame2Combo(7, &FrmShntpb::finenessPicked));
    addLabelledRow(grid2, 7, 0, QStringLiteral("Label17"), QStringLiteral("最优砂率Sp(%)＝"),
                   box(frame2, 9, QStringLiteral("请输入最佳砂率")));
    check1_ = new QCheckBox(QStringLiteral("抗冰冻"), frame2);
    check1_->setObjectName(QStringLiteral("Check1"));
    check2_ = new QCheckBox(QStringLiteral("抗盐冻"), frame2);
    check2_->setObjectName(QStringLiteral("Check2"));
    grid2->addWidget(check1_, 8, 0);
    grid2->addWidget(check2_, 8, 1);
    // A change of a box, also by another handler, runs its handler.
    connect(check1_, &QCheckBox::toggled, this,
            [this] { runGuarded([this] { frostBoxChanged(true); }, PavementMixPickFailed); });
    connect(check2_, &QCheckBox::toggled, this,
            [this] { runGuarded([this] { frostBoxChanged(false); }, PavementMixPickFailed); });
    frames->addWidget(frame2);

    auto* bottom = new QHBoxLayout;
    layout->addLayout(bottom);
    QGroupBox* frame3 = makeFrame(host, QStringLiteral("Frame3"), QStringLiteral("计算结果"));
    auto* frame3Layout = new QVBoxLayout(frame3);
    QListWidget* list = makeResultList(frame3);
    list->setMinimumSize(420, 110);
    frame3Layout->addWidget(list);
    bottom->addWidget(frame3, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    QPushButton* compute = makeButton(host, QStringLiteral("Command2"), QStringLiteral("计算"));
    QPushButton* close = makeButton(host, QStringLiteral("Command1"), QStringLiteral("关闭"));
    buttons->addWidget(compute);
    buttons->addWidget(close);
    bottom->addLayout(buttons);

    for (int i : {5, 6, 9})
        selectAllOnClick(text_[i]);
    connectComputeToList(
        compute,
        [this]() -> kc::Outcome {
            // The inputs are gathered at each click, not when the button is connected. Either the
            // failure or the lines go back to connectComputeToList, so this lambda touches no list
            // itself.
            const kc::Result<PavementMix> mix = proportionPavementMix(inputs(), guaranteeCoefficient_);
            if (!mix)
                return mix.failure();
            return mix->lines;
        },
        PavementMixFailed);
    connect(close, &QPushButton::clicked, this, [this] { closeWithReport(); });
}

void FrmShntpb::loadStep()
{
    fillWithoutPick(combo_[1], highwayClassItems());
    fillWithoutPick(combo_[2], specimenGroupItems());
    // Combo3 starts with these items and keeps them until a known class is picked, when
    // classPicked swaps in the levels of that class.
    fillWithoutPick(combo_[3], variationLevelItems());
    fillWithoutPick(combo_[4], trafficClassItems());
    fillWithoutPick(combo_[5], coarseAggregateItems());
    fillWithoutPick(combo_[6], pavingMethodItems());
    fillWithoutPick(combo_[7], finenessBandItems());
    for (int i = 1; i <= 10; ++i)
        text_[i]->clear();
    clearList();
}

PavementMixInputs FrmShntpb::inputs() const
{
    PavementMixInputs in;
    in.highwayClass = combo_[1]->currentText();
    in.specimenGroups = combo_[2]->currentText();
    in.guaranteeText = text_[1]->text();
    in.variationLevel = combo_[3]->currentText();
    in.variationText = text_[2]->text();
    in.deviationText = text_[3]->text();
    in.trafficClass = combo_[4]->currentText();
    in.flexuralText = text_[4]->text();
    in.cementStrengthText = text_[10]->text();
    in.coarseAggregate = combo_[5]->currentText();
    in.pavingMethod = combo_[6]->currentText();
    in.slumpCaption = label11_->text();
    in.slumpText = text_[5]->text();
    in.secondSlumpCaption = label12_->text();
    in.secondSlumpText = text_[6]->text();
    in.maximumWaterText = text_[7]->text();
    in.maximumWaterCementText = text_[8]->text();
    in.finenessBand = combo_[7]->currentText();
    in.sandRatioText = text_[9]->text();
    in.frostResistance = check1_->isChecked();
    in.saltFrostResistance = check2_->isChecked();
    return in;
}

void FrmShntpb::closeWithReport()
{
    for (const QString& line : pavementMixReport(listLines()))
        appendReportLine(line);
    unload();
}

void FrmShntpb::classPicked()
{
    const QString highwayClass = combo_[1]->currentText();
    // A class text without an entry skips this whole block and leaves the levels, ratio and
    // coefficient as they are; the frost boxes are unticked in either case.
    if (const auto levels = variationLevelsForClass(highwayClass)) {
        combo_[3]->clear();
        combo_[3]->addItems(levels->items);
        // The text to show may be missing from the items. findText then gives -1, which empties
        // the edit field, so setEditText has to come after setCurrentIndex.
        const int shown = combo_[3]->findText(levels->text);
        combo_[3]->setCurrentIndex(shown);
        if (shown < 0)
            combo_[3]->setEditText(levels->text);
        // Dereferenced without a test, so every class that has variation levels also needs a ratio
        // for FrostRequirement::None. It is written here because unticking a box that is already
        // clear emits no signal, and frostBoxChanged would not run.
        text_[8]->setText(*maxWaterCementText(highwayClass, FrostRequirement::None));
        // The coefficient follows the new class at once where the groups are picked: the
        // previous class's coefficient never stays beside the new class.
        showGuaranteeCoefficient();
    }
    // Unticking a ticked box runs its own handler, which leaves the no-requirement ratio.
    check1_->setChecked(false);
    // With both boxes ticked, the call before this one runs the handler while Check2 is still
    // ticked, so the ratio may pass through another value before this call settles it.
    check2_->setChecked(false);
}

void FrmShntpb::groupsPicked()
{
    const QString highwayClass = combo_[1]->currentText();
    if (highwayClass.isEmpty()) {
        showNotice(PickClassBeforeGroups);
        combo_[2]->setCurrentIndex(-1);
        return;
    }
    showGuaranteeCoefficient();
}

void FrmShntpb::showGuaranteeCoefficient()
{
    // Without a row for the class and the groups there is no coefficient to show: the box
    // keeps what it holds, never a coefficient of another class or a 0.
    if (const auto t = guaranteeCoefficientFor(combo_[1]->currentText(), combo_[2]->currentText())) {
        // The field and the box are set together, so the number held for the computation agrees
        // with the text put on show.
        guaranteeCoefficient_ = *t;
        text_[1]->setText(numberTextTrimmed(guaranteeCoefficient_));
    }
}

void FrmShntpb::trafficPicked()
{
    if (const auto fr = flexuralStrengthForTraffic(combo_[4]->currentText()))
        text_[4]->setText(flexuralStrengthText(*fr));
}

void FrmShntpb::aggregatePicked()
{
    // The paving values depend on method and aggregate together, so the method and the three boxes
    // filled from it are emptied, and a new method pick refills them. Text8 stays, since its ratio
    // comes from the class and the frost boxes.
    combo_[6]->setCurrentIndex(-1);
    for (int i : {5, 6, 7})
        text_[i]->clear();
    // The sand ratio follows the new aggregate where a fineness band is shown; the range of
    // the previous aggregate never stays beside the new one.
    finenessPicked();
}

void FrmShntpb::methodPicked()
{
    const QString aggregate = combo_[5]->currentText();
    if (aggregate.isEmpty()) {
        showNotice(PickAggregateBeforeMethod);
        combo_[6]->setCurrentIndex(-1);
        return;
    }
    const QString method = combo_[6]->currentText();
    // The captions depend on the method alone, and a method without captions stops here before
    // anything changes.
    const auto captions = slumpCaptionsForMethod(method);
    if (!captions)
        return;
    label11_->setText(captions->first);
    label12_->setText(captions->second);
    if (const auto values = pavingValues(method, aggregate)) {
        text_[5]->setText(values->slump);
        text_[6]->setText(values->secondSlump);
        text_[7]->setText(values->maximumWater);
    }
}

void FrmShntpb::finenessPicked()
{
    // Runs for a new band and for a new aggregate, since the ratio is looked up by both. If the
    // pair has no ratio, Text9 keeps its text.
    if (const auto sand = sandRatioText(combo_[7]->currentText(), combo_[5]->currentText()))
        text_[9]->setText(*sand);
}

void FrmShntpb::frostBoxChanged(bool frostBox)
{
    // Both states are read after the change, as toggled is emitted once the box has its new state.
    // frostBox tells which one changed: ticking Check2 while Check1 is ticked passes false, true,
    // true.
    const FrostRequirement requirement =
        frostRequirementAfterChange(frostBox, check1_->isChecked(), check2_->isChecked());
    if (const auto ratio = maxWaterCementText(combo_[1]->currentText(), requirement))
        text_[8]->setText(*ratio);
}

}  // namespace kc::highway::materials
