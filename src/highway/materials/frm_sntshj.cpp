/*
 * Drives a four-stage pavement slab check from numbered text boxes: picks write design-table
 * values into them, each stage button hands their texts to the computations of pavement_design,
 * and the results go back into boxes that later stages read. buildControls must run first, because
 * loadStep and the handlers reach the widgets through arrays indexed by control number. loadStep
 * then puts the window into its opening state. Two load-stage results, r and σpr, are also kept
 * unrounded in members, so the stages after it do not depend on rounded display text. A failed
 * stage empties its own result boxes, and the stages that need them then fail on the missing
 * values.
 */
#include "highway/materials/frm_sntshj.h"

#include "common/calc_error.h"
#include "common/number_rules.h"
#include "common/report_text.h"
#include "framework/controls.h"
#include "highway/materials/materials_messages.h"
#include "highway/materials/pavement_design.h"
#include "platform/grid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kc::highway::materials {

using framework::makeEditableCombo;
using framework::makeFrame;
using framework::makeLabel;

namespace {

// These values are QTabWidget page indexes, so they must follow the order of the addTab calls in
// buildControls.
enum Tab { AxleTab = 0, BasisTab = 1, LoadTab = 2, TemperatureTab = 3 };

constexpr int AxleGridRows = 7;  // the heading row and six data rows
// Both grids keep the axle type in column 1 and the row's actions in column 7, which lets one edit
// handler serve them both.
constexpr int TypeColumn = 1;
constexpr int ActionsColumn = 7;

// Column widths in twips, columns 0 to 6 (column 7 keeps the grid's own width); the
// vehicle grid's columns 8 and 9 are hidden too.
const QList<int> AxleLoadGridWidths = {500, 1100, 1100, 0, 0, 1100, 1300};
const QList<int> VehicleGridWidths = {500, 1100, 1000, 0, 0, 1300, 1200, -1, 0, 0};

const QString FixedFactorTip = QStringLiteral("请输入确切的系数");
const QString NoLayerTip = QStringLiteral("如没有本层，则不用输入");

// Builds an object name from a control number: name("Text", 5) gives "Text5".
QString name(const char* prefix, int i)
{
    return QString::fromLatin1(prefix) + QString::number(i);
}

// The guidance text of the temperature tab.
QString guidanceText()
{
    return QStringList{
        QStringLiteral("    本小程序采用分段计算，进行水泥混凝土路面的设计。"),
        QStringLiteral("1、先计算轴载换算；以计算设计基准期内设计车道标准荷载累计作用次数。"),
        QStringLiteral("2、然后选定设计标准。"),
        QStringLiteral("3、再计算在荷载作用下的荷载疲劳应力。"),
        QStringLiteral("4、最后计算温度作用下的温度疲劳应力；并进行组合和判断初步估计的混凝土厚度是否满足要求，"
                       "如果不满足需重新估计厚度。"),
        QStringLiteral("5、本程序只能计算单层的混凝土路面。按程序要求的单位输入数据。"),
        QStringLiteral("6、写明不用输入的地方，由程序计算得出，您不用再输入。"),
    }
        .join(QLatin1Char('\n'));
}

// A tab page of two frames side by side.
struct FrameSpec {
    const char* name;
    QString caption;
};
// The page is created without a parent and belongs to the caller until addTab takes it over; the
// two frames are children of the page.
struct TwoFrames {
    QWidget* page;
    QGroupBox* left;
    QGroupBox* right;
};
TwoFrames twoFramePage(const FrameSpec& left, const FrameSpec& right)
{
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    TwoFrames tab{page, makeFrame(page, QString::fromLatin1(left.name), left.caption),
                  makeFrame(page, QString::fromLatin1(right.name), right.caption)};
    layout->addWidget(tab.left);
    // The left frame has no stretch factor, so extra window width goes to the right one.
    layout->addWidget(tab.right, 1);
    return tab;
}

// Rows of a frame, label beside field, the labels numbered from firstLabel.
template <size_t N>
void addRows(QGroupBox* frame, const std::array<QString, N>& captions, const QList<QWidget*>& fields, int firstLabel)
{
    auto* grid = new QGridLayout(frame);
    // The loop runs over the fields and indexes the captions unchecked, so there must be at least
    // as many captions as fields. With firstLabel 9, the third row gets "Label11".
    for (int r = 0; r < fields.size(); ++r)
        framework::addLabelAndField(grid, r, 0, name("Label", firstLabel + r), captions[size_t(r)], fields[r]);
}

// Runs a pick or a box's change handler; a failure ends it silently.
void silently(const std::function<void()>& handler)
{
    // Only CalcError is caught; another exception passes through. Boxes written before the throw
    // keep their new text.
    try {
        handler();
    } catch (const CalcError&) {
    }
}

}  // namespace

