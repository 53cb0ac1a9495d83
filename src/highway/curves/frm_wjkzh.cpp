#include "highway/curves/frm_wjkzh.h"

#include "common/report_text.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kc::curves {

namespace {

bool external(ControlKind k)
{
    return k == ControlKind::ExternalDistance;
}

}  // namespace

FrmControlDesign::FrmControlDesign(const kc::shell::VantoContext& context, ControlKind kind)
    : CurveDialog(context, external(kind) ? QStringLiteral("frmwjkzh") : QStringLiteral("frmqxckz"),
                  external(kind) ? QStringLiteral("外距控制") : QStringLiteral("切线长控制")),
      kind_(kind)
{
}

QString FrmControlDesign::resultHeading() const
{
    return external(kind_) ? kc::numberedHeading(1, QStringLiteral("外距控制曲线"))
                           : kc::numberedHeading(2, QStringLiteral("切线长控制曲线"));
}

void FrmControlDesign::buildControls(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);
    QGroupBox* frame1 = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
    text1_ = addInputRow(frame1, QStringLiteral("Label1"), QStringLiteral("路线偏角  ＝"),
                         QStringLiteral("Text1"), AngleToolTip);
    text2_ = addInputRow(frame1, QStringLiteral("Label2"),
                         external(kind_) ? QStringLiteral("控制外距Eh＝") : QStringLiteral("控制切线长Th＝"),
                         QStringLiteral("Text2"), MetreToolTip);
    text3_ = addInputRow(frame1, QStringLiteral("Label3"), QStringLiteral("缓和曲线LS＝"),
                         QStringLiteral("Text3"), MetreToolTip);
    check1_ = new QCheckBox(QStringLiteral("需满足线形协调要求吗？"), frame1);
    check1_->setObjectName(QStringLiteral("Check1"));
    frameGrid(frame1)->addWidget(check1_, frameGrid(frame1)->rowCount(), 0, 1, 2);
    layout->addWidget(frame1);

    QGroupBox* frame2 = makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("计算结果"));
    QListWidget* list = makeResultList(frame2);
    list->setMinimumSize(420, 200);
    frameGrid(frame2)->addWidget(list, 0, 0);
    layout->addWidget(frame2);

    auto* buttons = new QHBoxLayout;
    QPushButton* computeButton = makeButton(host, QStringLiteral("Command1"), QStringLiteral("计算"));
    QPushButton* close = makeButton(host, QStringLiteral("Command2"), QStringLiteral("关闭"));
    buttons->addWidget(computeButton);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // HarmonyRule: ticking empties and disables the spiral length, clearing enables it again.
    connect(check1_, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked)
            text3_->clear();
        text3_->setEnabled(!ticked);
    });
    connectCompute(computeButton, [this] { compute(); });
    connectResultBlockClose(close);
}

void FrmControlDesign::loadStep()
{
    text1_->clear();
    text2_->clear();
    text3_->clear();
    setListLines({AngleHintLine});
}

void FrmControlDesign::compute()
{
    clearList();
    RadiusDesignInputs in;
    in.pj = readNumber(text1_);
    in.control = readNumber(text2_);
    in.Ls = readNumber(text3_);
    in.harmony = check1_->isChecked();
    const DesignResult r = designRadius(kind_, in);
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

}  // namespace kc::curves
