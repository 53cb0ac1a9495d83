/*
 * Builds the parts the special-curve windows share: labelled input boxes, the result list and the
 * row of buttons. A window calls these helpers from its buildControls; the layout appends, so the
 * order of the calls is the order from top to bottom.
 */
#include "highway/curves/special/special_window.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace kc::curves::special {

QLineEdit* SpecialCurveDialog::addInputAt(QGroupBox* frame, int row, int col, const QString& labelName,
                                          const QString& labelText, const QString& boxName,
                                          const QString& toolTip)
{
    auto* label = new QLabel(labelText, frame);
    label->setObjectName(labelName);
    QLineEdit* box = makeInputBox(frame, boxName, toolTip);
    label->setBuddy(box);
    // A column pair takes two grid columns, the label in the even one and the box in the odd one:
    // col 1 gives label 2 and box 3. Widgets that a window adds to the grid itself must count in
    // these single columns.
    frameGrid(frame)->addWidget(label, row, 2 * col);
    frameGrid(frame)->addWidget(box, row, 2 * col + 1);
    return box;
}

void SpecialCurveDialog::addResultFrame(QWidget* host, QBoxLayout* layout)
{
    QGroupBox* frame2 = makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("计算结果"));
    QListWidget* list = makeResultList(frame2);
    list->setMinimumSize(460, 260);
    frameGrid(frame2)->addWidget(list, 0, 0);
    layout->addWidget(frame2);
}

void SpecialCurveDialog::addComputeAndClose(QWidget* host, QBoxLayout* layout,
                                            const std::function<void()>& compute,
                                            const QString& closeCaption)
{
    auto* buttons = new QHBoxLayout;
    QPushButton* computeButton = makeButton(host, QStringLiteral("Command1"), QStringLiteral("计算"));
    QPushButton* close = makeButton(host, QStringLiteral("Command2"), closeCaption);
    // The stretch takes the spare width, which pushes both buttons to the right.
    buttons->addStretch();
    buttons->addWidget(computeButton);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connectCompute(computeButton, compute);
    connectResultBlockClose(close);
}

}  // namespace kc::curves::special
