#include "grid.h"

#include "colours.h"
#include "paste.h"
#include "common/report_text.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QInputMethodEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace kc::platform {

// Draws every cell with its column's alignment unless it has its own, and the fixed cells
// in the header colours unless they have their own.
class Grid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(Grid* grid, QObject* parent = nullptr)
        : QStyledItemDelegate(parent ? parent : grid), grid_(grid)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!index.data(Qt::TextAlignmentRole).isValid())
            option->displayAlignment = grid_->colAlignment(index.column());
        // A fixed cell, or a cell with a colour of its own, is drawn in the pair of colours
        // the grid gives it: a colour fixed alone brings its contrasting partner.
        if (grid_->isFixedCell(index.row(), index.column()) || index.data(Qt::BackgroundRole).isValid()
            || index.data(Qt::ForegroundRole).isValid()) {
            option->backgroundBrush = grid_->cellBackground(index.row(), index.column());
            option->palette.setBrush(QPalette::Text, grid_->cellForeground(index.row(), index.column()));
        }
    }

    // A merged cell is drawn in the part of its span that can be seen, so that its text,
    // centred there, stays in view wherever the span is scrolled.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto* view = qobject_cast<const QTableView*>(option.widget);
        if (view && (view->rowSpan(index.row(), index.column()) > 1 || view->columnSpan(index.row(), index.column()) > 1)) {
            const QRect shown = option.rect.intersected(grid_->openArea(view));
            if (!shown.isEmpty() && shown != option.rect) {
                QStyleOptionViewItem part(option);
                part.rect = shown;
                QStyledItemDelegate::paint(painter, part, index);
                return;
            }
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

    // A cell with a drop-down is edited by choosing from its list.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QStringList items = grid_->dropDownFor(index.row(), index.column());
        if (items.isEmpty()) {
            QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
            grid_->editor_ = editor;
            // Whatever the user puts into it (a key, a commit, a paste or a drop) is an edit; a
            // composition alone is not.
            if (auto* line = qobject_cast<QLineEdit*>(editor))
                QObject::connect(line, &QLineEdit::textEdited, grid_, [grid = grid_, line] {
                    if (grid->editor_ == line)
                        grid->editorOnlyComposed_ = false;
                });
            return editor;
        }
        auto* combo = new QComboBox(parent);
        grid_->editor_ = combo;
        combo->addItems(items);
        QObject::connect(combo, &QComboBox::activated, this, [this, combo] {
            auto* self = const_cast<Delegate*>(this);
            emit self->commitData(combo);
            emit self->closeEditor(combo);
        });
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString()));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            if (combo->currentIndex() >= 0)
                model->setData(index, combo->currentText(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

    // Ctrl+Tab and Ctrl+Shift+Tab in the editor commit as Tab does and leave the grid at once.
    bool eventFilter(QObject* editor, QEvent* event) override
    {
        if (event->type() == QEvent::InputMethod && editor == grid_->editor_)
            grid_->editorTookInput_ = true;
        if (event->type() != QEvent::KeyPress)
            return QStyledItemDelegate::eventFilter(editor, event);
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        const bool leaving = tab && (key->modifiers() & Qt::ControlModifier);
        grid_->tabLeavesAtOnce_ = leaving;
        const bool taken = QStyledItemDelegate::eventFilter(editor, event);
        grid_->tabLeavesAtOnce_ = false;
        return taken;
    }

private:
    Grid* grid_;
};

class Grid::Quiet {
public:
    explicit Quiet(Grid* grid) : grid_(grid) { ++grid_->quiet_; }
    ~Quiet() { --grid_->quiet_; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    Grid* grid_;
};

class Grid::Commit {
public:
    explicit Commit(Grid* grid) : grid_(grid) { ++grid_->committing_; }
    ~Commit()
    {
        if (grid_)
            --grid_->committing_;
    }
    Commit(const Commit&) = delete;
    Commit& operator=(const Commit&) = delete;

private:
    QPointer<Grid> grid_;
};

class Grid::InputWatch : public QObject {
public:
    explicit InputWatch(Grid* grid) : QObject(grid), grid_(grid) { qApp->installEventFilter(this); }
    ~InputWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu:
            grid_->inputArrives(receiver, event->type() == QEvent::Shortcut);
            break;
        default:
            break;
        }
        return false;
    }

private:
    Grid* grid_;
};

