#include "highway/curves/curve_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace kc::curves {

QGroupBox* CurveDialog::makeFrame(QWidget* parent, const QString& name, const QString& title)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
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

void CurveDialog::beep()
{
    QApplication::beep();
}

}  // namespace kc::curves
