/*
 * Turns the form's choices and grid column into one StrengthInputs, has evaluateStrength judge it,
 * and shows the outcome in the result list. The object names given in buildControls are the link
 * between methods: the later lookups find each control through child<> by that name. Changing the
 * group count reshapes the grid, compute reads it, and closeWithReport writes the list together
 * with the strengths kept at the last computation that replaced it. Changing or retyping cells
 * therefore does not alter a result already listed.
 */
#include "highway/testing/frm_qdpd.h"

#include "highway/testing/testing_grid.h"
#include "highway/testing/testing_messages.h"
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

namespace kc::highway::testing {

using framework::addLabelledRow;
using framework::makeFrame;

namespace {

// Options with the same parent exclude one another, so the parent passed here decides which group
// a button belongs to.
QRadioButton* makeOption(QWidget* parent, QLayout* layout, const QString& name, const QString& caption)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    layout->addWidget(option);
    return option;
}

}  // namespace

FrmQdpd::FrmQdpd(const framework::VantoContext& context) : TestingDialog(context) {}

void FrmQdpd::buildControls(QWidget* host)
{
    auto* layout = new QHBoxLayout(host);

    QGroupBox* frame1 = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始资料"));
    auto* frame1Layout = new QVBoxLayout(frame1);
    QRadioButton* option1 = makeOption(frame1, frame1Layout, QStringLiteral("Option1"), QStringLiteral("水泥砼弯拉强度"));
    QRadioButton* option2 = makeOption(frame1, frame1Layout, QStringLiteral("Option2"), QStringLiteral("水泥砼抗压强度"));
    QRadioButton* option3 = makeOption(frame1, frame1Layout, QStringLiteral("Option3"), QStringLiteral("喷射砼抗压强度"));
    QRadioButton* option4 = makeOption(frame1, frame1Layout, QStringLiteral("Option4"), QStringLiteral("水泥砂浆强度"));
    // The initial choice agrees with kind(), which falls back to Compressive when no other kind is
    // checked.
    option2->setChecked(true);
    auto* boxes = new QGridLayout;
    frame1Layout->addLayout(boxes);
    QLineEdit* text2 = addLabelledRow(boxes, 0, 0, QStringLiteral("Label2"), QStringLiteral("设计强度"),
                                      makeInputBox(frame1, QStringLiteral("Text2"), QStringLiteral("单位：MPa")));
    QLineEdit* text1 = addLabelledRow(boxes, 1, 0, QStringLiteral("Label1"), QStringLiteral("试件组数"),
                                      makeInputBox(frame1, QStringLiteral("Text1")));
    // The road class buttons get their own parent box. Placed directly in frame1 they would join
    // the four kinds' exclusive group, and picking a road class would uncheck the kind.
    QGroupBox* frame3 = makeFrame(frame1, QStringLiteral("Frame3"), QStringLiteral("公路等级"));
    auto* frame3Layout = new QVBoxLayout(frame3);
    QRadioButton* option5 = makeOption(frame3, frame3Layout, QStringLiteral("Option5"), QStringLiteral("高速、一级"));
    QRadioButton* option6 = makeOption(frame3, frame3Layout, QStringLiteral("Option6"), QStringLiteral("其他公路"));
    option5->setChecked(true);
    frame1Layout->addWidget(frame3);
    frame1Layout->addStretch();
    // The toggled signal reports changes only, so the hidden state that matches the initial
    // Option2 has to be set by hand.
    frame3->setVisible(false);
    // The road class matters only to the flexural rule: its frame shows exactly while that
    // kind is chosen.
    connect(option1, &QRadioButton::toggled, frame3, &QWidget::setVisible);
    layout->addWidget(frame1);

    platform::Grid* grid = makeDataGrid(host, 2, 2);
    // 500 and 970 are the column widths that loadStep sets; change both places together.
    grid->setMinimumWidth(pixelsFromTwips(500 + 970) + 40);
    layout->addWidget(grid);

    auto* right = new QVBoxLayout;
    QGroupBox* frame2 = makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("计算结果"));
    auto* frame2Layout = new QVBoxLayout(frame2);
    QListWidget* list = makeResultList(frame2);
    list->setMinimumSize(360, 300);
    frame2Layout->addWidget(list);
    right->addWidget(frame2);
    auto* buttons = new QHBoxLayout;
    QPushButton* computeButton = makeButton(host, QStringLiteral("Command1"), QStringLiteral("计算"));
    QPushButton* close = makeButton(host, QStringLiteral("Command2"), QStringLiteral("关闭"));
    buttons->addStretch();
    buttons->addWidget(computeButton);
    buttons->addWidget(close);
    right->addLayout(buttons);
    layout->addLayout(right);

    // Each call places its second widget right after its first, so the chain must be kept in this
    // order.
    QWidget::setTabOrder(option1, option2);
    QWidget::setTabOrder(option2, option3);
    QWidget::setTabOrder(option3, option4);
    QWidget::setTabOrder(option4, text2);
    QWidget::setTabOrder(text2, text1);
    QWidget::setTabOrder(text1, option5);
    QWidget::setTabOrder(option5, option6);
    QWidget::setTabOrder(option6, grid);
    QWidget::setTabOrder(grid, computeButton);
    QWidget::setTabOrder(computeButton, close);

    // A count past the grid's cap is refused, and the box shows the grid's count again.
    framework::CountBox::watch(
        text1, [this](const QString& text) { return countChanged(text); },
        [this] { showFailure(kc::computeError(StrengthCheckMessage)); });
    connect(computeButton, &QPushButton::clicked, this, [this] { compute(); });
    connect(close, &QPushButton::clicked, this, [this] { closeWithReport(); });
}