Grid::Grid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(defaultRowHeight());
    setItemDelegate(new Delegate(this));
    installOneLinePaste();  // a cell editor never takes several pasted values
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditable(false);
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int currentRow, int currentCol, int previousRow, int previousCol) {
                if (quiet_)
                    return;
                // A move that an editor's commit caused, or one behind a waiting
                // notification, waits its turn.
                if (committing_ || !notices_.empty())
                    queueNotice({false, QPersistentModelIndex(model()->index(currentRow, currentCol)),
                                 QPersistentModelIndex(model()->index(previousRow, previousCol))});
                else
                    emit afterMove(previousRow, previousCol, currentRow, currentCol);
            });
    connectPanes();
    // A text written or typed, or a cell's type changed, is measured; colours and alignment
    // change nothing that is measured.
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole) && !roles.contains(Qt::EditRole)
                    && !roles.contains(Qt::FontRole))
                    return;
                for (int r = topLeft.row(); r <= bottomRight.row(); ++r)
                    for (int c = topLeft.column(); c <= bottomRight.column(); ++c)
                        textChanged(r, c);
            });
}

Grid::~Grid()
{
    delete inputWatch_;
}

QStyledItemDelegate* Grid::newDelegate(QObject* owner)
{
    return new Delegate(this, owner);
}

// ---- shape ----

int Grid::rows() const
{
    settle();
    return rowCount();
}

int Grid::cols() const
{
    settle();
    return columnCount();
}

void Grid::setRows(int rows)
{
    settle();
    fitWaitingTexts();
    Quiet quiet(this);
    setRowCount(std::max(rows, 0));
    refreshAfterShapeChange();
}

void Grid::setCols(int cols)
{
    settle();
    fitWaitingTexts();
    Quiet quiet(this);
    setColumnCount(std::max(cols, 0));
    refreshAfterShapeChange();
}

void Grid::insertRowAt(int row)
{
    settle();
    fitWaitingTexts();
    if (row < 0 || row > rowCount())
        return;
    Quiet quiet(this);
    shiftRowSettings(row, 1);
    insertRow(row);
    refreshAfterShapeChange();
}

void Grid::removeRowAt(int row)
{
    settle();
    fitWaitingTexts();
    if (row < 0 || row >= rowCount())
        return;
    Quiet quiet(this);
    rowTwips_.erase(row);
    std::erase_if(dropDowns_, [row](const auto& entry) { return entry.first.first == row; });
    shiftRowSettings(row + 1, -1);
    removeRow(row);
    refreshAfterShapeChange();
}

// Moves the kept heights and drop-downs of the rows from `from` on by `by` rows.
void Grid::shiftRowSettings(int from, int by)
{
    std::map<int, int> heights;
    for (const auto& [r, twips] : rowTwips_)
        heights[r >= from ? r + by : r] = twips;
    rowTwips_ = std::move(heights);
    std::map<std::pair<int, int>, QStringList> lists;
    for (const auto& [cell, items] : dropDowns_)
        lists[{cell.first >= from ? cell.first + by : cell.first, cell.second}] = items;
    dropDowns_ = std::move(lists);
}

void Grid::setFixedRows(int n)
{
    fixedRows_ = std::max(n, 0);
    syncPanes();
    viewport()->update();
}

void Grid::setFixedCols(int n)
{
    fixedCols_ = std::max(n, 0);
    syncPanes();
    viewport()->update();
}

