/*
 * Finds where a line through two points meets a line given by a third point and a slope, and logs
 * each result. Boxes 0 to 3 hold the two points, 4 to 6 the third point and slope, 7 and 8 the
 * intersection. A successful calculation adds all nine values to the list as a numbered entry and
 * moves the focus to the button for the next problem. That button keeps the slope, the list and
 * the numbering, whereas loading resets all three.
 */
#include "highway/tools/frm_jfcjd.h"

#include "highway/tools/enter_key.h"
#include "highway/tools/info_notice.h"
#include "highway/tools/line_intersection.h"
#include "highway/tools/tools_messages.h"
#include "framework/controls.h"
#include "common/number_rules.h"
#include "common/report_text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kc::highway::tools {

namespace {

// Shares its index with boxes_: entry i labels box i on the form and names its value again in the
// list entry.
const std::array<QString, 9> Captions = {
    QStringLiteral("X1＝"), QStringLiteral("Y1＝"), QStringLiteral("X2＝"), QStringLiteral("Y2＝"), QStringLiteral("X3＝"),
    QStringLiteral("Y3＝"), QStringLiteral("斜率K＝"), QStringLiteral("X＝"), QStringLiteral("Y＝")};

}  // namespace

FrmJfcjd::FrmJfcjd(const framework::VantoContext& context) : ToolsDialog(context) {}

void FrmJfcjd::buildControls(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);
    auto* frames = new QHBoxLayout;
    const std::array<std::pair<QString, QString>, 3> frameSpecs = {
        {{QStringLiteral("Frame1"), QStringLiteral("方程1")}, {QStringLiteral("Frame2"), QStringLiteral("方程2")},
         {QStringLiteral("Frame3"), QStringLiteral("交点")}}};
    // Half-open index ranges into boxes_: {4, 7} puts boxes 4, 5 and 6, named Text5 to Text7, into
    // the second frame. Together the ranges cover 0 to 8 without a gap, so no pointer in boxes_
    // stays null.
    const std::array<std::pair<int, int>, 3> frameBoxes = {{{0, 4}, {4, 7}, {7, 9}}};
    for (size_t f = 0; f < 3; ++f) {
        QGroupBox* frame = framework::makeFrame(host, frameSpecs[f].first, frameSpecs[f].second);
        auto* grid = new QGridLayout(frame);
        for (int i = frameBoxes[f].first; i < frameBoxes[f].second; ++i) {
            const QString n = QString::number(i + 1);
            boxes_[size_t(i)] = framework::addLabelledRow(grid, i - frameBoxes[f].first, 0, QStringLiteral("Label") + n,
                                                          Captions[size_t(i)], makeInputBox(frame, QStringLiteral("Text") + n));
        }
        // The slope box exists only once the second frame's loop has run. Its three inputs fill
        // rows 0 to 2, so the note on signs goes into row 3.
        if (f == 1) {
            boxes_[6]->setToolTip(QStringLiteral("1：0.75，输入0.75"));
            grid->addWidget(framework::makeLabel(frame, QStringLiteral("Label10"), QStringLiteral("注意正负：/正、\\负")), 3, 0, 1, 2);
        }
        frames->addWidget(frame);
    }
    layout->addLayout(frames);
    QListWidget* list = makeResultList(host);
    list->setMinimumSize(420, 200);
    layout->addWidget(list);
    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> made = framework::addButtonRow(buttons, host,
                                                             {{QStringLiteral("Command1"), QStringLiteral("计算")},
                                                              {QStringLiteral("Command3"), QStringLiteral("下一个")},
                                                              {QStringLiteral("Command2"), QStringLiteral("关闭")}});
    layout->addLayout(buttons);
    command3_ = made[1];
    connect(made[0], &QPushButton::clicked, this, [this] { compute(); });
    connect(made[1], &QPushButton::clicked, this, [this] { next(); });
    connect(made[2], &QPushButton::clicked, this, [this] { spacedBlockAndClose(QStringLiteral("    《方程交点坐标》：")); });

    // Enter moves along the inputs to 计算; into the slope its text is selected. Enter on a
    // focused button presses it (计算 then moves the focus on to 下一个).
    for (int i = 0; i < 6; ++i)
        onEnterKey(boxes_[size_t(i)], [this, i] {
            // next() leaves the old slope in its box; with the text selected, typing replaces it
            // and Enter alone keeps it.
            if (i == 5)
                boxes_[6]->selectAll();
            boxes_[size_t(i + 1)]->setFocus();
        });
    // The list of buttons is captured by value, because it is local to this function and the
    // handler runs long after it returns.
    onEnterKey(boxes_[6], [made] { made[0]->setFocus(); });
}

void FrmJfcjd::loadStep()
{
    for (QLineEdit* box : boxes_)
        box->clear();
    clearList();
    entryNumber_ = 1;
}

void FrmJfcjd::compute()
{
    PlanePoint p;
    if (!runWithInfoNotice(this, IntersectionFailureMessage, [&] {
            double v[7];
            for (int i = 0; i < 7; ++i)
                v[i] = readNumber(boxes_[size_t(i)]);
            p = intersectLineWithSlope(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
            // Both texts are made before either box changes.
            const QString x = numberTextTrimmed(roundHalfUp(p.x, 4));
            const QString y = numberTextTrimmed(roundHalfUp(p.y, 4));
            // The texts are rounded to four decimals, 12.34567 becoming 12.3457, and the list
            // entry below repeats them from the boxes.
            boxes_[7]->setText(x);
            boxes_[8]->setText(y);
        })) {
        // No intersection of the lines as typed: no earlier one is left beside them.
        boxes_[7]->clear();
        boxes_[8]->clear();
        // Leaves before the list, the entry number and the focus are touched, so a failed attempt
        // uses up no number.
        return;
    }
    // Takes the box texts rather than the parsed numbers, so the entry shows the inputs as they
    // were typed.
    QList<std::pair<QString, QString>> pairs;
    for (size_t i = 0; i < 9; ++i)
        pairs.append({Captions[i], boxes_[i]->text()});
    for (const QString& line : intersectionEntry(entryNumber_, pairs))
        addListLine(line);
    ++entryNumber_;
    command3_->setFocus();
}

void FrmJfcjd::next()
{
    // Index 6, the slope, is left out on purpose of the list, so the next problem starts with the
    // same slope.
    for (int i : {0, 1, 2, 3, 4, 5, 7, 8})
        boxes_[size_t(i)]->clear();
    boxes_[0]->setFocus();
}


}  // namespace kc::highway::tools
