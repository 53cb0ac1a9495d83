/*
 * Converts points between a base coordinate frame and one that is shifted and rotated against it,
 * in the direction chosen by two option buttons. chooseDirection() shows the matching pair of
 * boxes and empties the list; compute() reads the frame and the point, converts and appends the
 * lines. listedFrame_ and listedFrameTexts_ record which frame the listed conversions belong to,
 * and reportAndClose() prints that frame above them. Together they keep the list to one direction
 * and one frame at a time.
 */
#include "highway/alignment/frm_zhbzh.h"

#include "highway/alignment/alignment_messages.h"
#include "common/report_text.h"
#include "highway/alignment/alignment_controls.h"
#include "framework/controls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kc::highway::alignment {

namespace {

const QStringList HintLines = {
    QStringLiteral("单位："),
    QStringLiteral("    长度为米"),
    QStringLiteral("    角度为°′″"),
    QStringLiteral("    如23°15′45″按23.1545输入"),
    QStringLiteral("    逆时针为正、顺时针为负"),
};

}  // namespace

FrmZhbzh::FrmZhbzh(const framework::VantoContext& context) : CalculatorDialog(context) {}

void FrmZhbzh::buildControls(QWidget* host)
{
    using framework::makeFrame;
    auto* layout = new QGridLayout(host);
    auto* left = new QVBoxLayout;

    QGroupBox* frame1 = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("相对原坐标"));
    auto* g1 = new QGridLayout(frame1);
    boxes_[1] = addNumberedBox(g1, 0, 1, QStringLiteral("向右平移A0＝"));
    boxes_[2] = addNumberedBox(g1, 1, 2, QStringLiteral("向上平移B0＝"));
    boxes_[3] = addNumberedBox(g1, 2, 3, QStringLiteral("逆时针转θ＝"));

    QGroupBox* frame2 = makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("要求计算"));
    auto* g2 = new QVBoxLayout(frame2);
    option1_ = new QRadioButton(QStringLiteral("原坐标转换相对坐标"), frame2);
    option1_->setObjectName(QStringLiteral("Option1"));
    option2_ = new QRadioButton(QStringLiteral("相对坐标转换原坐标"), frame2);
    option2_->setObjectName(QStringLiteral("Option2"));
    g2->addWidget(option1_);
    g2->addWidget(option2_);
    // Choosing a direction (not re-clicking the chosen one) switches the frames and clears the list.
    connect(option1_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseDirection(true);
    });
    connect(option2_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseDirection(false);
    });

    // Both point frames are created without being hidden; chooseDirection() later leaves just one
    // of them visible.
    baseFrame_ = makeFrame(host, QStringLiteral("Frame3"), QStringLiteral("在原坐标"));
    auto* g3 = new QGridLayout(baseFrame_);
    boxes_[4] = addNumberedBox(g3, 0, 4, QStringLiteral("坐标     X＝"));
    boxes_[5] = addNumberedBox(g3, 1, 5, QStringLiteral("坐标     Y＝"));
    relativeFrame_ = makeFrame(host, QStringLiteral("Frame4"), QStringLiteral("在相对坐标"));
    auto* g4 = new QGridLayout(relativeFrame_);
    boxes_[6] = addNumberedBox(g4, 0, 6, QStringLiteral("坐标     X＝"));
    boxes_[7] = addNumberedBox(g4, 1, 7, QStringLiteral("坐标     Y＝"));

    left->addWidget(frame1);
    left->addWidget(frame2);
    left->addWidget(baseFrame_);
    left->addWidget(relativeFrame_);
    left->addStretch(1);

    QGroupBox* frame5 = makeFrame(host, QStringLiteral("Frame5"), QStringLiteral("计算结果"));
    auto* g5 = new QGridLayout(frame5);
    QListWidget* list = makeResultList(frame5);
    list->setMinimumSize(330, 300);
    g5->addWidget(list, 0, 0);
    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> b = framework::addButtonRow(
        buttons, host, {{QStringLiteral("Command1"), QStringLiteral("计算")}, {QStringLiteral("Command2"), QStringLiteral("关闭")}});

    layout->addLayout(left, 0, 0, 2, 1);
    layout->addWidget(frame5, 0, 1);
    layout->addLayout(buttons, 1, 1);
    connect(b[0], &QPushButton::clicked, this, [this] { compute(); });
    connect(b[1], &QPushButton::clicked, this, [this] { reportAndClose(); });
}

