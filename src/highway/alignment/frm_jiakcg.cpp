/*
 * Collects the widening and superelevation inputs of a bend, computes one station per press and
 * gathers the results in a list. compute() takes the values from inputs(), passes them through
 * widening() and wideningLines(), and appends the lines it gets back. The list starts with a
 * single hint line, which reportAndClose() relies on when it decides whether there are results and
 * which lines to copy. boxes_ and options_ are filled by buildControls, so the other methods need
 * it to have run first.
 */
#include "highway/alignment/frm_jiakcg.h"

#include "highway/alignment/alignment_messages.h"
#include "common/report_text.h"
#include "highway/alignment/alignment_controls.h"
#include "framework/controls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace kc::highway::alignment {

namespace {

// Must stay a single list line: reportAndClose() skips exactly one line and takes a longer list to
// mean that results exist.
const QString HintLine = QStringLiteral("单位：长度为m，其余为%");

}  // namespace

FrmJiakcg::FrmJiakcg(const framework::VantoContext& context) : CalculatorDialog(context) {}

void FrmJiakcg::buildControls(QWidget* host)
{
    using framework::makeFrame;
    auto* layout = new QGridLayout(host);

    QGroupBox* frame1 = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
    auto* g1 = new QGridLayout(frame1);
    const QString captions[9] = {
        QStringLiteral("直缓点桩号ZH＝"), QStringLiteral("缓直点桩号HZ＝"), QStringLiteral("超高缓和段Lc＝"),
        QStringLiteral("最大加宽   W＝"), QStringLiteral("弯道超高iy% ＝"), QStringLiteral("路拱横坡ic% ＝"),
        QStringLiteral("路肩横坡ij% ＝"), QStringLiteral("路面宽度B(m)＝"), QStringLiteral("路肩宽度J(m)＝"),
    };
    // Box n sits in row n - 1 with caption n - 1, so the captions must keep the order in which
    // inputs() reads boxes 1 to 9.
    for (int n = 1; n <= 9; ++n) {
        boxes_[size_t(n)] = addNumberedBox(g1, n - 1, n, captions[n - 1]);
    }

    // Builds a frame with two exclusive options numbered first and first + 1, which are both their
    // object names and their slots in options_. With first = 3 the buttons are Option3 and
    // Option4. Neither is checked here.
    auto makeOptions = [this, host](const QString& frameName, const QString& caption, int first,
                                    const QString& a, const QString& b) {
        QGroupBox* frame = framework::makeFrame(host, frameName, caption);
        auto* row = new QHBoxLayout(frame);
        auto* group = new QButtonGroup(frame);
        for (int i = 0; i < 2; ++i) {
            auto* option = new QRadioButton(i == 0 ? a : b, frame);
            option->setObjectName(QStringLiteral("Option%1").arg(first + i));
            group->addButton(option);
            row->addWidget(option);
            options_[size_t(first + i)] = option;
        }
        return frame;
    };
    QGroupBox* frame2 =
        makeOptions(QStringLiteral("Frame2"), QStringLiteral("加宽方式"), 1, QStringLiteral("直线比例"),
                    QStringLiteral("高次抛物线"));
    QGroupBox* frame3 = makeOptions(QStringLiteral("Frame3"), QStringLiteral("超高方式"), 3,
                                    QStringLiteral("内边轴"), QStringLiteral("中轴旋转"));

    QGroupBox* frame4 = makeFrame(host, QStringLiteral("Frame4"), QStringLiteral("计算结果"));
    auto* g4 = new QGridLayout(frame4);
    QListWidget* list = makeResultList(frame4);
    list->setMinimumSize(330, 260);
    g4->addWidget(list, 0, 0);

    QGroupBox* frame5 = makeFrame(host, QStringLiteral("Frame5"), QStringLiteral("中桩桩号"));
    auto* g5 = new QHBoxLayout(frame5);
    // The station box stands apart from the nine bend values because it alone is emptied after
    // each computed station.
    boxes_[10] = makeInputBox(frame5, QStringLiteral("Text10"));
    g5->addWidget(boxes_[10]);
    const QList<QPushButton*> b = framework::addButtonRow(
        g5, frame5, {{QStringLiteral("Command1"), QStringLiteral("计算")}, {QStringLiteral("Command2"), QStringLiteral("关闭")}},
        false);

    layout->addWidget(frame1, 0, 0);
    layout->addWidget(frame2, 1, 0);
    layout->addWidget(frame3, 2, 0);
    layout->addWidget(frame4, 0, 1);
    layout->addWidget(frame5, 1, 1, 2, 1);
    connect(b[0], &QPushButton::clicked, this, [this] { compute(); });
    connect(b[1], &QPushButton::clicked, this, [this] { reportAndClose(); });
}

void FrmJiakcg::loadStep()
{
    setListLines({HintLine});
}

WideningInputs FrmJiakcg::inputs() const
{
    WideningInputs in;
    in.ZH = readNumber(box(1));
    in.HZ = readNumber(box(2));
    in.Lc = readNumber(box(3));
    in.W = readNumber(box(4));
    // The three slopes are typed in percent and computed as ratios, so 6 becomes 0.06; the lengths
    // and stations are taken as typed.
    in.iy = readNumber(box(5)) / 100;
    in.ic = readNumber(box(6)) / 100;
    in.ij = readNumber(box(7)) / 100;
    in.B = readNumber(box(8));
    in.J = readNumber(box(9));
    in.L = readNumber(box(10));
    // A group counts as its first option only when that one is selected.
    in.widening = options_[1]->isChecked() ? WideningRule::Linear : WideningRule::Parabola;
    // With neither button of the group selected this gives CentreLine, just as the widening rule
    // falls to Parabola.
    in.rotation = options_[3]->isChecked() ? RotationAxis::InnerEdge : RotationAxis::CentreLine;
    return in;
}

void FrmJiakcg::compute()
{
    const std::optional<QStringList> lines = runCompute(
        [this]() -> Outcome {
            const WideningInputs in = inputs();
            return wideningLines(in, widening(in));
        },
        WideningFailureMessage);
    // Without lines nothing is appended and the station text stays in its box.
    if (!lines)
        return;
    // Lines are added rather than set, so the blocks of successive stations build up in the list.
    for (const QString& line : *lines)
        addListLine(line);
    // The other nine boxes keep their values, so the next station of the same bend needs only its
    // own number.
    box(10)->clear();
    box(10)->setFocus();
}

void FrmJiakcg::reportAndClose()
{
    const QStringList lines = listLines();
    // One line means only the hint is there and no report is written. With the hint and four
    // result lines, mid(1) copies the four.
    if (lines.size() > 1) {
        QStringList block{QString(), QStringLiteral("    《加宽超高》："), QString()};
        block += lines.mid(1);
        block << ReportSeparator;
        for (const QString& line : block)
            appendReportLine(line);
    }
    unload();
}

}  // namespace kc::highway::alignment
