/*
 * Computes a representative value from a class, its guarantee probability and a column of
 * measurements, and fills seven result boxes. A class change writes the first two boxes at once;
 * compute then reads the probability back from its box, so the box and not the class decides what
 * is used. A successful computation freezes its inputs and box texts in computed_, which is all
 * closeWithReport reads. Lowering the count moves the dropped measurements into hiddenValues_, and
 * raising it takes them back.
 */
#include "highway/testing/frm_ysdhd.h"

#include "highway/testing/compaction.h"
#include "highway/testing/testing_grid.h"
#include "highway/testing/testing_messages.h"
#include "framework/controls.h"
#include "platform/grid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace kc::highway::testing {

using framework::addLabelledRow;
using framework::makeFrame;
using framework::makeLabel;

namespace {

// The result rows top to bottom: label name, box name (Label9 with Text6 stands fifth).
const char* const ResultRows[7][2] = {{"Label3", "Text2"}, {"Label4", "Text3"}, {"Label5", "Text4"}, {"Label6", "Text5"},
                                      {"Label9", "Text6"}, {"Label7", "Text7"}, {"Label8", "Text8"}};

}  // namespace

FrmYsdhd::FrmYsdhd(const framework::VantoContext& context) : TestingDialog(context) {}

void FrmYsdhd::buildControls(QWidget* host)
{
    auto* layout = new QGridLayout(host);

    QGroupBox* frame1 = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("保证率"));
    auto* frame1Layout = new QGridLayout(frame1);
    QStringList classes;
    for (const QString& c : compactionClasses())
        classes << c;
    QComboBox* combo = addLabelledRow(frame1Layout, 0, 0, QStringLiteral("Label1"), CompactionClassLabel,
                                      framework::makeEditableCombo(frame1, QStringLiteral("Combo1"), classes));
    combo->setMinimumContentsLength(14);
    QLineEdit* count = addLabelledRow(frame1Layout, 0, 2, QStringLiteral("Label2"), CompactionCountLabel,
                                      makeInputBox(frame1, QStringLiteral("Text1")));
    layout->addWidget(frame1, 0, 0, 1, 2);

    platform::Grid* grid = makeDataGrid(host, 3, 1);
    grid->setMinimumSize(pixelsFromTwips(900 + 1800) + 40, 280);
    layout->addWidget(grid, 1, 0);

    QGroupBox* frame2 = makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("计算结果"));
    auto* frame2Layout = new QGridLayout(frame2);
    // The index pairs ResultRows with CompactionResultLabels, so reordering one table means
    // reordering the other. The report's resultTexts follow the same order.
    for (int i = 0; i < 7; ++i)
        addLabelledRow(frame2Layout, i, 0, QString::fromLatin1(ResultRows[i][0]), CompactionResultLabels[std::size_t(i)],
                       makeInputBox(frame2, QString::fromLatin1(ResultRows[i][1])));
    layout->addWidget(frame2, 1, 1);

    auto* bottom = new QHBoxLayout;
    // The note under the grid shows no text until one is worded for it.
    bottom->addWidget(makeLabel(host, QStringLiteral("Label10"), QString()));
    // The buttons are used by position below: 0 computes, 1 closes.
    const QList<QPushButton*> buttons = framework::addButtonRow(
        bottom, host, {{QStringLiteral("Command1"), QStringLiteral("计算")}, {QStringLiteral("Command2"), QStringLiteral("关闭")}});
    layout->addLayout(bottom, 2, 0, 1, 2);

    // Every change of the class text, picked or typed, takes effect at once.
    connect(combo, &QComboBox::editTextChanged, this, [this](const QString& text) { classChanged(text); });
    // A count past the grid's cap is refused, and the box shows the grid's count again.
    framework::CountBox::watch(
        count, [this](const QString& text) { return countChanged(text); },
        [this] { showFailure(kc::computeError(CompactionFailedMessage)); });
    connect(buttons[0], &QPushButton::clicked, this, [this] { compute(); });
    connect(buttons[1], &QPushButton::clicked, this, [this] { closeWithReport(); });
}