void FrmZhbzh::loadStep()
{
    setListLines(HintLines);
    // An empty value means that no conversion is listed, and listedFrame_ has no meaning until
    // this one is set.
    listedFrameTexts_.reset();
}

// The list is emptied because the report names a single direction, taken from the option checked
// at closing. Dropping the recorded frame lets the next conversion start without a comparison to
// the old one.
void FrmZhbzh::chooseDirection(bool toRelative)
{
    baseFrame_->setVisible(toRelative);
    relativeFrame_->setVisible(!toRelative);
    clearList();
    listedFrameTexts_.reset();
}

void FrmZhbzh::compute()
{
    // With no direction chosen the press does nothing, as there is no way to tell which pair of
    // boxes holds the point.
    if (!option1_->isChecked() && !option2_->isChecked())
        return;
    const bool forward = option1_->isChecked();
    // Filled inside the lambda but declared here, because the comparison with the listed frame
    // needs it afterwards.
    Frame frame;
    const std::optional<QStringList> lines = runCompute(
        [this, forward, &frame]() -> Outcome {
            frame = Frame{readNumber(box(1)), readNumber(box(2)), readNumber(box(3))};
            // Boxes 4 and 5 hold the point in the base frame, 6 and 7 the point in the relative
            // one. The line builders get the typed texts along with the converted point.
            if (forward) {
                const PlanePoint p = toRelative(frame, {readNumber(box(4)), readNumber(box(5))});
                return relativeLines(box(4)->text(), box(5)->text(), p);
            }
            const PlanePoint p = toBase(frame, {readNumber(box(6)), readNumber(box(7))});
            return baseLines(box(6)->text(), box(7)->text(), p);
        },
        TransformFailureMessage);
    // Leaves before the frame record is touched, so a failed conversion changes neither the list
    // nor the frame it is reported with.
    if (!lines)
        return;
    // The list holds the conversions of one frame, so that the report pairs them with the frame
    // they came from: a conversion in another frame starts the list afresh.
    const std::array<double, 3> values{frame.A0, frame.B0, frame.theta};
    // Compares the numbers, not the texts: a shift retyped from 10 to 10.0 is still the same frame
    // and the list goes on growing, while 10 to 12 clears it. With no frame recorded there is
    // nothing to compare and nothing is cleared.
    if (listedFrameTexts_ && values != listedFrame_)
        clearList();
    listedFrame_ = values;
    // The texts are kept beside the numbers so that the report can repeat the frame as it was
    // typed.
    listedFrameTexts_ = QStringList{box(1)->text(), box(2)->text(), box(3)->text()};
    for (const QString& line : *lines)
        addListLine(line);
}

void FrmZhbzh::reportAndClose()
{
    const QStringList lines = listLines();
    // Conversions are reported with the frame they were computed with, even when its boxes
    // were edited afterwards.
    const QStringList frame =
        listedFrameTexts_ ? *listedFrameTexts_ : QStringList{box(1)->text(), box(2)->text(), box(3)->text()};
    // One filled frame box is enough; with all three blank no report is written, whatever the list
    // holds.
    const bool framed = !frame[0].isEmpty() || !frame[1].isEmpty() || !frame[2].isEmpty();
    if (framed && lines.size() > 1) {
        QStringList block{
            QString(),
            QStringLiteral("    《坐标转换计算结果》："),
            QStringLiteral("    向右平移A0＝") + frame[0],
            QStringLiteral("    向上平移B0＝") + frame[1],
            QStringLiteral("    逆时针  θ＝") + frame[2],
        };
        // Matches the listed lines because a change of direction empties the list.
        if (option1_->isChecked())
            block << QStringLiteral("    原坐标转换相对坐标：");
        else if (option2_->isChecked())
            block << QStringLiteral("    相对坐标转换原坐标：");
        block += lines;
        block << ReportSeparator;
        for (const QString& line : block)
            appendReportLine(line);
    }
    // Runs in either case, after the list and the frame texts have been read.
    unload();
}

}  // namespace kc::highway::alignment