// The widgets do not exist yet: the pointers stay null until buildControls runs.
FrmSntshj::FrmSntshj(const framework::VantoContext& context) : CalculatorDialog(context) {}

// The number is both the array slot and the object name, so it must lie in 1 to 40 and be used
// once; a second call with the same number would replace the first pointer.
QLineEdit* FrmSntshj::box(QWidget* parent, int i, const QString& tip)
{
    text_[i] = makeInputBox(parent, name("Text", i), tip);
    return text_[i];
}

QHBoxLayout* FrmSntshj::optionPair(QWidget* parent, int first, const QString& firstCaption,
                                   const QString& secondCaption, void (FrmSntshj::*onChoose)())
{
    auto* pair = new QHBoxLayout;
    for (int i : {first, first + 1}) {
        // Radio buttons exclude each other within one parent. The two pairs sit in different
        // frames, so the choice of method and the choice of base stay independent.
        option_[i] = new QRadioButton(i == first ? firstCaption : secondCaption, parent);
        option_[i]->setObjectName(name("Option", i));
        pair->addWidget(option_[i]);
        // A change of choice toggles both buttons, one off and one on. Reacting to the "on" signal
        // alone runs onChoose once per change.
        connect(option_[i], &QRadioButton::toggled, this, [this, onChoose](bool on) {
            if (on)
                (this->*onChoose)();
        });
    }
    return pair;
}

QComboBox* FrmSntshj::list(QWidget* parent, int i, void (FrmSntshj::*onPick)())
{
    // No items are given here: loadStep fills the lists, and classPicked refills Combo2 to suit
    // the class.
    combo_[i] = makeEditableCombo(parent, name("Combo", i), {}, [this, onPick] { silently([this, onPick] {
        (this->*onPick)();
    }); });
    return combo_[i];
}

// The tabs are built before the connections at the end, which need the boxes in text_ to exist.
void FrmSntshj::buildControls(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);
    tab_ = new QTabWidget(host);
    tab_->setObjectName(QStringLiteral("SSTab1"));
    tab_->addTab(buildAxleTab(), QStringLiteral("轴载换算"));
    tab_->addTab(buildBasisTab(), QStringLiteral("设计依据"));
    tab_->addTab(buildLoadTab(), QStringLiteral("荷载应力"));
    tab_->addTab(buildTemperatureTab(), QStringLiteral("温度应力"));
    layout->addWidget(tab_);

    // The three stage buttons share one place; at most one of them shows.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    command_[2] = makeButton(host, QStringLiteral("Command2"), QStringLiteral("轴载计算"));
    command_[3] = makeButton(host, QStringLiteral("Command3"), QStringLiteral("荷载应力"));
    command_[4] = makeButton(host, QStringLiteral("Command4"), QStringLiteral("温度应力"));
    command_[1] = makeButton(host, QStringLiteral("Command1"), QStringLiteral("确定"));
    // "确定" is added last, so it stays at the right end whichever stage button is showing.
    for (int i : {2, 3, 4, 1})
        buttons->addWidget(command_[i]);
    layout->addLayout(buttons);

    // Connected only after the pages and buttons exist. Adding the first page already changes the
    // current index, and tabShown would then use null button pointers.
    connect(tab_, &QTabWidget::currentChanged, this, [this](int tab) { tabShown(tab); });
    connect(command_[2], &QPushButton::clicked, this, [this] { trafficStage(); });
    connect(command_[3], &QPushButton::clicked, this, [this] { loadStage(); });
    connect(command_[4], &QPushButton::clicked, this, [this] { temperatureStage(); });
    connect(command_[1], &QPushButton::clicked, this, [this] { reportAndClose(); });
    // These boxes hold a default or a value written by a pick, so a click selects the whole text
    // and typing replaces it.
    for (int i : {5, 7, 8, 11, 13, 18})
        selectAllOnClick(text_[i]);
}

