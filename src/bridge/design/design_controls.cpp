/*
 * Builds the widgets, texts and report settings that design windows have in common. Frames are
 * filled from a row table, one grid line per box, and grade lists take their items from the
 * material and steel tables, so list texts follow those tables. Refilling a list replaces its
 * items first and its shown text last.
 */
#include "bridge/design/design_controls.h"

#include "bridge/design/design_messages.h"
#include "bridge/design/reinforcement_tables.h"
#include "bridge/sections/material_tables.h"
#include "framework/controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace kc::bridge::design {

QGroupBox* makeBoxFrame(QWidget* parent, const QString& name, const QString& caption,
                        std::initializer_list<BoxRow> rows, bool readOnly)
{
    QGroupBox* frame = framework::makeFrame(parent, name, caption);
    auto* grid = new QGridLayout(frame);
    int row = 0;
    for (const BoxRow& r : rows) {
        QLineEdit* box = framework::makeInputBox(frame, QString::fromLatin1(r.box));
        box->setReadOnly(readOnly);
        box->setMinimumWidth(110);
        framework::addLabelAndField(grid, row++, 0, QString::fromLatin1(r.label), QString::fromUtf16(r.caption), box);
    }
    return frame;
}

framework::CalculatorSpec computeAndHideSpec(const Failure& catchAll)
{
    framework::CalculatorSpec s;
    s.rule = framework::ReportRule::ComputeAndHide;
    s.catchAll = catchAll;
    s.doneText = DesignDoneMessage;
    return s;
}

QStringList concreteGradeItems(int count)
{
    QStringList items;
    // The size test caps the list at count: 7 gives at most the first seven grades, a count beyond
    // the table gives them all, and 0 gives none.
    for (const sections::ConcreteGrade& grade : sections::concreteGradeTable())
        if (items.size() < count)
            items << grade.text;
    return items;
}

QStringList steelGradeItems()
{
    return QStringList(SteelGradeTexts.begin(), SteelGradeTexts.end());
}

void refillList(QComboBox* list, const QStringList& items, const QString& text)
{
    if (!list)
        return;
    list->clear();
    list->addItems(items);
    // Set last, since clearing empties the edit field and adding items to an empty list selects
    // the first one.
    list->setEditText(text);
}

}  // namespace kc::bridge::design
