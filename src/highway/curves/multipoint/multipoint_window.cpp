/*
 * Builds the shared frame of the curve windows and leaves the data boxes, any extra controls and
 * the computation to virtual methods. Boxes made by addInputs are stored in texts_ under their
 * number, and text and number find them there again.
 */
#include "highway/curves/multipoint/multipoint_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace kc::highway::curves::multipoint {

MultipointCurveDialog::MultipointCurveDialog(const framework::VantoContext& context, const QString& windowName,
                                       const QString& caption, const QString& closeCaption)
    : CurveDialog(context, windowName, caption), closeCaption_(closeCaption)
{
}

void MultipointCurveDialog::buildControls(QWidget* host)
{
    // Dropped first, so that no pointer from an earlier build survives in a number this build does
    // not use.
    texts_.fill(nullptr);
    auto* layout = new QVBoxLayout(host);
    frame1_ = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
    // A pure virtual call, so buildControls must not run from this class's constructor.
    fillDataFrame(frame1_);
    layout->addWidget(frame1_);
    addResultFrame(host, layout, QStringLiteral("Frame2"), QSize(460, 260));
    addBelowResults(host, layout);

    addComputeAndCloseRow(host, layout, [this] { compute(); }, closeCaption_, true);
}

void MultipointCurveDialog::loadStep()
{
    // The search takes in every line edit inside Frame1, also one not stored in texts_. Boxes
    // added below the results lie outside it and need clearing by their own window.
    for (QLineEdit* box : frame1_->findChildren<QLineEdit*>())
        box->clear();
    setListLines({AngleHintLine});
}

void MultipointCurveDialog::addBelowResults(QWidget*, QBoxLayout*)
{
}

void MultipointCurveDialog::addInputs(QGroupBox* frame, std::initializer_list<Input> inputs)
{
    for (const Input& i : inputs)
        texts_.at(i.number) = addInputAt(frame, i.row, i.col, QStringLiteral("Label%1").arg(i.number), i.label,
                                         QStringLiteral("Text%1").arg(i.number), i.toolTip);
}

QLineEdit* MultipointCurveDialog::addInputAt(QGroupBox* frame, int row, int col, const QString& labelName,
                                          const QString& labelText, const QString& boxName,
                                          const QString& toolTip)
{
    auto* label = new QLabel(labelText, frame);
    label->setObjectName(labelName);
    QLineEdit* box = makeInputBox(frame, boxName, toolTip);
    label->setBuddy(box);
    // A column pair covers two grid columns: col 0 gives 0 and 1, col 1 gives 2 and 3.
    frameGrid(frame)->addWidget(label, row, 2 * col);
    frameGrid(frame)->addWidget(box, row, 2 * col + 1);
    return box;
}

QLineEdit* MultipointCurveDialog::text(int n) const
{
    // Numbers 0 to 9 are in range, and one with no box gives null; a larger one throws
    // std::out_of_range.
    return texts_.at(n);
}

double MultipointCurveDialog::number(int n) const
{
    return readNumber(text(n));
}

QCheckBox* MultipointCurveDialog::addCheck(QGroupBox* frame, int row, const QString& caption)
{
    auto* check = new QCheckBox(caption, frame);
    check->setObjectName(QStringLiteral("Check1"));
    frameGrid(frame)->addWidget(check, row, 0, 1, 4);
    return check;
}

QRadioButton* MultipointCurveDialog::addOption(QGroupBox* frame, int number, const QString& caption, int row,
                                            int column)
{
    // The frame as parent makes its options exclude one another.
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(QStringLiteral("Option%1").arg(number));
    frameGrid(frame)->addWidget(option, row, column);
    return option;
}

}  // namespace kc::highway::curves::multipoint