QWidget* FrmSntshj::buildAxleTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    QGroupBox* frame5 = makeFrame(page, QStringLiteral("Frame5"), QStringLiteral("轴载分析方法"));
    frame5->setLayout(optionPair(frame5, 1, AxleLoadMethod, VehicleMethod, &FrmSntshj::methodChosen));
    top->addWidget(frame5, 3);
    QGroupBox* frame8 = makeFrame(page, QStringLiteral("Frame8"), QStringLiteral("作用次数"));
    auto* count = new QHBoxLayout(frame8);
    count->addWidget(box(frame8, 27));
    top->addWidget(frame8, 1);
    layout->addLayout(top);

    frame3_ = makeFrame(page, QStringLiteral("Frame3"), QStringLiteral("轴载当量法"));
    (new QVBoxLayout(frame3_))->addWidget(axleLoadGrid_ = makeAxleGrid(frame3_, QStringLiteral("VSFlexGrid1")));
    frame4_ = makeFrame(page, QStringLiteral("Frame4"), QStringLiteral("车辆当量法"));
    (new QVBoxLayout(frame4_))->addWidget(vehicleGrid_ = makeAxleGrid(frame4_, QStringLiteral("VSFlexGrid2")));
    // Both frames get the same stretch, so the one methodChosen leaves visible fills the space
    // under the top row.
    layout->addWidget(frame3_, 1);
    layout->addWidget(frame4_, 1);
    return page;
}

platform::Grid* FrmSntshj::makeAxleGrid(QWidget* parent, const QString& gridName)
{
    auto* grid = new platform::Grid(parent);
    grid->setObjectName(gridName);
    grid->setMinimumSize(440, 180);
    // The edited column is dropped because any edit recomputes the whole row. The grid is captured
    // so that the handler knows which of the two was edited.
    connect(grid, &platform::Grid::afterEdit, this, [this, grid](int row, int) { axleCellEdited(grid, row); });
    return grid;
}

QWidget* FrmSntshj::buildBasisTab()
{
    const TwoFrames tab = twoFramePage({"Frame2", QStringLiteral("设计系数")}, {"Frame1", QStringLiteral("分配系数")});
    QGroupBox* frame2 = tab.left;
    QGroupBox* frame1 = tab.right;
    // Frame2: Combo1, Text1 … Text4, Combo2, Text5, Text6.
    addRows(frame2, DesignFactorCaptions,
            {list(frame2, 1, &FrmSntshj::classPicked), box(frame2, 1), box(frame2, 2), box(frame2, 3), box(frame2, 4),
             list(frame2, 2, &FrmSntshj::variationPicked), box(frame2, 5, FixedFactorTip),
             box(frame2, 6, QStringLiteral("一般为2～6%"))},
            1);
    // The target reliability comes from the class pick, and variationPicked reads it back as a key
    // for the reliability coefficient, so it is not open to typing.
    text_[3]->setReadOnly(true);
    // Frame1: Text7, Combo3, Text8 … Text10, Combo4, Text11, Text12, Text28.
    addRows(frame1, DistributionCaptions,
            {box(frame1, 7, QStringLiteral("一般情况为0.5")), list(frame1, 3, &FrmSntshj::lanesPicked),
             box(frame1, 8, FixedFactorTip), box(frame1, 9), box(frame1, 10, NoInputNeeded),
             list(frame1, 4, &FrmSntshj::roadTypePicked), box(frame1, 11), box(frame1, 12, NoInputNeeded),
             box(frame1, 28, NoInputNeeded)},
            9);
    return tab.page;
}