void Grid::refreshAfterShapeChange()
{
    rowTwips_.erase(rowTwips_.lower_bound(rowCount()), rowTwips_.end());
    colTwips_.erase(colTwips_.lower_bound(columnCount()), colTwips_.end());
    std::erase_if(dropDowns_, [this](const auto& entry) {
        return entry.first.first >= rowCount() || entry.first.second >= columnCount();
    });
    updateMerges();
}

// ---- text ----

QString Grid::text(int row, int col) const
{
    settle();
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

QTableWidgetItem* Grid::itemFor(int row, int col)
{
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
        return nullptr;
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
    }
    return it;
}

void Grid::setText(int row, int col, const QString& text)
{
    settle();
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
        return;
    if (QTableWidgetItem* it = item(row, col))
        it->setText(text);
    else if (!text.isEmpty())
        setItem(row, col, new QTableWidgetItem(text));  // written once, measured once
}

QStringList Grid::rowTexts(int row) const
{
    settle();
    QStringList texts;
    for (int c = 0; c < columnCount(); ++c)
        texts << text(row, c);
    return texts;
}

void Grid::clearText()
{
    settle();
    fitWaitingTexts();
    Quiet quiet(this);
    clearContents();
    textsMayBreak_ = false;
    updateMerges();
}

// ---- editing ----

void Grid::setEditable(bool on)
{
    editable_ = on;
    setEditTriggers(on ? (QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                          | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed)
                       : QAbstractItemView::NoEditTriggers);
}

bool Grid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Only a cell that takes typing opens an editor: never a hidden one, whose editor would
    // take what is typed out of sight.
    if (!index.isValid() || !takesTyping(index.row(), index.column()))
        return false;
    const bool editing = QTableWidget::edit(index, trigger, event);
    if (editing) {
        editing_ = index;
        watchInput();  // input elsewhere ends the edit (inputArrives)
        // A cell scrolled away, or under the fixed columns or rows, comes into view with its
        // editor: what is typed or committed into it is seen as it is typed.
        scrollTo(index);
    }
    return editing;
}

void Grid::commitData(QWidget* editor)
{
    // The text goes into the cell the editor was opened on; its notification waits until
    // the editor has closed and the view is at rest.
    if (editor && editor == editor_ && editorOnlyComposed_)
        return;  // nothing was committed into it: the cell keeps its text
    Commit commit(this);
    const bool open = editor && editor == editor_ && editing_.isValid();
    const QPersistentModelIndex cell = editing_;
    QTableWidget::commitData(editor);
    if (open && cell.isValid())
        queueNotice({true, cell, {}});
}

void Grid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    Commit commit(this);
    if (editor && editor == editor_) {
        editor_ = nullptr;
        editing_ = QPersistentModelIndex();
        editorOnlyComposed_ = false;
    }
    // Tab and Shift+Tab move on without opening the next cell's editor: typing does. Past the
    // last (or before the first) cell that takes typing, and at once for Ctrl+Tab, they move
    // on to the window's next (or previous) control.
    const bool onward = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    const bool atOnce = std::exchange(tabLeavesAtOnce_, false);
    QTableWidget::closeEditor(editor, onward ? QAbstractItemDelegate::NoHint : hint);
    if (onward) {
        const bool forward = hint == QAbstractItemDelegate::EditNextItem;
        const QModelIndex next = atOnce ? QModelIndex() : typingCellAfter(currentIndex(), forward);
        if (next.isValid())
            setCurrentIndex(next);
        else
            tabOutOfGrid(forward);
    }
}

bool Grid::editing() const
{
    return editor_ && state() == EditingState;
}

void Grid::watchInput()
{
    if (!inputWatch_)
        inputWatch_ = new InputWatch(this);
}