void FrmYsdhd::loadStep()
{
    hiddenValues_.clear();
    computed_.reset();
    auto* combo = child<QComboBox>(QStringLiteral("Combo1"));
    combo->setCurrentIndex(-1);
    combo->setEditText(CompactionOpeningClass);
    // The combo signals only when its text differs from before, so this direct call makes sure the
    // rate and probability boxes match the opening class in any case.
    classChanged(combo->currentText());
    platform::Grid* g = grid();
    setUpColumns(*g, {{QStringLiteral("序号"), 900}, {QStringLiteral("实测数据"), 1800}, {QString(), 0}});
    g->setColumnHidden(2, true);
    g->setMinRowHeightTwips(260);
}

platform::Grid* FrmYsdhd::grid() const
{
    return child<platform::Grid>(QStringLiteral("VSFlexGrid1"));
}

void FrmYsdhd::classChanged(const QString& text)
{
    auto* rate = child<QLineEdit>(QStringLiteral("Text2"));
    // Testing Text2 covers Text3 as well, since one loop builds both.
    if (!rate)
        return;
    const GuaranteeBoxes boxes = guaranteeBoxes(text);
    // Both boxes are overwritten, including a probability that was changed by hand since the last
    // class change.
    rate->setText(boxes.rate);
    child<QLineEdit>(QStringLiteral("Text3"))->setText(boxes.probability);
}

framework::CountFit FrmYsdhd::countChanged(const QString& text)
{
    const std::optional<double> count = countFromText(text);
    const std::optional<int> rows = count ? rowsForCount(*count, -0.5, MostMeasurements) : std::nullopt;
    if (!rows)
        return unshapedCount(count, MostMeasurements);
    platform::Grid* g = grid();
    // The old row total and the dropped cells must be read before setRows discards them. Going
    // from 11 rows to 6 stores rows 6 to 10; going back to 11 writes those five into the grid
    // again. The store is indexed by grid row and never shrinks here, so values from a larger
    // count outlast several changes, and rows never filled come back empty.
    const int before = g->rows();
    // Rows a lowered count drops keep their values aside; a raised count brings them back.
    if (hiddenValues_.size() < std::size_t(std::max(before, *rows)))
        hiddenValues_.resize(std::size_t(std::max(before, *rows)));
    for (int r = *rows; r < before; ++r)
        hiddenValues_[std::size_t(r)] = g->text(r, 1);
    g->setRows(*rows);
    for (int r = before; r < *rows; ++r)
        g->setText(r, 1, hiddenValues_[std::size_t(r)]);
    numberRows(*g, 1, *rows - 1);
    return framework::CountFit::Taken;
}

void FrmYsdhd::compute()
{
    CompactionInputs in;
    in.classText = child<QComboBox>(QStringLiteral("Combo1"))->currentText();
    in.probabilityText = child<QLineEdit>(QStringLiteral("Text3"))->text();
    in.countText = child<QLineEdit>(QStringLiteral("Text1"))->text();
    in.values = columnTexts(*grid(), 1);
    // On failure nothing has been written yet, so the boxes and computed_ still belong to the
    // previous computation.
    const Result<CompactionBoxes> boxes = compactionRepresentative(in);
    if (!boxes) {
        showFailure(boxes.failure());
        return;
    }
    child<QLineEdit>(QStringLiteral("Text4"))->setText(boxes->t);
    child<QLineEdit>(QStringLiteral("Text5"))->setText(boxes->mean);
    child<QLineEdit>(QStringLiteral("Text6"))->setText(boxes->quotient);
    child<QLineEdit>(QStringLiteral("Text7"))->setText(boxes->deviation);
    child<QLineEdit>(QStringLiteral("Text8"))->setText(boxes->representative);

    // This must follow the box updates above, because the report takes its texts from the boxes.
    // Text2 and Text3 are included although compute does not set them.
    CompactionReportInputs report;
    report.classText = in.classText;
    report.countText = in.countText;
    for (int i = 0; i < 7; ++i)
        report.resultTexts[std::size_t(i)] = child<QLineEdit>(QString::fromLatin1(ResultRows[i][1]))->text();
    report.rowNumbers = columnTexts(*grid(), 0);
    report.values = in.values;
    computed_ = report;
}

void FrmYsdhd::closeWithReport()
{
    // Nothing computed, nothing to report. The block is built whole first: a raw value too
    // large to read appends nothing.
    const std::optional<QStringList> block = computed_ ? compactionReport(*computed_) : QStringList();
    if (block)
        appendBlockAndClose(*block);
}

}  // namespace kc::highway::testing