QWidget* FrmSntshj::buildLoadTab()
{
    const TwoFrames tab = twoFramePage({"Frame6", QStringLiteral("应力参数")}, {"Frame7", QStringLiteral("当量模量")});
    QGroupBox* frame6 = tab.left;
    QGroupBox* frame7 = tab.right;
    auto* equivalent = new QVBoxLayout(frame7);

    // Frame6: Text29, Combo5, Text13 … Text17, Combo6, Text18.
    addRows(frame6, StressParameterCaptions,
            {box(frame6, 29, NoInputNeeded), list(frame6, 5, &FrmSntshj::jointPicked),
             box(frame6, 13, QStringLiteral("输入确切的系数")), box(frame6, 14), box(frame6, 15), box(frame6, 16),
             box(frame6, 17, QStringLiteral("抗弯拉5.0：30000mpa，4.5：28000mpa，4.0：27000mpa")),
             list(frame6, 6, &FrmSntshj::zonePicked), box(frame6, 18)},
            42);

    // Frame7: the option pair, the layers (label above box, two columns), the rows below.
    equivalent->addLayout(optionPair(frame7, 3, NewRoadCaption, OldPavementCaption, &FrmSntshj::baseChosen));

    auto* layers = new QGridLayout;
    // The list is appended to below, so it starts empty; otherwise a second build would keep
    // pointers to the earlier widgets.
    newRoadInputs_.clear();
    for (int i = 0; i < 6; ++i) {
        // Even i is a layer's thickness and odd i its modulus, the order in which loadStage reads
        // Text19 to Text24. For i = 3 the box is Text22, with its label in grid row 2 and its
        // field in row 3, both in column 1. The first pair is the base, which loadStress requires;
        // the other two layers may be left out.
        const int number = 19 + i;
        QLabel* label = makeLabel(frame7, name("Label", number), LayerCaptions[size_t(i)]);
        QLineEdit* field = box(frame7, number, i >= 2 ? NoLayerTip : QString());
        layers->addWidget(label, (i / 2) * 2, i % 2);
        layers->addWidget(field, (i / 2) * 2 + 1, i % 2);
        newRoadInputs_ << label << field;
    }
    equivalent->addLayout(layers);

    auto* rows = new QGridLayout;
    QLabel* deflection = makeLabel(frame7, QStringLiteral("Label25"), DeflectionCaption);
    rows->addWidget(deflection, 0, 0);
    rows->addWidget(box(frame7, 25), 0, 1);
    oldPavementInputs_ = {deflection, text_[25]};
    QLabel* subgrade = makeLabel(frame7, QStringLiteral("Label30"), SubgradeCaption);
    rows->addWidget(subgrade, 1, 0);
    rows->addWidget(box(frame7, 30), 1, 1);
    // The subgrade modulus enters only the new-road calculation, so its row is shown and hidden
    // with the layers.
    newRoadInputs_ << subgrade << text_[30];
    // This row and the next are in neither visibility list, because both kinds of base produce
    // these two results.
    framework::addLabelAndField(rows, 2, 0, QStringLiteral("Label26"), EquivalentModulusCaption,
                                box(frame7, 26, NoInputNeeded));
    framework::addLabelAndField(rows, 3, 0, QStringLiteral("Label31"), LoadFatigueStressCaption,
                                box(frame7, 31, NoInputNeeded));
    equivalent->addLayout(rows);
    equivalent->addStretch(1);
    return tab.page;
}

QWidget* FrmSntshj::buildTemperatureTab()
{
    const TwoFrames tab = twoFramePage({"Frame9", QStringLiteral("应力参数")}, {"Frame10", QStringLiteral("程序信息")});
    QGroupBox* frame9 = tab.left;
    QList<QWidget*> fields;
    // Text36 to Text40 are written by temperatureStage and carry the no-input tip. Text34, the
    // ratio l/r, is also filled by code, but temperatureStage does not read it.
    for (int number = 32; number <= 40; ++number)
        fields << box(frame9, number, number >= 36 ? NoInputNeeded : QString());
    addRows(frame9, TemperatureCaptions, fields, 32);
    auto* guidance = makeLabel(tab.right, QStringLiteral("Label41"), guidanceText());
    guidance->setWordWrap(true);
    guidance->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    (new QVBoxLayout(tab.right))->addWidget(guidance);

    // Every change of the slab length, typed or written, shows l/r again.
    connect(text_[33], &QLineEdit::textChanged, this, [this] { slabLengthChanged(); });
    return tab.page;
}

