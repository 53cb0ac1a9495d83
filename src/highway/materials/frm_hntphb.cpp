/*
 * Builds the mix window, gives it its starting state and carries figures between its boxes, the
 * mix computation and two reference grids. buildControls stores the widget pointers that loadStep
 * and the handlers use without a null check, so it has to run first. A click on 计算 gathers the
 * boxes through inputs(), and the results go back into the boxes and the list. A double click on a
 * grid writes to a box alone; the figure counts at the next computation.
 */
#include "highway/materials/frm_hntphb.h"

#include "framework/controls.h"
#include "highway/materials/concrete_mix_tables.h"
#include "highway/materials/materials_messages.h"
#include "platform/fonts.h"
#include "platform/grid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kc::highway::materials {

using framework::addLabelledRow;
using framework::makeEditableCombo;
using framework::makeFrame;

namespace {

QString name(const char* prefix, int i)
{
    return QString::fromLatin1(prefix) + QString::number(i);
}

// The grid has no cells of its table until loadStep writes them. The minimum size holds its place;
// writeReferenceGrid may widen it and replaces the height.
kc::platform::Grid* makeReferenceGrid(QWidget* parent, const QString& gridName, const QString& toolTip)
{
    auto* grid = new kc::platform::Grid(parent);
    grid->setObjectName(gridName);
    grid->setToolTip(toolTip);
    grid->setFont(QFont(QStringLiteral("宋体"), 9));
    grid->setMinimumSize(400, 140);
    return grid;
}

// The cells, merges, width and centring of a reference table.
void writeReferenceGrid(kc::platform::Grid* grid, const ReferenceTable& table)
{
    grid->setRows(int(table.size()));
    grid->setCols(int(table[0].size()));
    grid->setFixedRows(ReferenceHeadingRows);
    grid->setFixedCols(0);
    grid->setEditable(false);
    for (int r = 0; r < grid->rows(); ++r)
        for (int c = 0; c < grid->cols(); ++c)
            grid->setText(r, c, table[r][c]);
    // The heading row across its columns and the row-heading column down the two heading rows.
    grid->setMergeRow(0, true);
    grid->setMergeCol(0, true);
    grid->setColWidthTwips(0, 1100);
    for (int c = 1; c < grid->cols(); ++c)
        grid->setColWidthTwips(c, 800);
    for (int c = 0; c < grid->cols(); ++c)
        grid->setColAlignment(c, Qt::AlignCenter);
    // The table takes the room its cells need, no more: all of it shows without scrolling
    // and the window stays low enough for a laptop screen.
    int width = 2 * grid->frameWidth(), height = 2 * grid->frameWidth();
    for (int c = 0; c < grid->cols(); ++c)
        width += grid->columnWidth(c);
    for (int r = 0; r < grid->rows(); ++r)
        height += grid->rowHeight(r);
    // The sizes are read back after the widths are set, since they are pixels of the finished
    // grid. Column widths of 1100 + 6 × 800 = 5900 twips are about 393 pixels at 96 dots per inch,
    // where the earlier minimum of 400 still wins; a wider sum takes over.
    grid->setMinimumWidth(std::max(grid->minimumWidth(), width));
    // A fixed height sets both the lower and the upper bound, so the earlier minimum of 140 no
    // longer applies.
    grid->setFixedHeight(height);
}

}  // namespace

FrmHntphb::FrmHntphb(const framework::VantoContext& context) : CalculatorDialog(context) {}

QString FrmHntphb::resultHeading() const
{
    return ConcreteMixHeading;
}

