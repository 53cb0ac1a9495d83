#include "highway/curves/frm_zjkz.h"

#include "common/report_text.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kc::curves {

FrmZjkz::FrmZjkz(const kc::shell::VantoContext& context)
    : CurveDialog(context, QStringLiteral("frmzjkz"), QStringLiteral("支距控制"))
{
}

QString FrmZjkz::resultHeading() const
{
    return kc::numberedHeading(3, QStringLiteral("支距控制曲线"));
}

void FrmZjkz::buildControls(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);
    QGroupBox* frame1 = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
    text1_ = addInputRow(frame1, QStringLiteral("Label1"), QStringLiteral("路线偏角  ＝"),
                         QStringLiteral("Text1"), AngleToolTip);
    text2_ = addInputRow(frame1, QStringLiteral("Label2"), QStringLiteral("切向支距t0＝"),
                         QStringLiteral("Text2"), MetreToolTip);
    text4_ = addInputRow(frame1, QStringLiteral("Label4"), QStringLiteral("法向支距y0＝"),
                         QStringLiteral("Text4"));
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

    connect(check1_, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked)
            text3_->clear();
        text3_->setEnabled(!ticked);
    });
    connectCompute(computeButton, [this] { compute(); });
    connectResultBlockClose(close);
}

void FrmZjkz::loadStep()
{
    text1_->clear();
    text2_->clear();
    text3_->clear();
    text4_->clear();
    setListLines({AngleHintLine});
}

void FrmZjkz::compute()
{
    clearList();
    OffsetControlInputs in;
    in.pj = readNumber(text1_);
    in.t0 = readNumber(text2_);
    in.y0 = readNumber(text4_);
    in.Ls = readNumber(text3_);
    in.harmony = check1_->isChecked();
    const DesignResult r = designByOffsetControl(in);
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