void FrmSntshj::setUpAxleGrid(platform::Grid* grid, const QStringList& headings, const QList<int>& widths)
{
    grid->setCols(int(headings.size()));
    // Edits can add rows, so each opening brings the grid back to its starting row count.
    grid->setRows(AxleGridRows);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    grid->setEditable(true);
    for (int c = 0; c < grid->cols(); ++c) {
        grid->setText(0, c, headings[c]);
        grid->setColAlignment(c, Qt::AlignCenter);
        // A width of 0 is applied and hides the column; a negative or missing entry leaves the
        // grid's own width alone.
        if (c < widths.size() && widths[c] >= 0)
            grid->setColWidthTwips(c, widths[c]);
    }
    for (int r = 1; r < grid->rows(); ++r)
        grid->setText(r, 0, QString::number(r));
    // computeAxleRow accepts only the texts of axleTypeItems; a row with another type fails.
    grid->setColumnDropDown(TypeColumn, axleTypeDropDown());
}

void FrmSntshj::loadStep()
{
    // Slot 0 is unused and null, hence the test. Clearing Text33 also runs slabLengthChanged,
    // which finds no length and leaves Text34 empty.
    for (QLineEdit* b : text_)
        if (b)
            b->clear();
    const auto fill = [](QComboBox* combo, const QStringList& items) {
        combo->clear();
        combo->addItems(items);
        // A combo box selects its first item when items are added to an empty list. Index -1
        // undoes that, so nothing looks picked before the user has picked it.
        combo->setCurrentIndex(-1);
    };
    fill(combo_[1], pavementClassItems());
    fill(combo_[2], {});
    // The growth rate is a percentage: designTraffic divides it by 100, so 5 becomes 0.05.
    text_[6]->setText(QStringLiteral("5"));
    text_[7]->setText(QStringLiteral("0.5"));
    fill(combo_[3], laneCountItems());
    fill(combo_[4], roadTypeItems());
    setUpAxleGrid(axleLoadGrid_, axleLoadGridHeadings(), AxleLoadGridWidths);
    setUpAxleGrid(vehicleGrid_, vehicleGridHeadings(), VehicleGridWidths);
    fill(combo_[5], jointTypeItems());
    fill(combo_[6], naturalZoneItems());
    // This must follow the clearing above. The text is more than a hint: reportAndClose compares
    // Text28, Text31 and Text40 with it to tell whether there is anything to report.
    for (int i : {10, 12, 28, 26, 31, 36, 37, 38, 39, 40})
        text_[i]->setText(NoInputNeeded);
    text_[32]->setText(QStringLiteral("0.00001"));

    // The axle-load method and a new road are chosen on opening, with their inputs shown.
    option_[1]->setChecked(true);
    option_[3]->setChecked(true);
    // Called directly because setChecked sends no signal when the button is already checked, as it
    // can be on reopening.
    methodChosen();
    baseChosen();

    // Hidden by hand because setCurrentIndex sends no signal, and so runs no tabShown, when the
    // first tab is already current.
    for (int i : {2, 3, 4})
        command_[i]->hide();
    tab_->setCurrentIndex(AxleTab);
    // The later tabs are locked again after the first tab is made current, so no disabled tab is
    // the current one. trafficStage unlocks the load tab and loadStage the temperature tab.
    tab_->setTabEnabled(LoadTab, false);
    tab_->setTabEnabled(TemperatureTab, false);
}

void FrmSntshj::tabShown(int tab)
{
    // The axle tab matches none of the three, so no stage button shows there; its grids compute on
    // each edit instead.
    command_[2]->setVisible(tab == BasisTab);
    command_[3]->setVisible(tab == LoadTab);
    command_[4]->setVisible(tab == TemperatureTab);
}

// ---- picks ----

void FrmSntshj::classPicked()
{
    // A text that names no known class leaves the boxes as they are.
    const auto basis = designBasisFor(trimBlanks(combo_[1]->currentText()));
    if (!basis)
        return;
    text_[1]->setText(basis->safetyLevel);
    text_[2]->setText(basis->designPeriod);
    text_[3]->setText(basis->targetReliability);
    text_[4]->setText(basis->reliabilityIndex);
    combo_[2]->clear();
    combo_[2]->addItems(basis->variationLevels);
    // Shown by code: the variation pick's handler does not run.
    combo_[2]->setCurrentIndex(combo_[2]->findText(basis->variationLevel));
    // Adding the levels can put the first one into the edit field. A class with no preset level
    // must show none, so that the user has to pick one.
    if (basis->variationLevel.isEmpty())
        combo_[2]->setEditText(QString());
    text_[5]->setText(basis->reliabilityCoefficient);
    // This box is on the load tab: the class pick also supplies the comprehensive factor kc that
    // loadStage needs.
    text_[15]->setText(basis->comprehensiveFactor);
}