bool Grid::holds(const QObject* receiver) const
{
    // Across windows too: the drop-down list of a choosing editor is a window of its own.
    for (auto* w = qobject_cast<const QWidget*>(receiver); w; w = w->parentWidget())
        if (w == this)
            return true;
    // An event the editor or the grid did not take goes on to their parents: still theirs.
    for (const QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (w == receiver)
            return true;
    return false;
}

void Grid::inputArrives(QObject* receiver, bool shortcut)
{
    // Input for anything but the grid and its editor (a button, a box, a menu command, another
    // window, a shortcut) ends the edit in progress, as the focus leaving the editor does,
    // whether or not that input takes the focus. A window's own events (a click anywhere in
    // it reaches its window first) say nothing of where the input goes.
    const bool elsewhere = receiver->isWidgetType() ? !holds(receiver) : shortcut;
    if (editor_ && elsewhere)
        closeOpenEditor();
    deliverNotices();
}

void Grid::settle() const
{
    if (editor_ || !notices_.empty())
        const_cast<Grid*>(this)->settleEditor();
}

void Grid::settleEditor()
{
    if (committing_)
        return;
    closeOpenEditor();
    deliverNotices();
}

void Grid::closeOpenEditor()
{
    if (committing_ || !editor_)
        return;
    QWidget* editor = editor_;
    const auto* line = qobject_cast<const QLineEdit*>(editor);
    if (line && line->isModified())
        commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void Grid::queueNotice(Notice notice)
{
    notices_.push_back(std::move(notice));
    if (!deliveryPosted_) {
        deliveryPosted_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                deliveryPosted_ = false;
                deliverNotices();
            },
            Qt::QueuedConnection);
    }
    watchInput();
}

void Grid::deliverNotices()
{
    if (committing_ || delivering_)
        return;
    QPointer<Grid> self(this);
    delivering_ = true;
    struct Done {
        QPointer<Grid>& self;
        ~Done()
        {
            if (!self)
                return;
            self->delivering_ = false;
            if (self->notices_.empty() && !self->editor_ && self->inputWatch_) {
                self->inputWatch_->deleteLater();
                self->inputWatch_ = nullptr;
            }
        }
    } done{self};
    while (self && !notices_.empty()) {
        closeOpenEditor();
        // A window that has closed takes no more notifications.
        if (window()->isHidden()) {
            notices_.clear();
            break;
        }
        const Notice notice = notices_.front();
        notices_.pop_front();
        if (!notice.cell.isValid())
            continue;
        if (notice.edit)
            emit afterEdit(notice.cell.row(), notice.cell.column());
        else
            emit afterMove(notice.from.isValid() ? notice.from.row() : -1,
                           notice.from.isValid() ? notice.from.column() : -1, notice.cell.row(),
                           notice.cell.column());
    }
}

void Grid::setColReadOnly(int col, bool on)
{
    if (on)
        readOnlyCols_.insert(col);
    else
        readOnlyCols_.erase(col);
}

void Grid::setColumnDropDown(int column, const QStringList& items)
{
    if (items.isEmpty())
        columnDropDowns_.erase(column);
    else
        columnDropDowns_[column] = items;
}

QStringList Grid::columnDropDown(int column) const
{
    const auto it = columnDropDowns_.find(column);
    return it != columnDropDowns_.end() ? it->second : QStringList();
}

void Grid::keyboardSearch(const QString&) {}

void Grid::setCellDropDown(int row, int col, const QStringList& items)
{
    if (items.isEmpty())
        dropDowns_.erase({row, col});
    else if (row >= 0 && col >= 0 && row < rowCount() && col < columnCount())
        dropDowns_[{row, col}] = items;
}

QStringList Grid::dropDownFor(int row, int col) const
{
    const auto it = dropDowns_.find({row, col});
    return it != dropDowns_.end() ? it->second : columnDropDown(col);
}

void Grid::clearDropDowns()
{
    dropDowns_.clear();
}

QModelIndex Grid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // The cursor stays out of the fixed rows and columns.
    const QModelIndex next = QTableWidget::moveCursor(cursorAction, modifiers);
    if (!next.isValid() || rowCount() <= fixedRows_ || columnCount() <= fixedCols_)
        return next;
    return model()->index(std::max(next.row(), fixedRows_), std::max(next.column(), fixedCols_));
}

