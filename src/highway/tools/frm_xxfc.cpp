/*
 * Computes a straight line from two points or from a point and a slope, lists its equation, and
 * interpolates on it in either direction. The nine boxes share one index range across three tabs,
 * and each box's caption serves both as its label and in the listed echo. compute stores the line
 * in line_, which interpolate then reads; lineListed_ tells whether that line is still the one the
 * list shows. loadStep resets both, so each opening needs a successful compute before it can
 * interpolate.
 */
#include "highway/tools/frm_xxfc.h"

#include "highway/tools/info_notice.h"
#include "highway/tools/straight_lines.h"
#include "highway/tools/tools_messages.h"
#include "framework/controls.h"
#include "common/number_rules.h"
#include "common/report_text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kc::highway::tools {

namespace {

// Which boxes each tab holds (indexes into Text1 … Text9) and its first box.
constexpr int TwoPointsTab = 0;
constexpr int PointSlopeTab = 1;

}  // namespace

FrmXxfc::FrmXxfc(const framework::VantoContext& context) : ToolsDialog(context)
{
    // Index i goes with box Text(i + 1). X1 and Y1 occur twice because the first two tabs each
    // have a point of their own.
    captions_ = {QStringLiteral("X1＝"), QStringLiteral("Y1＝"), QStringLiteral("X2＝"),
                 QStringLiteral("Y2＝"), QStringLiteral("X1＝"), QStringLiteral("Y1＝"),
                 QStringLiteral("K＝"),  QStringLiteral("X＝"),  QStringLiteral("Y＝")};
}

void FrmXxfc::buildControls(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);
    tabs_ = new QTabWidget(host);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    const QStringList tabCaptions = {QStringLiteral("已知两点"), QStringLiteral("一点和斜率"), QStringLiteral("插值")};
    // Half-open ranges into boxes_: {4, 7} puts Text5, Text6 and Text7 on the second tab, in its
    // rows 0 to 2. The focus indexes and the echo ranges below repeat these bounds.
    const std::array<std::pair<int, int>, 3> tabBoxes = {{{0, 4}, {4, 7}, {7, 9}}};
    std::array<QWidget*, 3> pages{};
    for (int t = 0; t < 3; ++t) {
        pages[size_t(t)] = new QWidget(tabs_);
        auto* grid = new QGridLayout(pages[size_t(t)]);
        for (int i = tabBoxes[size_t(t)].first; i < tabBoxes[size_t(t)].second; ++i) {
            const QString n = QString::number(i + 1);
            boxes_[size_t(i)] = framework::addLabelledRow(grid, i - tabBoxes[size_t(t)].first, 0,
                                                          QStringLiteral("Label") + n, captions_[size_t(i)],
                                                          makeInputBox(pages[size_t(t)], QStringLiteral("Text") + n));
            selectAllOnClick(boxes_[size_t(i)]);
        }
        tabs_->addTab(pages[size_t(t)], tabCaptions[t]);
    }
    auto* interpolationButtons = new QHBoxLayout;
    QPushButton* command3 = makeButton(pages[2], QStringLiteral("Command3"), QStringLiteral(">>>"));
    QPushButton* command4 = makeButton(pages[2], QStringLiteral("Command4"), QStringLiteral("<<<"));
    interpolationButtons->addWidget(command3);
    interpolationButtons->addWidget(command4);
    // The cast holds because the loop above gave each page a QGridLayout. Rows 0 and 1 hold the
    // tab's two boxes, so the buttons go into row 2 across the label and box columns.
    static_cast<QGridLayout*>(pages[2]->layout())->addLayout(interpolationButtons, 2, 0, 1, 2);
    layout->addWidget(tabs_);

    layout->addWidget(makeResultFrame(host, QStringLiteral("Frame1"), QSize(320, 180)));

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> made = framework::addButtonRow(
        buttons, host, {{QStringLiteral("Command1"), QStringLiteral("计算")}, {QStringLiteral("Command2"), QStringLiteral("关闭")}});
    layout->addLayout(buttons);

    connect(made[0], &QPushButton::clicked, this, [this] { compute(); });
    connect(made[1], &QPushButton::clicked, this, [this] { spacedBlockAndClose(QStringLiteral("    《线性方程计算结果》")); });
    connect(command3, &QPushButton::clicked, this, [this] { interpolate(true); });
    connect(command4, &QPushButton::clicked, this, [this] { interpolate(false); });
    // The first box of the tab shown takes the focus.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        // Connected after the pages were added, so that the signal for the first page does not
        // move the focus during building. The range test covers the -1 that Qt sends when no page
        // is current.
        const int first[] = {0, 4, 7};
        if (tab >= 0 && tab < 3)
            boxes_[size_t(first[tab])]->setFocus();
    });
}