void FrmSntshj::variationPicked()
{
    // The coefficient depends on reliability and variation level together. Without a match Text5
    // keeps its earlier value.
    const double reliability = lenientNumber(text_[3]->text());
    if (const auto coefficient = reliabilityCoefficientFor(reliability, trimBlanks(combo_[2]->currentText())))
        text_[5]->setText(*coefficient);
}

void FrmSntshj::lanesPicked()
{
    if (const auto factor = laneDistributionFor(combo_[3]->currentText()))
        text_[8]->setText(*factor);
}

void FrmSntshj::roadTypePicked()
{
    if (const auto eta = lateralDistributionFor(combo_[4]->currentText()))
        text_[11]->setText(*eta);
}

void FrmSntshj::jointPicked()
{
    if (const auto kr = stressReductionFor(combo_[5]->currentText()))
        text_[13]->setText(*kr);
}

void FrmSntshj::zonePicked()
{
    // Only the gradient is copied into a box. The zone's regression constants are not stored;
    // temperatureStage looks them up again from Combo6.
    if (const auto zone = naturalZoneFor(combo_[6]->currentText()))
        text_[18]->setText(zone->gradientText);
}

void FrmSntshj::methodChosen()
{
    // Only visibility changes here; both grids keep their rows.
    const bool axleLoad = option_[1]->isChecked();
    frame3_->setVisible(axleLoad);
    frame4_->setVisible(!axleLoad);
}

void FrmSntshj::baseChosen()
{
    // Hidden inputs keep their texts, but loadStress reads only those of the chosen base.
    const bool newRoad = option_[3]->isChecked();
    for (QWidget* w : newRoadInputs_)
        w->setVisible(newRoad);
    for (QWidget* w : oldPavementInputs_)
        w->setVisible(!newRoad);
}

// ---- the axle grids ----

void FrmSntshj::axleCellEdited(platform::Grid* grid, int row)
{
    // The cells are filled by position from columns 1 to 7, so the column order must match the
    // member order of AxleRowCells.
    AxleRowCells cells{grid->text(row, 1), grid->text(row, 2), grid->text(row, 3), grid->text(row, 4),
                       grid->text(row, 5), grid->text(row, 6), grid->text(row, 7)};
    const auto writeResults = [&] {
        grid->setText(row, 3, cells.coefficient);
        grid->setText(row, 4, cells.kp);
        grid->setText(row, ActionsColumn, cells.actions);
    };
    if (!cells.type.isEmpty()) {
        // Using the last row adds another, so there is room for the next axle: an entry in row 6
        // of 7 makes 8 rows.
        if (row == grid->rows() - 1)
            grid->setRows(grid->rows() + 1);
        // For the first axle type δi is 1. A load of 120 gives kp = 1.2^16, about 18.488, and with
        // 10 occurrences and a frequency of 1 the actions are 184.884.
        const bool complete = computeAxleRow(cells);
        // Written before the result is tested, because a failed computation has emptied the cells
        // and the grid must lose its old figures too.
        writeResults();
        if (!complete) {
            // The row's results are emptied, and so is the total that counted its old actions.
            text_[27]->clear();
            showNotice(AxleRowFailed, AxleRowFailedTitle);
            return;
        }
    } else if (!cells.coefficient.isEmpty() || !cells.kp.isEmpty() || !cells.actions.isEmpty()) {
        // A row without a type is left out of the report: its old actions leave the total.
        clearAxleRowResults(cells);
        writeResults();
    }
    // The total is summed afresh from all rows instead of being adjusted, so editing a row twice
    // does not count it twice. The same pass numbers rows added by edits.
    QStringList actions;
    for (int r = 1; r < grid->rows(); ++r) {
        grid->setText(r, 0, QString::number(r));
        actions << grid->text(r, ActionsColumn);
    }
    const auto total = axleActionsTotal(actions);
    if (!total) {
        text_[27]->clear();
        showNotice(AxleRowFailed, AxleRowFailedTitle);
        return;
    }
    text_[27]->setText(*total);
}

