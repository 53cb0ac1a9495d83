/*
 * Supplies the building blocks from which the curve calculator windows assemble their frames,
 * input rows, result list and buttons, and the helpers that write to that list. A frame has to
 * come from makeFrame() before rows are added, since the other helpers fetch the grid installed
 * there. Labels and boxes are tied together by Qt's buddy link, which labelOf() follows back.
 */
#include "highway/curves/curve_window.h"

#include "highway/curves/stake_table.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace kc::highway::curves {

QGroupBox* CurveDialog::makeFrame(QWidget* parent, const QString& name, const QString& title)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    // Constructing the layout with the frame as parent installs it as the frame's layout, so the
    // pointer need not be kept.
    new QGridLayout(frame);
    return frame;
}

QGridLayout* CurveDialog::frameGrid(QGroupBox* frame) const
{
    return qobject_cast<QGridLayout*>(frame->layout());
}

QLineEdit* CurveDialog::addInputRow(QGroupBox* frame, const QString& labelName,
                                    const QString& labelText, const QString& boxName,
                                    const QString& toolTip)
{
    QGridLayout* grid = frameGrid(frame);
    const int row = grid->rowCount();
    auto* label = new QLabel(labelText, frame);
    label->setObjectName(labelName);
    QLineEdit* box = makeInputBox(frame, boxName, toolTip);
    // Besides passing on keyboard focus, the buddy is what labelOf() searches for; without it the
    // label could not be found from its box.
    label->setBuddy(box);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

QLabel* CurveDialog::labelOf(const QLineEdit* box) const
{
    if (!box || !box->parentWidget())
        return nullptr;
    for (QLabel* l : box->parentWidget()->findChildren<QLabel*>())
        if (l->buddy() == box)
            return l;
    return nullptr;
}

void CurveDialog::addResultFrame(QWidget* host, QBoxLayout* layout, const QString& frameName, QSize listMinimum)
{
    QGroupBox* results = makeFrame(host, frameName, QStringLiteral("计算结果"));
    QListWidget* list = makeResultList(results);
    list->setMinimumSize(listMinimum);
    frameGrid(results)->addWidget(list, 0, 0);
    layout->addWidget(results);
}

void CurveDialog::addComputeAndCloseRow(QWidget* host, QBoxLayout* layout, const std::function<void()>& compute,
                                        const QString& closeCaption, bool alignRight)
{
    // Created without a parent; addLayout() below takes ownership.
    auto* buttons = new QHBoxLayout;
    QPushButton* computeButton = makeButton(host, QStringLiteral("Command1"), QStringLiteral("计算"));
    QPushButton* close = makeButton(host, QStringLiteral("Command2"), closeCaption);
    if (alignRight)
        buttons->addStretch();
    buttons->addWidget(computeButton);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connectCompute(computeButton, compute);
    connectResultBlockClose(close);
}

void CurveDialog::connectHarmonyRule(QCheckBox* option, QLineEdit* spiral)
{
    // toggled fires only on a change, so the box does not follow a state the option already had
    // when connected. Unticking enables the box but does not bring back the cleared text.
    connect(option, &QCheckBox::toggled, this, [spiral](bool ticked) {
        if (ticked)
            spiral->clear();
        spiral->setEnabled(!ticked);
    });
}

void CurveDialog::addListLinesOf(const std::function<void(QStringList&)>& build)
{
    QStringList lines;
    try {
        build(lines);
    } catch (...) {
        // Shows the lines finished before the failure, then rethrows so that the caller still
        // reports it.
        for (const QString& l : lines)
            addListLine(l);
        throw;
    }
    for (const QString& l : lines)
        addListLine(l);
}

void CurveDialog::addStakeRow(const LayoutCurve& curve, QLineEdit* box)
{
    const double jz = readNumber(box);
    addListLine(addedStakeRow(curve, jz));
    // Cleared only after the row is added, so an exception above leaves the typed station in place
    // for correction.
    box->clear();
    box->setFocus();
}

void CurveDialog::beep()
{
    QApplication::beep();
}

}  // namespace kc::highway::curves