bool Grid::takesTyping(int row, int col) const
{
    return editable_ && row >= 0 && col >= 0 && row < rowCount() && col < columnCount() && !isFixedCell(row, col)
           && !colReadOnly(col) && !isRowHidden(row) && !isColumnHidden(col) && rowHeight(row) > 0
           && columnWidth(col) > 0;
}

QModelIndex Grid::typingCellAfter(const QModelIndex& from, bool next) const
{
    const int cols = columnCount();
    const qsizetype cells = qsizetype(rowCount()) * cols;
    if (cells == 0)
        return {};
    // From before the first cell (forward) or after the last one (backward) when there is
    // no current cell.
    qsizetype at = from.isValid() ? qsizetype(from.row()) * cols + from.column() : (next ? -1 : cells);
    for (at += next ? 1 : -1; at >= 0 && at < cells; at += next ? 1 : -1)
        if (takesTyping(int(at / cols), int(at % cols)))
            return model()->index(int(at / cols), int(at % cols));
    return {};
}

QModelIndex Grid::edgeTypingCell(bool first) const
{
    return typingCellAfter(QModelIndex(), first);
}

void Grid::tabOutOfGrid(bool next)
{
    // The window's Tab order goes on from the grid (not from an editor just closed).
    if (window()->focusWidget() != this)
        setFocus(Qt::OtherFocusReason);
    QAbstractScrollArea::focusNextPrevChild(next);
}

bool Grid::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab on the grid (an open editor handles its own): the next cell that
    // takes typing, or on to the window's next control.
    const QModelIndex to = typingCellAfter(currentIndex(), next);
    if (!to.isValid() || !isVisible() || !isEnabled()) {
        tabOutOfGrid(next);
        return true;
    }
    setCurrentIndex(to);
    return true;
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && (event->modifiers() & Qt::ControlModifier)) {
        tabOutOfGrid(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void Grid::inputMethodEvent(QInputMethodEvent* event)
{
    // An input method's text reaches the grid while no editor has the focus: the view opens
    // the current cell's editor on it (and hands it a composition it starts), but a text
    // committed at once (a full-width key, a Chinese punctuation mark, any key of a method
    // that composes nothing) would open the editor without going into it. Whatever the
    // editor was not handed goes to it here, so every committed character reaches the cell.
    // A composition that opens the editor keeps the focus on the grid until it commits (the
    // view hands the editor its events); the editor then takes the focus, so the keys after a
    // commit go into it, also where the view would leave it on the grid (after a composition
    // was given up by a click on another cell).
    const auto editorOnCurrentCell = [this] { return editor_ && editing_ == currentIndex(); };
    const bool hadEditor = editorOnCurrentCell();
    editorTookInput_ = false;
    QTableWidget::inputMethodEvent(event);
    const bool editorOpen = editorOnCurrentCell();
    if (!hadEditor && editorOpen && qobject_cast<QLineEdit*>(editor_.data()) && event->commitString().isEmpty()
        && !event->preeditString().isEmpty())
        editorOnlyComposed_ = true;  // (a drop-down list takes no composition; a pick commits)
    if (!editorTookInput_ && !event->commitString().isEmpty() && editorOpen) {
        QWidget* editor = editor_;
        QCoreApplication::sendEvent(editor->focusProxy() ? editor->focusProxy() : editor, event);
        event->accept();
    }
    if (!event->commitString().isEmpty() && event->preeditString().isEmpty() && editorOnCurrentCell() && hasFocus()
        && editor_->focusPolicy() != Qt::NoFocus)
        editor_->setFocus(Qt::OtherFocusReason);
}

void Grid::focusInEvent(QFocusEvent* event)
{
    // Entered by Tab the grid starts at its first cell that takes typing, by Shift+Tab at its
    // last; a grid without a current cell starts at its first one however it is entered
    // (but by a click, which picks its own cell).
    const Qt::FocusReason reason = event->reason();
    const bool byTab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    if (byTab || (!currentIndex().isValid() && reason != Qt::MouseFocusReason)) {
        const QModelIndex start = edgeTypingCell(reason != Qt::BacktabFocusReason);
        if (start.isValid() && start != currentIndex())
            setCurrentIndex(start);
    }
    QTableWidget::focusInEvent(event);
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid() && isFixedCell(at.row(), at.column())) {
        event->accept();  // a header cell never becomes the current cell
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid() && isFixedCell(at.row(), at.column())) {
        event->accept();
        return;
    }
    QTableWidget::mouseDoubleClickEvent(event);
}

void Grid::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        verticalHeader()->setDefaultSectionSize(defaultRowHeight());
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitToText();  // ends with syncPanes
}

