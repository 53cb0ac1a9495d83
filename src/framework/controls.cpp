#include "framework/controls.h"

#include "platform/grid.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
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

namespace {

// The width of the longest figure a window prints: a sign, ten digits and a point.
int figureTextWidth(const QFontMetrics& fm)
{
    // Whole figures are measured: at larger sizes a glyph's advance has a fraction, which
    // adds up over the twelve characters.
    int width = 0;
    for (char16_t d = u'0'; d <= u'9'; ++d)
        width = std::max(width, fm.horizontalAdvance(QLatin1Char('-') + QString(10, QChar(d)) + QLatin1Char('.')));
    return width;
}

// The room a line edit keeps beside its text: its own margins on both sides (2 pixels
// each), the text cursor and the pixel the text needs past its end.
int lineEditTextRoom(const QWidget* box)
{
    return 2 * 2 + box->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, box) + 1;
}

// Raises a widget's minimum (and, where a window set it lower, maximum) width to the floor.
void raiseToFloor(QWidget* w, int floor)
{
    if (w->maximumWidth() < floor)
        w->setMaximumWidth(floor);
    if (w->minimumWidth() < floor)
        w->setMinimumWidth(floor);  // a box placed by geometry grows with it
}

// Keeps a control at least its floor wide whenever its font or style changes and before it
// is first shown, after the window has sized it.
class WidthFloor : public QObject {
public:
    using QObject::QObject;

    virtual void apply() = 0;

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            apply();
            break;
        default:
            break;
        }
        return false;
    }
};

class FigureFloor : public WidthFloor {
public:
    explicit FigureFloor(QLineEdit* box) : WidthFloor(box), box_(box) {}

    void apply() override { raiseToFloor(box_, figureFloorWidth(box_)); }

private:
    QLineEdit* box_;
};

}  // namespace

namespace {

// The width a line edit needs to show a text of the given width whole in its font, frame and
// margins.
int lineEditWidthFor(const QLineEdit* box, int textWidth)
{
    const QFontMetrics fm(box->font());
    const QMargins tm = box->textMargins();
    const QMargins cm = box->contentsMargins();
    const int width = textWidth + lineEditTextRoom(box) + tm.left() + tm.right() + cm.left() + cm.right();
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.rect = box->rect();
    opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (box->isReadOnly())
        opt.state |= QStyle::State_ReadOnly;
    opt.features = QStyleOptionFrame::None;
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(width, fm.height()), box).width();
}

// The width of a drop-down list's edit field (where its edit box or current item stands,
// beside the arrow) when the list is the given width.
int dropDownFieldWidth(const QComboBox* combo, int width)
{
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.rect = QRect(0, 0, width, std::max(combo->height(), combo->sizeHint().height()));
    opt.editable = combo->isEditable();
    opt.frame = combo->hasFrame();
    opt.subControls = QStyle::SC_All;
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo).width();
}

// Keeps a drop-down list at least as wide as its widest item needs, also whenever its items
// change.
class ItemsFloor : public WidthFloor {
public:
    explicit ItemsFloor(QComboBox* combo) : WidthFloor(combo), combo_(combo)
    {
        QAbstractItemModel* model = combo->model();
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(model, signal, this, &ItemsFloor::apply);
        connect(model, &QAbstractItemModel::dataChanged, this, &ItemsFloor::apply);
        connect(model, &QAbstractItemModel::modelReset, this, &ItemsFloor::apply);
    }

    void apply() override { raiseToFloor(combo_, dropDownFloorWidth(combo_)); }

private:
    QComboBox* combo_;
};