// ---- the stages ----

void FrmSntshj::trafficStage()
{
    // The load tab opens on the press itself, even if the computation fails. In that case Text14
    // is emptied, and loadStress refuses to work without a fatigue factor.
    tab_->setTabEnabled(LoadTab, true);
    // This lets designTraffic tell an empty table, where N counts as 1, from listed axles whose
    // total is missing, which is a failure. Row 0 is skipped because it holds the headings.
    bool axleRowsListed = false;
    for (platform::Grid* grid : {axleLoadGrid_, vehicleGrid_})
        for (int r = 1; r < grid->rows(); ++r)
            axleRowsListed = axleRowsListed || !grid->text(r, TypeColumn).isEmpty();
    // With lane factor 1, directional factor 0.5 and 2000 vehicles a day, ADTT is 1000. For N = 1,
    // a lateral factor of 0.2 and 5% growth over 30 years, the yearly factors sum to about 66.44,
    // Ne is about 4.85 million and kf about 2.40.
    const DesignTraffic t = designTraffic({text_[8]->text(), text_[7]->text(), text_[9]->text(), text_[11]->text(),
                                           text_[6]->text(), text_[2]->text(), text_[27]->text(), axleRowsListed});
    if (t.failure) {
        // No result of an earlier press stays beside the inputs that failed.
        for (int i : {10, 12, 28, 29, 14})
            text_[i]->clear();
        showNotice(t.failure->text, AxleRowFailedTitle);
        return;
    }
    text_[10]->setText(*t.adtt);
    text_[12]->setText(*t.repetitions);
    text_[28]->setText(t.trafficClass->name);
    // This box and the next are on the load tab: fr is the limit in the temperature check, and kf
    // multiplies the load stress.
    text_[29]->setText(t.trafficClass->flexuralStrength);
    text_[14]->setText(*t.fatigueFactor);
}

void FrmSntshj::loadStage()
{
    tab_->setTabEnabled(TemperatureTab, true);
    LoadStressInputs in;
    in.newRoad = option_[3]->isChecked();
    in.baseThickness = text_[19]->text();
    in.baseModulus = text_[20]->text();
    in.subbaseThickness = text_[21]->text();
    in.subbaseModulus = text_[22]->text();
    in.cushionThickness = text_[23]->text();
    in.cushionModulus = text_[24]->text();
    in.subgradeModulus = text_[30]->text();
    in.deflection = text_[25]->text();
    in.stressReduction = text_[13]->text();
    in.fatigueFactor = text_[14]->text();
    in.comprehensive = text_[15]->text();
    in.slabThickness = text_[16]->text();
    in.concreteModulus = text_[17]->text();
    // With slab thickness 0.24, Ec = 30000 and Et = 240, the cube root of Ec/Et is 5 and r = 0.537
    // × 0.24 × 5 = 0.6444.
    const LoadStress s = loadStress(in);
    if (s.failure) {
        // Nothing of an earlier press stays: not its boxes, not the r and σpr the
        // temperature stage and the l/r display would read.
        relativeStiffnessRadius_ = 0;
        loadFatigueStress_.reset();
        for (int i : {26, 31, 34})
            text_[i]->clear();
        showFailure(*s.failure);
        return;
    }
    text_[26]->setText(*s.equivalentModulus);
    // No box shows r itself, so the member is its only store; it must be set before
    // slabLengthChanged divides by it.
    relativeStiffnessRadius_ = *s.radius;
    loadFatigueStress_ = *s.loadFatigueStress;
    text_[31]->setText(*s.loadFatigueStressText);
    // l/r follows the new r at once.
    slabLengthChanged();
}