// ---- look ----

void Grid::setColAlignment(int col, Qt::Alignment alignment)
{
    colAlignments_[col] = alignment;
    viewport()->update();
}

Qt::Alignment Grid::colAlignment(int col) const
{
    const auto it = colAlignments_.find(col);
    return it != colAlignments_.end() ? it->second : (Qt::AlignLeft | Qt::AlignVCenter);
}

void Grid::setCellAlignment(int row, int col, Qt::Alignment alignment)
{
    if (QTableWidgetItem* it = itemFor(row, col))
        it->setTextAlignment(alignment);
}

Qt::Alignment Grid::cellAlignment(int row, int col) const
{
    if (const QTableWidgetItem* it = item(row, col)) {
        const QVariant own = it->data(Qt::TextAlignmentRole);
        if (own.isValid())
            return Qt::Alignment(own.toInt());
    }
    return colAlignment(col);
}

void Grid::setCellBackground(int row, int col, const QColor& color)
{
    if (QTableWidgetItem* it = itemFor(row, col))
        it->setData(Qt::BackgroundRole, color.isValid() ? QVariant(QBrush(color)) : QVariant());
}

void Grid::setCellForeground(int row, int col, const QColor& color)
{
    if (QTableWidgetItem* it = itemFor(row, col))
        it->setData(Qt::ForegroundRole, color.isValid() ? QVariant(QBrush(color)) : QVariant());
}

namespace {

// A cell's own colour in a role, or an invalid colour.
QColor ownColour(const QTableWidgetItem* it, int role)
{
    const QVariant own = it ? it->data(role) : QVariant();
    return own.isValid() ? own.value<QBrush>().color() : QColor();
}

}  // namespace

QColor Grid::cellBackground(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    if (const QColor own = ownColour(it, Qt::BackgroundRole); own.isValid())
        return own;
    if (isFixedCell(row, col) && fixedBackground_.isValid())
        return fixedBackground_;
    if (const QColor fore = ownColour(it, Qt::ForegroundRole); fore.isValid())
        return contrastingColour(fore);
    return palette().color(isFixedCell(row, col) ? QPalette::Button : QPalette::Base);
}

void Grid::setFixedCellBackground(const QColor& color)
{
    fixedBackground_ = color;
    viewport()->update();
}

QColor Grid::cellForeground(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    if (const QColor own = ownColour(it, Qt::ForegroundRole); own.isValid())
        return own;
    if (const QColor back = ownColour(it, Qt::BackgroundRole); back.isValid())
        return contrastingColour(back);
    if (isFixedCell(row, col) && fixedBackground_.isValid())
        return contrastingColour(fixedBackground_);
    return palette().color(isFixedCell(row, col) ? QPalette::ButtonText : QPalette::Text);
}

void Grid::setRangeBold(int row1, int col1, int row2, int col2, bool bold)
{
    const int lastRow = std::min(std::max(row1, row2), rowCount() - 1);
    const int lastCol = std::min(std::max(col1, col2), columnCount() - 1);
    for (int r = std::max(std::min(row1, row2), 0); r <= lastRow; ++r)
        for (int c = std::max(std::min(col1, col2), 0); c <= lastCol; ++c) {
            QTableWidgetItem* it = itemFor(r, c);
            if (!bold && !it->data(Qt::FontRole).isValid())
                continue;
            QFont f = font();
            f.setBold(true);
            it->setData(Qt::FontRole, bold ? QVariant(f) : QVariant());
        }
}

