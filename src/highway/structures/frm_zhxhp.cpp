#include "highway/structures/frm_zhxhp.h"

#include "highway/structures/structures_messages.h"
#include "framework/controls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kc::highway::structures {

namespace {

// The label beside each box, in the boxes' tab order (Text9 … Text19).
constexpr std::array<int, 11> LabelNumbers = {9, 10, 11, 12, 13, 17, 18, 19, 14, 15, 16};
// The upper cone's five boxes stand in the left column, the rest in the right one.
constexpr int LeftColumnBoxes = 5;

}  // namespace

FrmZhxhp::FrmZhxhp(const framework::VantoContext& context)
    // The list lines carry no indent of their own: the report gives them four blanks.
    : TitledListDialog(context, QStringLiteral("    "))
{
}

void FrmZhxhp::buildControls(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);

    QGroupBox* frame3 = framework::makeFrame(host, QStringLiteral("Frame3"), QStringLiteral("原始数据"));
    auto* grid3 = new QGridLayout(frame3);
    for (int i = 0; i < 11; ++i) {
        const bool left = i < LeftColumnBoxes;
        boxes_[size_t(i)] = framework::addLabelledRow(
            grid3, left ? i : i - LeftColumnBoxes, left ? 0 : 2, QStringLiteral("Label") + QString::number(LabelNumbers[size_t(i)]),
            ConeSlopeCaptions[size_t(i)], makeInputBox(frame3, QStringLiteral("Text") + QString::number(9 + i)));
    }

    QPushButton* computeButton = nullptr;
    layout->addWidget(frame3);
    layout->addWidget(makeResultFrame(host, QStringLiteral("Frame4"), QSize(380, 150)));
    layout->addLayout(makeButtonRow(host, computeButton));
    connect(computeButton, &QPushButton::clicked, this, [this] { compute(); });
}

void FrmZhxhp::loadStep()
{
    setListLines(ConeSlopeHintLines);
}

ConeSlopeInputs FrmZhxhp::inputs() const
{
    return {boxes_[0]->text(), boxes_[1]->text(), boxes_[2]->text(), boxes_[3]->text(),
            boxes_[4]->text(), boxes_[5]->text(), boxes_[6]->text(), boxes_[7]->text(),
            boxes_[8]->text(), boxes_[9]->text(), boxes_[10]->text()};
}

void FrmZhxhp::compute()
{
    // The list takes the whole result or nothing: a failure leaves it as it was, so no input
    // echo without its results reaches the report.
    const ConeSlopeInputs in = inputs();
    if (const std::optional<QStringList> lines = runCompute([&] { return coneSlopeSheet(in); }, SlopeFailureMessage))
        setListLines(*lines);
}

}  // namespace kc::highway::structures
