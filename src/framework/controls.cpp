#include "framework/controls.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace kc::framework {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QLineEdit* makeInputBox(QWidget* parent, const QString& name, const QString& toolTip)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (!toolTip.isEmpty())
        box->setToolTip(toolTip);
    return box;
}

namespace {

// Enter in the box of an editable list would pick the item whose text was typed (and run
// its handler): it is swallowed, so typed text runs nothing, with or without Enter.
class NoPickOnEnter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QComboBox* makeEditableCombo(QWidget* parent, const QString& name, const QStringList& items,
                             std::function<void()> onPick)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);  // what is typed stays as typed
    auto* noPickOnEnter = new NoPickOnEnter(combo);
    combo->installEventFilter(noPickOnEnter);
    combo->lineEdit()->installEventFilter(noPickOnEnter);
    combo->addItems(items);
    if (onPick)
        QObject::connect(combo, &QComboBox::activated, combo, [onPick = std::move(onPick)](int) { onPick(); });
    return combo;
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QListWidget* makeResultList(QWidget* parent, const QFont& font, const QString& name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setFont(font);
    return list;
}

QStringList listLines(const QListWidget* list)
{
    QStringList lines;
    if (list)
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
    return lines;
}

void setListLines(QListWidget* list, const QStringList& lines)
{
    if (!list)
        return;
    list->clear();
    list->addItems(lines);
}

void addLabelAndField(QGridLayout* grid, int row, int column, const QString& labelName, const QString& caption,
                      QWidget* field)
{
    QWidget* parent = field->parentWidget();
    grid->addWidget(makeLabel(parent, labelName, caption), row, column);
    grid->addWidget(field, row, column + 1);
}

int addInputBoxes(QGridLayout* grid, QWidget* parent, std::span<const InputBoxSpec> boxes, int rowsPerColumn,
                  int minimumWidth)
{
    int k = 0;
    for (const InputBoxSpec& b : boxes) {
        const QString name = QString::fromLatin1(b.name);
        const QString labelName =
            b.labelName ? QString::fromLatin1(b.labelName) : QStringLiteral("lbl") + name.mid(3);
        QLineEdit* box = makeInputBox(parent, name, QString::fromUtf16(b.toolTip));
        box->setMinimumWidth(minimumWidth);
        QLabel* label = makeLabel(parent, labelName, QString::fromUtf16(b.caption));
        label->setToolTip(QString::fromUtf16(b.labelToolTip));
        const int row = k % rowsPerColumn, column = (k / rowsPerColumn) * 2;
        grid->addWidget(label, row, column);
        grid->addWidget(box, row, column + 1);
        ++k;
    }
    return std::min(k, rowsPerColumn);
}

QList<QPushButton*> addButtonRow(QHBoxLayout* row, QWidget* parent, const QList<ButtonSpec>& buttons,
                                 bool stretchFirst)
{
    if (stretchFirst)
        row->addStretch(1);
    QList<QPushButton*> made;
    for (const ButtonSpec& b : buttons) {
        made << makeButton(parent, b.name, b.caption);
        row->addWidget(made.last());
    }
    return made;
}

}  // namespace kc::framework
