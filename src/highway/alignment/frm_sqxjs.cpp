/*
 * Computes a vertical curve, lists its elements and stakes, and lets single stakes be added
 * afterwards. compute() replaces the list and stores the curve in kept_; addStake() then works
 * from kept_ and not from the input boxes. computedThisOpening_ links the two, since kept_
 * outlives a reload of the window while the list does not.
 */
#include "highway/alignment/frm_sqxjs.h"

#include "highway/alignment/alignment_controls.h"
#include "framework/controls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <exception>

namespace kc::highway::alignment {

namespace {

const QString HintLine = QStringLiteral("长度、高程：米；上坡纵坡为正，下坡纵坡为负");
const QString MetresTip = QStringLiteral("单位：m");

}  // namespace

FrmSqxjs::FrmSqxjs(const framework::VantoContext& context) : CalculatorDialog(context) {}

void FrmSqxjs::buildControls(QWidget* host)
{
    using framework::makeFrame;
    auto* layout = new QGridLayout(host);
    QGroupBox* frame1 = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
    auto* g1 = new QGridLayout(frame1);
    boxes_[1] = addNumberedBox(g1, 0, 1, QStringLiteral("变坡点桩号＝"), MetresTip);
    boxes_[2] = addNumberedBox(g1, 1, 2, QStringLiteral("变坡点高程＝"), MetresTip);
    boxes_[3] = addNumberedBox(g1, 2, 3, QStringLiteral("前段纵坡% ＝"));
    boxes_[4] = addNumberedBox(g1, 3, 4, QStringLiteral("后段纵坡% ＝"));
    boxes_[5] = addNumberedBox(g1, 4, 5, QStringLiteral("竖曲线半径＝"));
    // boxes_ is indexed by the number in the box name, not by position: Text7 is the sixth row
    // here, and Text6 sits in the frame below.
    boxes_[7] = addNumberedBox(g1, 5, 7, QStringLiteral("加桩间距  ＝"));
    QGroupBox* frame2 = makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("加桩桩号"));
    auto* g2 = new QGridLayout(frame2);
    boxes_[6] = addNumberedBox(g2, 0, 6, QStringLiteral("加桩桩号JZ＝"));

    QGroupBox* frame3 = makeFrame(host, QStringLiteral("Frame3"), QStringLiteral("计算结果"));
    auto* g3 = new QGridLayout(frame3);
    QListWidget* list = makeResultList(frame3);
    list->setMinimumSize(430, 300);
    list->setUniformItemSizes(true);  // one line a row: long stake lists lay out at once
    g3->addWidget(list, 0, 0);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> b = framework::addButtonRow(buttons, host,
                                                          {{QStringLiteral("Command1"), QStringLiteral("计算")},
                                                           {QStringLiteral("Command3"), QStringLiteral("加桩")},
                                                           {QStringLiteral("Command2"), QStringLiteral("关闭")}});
    layout->addWidget(frame1, 0, 0);
    layout->addWidget(frame2, 1, 0);
    layout->addWidget(frame3, 0, 1, 2, 1);
    layout->addLayout(buttons, 2, 0, 1, 2);
    connect(b[0], &QPushButton::clicked, this, [this] { compute(); });
    connect(b[1], &QPushButton::clicked, this, [this] { addStake(); });
    connectResultBlockClose(b[2]);
}

void FrmSqxjs::loadStep()
{
    // kept_ is not reset, so this flag is what stops addStake() from using a curve of an earlier
    // opening.
    computedThisOpening_ = false;
    box(7)->setText(QStringLiteral("20"));
    // Hidden until the first press of compute(), which shows it even when that compute then fails.
    box(6)->hide();
    setListLines({HintLine});
}

void FrmSqxjs::compute()
{
    box(6)->show();
    // Declared outside the lambda because the focus decision below needs it after the computation
    // has ended.
    double interval = 0;
    const std::optional<QStringList> lines = runCompute([this, &interval]() -> Outcome {
        VerticalCurveInputs in;
        in.JD = readNumber(box(1));
        in.HD = readNumber(box(2));
        in.I1 = readNumber(box(3));
        in.I2 = readNumber(box(4));
        in.R = readNumber(box(5));
        const VerticalCurve curve = verticalCurve(in);
        // Read after verticalCurve(), so a fault in the curve values is met before one in the
        // interval.
        interval = readNumber(box(7));
        const Outcome out = verticalCurveLines(curve, interval);
        if (out.ok())
            kept_ = curve;  // a refused or failed compute leaves the kept curve as it was
        return out;
    });
    if (!lines)
        return;
    computedThisOpening_ = true;
    // Replaces the whole list, including stakes added to the previous curve.
    setListLines(*lines);
    // With an interval of 0 the focus stays where it was.
    if (interval != 0)
        box(6)->setFocus();
}

void FrmSqxjs::addStake()
{
    // Before the first compute of this opening there is no curve on screen to add to.
    if (!computedThisOpening_)
        return;
    try {
        // Edits to the curve boxes since the last successful compute have no effect here. If
        // reading or computing the stake throws, no line is added and the typed station stays in
        // its box.
        addListLine(stakeLine(kept_, readNumber(box(6))));
        box(6)->clear();
        box(6)->setFocus();
    } catch (const std::exception&) {
        // A failure of the added stake ends it silently.
    }
}

}  // namespace kc::highway::alignment
