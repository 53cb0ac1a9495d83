#include "highway/tools/frm_yyqxnh.h"

#include "highway/tools/tools_grid.h"
#include "framework/controls.h"
#include "common/calc_error.h"
#include "common/number_rules.h"
#include "platform/grid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kc::highway::tools {

FrmYyqxnh::FrmYyqxnh(const framework::VantoContext& context) : ToolsDialog(context) {}

void FrmYyqxnh::buildControls(QWidget* host)
{
    auto* layout = new QHBoxLayout(host);
    auto* left = new QVBoxLayout;
    QGroupBox* frame1 = framework::makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
    auto* frame1Layout = new QGridLayout(frame1);
    text1_ = framework::addLabelledRow(frame1Layout, 0, 0, QStringLiteral("Label1"), QStringLiteral("实验数据数目＝"),
                                       makeInputBox(frame1, QStringLiteral("Text1")));
    text2_ = framework::addLabelledRow(frame1Layout, 1, 0, QStringLiteral("Label2"), QStringLiteral("常数Yc＝"),
                                       makeInputBox(frame1, QStringLiteral("Text2")));
    label2_ = frame1->findChild<QLabel*>(QStringLiteral("Label2"));
    left->addWidget(frame1);
    grid_ = makeDataGrid(host, {{QStringLiteral("序号"), 500}, {QStringLiteral("数据Xi"), 1000}, {QStringLiteral("数据Yi"), 1000}}, 2);
    grid_->setMinimumSize(200, 260);
    left->addWidget(grid_);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    QGroupBox* frame2 = framework::makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("曲线公式"));
    auto* frame2Layout = new QGridLayout(frame2);
    for (int f = 0; f < CurveFamilies; ++f) {
        auto* option = new QRadioButton(curveFamilyCaption(f), frame2);
        option->setObjectName(QStringLiteral("Option%1").arg(f + 1));
        frame2Layout->addWidget(option, f / 2, f % 2);
        connect(option, &QRadioButton::clicked, this, [this, f] { chooseFamily(f); });
    }
    right->addWidget(frame2);
    right->addWidget(makeResultFrame(host, QStringLiteral("Frame3"), QSize(360, 200)));
    QGroupBox* frame4 = framework::makeFrame(host, QStringLiteral("Frame4"), QStringLiteral("推测数据"));
    auto* frame4Layout = new QGridLayout(frame4);
    text3_ = framework::addLabelledRow(frame4Layout, 0, 0, QStringLiteral("Label3"), QStringLiteral("原始数据Xi＝"),
                                       makeInputBox(frame4, QStringLiteral("Text3")));
    right->addWidget(frame4);
    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> made = framework::addButtonRow(buttons, host,
                                                             {{QStringLiteral("Command1"), QStringLiteral("计算")},
                                                              {QStringLiteral("Command3"), QStringLiteral("推测")},
                                                              {QStringLiteral("Command2"), QStringLiteral("关闭")}});
    right->addLayout(buttons);
    layout->addLayout(right);
    command3_ = made[1];

    connect(made[0], &QPushButton::clicked, this, [this] { compute(); });
    connect(made[1], &QPushButton::clicked, this, [this] { predict(); });
    connect(made[2], &QPushButton::clicked, this, [this] { reportAndClose(); });
    // GridRowsFromCount with the minimum count 1, on every change (typed or written); a
    // count past the grid's cap is refused and the box shows the grid's count again.
    framework::CountBox::watch(
        text1_, [this](const QString& text) { return rowsFromCountText(*grid_, text, 1); },
        [this] { showFailure(kc::inputError(CheckInputsText)); });
}

void FrmYyqxnh::loadStep()
{
    text1_->clear();
    text2_->clear();
    text3_->clear();
    text3_->setVisible(false);
    command3_->setEnabled(false);
    clearList();
    numberDataRows(*grid_);
    label2_->setVisible(false);
    text2_->setVisible(false);
    // No option shows chosen, so no family is: that of an earlier opening is never fitted unseen.
    curveFamily_.reset();
}

void FrmYyqxnh::chooseFamily(int family)
{
    curveFamily_ = family;
    const bool withConstant = family == 6 || family == 7;
    label2_->setVisible(withConstant);
    text2_->setVisible(withConstant);
    text2_->clear();
}

void FrmYyqxnh::compute()
{
    std::optional<CurveFit> fit;
    const std::optional<QStringList> lines = runCompute([&]() -> Outcome {
        // The count is the grid's: its whole number of data rows, which must all be there.
        const double n = dataRowsForCount(lenientNumber(text1_->text()));
        if (!curveFamily_ || !(n >= 3) || n != grid_->rows() - 1)
            return kc::inputError(CheckInputsText);
        const std::vector<double> x = columnNumbers(*grid_, 1, int(n));
        const std::vector<double> y = columnNumbers(*grid_, 2, int(n));
        kc::Result<CurveFit> result = fitCurve(*curveFamily_, x, y, lenientNumber(text2_->text()));
        if (!result)
            return result.failure();
        fit = result.value();
        return curveFitLines(*curveFamily_, *fit, x, y);
    });
    if (!lines)
        return;
    coefficients_ = fit->coefficients;
    fittedFamily_ = *curveFamily_;
    fitEcho_ = QStringList{QString(), QStringLiteral("    实验数据数目＝") + text1_->text()};
    if (fittedFamily_ == 6 || fittedFamily_ == 7)
        fitEcho_ << QStringLiteral("    常数Yc＝") + text2_->text();
    // The family by its option number, 1 to 8.
    fitEcho_ << QStringLiteral("    曲线公式＝") + QString::number(fittedFamily_ + 1) + QStringLiteral("号");
    setListLines(*lines);
    text3_->setVisible(true);
    text3_->setFocus();
    command3_->setEnabled(true);
}

void FrmYyqxnh::predict()
{
    // The curve evaluated is the one fitted, whatever option was clicked since. An x the
    // family has no value for (a logarithm of x ≤ 0, a fractional power of a negative x, a
    // division by zero, an overflow) shows the catch-all; nothing is added.
    CurveCoefficients coefficients = coefficients_;
    std::optional<QString> line;
    if (!runGuarded([&] {
            const double x = lenientNumber(text3_->text());
            line = curvePredictionLine(x, evaluateCurve(fittedFamily_, coefficients, x));
        }))
        return;
    coefficients_ = coefficients;
    addListLine(*line);
    text3_->clear();
    text3_->setFocus();
}

void FrmYyqxnh::reportAndClose()
{
    // The list holds a fit only after a compute: its block names the data of that fit.
    indentedBlockAndClose(QStringLiteral("    《一元曲线拟合计算结果》："), fitEcho_);
}

}  // namespace kc::highway::tools
