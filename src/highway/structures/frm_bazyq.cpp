/*
 * Builds the input window of the wing wall calculation and hands its typed texts to wingWallSheet.
 * buildControls creates the eight boxes and stores them in boxes_, which inputs() later reads, so
 * it has to run first. The base class supplies the result frame, the button row and the link from
 * button to list.
 */
#include "highway/structures/frm_bazyq.h"

#include "highway/structures/structures_messages.h"
#include "framework/controls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace kc::highway::structures {

FrmBazyq::FrmBazyq(const framework::VantoContext& context)
    // The list lines carry no indent of their own: the report gives them four blanks.
    : TitledListDialog(context, QStringLiteral("    "))
{
}

void FrmBazyq::buildControls(QWidget* host)
{
    auto* layout = new QGridLayout(host);

    QGroupBox* frame1 = framework::makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
    auto* grid1 = new QGridLayout(frame1);
    // Object names count from 1 and indexes from 0: i = 0 makes Label1 and Text1.
    for (int i = 0; i < 8; ++i) {
        const QString n = QString::number(i + 1);
        boxes_[size_t(i)] = framework::addLabelledRow(grid1, i, 0, QStringLiteral("Label") + n, WingWallCaptions[size_t(i)],
                                                      makeInputBox(frame1, QStringLiteral("Text") + n));
    }

    QPushButton* computeButton = nullptr;
    layout->addWidget(frame1, 0, 0, 2, 1);
    layout->addWidget(makeResultFrame(host, QStringLiteral("Frame2"), QSize(230, 200)), 0, 1);
    layout->addLayout(makeButtonRow(host, computeButton), 1, 1);

    // The lambda calls inputs() at each compute, so it sees the current texts.
    connectComputeToList(computeButton, [this] { return kc::Outcome(wingWallSheet(inputs())); }, SlopeFailureMessage);
}

WingWallInputs FrmBazyq::inputs() const
{
    // Filled by position: box order must match the field order of WingWallInputs.
    return {boxes_[0]->text(), boxes_[1]->text(), boxes_[2]->text(), boxes_[3]->text(),
            boxes_[4]->text(), boxes_[5]->text(), boxes_[6]->text(), boxes_[7]->text()};
}

}  // namespace kc::highway::structures
