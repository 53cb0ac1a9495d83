#include "highway/tools/frm_ghqj.h"

#include "highway/tools/planning_controls.h"
#include "highway/tools/simplex.h"
#include "highway/tools/tools_messages.h"
#include "common/report_text.h"
#include "framework/controls.h"
#include "platform/grid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kc::highway::tools {

namespace {

// Both counts shape the grid, so each is bounded by the cells it makes with the other: a
// grid of more cells is never made (typing 12345 into both boxes would ask for 150 million),
// and the count changes nothing. A million cells is far beyond any problem the solver's
// candidate limit lets finish.
constexpr qint64 MaxGridCells = 1000000;

}  // namespace

FrmGhqj::FrmGhqj(const framework::VantoContext& context) : CalculatorDialog(context) {}

void FrmGhqj::buildControls(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);
    QGroupBox* frame1 = framework::makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
    auto* inputs = new QGridLayout(frame1);
    QLineEdit* text1 = framework::addLabelledRow(inputs, 0, 0, QStringLiteral("Label1"), QStringLiteral("变量个数＝"),
                                                 makeInputBox(frame1, QStringLiteral("Text1")));
    QLineEdit* text2 = framework::addLabelledRow(inputs, 1, 0, QStringLiteral("Label2"), QStringLiteral("约束方程个数＝"),
                                                 makeInputBox(frame1, QStringLiteral("Text2")));
    auto* option1 = new QRadioButton(QStringLiteral("求最大值"), frame1);
    option1->setObjectName(QStringLiteral("Option1"));
    auto* option2 = new QRadioButton(QStringLiteral("求最小值"), frame1);
    option2->setObjectName(QStringLiteral("Option2"));
    inputs->addWidget(option1, 0, 2);
    inputs->addWidget(option2, 1, 2);
    layout->addWidget(frame1);

    platform::Grid* grid = makePlanningGrid(host, 3, 2, 1);
    grid->setMinimumSize(520, 200);
    layout->addWidget(grid);

    QGroupBox* frame2 = framework::makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("计算结果"));
    auto* results = new QVBoxLayout(frame2);
    results->addWidget(makeResultList(frame2));
    layout->addWidget(frame2);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> b = framework::addButtonRow(
        buttons, host, {{QStringLiteral("Command1"), QStringLiteral("计算")}, {QStringLiteral("Command2"), QStringLiteral("关闭")}});
    layout->addLayout(buttons);

    // A count whose grid would pass the cap is refused, and its box shows the grid's count again.
    const auto refuse = [this] { showFailure(kc::inputError(CheckInputsText)); };
    framework::CountBox::watch(text1, [this](const QString& text) { return variableCountChanged(text); }, refuse);
    framework::CountBox::watch(text2, [this](const QString& text) { return constraintCountChanged(text); }, refuse);
    connect(b[0], &QPushButton::clicked, this, [this] { compute(); });
    connect(b[1], &QPushButton::clicked, this, [this] { reportAndClose(); });
}

void FrmGhqj::loadStep()
{
    platform::Grid* grid = planningGrid(host());
    grid->setText(0, 0, QStringLiteral("序号"));
    grid->setColAlignment(0, Qt::AlignCenter);
    grid->setColWidthTwips(0, 500);
}

framework::CountFit FrmGhqj::variableCountChanged(const QString& text)
{
    // At least one variable: n + 3 columns headed x1, x2, …; a count whose columns would
    // pass the grid's cap changes nothing.
    const std::optional<double> count = countFromText(text);
    if (count && !(*count >= 1))
        return framework::CountFit::Left;
    const std::optional<int> cols = count ? gridRowTotal(*count, 3, 1) : std::nullopt;
    platform::Grid* grid = planningGrid(host());
    if (!cols || qint64(*cols) * grid->rows() > MaxGridCells)
        return framework::CountFit::TooLarge;
    grid->setCols(*cols);
    for (int j = 1; j < *cols; ++j) {
        grid->setText(0, j, QStringLiteral("x") + QString::number(j));
        grid->setColAlignment(j, Qt::AlignCenter);
    }
    return framework::CountFit::Taken;
}

framework::CountFit FrmGhqj::constraintCountChanged(const QString& text)
{
    // At least two constraints: m + 2 rows, numbered 1 to m, the last one "Ci".
    const std::optional<double> count = countFromText(text);
    if (count && !(*count >= 2))
        return framework::CountFit::Left;
    platform::Grid* grid = planningGrid(host());
    // The rows the grid would get: the count, the heading row and the objective row.
    const std::optional<int> rows = count ? gridRowTotal(*count, grid->fixedRows() + 1, 2) : std::nullopt;
    if (!rows || qint64(*rows) * grid->cols() > MaxGridCells || !grid->setRowsFromCount(*count, 2, 1))
        return framework::CountFit::TooLarge;
    grid->setText(grid->rows() - 1, 0, QStringLiteral("Ci"));
    return framework::CountFit::Taken;
}

void FrmGhqj::compute()
{
    runGuarded([this] {
        SimplexInputs in;
        const auto* option1 = host()->findChild<QRadioButton*>(QStringLiteral("Option1"));
        const auto* option2 = host()->findChild<QRadioButton*>(QStringLiteral("Option2"));
        in.sense = option1->isChecked() ? Sense::Maximum : option2->isChecked() ? Sense::Minimum : Sense::Unchosen;
        if (in.sense != Sense::Unchosen) {
            in.variableCount = countFromText(controlText(host(), "Text1")).value_or(qInf());
            in.constraintCount = countFromText(controlText(host(), "Text2")).value_or(qInf());
            const platform::Grid* grid = planningGrid(host());
            in.grid = gridCells(*grid, 0, 0, grid->cols() - 1);
        }
        const Result<SimplexSolution> solution = solveSimplex(in);
        if (!solution) {
            showFailure(solution.failure());
            return;
        }
        const bool heads = solution->solved || listLines().isEmpty();
        if (solution->solved)
            setListLines(simplexLines(*solution, in.sense));
        else
            addListLine(SimplexNoSolutionLine);
        if (heads) {
            listedVariables_ = controlText(host(), "Text1");
            listedConstraints_ = controlText(host(), "Text2");
        }
    });
}

void FrmGhqj::reportAndClose()
{
    const QStringList list = listLines();
    if (list.size() > 1) {
        QStringList block{QString(), SimplexReportTitle, QStringLiteral("    变量个数    ＝") + listedVariables_,
                          QStringLiteral("    约束方程个数＝") + listedConstraints_};
        for (const QString& line : list)
            block << QStringLiteral("  ") + line;
        block << ReportSeparator;
        for (const QString& line : block)
            appendReportLine(line);
    }
    unload();
}

}  // namespace kc::highway::tools