void FrmHntphb::buildControls(QWidget* host)
{
    auto* layout = new QHBoxLayout(host);
    auto* left = new QVBoxLayout;
    layout->addLayout(left);

    // The labels come in row order: four lists, then five boxes, so nine texts are read. The row
    // counter runs on through both loops, while combo_ and text_ are indexed by control number.
    const QStringList labels = concreteMixInputLabels();
    QGroupBox* frame1 = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据1"));
    // The captions are padded with blanks to put "＝" in one column of a fixed-pitch face.
    frame1->setFont(kc::platform::reportScreenFont());
    auto* grid1 = new QGridLayout(frame1);
    // The tab order of the first frame: Combo1, Combo2, Combo4, Combo3, Text1 … Text5.
    const int comboOrder[] = {1, 2, 4, 3};
    // Indexed by the number of the combo, with an empty entry at 0 because the numbering starts at
    // 1.
    const QStringList comboItems[] = {{}, designGradeItems(), aggregateKindItems(), cementGradeItems(),
                                      maximumSizeItems()};
    int row = 0;
    for (int i : comboOrder) {
        combo_[i] = makeEditableCombo(frame1, name("Combo", i), comboItems[i]);
        addLabelledRow(grid1, row, 0, name("Label", row + 1), labels[row], combo_[i]);
        ++row;
    }
    for (int i = 1; i <= 5; ++i, ++row) {
        text_[i] = makeInputBox(frame1, name("Text", i));
        addLabelledRow(grid1, row, 0, name("Label", row + 1), labels[row], text_[i]);
    }
    left->addWidget(frame1);

    const QStringList materialLabels = concreteMixMaterialLabels();
    QGroupBox* frame2 = makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("原始数据2"));
    frame2->setFont(kc::platform::reportScreenFont());
    auto* grid2 = new QGridLayout(frame2);
    for (int i = 6; i <= 10; ++i) {
        text_[i] = makeInputBox(frame2, name("Text", i));
        // Boxes 6 to 10 take rows 0 to 4 of this frame, and i + 4 continues the label numbers
        // after Label9: Text6 gets Label10 and Text10 gets Label14.
        addLabelledRow(grid2, i - 6, 0, name("Label", i + 4), materialLabels[i - 6], text_[i]);
    }
    left->addWidget(frame2);

    auto* methods = new QHBoxLayout;
    option1_ = new QRadioButton(QStringLiteral("体积法"), host);
    option1_->setObjectName(QStringLiteral("Option1"));
    // Both radio buttons share host as parent, which makes them exclude each other, so option1_
    // alone tells the method and no pointer to this one is kept.
    auto* option2 = new QRadioButton(QStringLiteral("重量法"), host);
    option2->setObjectName(QStringLiteral("Option2"));
    methods->addWidget(option1_);
    methods->addWidget(option2);
    left->addLayout(methods);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    layout->addLayout(right);
    QGroupBox* frame3 = makeFrame(host, QStringLiteral("Frame3"), QStringLiteral("计算结果"));
    auto* frame3Layout = new QVBoxLayout(frame3);
    QListWidget* list = makeResultList(frame3);
    list->setMinimumSize(420, 160);
    frame3Layout->addWidget(list);
    right->addWidget(frame3);

    QGroupBox* frame4 = makeFrame(host, QStringLiteral("Frame4"), QStringLiteral("用水量"));
    waterUse_ = makeReferenceGrid(frame4, QStringLiteral("VSFlexGrid1"), QStringLiteral("双击为选定用水量"));
    (new QVBoxLayout(frame4))->addWidget(waterUse_);
    right->addWidget(frame4);
    QGroupBox* frame5 = makeFrame(host, QStringLiteral("Frame5"), QStringLiteral("砂率"));
    sandRatio_ = makeReferenceGrid(frame5, QStringLiteral("VSFlexGrid2"), QStringLiteral("双击为选定砂率"));
    (new QVBoxLayout(frame5))->addWidget(sandRatio_);
    right->addWidget(frame5);

    auto* buttonRow = new QHBoxLayout;
    const QList<QPushButton*> buttons = framework::addButtonRow(
        buttonRow, host, {{QStringLiteral("Command1"), QStringLiteral("计算")}, {QStringLiteral("Command2"), QStringLiteral("关闭")}});
    right->addLayout(buttonRow);

    connect(buttons[0], &QPushButton::clicked, this, [this] { compute(); });
    connectResultBlockClose(buttons[1]);
    // The cell double-clicked itself is read; a heading cell never reports a double click.
    connect(waterUse_, &QTableWidget::cellDoubleClicked, this,
            [this](int r, int c) { waterUseDoubleClicked(r, c); });
    connect(sandRatio_, &QTableWidget::cellDoubleClicked, this,
            [this](int r, int c) { sandRatioDoubleClicked(r, c); });
}