void FrmSntshj::temperatureStage()
{
    // The inputs come from three tabs: γr from the basis tab, slab, concrete and gradient values
    // from the load tab, and the rest from this one.
    TemperatureInputs in;
    in.expansion = text_[32]->text();
    in.concreteModulus = text_[17]->text();
    in.gradient = text_[18]->text();
    in.slabThickness = text_[16]->text();
    in.stressCoefficient = text_[35]->text();
    in.flexuralStrength = text_[29]->text();
    in.reliability = text_[5]->text();
    // The constants of the zone the list shows, the one the report names.
    if (const auto zone = naturalZoneFor(combo_[6]->currentText()))
        in.zone = zone->constants;
    // Stays empty until a load stage succeeds, and temperatureStress then reports a failure
    // instead of combining with a zero stress.
    in.loadFatigueStress = loadFatigueStress_;
    // With α = 0.00001, Ec = 30000, h = 0.24, a gradient of 83 and Bx = 0.7, the warping stress is
    // 2.0916, shown as 2.092. The verdict compares γr(σpr + σtr) with fr.
    const TemperatureStress t = temperatureStress(in);
    if (t.failure) {
        for (int i = 36; i <= 40; ++i)
            text_[i]->clear();
        showFailure(*t.failure);
        return;
    }
    text_[37]->setText(*t.warpingStress);
    text_[36]->setText(*t.fatigueFactor);
    text_[38]->setText(*t.fatigueStress);
    text_[39]->setText(*t.combined);
    text_[40]->setText(*t.verdict);
}

// Runs when Text33 changes and after a successful load stage, so length and radius may arrive in
// either order. A length of 5 with r = 0.6444 shows 7.76; a radius of 0 means there is no valid
// load stage.
void FrmSntshj::slabLengthChanged()
{
    // Without a ratio (no slab length, no load stage) the box shows none, never an old one.
    text_[34]->setText(slabRatioText(text_[33]->text(), relativeStiffnessRadius_).value_or(QString()));
}

// ---- "确定" ----

void FrmSntshj::reportAndClose()
{
    // The block is written once at least one of the three texts differs from the marker set by
    // loadStep; otherwise the window just closes.
    if (pavementReportWanted(text_[28]->text(), text_[31]->text(), text_[40]->text())) {
        PavementReportInputs in;
        in.method = option_[1]->isChecked()   ? AxleMethod::AxleLoad
                    : option_[2]->isChecked() ? AxleMethod::Vehicle
                                              : AxleMethod::None;
        // Starts at row 0 so that the headings go along; the report leaves out rows whose type
        // cell is blank.
        for (int r = 0; r < axleLoadGrid_->rows(); ++r)
            in.axleLoadGrid << axleLoadGrid_->rowTexts(r);
        in.actions = text_[27]->text();
        // The report pairs these values with captions by index, so their order must match the rows
        // built in buildBasisTab.
        in.designFactors = {combo_[1]->currentText(), text_[1]->text(), text_[2]->text(), text_[3]->text(),
                            text_[4]->text(),         combo_[2]->currentText(), text_[5]->text(), text_[6]->text()};
        in.distribution = {text_[7]->text(),  combo_[3]->currentText(), text_[8]->text(),
                           text_[9]->text(),  text_[10]->text(),        combo_[4]->currentText(),
                           text_[11]->text(), text_[12]->text(),        text_[28]->text()};
        // The gradient must stay last: the report prints the final entry of this list in a
        // different form.
        in.stressParameters = {text_[29]->text(), combo_[5]->currentText(), text_[13]->text(),
                               text_[14]->text(), text_[15]->text(),        text_[16]->text(),
                               text_[17]->text(), combo_[6]->currentText(), text_[18]->text()};
        in.base = option_[3]->isChecked()   ? BaseKind::NewRoad
                  : option_[4]->isChecked() ? BaseKind::OldPavement
                                            : BaseKind::None;
        // The texts go in as thickness and modulus pairs, and the report prints two to a line.
        for (size_t i = 0; i < in.layers.size(); ++i)
            in.layers[i] = text_[19 + i]->text();
        in.subgradeModulus = text_[30]->text();
        in.deflection = text_[25]->text();
        in.equivalentModulus = text_[26]->text();
        in.loadFatigueStress = text_[31]->text();
        for (size_t i = 0; i < in.temperature.size(); ++i)
            in.temperature[i] = text_[32 + i]->text();
        // The whole block in one append, then the separator.
        appendReportLine(pavementDesignReport(in).join(QStringLiteral("\r\n")));
        appendReportLine(ReportSeparator);
    }
    unload();
}

}  // namespace kc::highway::materials