void FrmQdpd::loadStep()
{
    // A reloaded window must not report strengths left from its previous use.
    computedStrengths_.clear();
    setUpColumns(*grid(), {{QStringLiteral("序号"), 500}, {QStringLiteral("数值"), 970}});
}

platform::Grid* FrmQdpd::grid() const
{
    return child<platform::Grid>(QStringLiteral("VSFlexGrid1"));
}

StrengthKind FrmQdpd::kind() const
{
    if (child<QRadioButton>(QStringLiteral("Option1"))->isChecked())
        return StrengthKind::Flexural;
    if (child<QRadioButton>(QStringLiteral("Option3"))->isChecked())
        return StrengthKind::Shotcrete;
    if (child<QRadioButton>(QStringLiteral("Option4"))->isChecked())
        return StrengthKind::Mortar;
    return StrengthKind::Compressive;
}

framework::CountFit FrmQdpd::countChanged(const QString& text)
{
    const std::optional<double> count = countFromText(text);
    // An unreadable count and one that yields no row total both leave rows empty, and the grid is
    // then untouched; unshapedCount receives the count itself to tell the cases apart.
    const std::optional<int> rows = count ? rowsForCount(*count, 2, MostSpecimenGroups) : std::nullopt;
    if (!rows)
        return unshapedCount(count, MostSpecimenGroups);
    // A new count starts a new series: every strength typed before is emptied.
    platform::Grid* g = grid();
    g->setRows(*rows);
    // Row 0 is the header, so a total of 4 rows numbers the groups 1 to 3.
    for (int r = 1; r < *rows; ++r) {
        g->setText(r, 0, QString::number(r));
        g->setText(r, 1, QString());
    }
    return framework::CountFit::Taken;
}

void FrmQdpd::compute()
{
    StrengthInputs in;
    in.kind = kind();
    // The road class is read for every kind, even while its frame is hidden.
    in.otherHighway = child<QRadioButton>(QStringLiteral("Option6"))->isChecked();
    in.designText = child<QLineEdit>(QStringLiteral("Text2"))->text();
    in.countText = child<QLineEdit>(QStringLiteral("Text1"))->text();
    in.strengths = columnTexts(*grid(), 1);
    // An outcome that leaves the list alone must also leave computedStrengths_ alone; otherwise
    // the old result would be reported with new strengths.
    const ListOutcome outcome = evaluateStrength(in);
    if (outcome.replacesList)
        computedStrengths_ = in.strengths;
    showListOutcome(outcome);
}

void FrmQdpd::closeWithReport()
{
    appendBlockAndClose(strengthReport(listLines(), computedStrengths_));
}

}  // namespace kc::highway::testing