void FrmHntphb::loadStep()
{
    // Each index constant belongs to the list its combo was filled from; reordering that list
    // changes what the same constant selects.
    combo_[1]->setCurrentIndex(DefaultDesignGrade);
    combo_[2]->setCurrentIndex(DefaultAggregateKind);
    combo_[4]->setCurrentIndex(DefaultMaximumSize);
    combo_[3]->setCurrentIndex(DefaultCementGrade);
    for (int i = 1; i <= 5; ++i)
        text_[i]->clear();
    // The defaults line up by position: text_[6] takes entry 0, 3.15, and text_[10] takes entry 4,
    // 5.0.
    const QStringList defaults = materialDefaults();
    for (int i = 6; i <= 10; ++i)
        text_[i]->setText(defaults[i - 6]);
    option1_->setChecked(true);
    clearList();
    writeReferenceGrid(waterUse_, waterUseTable());
    writeReferenceGrid(sandRatio_, sandRatioTable());
}

ConcreteMixInputs FrmHntphb::inputs() const
{
    // Text4 is left out, as the cement content is a result that compute writes. The combo numbers
    // do not follow the row order: 4 holds the maximum size and 3 the cement grade.
    ConcreteMixInputs in;
    in.designGrade = combo_[1]->currentText();
    in.aggregateKind = combo_[2]->currentText();
    in.maximumSize = combo_[4]->currentText();
    in.cementGrade = combo_[3]->currentText();
    in.slump = text_[1]->text();
    in.waterCement = text_[2]->text();
    in.unitWater = text_[3]->text();
    in.sandRatio = text_[5]->text();
    in.cementDensity = text_[6]->text();
    in.coarseDensity = text_[7]->text();
    in.coarseMoisture = text_[8]->text();
    in.sandDensity = text_[9]->text();
    in.sandMoisture = text_[10]->text();
    in.volumeMethod = option1_->isChecked();
    return in;
}

void FrmHntphb::compute()
{
    runGuarded(
        [this] {
            // A failed run changes nothing: the boxes and the list keep the earlier result.
            const ConcreteMixRun run = proportionConcreteMix(inputs());
            if (run.failure) {
                showFailure(*run.failure);
                return;
            }
            // A figure the run does not supply leaves its box as it is. Text2 and Text3 are also
            // inputs, so what is written here is read by the next run unless the user changes it.
            if (run.waterCementText)
                text_[2]->setText(*run.waterCementText);
            if (run.unitWaterText)
                text_[3]->setText(*run.unitWaterText);
            if (run.cementText)
                text_[4]->setText(*run.cementText);
            if (run.lines)
                setListLines(*run.lines);
        },
        ConcreteMixFailed);
}

void FrmHntphb::waterUseDoubleClicked(int row, int column)
{
    if (!isReferenceBodyCell(row, column))
        return;
    // The text goes over unchanged: row 2, column 1 puts 190 into the unit water box, replacing
    // what was there.
    if (const auto water = waterUsePick(waterUse_->text(row, column)))
        text_[3]->setText(*water);
}

void FrmHntphb::sandRatioDoubleClicked(int row, int column)
{
    if (!isReferenceBodyCell(row, column))
        return;
    // The lower end of the range plus 3 is written, so row 5, column 6 with 36～41 puts 39 into the
    // box.
    if (const auto sand = sandRatioPick(sandRatio_->text(row, column)))
        text_[5]->setText(*sand);
}

}  // namespace kc::highway::materials
