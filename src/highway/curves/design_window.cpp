/*
 * Builds and runs the dialog shared by the radius-design windows. The subclass supplies its
 * control rows and the design step through two virtual calls, while reading the common boxes,
 * listing and messages stay here. Each compute starts from an emptied list and ends with either
 * the design's lines or a notice.
 */
#include "highway/curves/design_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kc::highway::curves {

void DesignDialog::buildControls(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);
    frame1_ = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
    text1_ = addInputRow(frame1_, QStringLiteral("Label1"), QStringLiteral("路线偏角  ＝"),
                         QStringLiteral("Text1"), AngleToolTip);
    // The subclass hook runs once frame1_ exists and before Text3 is added, which fixes the row
    // order.
    addControlRows(frame1_);
    text3_ = addInputRow(frame1_, QStringLiteral("Label3"), QStringLiteral("缓和曲线LS＝"),
                         QStringLiteral("Text3"), MetreToolTip);
    check1_ = new QCheckBox(QStringLiteral("需满足线形协调要求吗？"), frame1_);
    check1_->setObjectName(QStringLiteral("Check1"));
    // rowCount() is read after the subclass rows are in, so the option lands below them however
    // many there are, across both columns.
    frameGrid(frame1_)->addWidget(check1_, frameGrid(frame1_)->rowCount(), 0, 1, 2);
    layout->addWidget(frame1_);
    addResultFrame(host, layout, QStringLiteral("Frame2"), QSize(420, 200));
    addComputeAndCloseRow(host, layout, [this] { compute(); }, QStringLiteral("关闭"), false);
    connectHarmonyRule(check1_, text3_);
}

void DesignDialog::loadStep()
{
    // The search through the frame also finds the boxes a subclass added, so subclasses need no
    // clearing of their own.
    for (QLineEdit* box : frame1_->findChildren<QLineEdit*>())
        box->clear();
    setListLines({AngleHintLine});
}

void DesignDialog::compute()
{
    // Emptied before designing, so a refused input leaves no earlier design on show beside the
    // notice.
    clearList();
    const DesignResult r = design(readNumber(text1_), readNumber(text3_), check1_->isChecked());
    switch (r.status) {
    case DesignStatus::MissingInput:
        showNotice(MissingInputMessage);
        return;
    case DesignStatus::NoRealRoot:
        beep();
        showNotice(NoRadiusMessage);
        return;
    case DesignStatus::Designed:
        setListLines(controlDesignLines(r.design));
        return;
    }
}

}  // namespace kc::highway::curves