void FrmXxfc::loadStep()
{
    for (QLineEdit* box : boxes_)
        box->clear();
    clearList();
    // A line of an earlier opening is in no list of this one.
    line_.reset();
    lineListed_ = true;
}

void FrmXxfc::compute()
{
    const int tab = tabs_->currentIndex();
    // The interpolation tab has its own two buttons, so this one does nothing there and leaves
    // list and line alone.
    if (tab != TwoPointsTab && tab != PointSlopeTab)
        return;
    // Echoes the boxes' texts as typed, from first up to but not including last.
    auto echo = [this](int first, int last) {
        QList<std::pair<QString, QString>> pairs;
        for (int i = first; i < last; ++i)
            pairs.append({captions_[size_t(i)], boxes_[size_t(i)]->text()});
        return lineEchoLines(pairs);
    };
    StraightLine line;
    QStringList lines;
    if (tab == TwoPointsTab) {
        // The echo goes into the list before the arithmetic; a failure leaves it there.
        lines = echo(0, 4);
        setListLines(lines);
        if (!runWithInfoNotice(this, LineFailureMessage, [&] {
                // The boxes are read inside the guarded call, so that an exception from reading is
                // handled like one from the arithmetic.
                line = lineFromTwoPoints(readNumber(boxes_[0]), readNumber(boxes_[1]), readNumber(boxes_[2]),
                                         readNumber(boxes_[3]));
            })) {
            // line_ still holds the previous line at this point; this flag alone keeps interpolate
            // from using it.
            lineListed_ = false;
            return;
        }
    } else {
        lines = echo(4, 7);
        // Unlike the two-point case, nothing is listed until the line exists. A failure therefore
        // leaves the list, line_ and lineListed_ as they were, and a line listed before can still
        // be interpolated on.
        if (!runWithInfoNotice(this, LineFailureMessage, [&] {
                line = lineFromPointAndSlope(readNumber(boxes_[4]), readNumber(boxes_[5]), readNumber(boxes_[6]));
            }))
            return;
    }
    line_ = line;
    lineListed_ = true;
    // Replaces the whole list, including the echo a two-point compute has already put there, so
    // the echo does not appear twice.
    setListLines(lines << line.equation);
}

// With yFromX the x in Text8 gives the y in Text9; otherwise y gives x. Only the case without any
// line shows a notice.
void FrmXxfc::interpolate(bool yFromX)
{
    // No line computed in this opening: nothing to interpolate on.
    if (!line_) {
        showNotice(LineFailureMessage, InfoTitle);
        return;
    }
    // A failure (no y on a vertical line, no x on a line of slope 0, an overflow, no line
    // for the points listed last) ends the interpolation silently: boxes and list stay as
    // they were.
    if (!lineListed_)
        return;
    try {
        // The value is computed and formatted in full before setText runs, so an exception leaves
        // the target box with its old text.
        if (yFromX)
            boxes_[8]->setText(numberTextTrimmed(lineY(*line_, readNumber(boxes_[7]))));
        else
            boxes_[7]->setText(numberTextTrimmed(lineX(*line_, readNumber(boxes_[8]))));
    } catch (const std::exception&) {
        return;
    }
    // The list takes both numbers from the boxes, so it shows the same trimmed text as the window.
    // The lines are appended, and several interpolations gather below one equation until the next
    // compute replaces the list.
    for (const QString& line : interpolationLines(boxes_[7]->text(), boxes_[8]->text()))
        addListLine(line);
}


}  // namespace kc::highway::tools
