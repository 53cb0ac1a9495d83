/*
 * Fits a polynomial of the typed degree to the X and Y values in the grid and lists the resulting
 * lines. The data count shapes the grid as it changes, and a calculation goes ahead only when
 * count and grid still agree. Each successful calculation replaces the whole list, so it shows one
 * fit at a time.
 */
#include "highway/tools/frm_dcnh.h"

#include "highway/tools/polynomial_fit.h"
#include "highway/tools/tools_grid.h"
#include "framework/controls.h"
#include "common/number_rules.h"
#include "platform/grid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace kc::highway::tools {

FrmDcnh::FrmDcnh(const framework::VantoContext& context) : ToolsDialog(context) {}

void FrmDcnh::buildControls(QWidget* host)
{
    auto* layout = new QHBoxLayout(host);
    auto* left = new QVBoxLayout;
    QGroupBox* frame1 = framework::makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
    auto* frame1Layout = new QGridLayout(frame1);
    text1_ = framework::addLabelledRow(frame1Layout, 0, 0, QStringLiteral("Label1"), QStringLiteral("实验数据数目M＝"),
                                       makeInputBox(frame1, QStringLiteral("Text1")));
    text2_ = framework::addLabelledRow(frame1Layout, 1, 0, QStringLiteral("Label2"), QStringLiteral("拟合曲线最高次幂n＝"),
                                       makeInputBox(frame1, QStringLiteral("Text2")));
    left->addWidget(frame1);
    // Starts with the heading and one data row. The grid has to exist before the watcher on text1_
    // is attached below, since that watcher dereferences grid_.
    grid_ = makeDataGrid(host, {{QStringLiteral("序号"), 460}, {QStringLiteral("数据Xi"), 870}, {QStringLiteral("数据Yi"), 870}}, 2);
    grid_->setMinimumSize(180, 260);
    left->addWidget(grid_);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    right->addWidget(makeResultFrame(host, QStringLiteral("Frame2"), QSize(320, 300)));
    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> made = framework::addButtonRow(
        buttons, host, {{QStringLiteral("Command1"), QStringLiteral("计算")}, {QStringLiteral("Command2"), QStringLiteral("关闭")}});
    right->addLayout(buttons);
    layout->addLayout(right);

    connect(made[0], &QPushButton::clicked, this, [this] { compute(); });
    connect(made[1], &QPushButton::clicked, this,
            [this] { indentedBlockAndClose(QStringLiteral("    《n次多次项拟合计算结果》：")); });
    // GridRowsFromCount with the minimum count 2, on every change (typed or written).
    // A count past the grid's cap is refused and the box shows the grid's count again.
    framework::CountBox::watch(
        text1_, [this](const QString& text) { return rowsFromCountText(*grid_, text, 2); },
        [this] { showFailure(kc::inputError(CheckInputsText)); });
}

void FrmDcnh::loadStep()
{
    text1_->clear();
    text2_->clear();
    clearList();
    numberDataRows(*grid_);
}

void FrmDcnh::compute()
{
    // The whole list is made before it replaces the old one: a refused or failed compute
    // leaves the list as it was.
    const std::optional<QStringList> lines = runCompute([&]() -> Outcome {
        // Kept as a double until it has been checked: a huge or non-finite count can be compared
        // with the rows, but not converted to int.
        const double m = dataRowsForCount(lenientNumber(text1_->text()));
        // Rounding comes before the range check, so 0.5 becomes 0 and is refused, while 0.6
        // becomes 1 and passes; 2.5 gives degree 2.
        const double n = std::nearbyint(lenientNumber(text2_->text()));  // a half to the even one
        // Written as !(x >= 1) so that NaN is refused too. The count must equal the data rows
        // exactly: a grid of 6 rows accepts only 5.
        if (!(m >= 1) || m != grid_->rows() - 1 || !(n >= 1) || n > MostPolynomialDegree)
            return kc::inputError(CheckInputsText);
        // Both columns are read with the same count, so each X keeps its Y. The int conversions
        // are in range because of the check above.
        return polynomialFitLines(columnNumbers(*grid_, 1, int(m)), columnNumbers(*grid_, 2, int(m)), int(n));
    });
    if (lines)
        setListLines(*lines);
}

}  // namespace kc::highway::tools