bool Grid::cellBold(int row, int col) const
{
    if (const QTableWidgetItem* it = item(row, col)) {
        const QVariant own = it->data(Qt::FontRole);
        if (own.isValid())
            return own.value<QFont>().bold();
    }
    return font().bold();
}

// ---- merging ----

void Grid::setMergeRow(int row, bool on)
{
    fitWaitingTexts();
    if (on)
        mergedRows_.insert(row);
    else
        mergedRows_.erase(row);
    updateMerges();
}

void Grid::setMergeCol(int col, bool on)
{
    fitWaitingTexts();
    if (on)
        mergedCols_.insert(col);
    else
        mergedCols_.erase(col);
    updateMerges();
}

void Grid::clearMergeFlags()
{
    fitWaitingTexts();
    mergedRows_.clear();
    mergedCols_.clear();
    updateMerges();
}

void Grid::updateMerges()
{
    clearSpans();
    spans_.clear();
    struct Sync {
        Grid* grid;
        ~Sync() { grid->syncPanes(); }
    } sync{this};
    const int rows = rowCount();
    const int cols = columnCount();
    if (rows == 0 || cols == 0 || (mergedRows_.empty() && mergedCols_.empty()))
        return;
    // Blocks are found from the top left: a cell starts a block running right along a
    // merged row over equal texts, and down along merged columns as long as every cell
    // of the block's width holds the same text (for a block wider than one cell, its rows
    // must be merged too). Empty cells never merge.
    // The texts as they stand (an editor being committed is settled by then).
    const auto text = [this](int r, int c) {
        const QTableWidgetItem* it = item(r, c);
        return it ? it->text() : QString();
    };
    std::vector<char> covered(size_t(rows) * size_t(cols), 0);
    auto at = [&](int r, int c) -> char& { return covered[size_t(r) * size_t(cols) + size_t(c)]; };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (at(r, c))
                continue;
            const QString t = text(r, c);
            if (t.isEmpty())
                continue;
            int width = 1;
            if (mergeRow(r))
                while (c + width < cols && !at(r, c + width) && text(r, c + width) == t)
                    ++width;
            int height = 1;
            auto columnsMerged = [&] {
                for (int k = c; k < c + width; ++k)
                    if (!mergeCol(k))
                        return false;
                return true;
            };
            if (columnsMerged()) {
                while (r + height < rows) {
                    const int next = r + height;
                    if (width > 1 && !mergeRow(next))
                        break;
                    bool same = true;
                    for (int k = c; k < c + width && same; ++k)
                        same = !at(next, k) && text(next, k) == t;
                    if (!same)
                        break;
                    ++height;
                }
            }
            if (width == 1 && height == 1)
                continue;
            for (int rr = r; rr < r + height; ++rr)
                for (int cc = c; cc < c + width; ++cc)
                    at(rr, cc) = 1;
            setSpan(r, c, height, width);
            spans_.push_back(QRect(c, r, width, height));
        }
    }
    // A text that widened its column before it merged now spreads over its span.
    std::set<int> spanned;
    for (const QRect& span : spans_)
        if (span.width() > 1)
            for (int k = span.left(); k <= span.right(); ++k)
                spanned.insert(k);
    for (int k : spanned)
        fitColumn(k);
    fitSpans();
}

// ---- rows from a count box ----

bool Grid::setRowsFromCount(double count, double minimumCount, int extraRows)
{
    const std::optional<int> total = gridRowTotal(count, fixedRows_ + extraRows, minimumCount);
    if (!total)
        return false;
    setRows(*total);
    for (int r = fixedRows_; r < *total - extraRows; ++r)
        setText(r, 0, QString::number(r - fixedRows_ + 1));
    return true;
}

}  // namespace kc::platform