// A focus that comes by a click keeps the cursor where the click put it. Any other focus (by
// Tab, a shortcut, or the one a window places in its first box when it opens, which selects
// the whole text as Tab does) shows a figure the program set from its beginning: the whole
// text stays selected, so what is typed still replaces it, with the cursor at its start.
class StartOnPlacedFocus : public QObject {
public:
    explicit StartOnPlacedFocus(QLineEdit* box) : QObject(box), box_(box)
    {
        box->installEventFilter(this);
        if (auto* combo = qobject_cast<QComboBox*>(box->parentWidget()))
            combo->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::MouseFocusReason) {
                QMetaObject::invokeMethod(this, [box = box_] {
                    if (!box || box->isModified())
                        return;
                    const int length = int(box->text().size());
                    if (!box->hasSelectedText())
                        box->setCursorPosition(0);
                    else if (box->selectionStart() == 0 && box->selectedText().size() == length)
                        box->setSelection(length, -length);
                }, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QLineEdit> box_;
};

}  // namespace

int figureFloorWidth(const QLineEdit* box)
{
    return lineEditWidthFor(box, figureTextWidth(QFontMetrics(box->font())));
}

int dropDownFloorWidth(const QComboBox* combo)
{
    const QFontMetrics fm(combo->font());
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(combo->itemText(i)));
    if (widest == 0)
        return 0;
    // The edit box stands in the edit field; a list without one draws its current item one
    // pixel inside it on each side.
    const int field = combo->lineEdit() ? lineEditWidthFor(combo->lineEdit(), widest) : widest + 2;
    const int probe = std::max(combo->width(), 200);
    return field + probe - dropDownFieldWidth(combo, probe);
}

void keepItemsWhole(QComboBox* combo)
{
    static const char* const Kept = "kcItemsWhole";
    if (combo->property(Kept).toBool())
        return;
    combo->setProperty(Kept, true);
    auto* floor = new ItemsFloor(combo);
    combo->installEventFilter(floor);
    floor->apply();
}

void keepFiguresReadable(QLineEdit* box)
{
    // A text the program sets (which resets the box's modified flag) is shown from its
    // beginning; a line edit by itself puts the cursor after the end and scrolls there.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (!box->isModified() && !box->hasSelectedText() && box->cursorPosition() != 0)
            box->setCursorPosition(0);
    });
    // Setting the same text again changes no text but still moves the cursor to the end;
    // the user moves it only in the box that has the focus.
    QObject::connect(box, &QLineEdit::cursorPositionChanged, box, [box](int, int now) {
        if (now > 0 && now == box->text().size() && !box->isModified() && !box->hasFocus()
            && !box->hasSelectedText())
            box->setCursorPosition(0);
    });
    // Nor does the focus that a window places in its first box when it opens (or gets back
    // with the window's activation) scroll a program's figure to its end.
    new StartOnPlacedFocus(box);
    // The edit box of a drop-down list is as wide as its list makes it: the list is sized
    // for its items.
    if (qobject_cast<QComboBox*>(box->parentWidget()))
        return;
    auto* floor = new FigureFloor(box);
    box->installEventFilter(floor);
    floor->apply();
}

QLineEdit* makeInputBox(QWidget* parent, const QString& name, const QString& toolTip)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (!toolTip.isEmpty())
        box->setToolTip(toolTip);
    keepFiguresReadable(box);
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
    keepFiguresReadable(combo->lineEdit());
    auto* noPickOnEnter = new NoPickOnEnter(combo);
    combo->installEventFilter(noPickOnEnter);
    combo->lineEdit()->installEventFilter(noPickOnEnter);
    combo->addItems(items);
    keepItemsWhole(combo);
    if (onPick)
        QObject::connect(combo, &QComboBox::activated, combo, [onPick = std::move(onPick)](int) { onPick(); });
    return combo;
}

void fitFixedCells(platform::Grid* grid)
{
    if (grid)
        grid->fitToText();
}

double designGrowth(std::initializer_list<std::pair<const QWidget*, QSize>> controls)
{
    double growth = 1.0;
    for (const auto& [w, design] : controls) {
        if (!w)
            continue;
        QSize need = w->sizeHint();
        // A label that wraps its text needs the height of its lines at its design width.
        if (const auto* label = qobject_cast<const QLabel*>(w); label && label->wordWrap() && design.width() > 0)
            need = QSize(0, label->heightForWidth(design.width()));
        // A drop-down list needs the width its items take (its size hint asks for room for
        // items it may never hold).
        if (const auto* combo = qobject_cast<const QComboBox*>(w))
            need = QSize(dropDownFloorWidth(combo), 0);
        if (design.width() > 0)
            growth = std::max(growth, double(need.width()) / design.width());
        if (design.height() > 0)
            growth = std::max(growth, double(need.height()) / design.height());
    }
    return growth;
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
