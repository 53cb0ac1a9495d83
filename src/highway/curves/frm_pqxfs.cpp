#include "highway/curves/frm_pqxfs.h"

#include "common/calc_error.h"
#include "common/report_text.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kc::curves {

FrmPqxfs::FrmPqxfs(const kc::shell::VantoContext& context)
    : CurveDialog(context, QStringLiteral("frmpqxfs"), QStringLiteral("基本型敷设"))
{
}

QString FrmPqxfs::resultHeading() const
{
    return kc::numberedHeading(4, QStringLiteral("对称基本型平曲线"));
}

void FrmPqxfs::buildControls(QWidget* host)
{
    auto* layout = new QHBoxLayout(host);
    auto* left = new QVBoxLayout;
    QGroupBox* data = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
    text_[1] = addInputRow(data, QStringLiteral("Label1"), QStringLiteral("交点桩号JD＝"), QStringLiteral("Text1"));
    text_[2] = addInputRow(data, QStringLiteral("Label2"), QStringLiteral("路线偏角PJ＝"), QStringLiteral("Text2"),
                           AngleToolTip);
    text_[3] = addInputRow(data, QStringLiteral("Label3"), QStringLiteral("曲线半径R ＝"), QStringLiteral("Text3"));
    text_[4] = addInputRow(data, QStringLiteral("Label4"), QStringLiteral("缓和曲线LS＝"), QStringLiteral("Text4"));
    text_[5] = addInputRow(data, QStringLiteral("Label5"), QStringLiteral("加桩间距Lj＝"), QStringLiteral("Text5"));
    left->addWidget(data);
    QGroupBox* stake = makeFrame(host, QStringLiteral("Frame3"), QStringLiteral("加桩桩号"));
    text_[6] = addInputRow(stake, QStringLiteral("Label6"), QStringLiteral("加桩桩号JZ＝"), QStringLiteral("Text6"));
    left->addWidget(stake);
    QPushButton* computeButton = makeButton(host, QStringLiteral("Command1"), QStringLiteral("计算"));
    QPushButton* add = makeButton(host, QStringLiteral("Command3"), QStringLiteral("加桩"));
    QPushButton* close = makeButton(host, QStringLiteral("Command2"), QStringLiteral("确定"));
    left->addWidget(computeButton);
    left->addWidget(add);
    left->addWidget(close);
    left->addStretch();
    layout->addLayout(left);

    QGroupBox* results = makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("计算结果"));
    QListWidget* list = makeResultList(results);
    list->setMinimumSize(560, 360);
    frameGrid(results)->addWidget(list, 0, 0);
    layout->addWidget(results);

    connect(computeButton, &QPushButton::clicked, this, [this] { compute(); });
    connectCompute(add, [this] { addStake(); });
    connectResultBlockClose(close);
}

void FrmPqxfs::loadStep()
{
    for (int i = 1; i <= 6; ++i)
        text_[i]->clear();
    text_[6]->hide();
    computedThisOpening_ = false;
    setListLines({AngleHintLine});
}

void FrmPqxfs::compute()
{
    // The added-stake box shows after any press of 计算, even one that fails.
    text_[6]->show();
    runGuarded([this] {
        SymmetricLayoutInputs in;
        in.jd = readNumber(text_[1]);
        in.pj = readNumber(text_[2]);
        in.R = readNumber(text_[3]);
        in.Ls = readNumber(text_[4]);
        const double Lj = readNumber(text_[5]);
        const SymmetricLayout c = layOutSymmetric(in);
        if (!c.e.exists()) {
            // Refused: the list and the curve that 加桩 reads stay as they were.
            showNotice(LayoutNoCurveMessage);
            return;
        }
        const QStringList lines = symmetricResultLines(c);
        held_ = c;
        computedThisOpening_ = true;
        setListLines(lines);
        if (Lj != 0) {
            QStringList stakes;
            try {
                appendStakeTable(c.curve(), Lj, stakes);
            } catch (const kc::CalcError&) {
                for (const QString& l : stakes)
                    addListLine(l);
                throw;
            }
            for (const QString& l : stakes)
                addListLine(l);
            text_[6]->setFocus();
        }
    }, LayoutFailureMessage);
}

void FrmPqxfs::addStake()
{
    // Without a curve computed in this opening there is nothing to add a stake to.
    if (!computedThisOpening_)
        throw kc::CalcError("no curve computed");
    const double jz = readNumber(text_[6]);
    addListLine(addedStakeRow(held_.curve(), jz));
    text_[6]->clear();
    text_[6]->setFocus();
}

}  // namespace kc::curves
