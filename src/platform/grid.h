#pragma once
// The grid control of the calculators: a table of text cells with fixed rows and columns.
//
// Rows and columns count from 0. The first fixedRows() rows and fixedCols() columns hold
// real text like every other cell, but they are drawn in the header style and can never be
// edited or become the current cell by a click or a cursor key. The table has no separate
// header bars: what a window shows as its heading is written into its fixed cells. The
// fixed rows stay at the top and the fixed columns at the left however the other cells are
// scrolled (the view scrolls by pixels); the text of merged cells is centred in the part of
// the merged span that can be seen, so it stays readable wherever the span is scrolled.
//
// Besides the cell texts the grid keeps, per column, an alignment and, per cell, an
// alignment and colours that override it; row heights and column widths are given in
// twips (1440 per inch); a merge flag per row and per column makes neighbouring cells of
// a flagged row or column that hold the same non-empty text show as one cell.
//
// No text is ever cut: the widths and heights given are floors, and the grid sizes its
// columns and rows from its font's metrics (see "fitting the text" below). A cell's colours
// come in pairs: a cell given only a back colour (or a fixed cell on the fixed back colour)
// draws its text in the black or white that contrasts with it, and a cell given only a text
// colour stands on the black or white that contrasts with that, so no palette (a dark one
// included) makes a fixed colour unreadable.
//
// Two notifications report the user's work: afterEdit once a cell edit has been committed
// (not when it is cancelled, and not for texts the program writes), and afterMove once the
// current cell has moved. The program's own changes of the grid's shape (rows, columns,
// clearing) raise no notification.
//
// A committed edit is reported only once its editor has closed and the view is at rest:
// the notification waits for the event loop (or for the next key or click anywhere, or for
// the next command that reads or changes the grid, whichever comes first), so a handler
// may open message boxes and change the grid freely. A click, key or shortcut meant for
// anything but the grid and its editor (a button, a box, another window) first ends an edit
// in progress, as the focus leaving the editor does, and its notification comes before that
// input is handled: a command it starts reads every figure a handler derives from the grid
// as the edit leaves it, even one that reads no cell. Moves caused by the commit (Tab, an
// arrow key, a click on another cell) wait behind it, in the order they happened. A
// notification whose cell has gone (its row or column removed) is dropped, one of a grid
// whose window has closed too. Enter commits and stays; Tab and Shift+Tab commit and move
// to the next or previous cell, where typing starts the next edit. What an input method
// commits into the grid goes whole into the current cell's editor, which it opens where none
// was open, as typed keys do, and which then takes the keys that follow. A composition that
// opened the editor and ends without a commit (a click on another cell) writes nothing.
//
// Tab never keeps the focus in the grid: Tab moves through the cells that take typing, in
// reading order, and after the last one goes on to the window's next control; Shift+Tab
// goes back through them and before the first one goes on to the window's previous
// control; Ctrl+Tab and Ctrl+Shift+Tab go to the next or previous control at once. A grid
// without a cell that takes typing is one stop of the window's Tab order. Entered by Tab
// the grid starts at its first cell that takes typing, entered by Shift+Tab at its last.
//
// Every method that reads the cells or changes the shape first settles an edit in progress
// (settleEditor), so a command always works on the grid as the user left it: the typed text
// is in the cell the editor was opened on, and moves with that cell (or goes with its row).
#include <QColor>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableWidget>

class QStyledItemDelegate;

#include <deque>
#include <map>
#include <set>
#include <vector>

namespace kc::platform {

class Grid : public QTableWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    // ---- shape ----
    int rows() const;
    void setRows(int rows);
    int cols() const;
    void setCols(int cols);
    // Inserts an empty row before row (0 to rows()); the rows from there on move down with
    // their texts, colours, heights and drop-downs. Removing a row moves the rows below it
    // up. A row outside the grid changes nothing. Neither raises a notification.
    void insertRowAt(int row);
    void removeRowAt(int row);
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int n);
    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int n);

    // ---- text ----
    // "" for a cell without text or outside the grid.
    QString text(int row, int col) const;
    // Writes one cell; a cell outside the grid is ignored. Raises no notification.
    void setText(int row, int col, const QString& text);
    // The texts of one row, cols() cells.
    QStringList rowTexts(int row) const;
    // Empties every cell's text and drops every cell's own alignment and colours; the
    // shape, the column alignments, the merge flags, heights and widths stay.
    void clearText();

    // ---- editing ----
    // false: nothing can be edited; true: the non-fixed cells are edited by keyboard
    // (typing starts an edit, F2 opens one) and mouse (double click, or a click on the
    // current cell), those of hidden rows and columns never; the editor's cell comes into
    // view beside the fixed cells.
    void setEditable(bool on);
    bool editable() const { return editable_; }
    // Settles an edit in progress: an open editor whose text the user has changed writes it
    // into the cell it was opened on (a committed edit, reported like any other), an editor
    // left as it opened just closes; then the notifications that wait are raised, unless a
    // notification handler is running or an editor is being committed or closed this moment
    // (they then follow once that is over). Reading or changing the grid through its own
    // methods calls it first; a window calls it itself before work that reads the grid in
    // another way.
    void settleEditor();
    // Whether a cell editor is open.
    bool editing() const;
    // A read-only column: its cells never open an editor, whatever editable() says; the
    // program still writes them.
    void setColReadOnly(int col, bool on);
    bool colReadOnly(int col) const { return readOnlyCols_.count(col) != 0; }
    // A column whose cells are edited by picking from a drop-down list of items instead of
    // typing: the editor opens on the item the cell holds (none when the cell holds no
    // item), and picking an item commits it (afterEdit follows). An empty item is a pick
    // like any other and empties the cell. An empty list gives the column back its typing
    // editor.
    void setColumnDropDown(int column, const QStringList& items);
    QStringList columnDropDown(int column) const;

    // A cell edited by choosing one of a list of texts (the drop-down while editing): the
    // editor offers exactly the items, the text shown selected; choosing one commits it.
    // An empty list returns the cell to typing. Lists of cells outside the grid after a
    // change of shape are dropped.
    void setCellDropDown(int row, int col, const QStringList& items);
    // The list a cell is edited with: its own, else its column's; empty when it is edited by
    // typing.
    QStringList dropDownFor(int row, int col) const;
    void clearDropDowns();

    // ---- look ----
    // The alignment of every cell of a column that has none of its own (left and
    // vertically centred by default).
    void setColAlignment(int col, Qt::Alignment alignment);
    Qt::Alignment colAlignment(int col) const;
    void setCellAlignment(int row, int col, Qt::Alignment alignment);
    // The alignment the cell is drawn with.
    Qt::Alignment cellAlignment(int row, int col) const;
    // Cell colours; an invalid colour returns the cell to the default.
    void setCellBackground(int row, int col, const QColor& color);
    void setCellForeground(int row, int col, const QColor& color);
    // The background of the fixed cells that have no colour of their own; an invalid colour
    // (the default) gives the palette's header colour. (A palette given to each new grid
    // would be a new palette each time, and the style keeps what it draws for each palette.)
    void setFixedCellBackground(const QColor& color);
    // The colours the cell is drawn with: its own; else, where only the other colour of the
    // pair is fixed (its own, or the fixed cells' background), the black or white that
    // contrasts with that one; else the header colours for a fixed cell and the table's
    // colours for the others.
    QColor cellBackground(int row, int col) const;
    QColor cellForeground(int row, int col) const;
    // Bold type on every cell of the range from (row1, col1) to (row2, col2), corners
    // included (cells outside the grid are left out); false gives the grid's own type back.
    void setRangeBold(int row1, int col1, int row2, int col2, bool bold);
    bool cellBold(int row, int col) const;

    // Heights and widths in twips. Reading gives the value last set, or the current size
    // converted from pixels for a row or column that was never set. A width or height given
    // is the least the column or row is drawn with (0 hides it); see "fitting the text".
    void setRowHeightTwips(int row, int twips);
    int rowHeightTwips(int row) const;
    void setColWidthTwips(int col, int twips);
    int colWidthTwips(int col) const;
    // The least height of every row, present and to come, in twips: a row is never drawn
    // lower, whatever height it is given (0, the default, sets no least height).
    void setMinRowHeightTwips(int twips);
    int minRowHeightTwips() const { return minRowTwips_; }

    // ---- fitting the text ----
    // Every column is at least as wide as the widest text it holds needs in the grid's font
    // (the cell's own font where it has one, between the cell's text margins and the grid
    // line), and every row at least as tall as its lines need. A row holds as many lines as
    // its given height held in the design (a line of 180 twips, the line of a 9 point face;
    // one for a row never given a height), more where its texts break their lines
    // themselves: a text of such a row wraps into no more lines than that, at the least
    // width that allows it, and the row grows where the lines its texts take at their
    // columns' widths are taller than its height. A merged text fits its whole span (its
    // last column and its last row grow). Columns widen as texts are written or typed
    // (never narrow again by themselves), and everything is measured afresh when a width or
    // height is given or the font changes. A column or row given 0 stays hidden.
    // Only a cell's text and type are measured: its colours and alignment never are.
    // Measures the whole grid afresh (widths and heights never fall below their floors).
    void fitToText();
    // Many cells written at once (a pasted table, a computed table) are measured once: while
    // a Batch of the grid lives, the texts written wait, and when the last Batch ends each
    // column widens once for the widest of its new texts, the rows they need grow and merged
    // neighbours are found again, as writing the texts one by one leaves them. A change of
    // the grid's shape, a size given, a merge flag or fitToText measures the texts that wait
    // first. Widths and heights read while a Batch lives may be those from before it.
    class Batch {
    public:
        explicit Batch(Grid* grid);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        QPointer<Grid> grid_;
    };
    // The width a text needs in a cell of the column, wrapped into `lines` lines, with the
    // cell's text margins and grid line: the measure fitting uses.
    int textWidthNeeded(const QString& text, const QFont& font, int lines) const;
    // The height `lines` lines of the font need in a row, the grid line included.
    int linesHeightNeeded(const QFont& font, int lines) const;
    // The lines a row holds (see above).
    int rowLines(int row) const;
    // The text margins and grid line of a cell, together, in pixels across.
    int cellTextPadding() const;

    // ---- merging ----
    void setMergeRow(int row, bool on);
    bool mergeRow(int row) const { return mergedRows_.count(row) != 0; }
    void setMergeCol(int col, bool on);
    bool mergeCol(int col) const { return mergedCols_.count(col) != 0; }
    void clearMergeFlags();
    // The spans of merged cells are those of QTableView (rowSpan, columnSpan).

    // ---- rows from a count box ----
    // The grid gets count + fixedRows() + extraRows rows (the sum rounded to the nearest
    // whole number, a half to the even one) and column 0 of the counted rows, from
    // fixedRows() on, is numbered 1, 2, … in plain digits; cells of rows that stay keep
    // their text. A count below minimumCount (or not a number) changes nothing and gives
    // false.
    bool setRowsFromCount(double count, double minimumCount, int extraRows = 0);

    bool isFixedCell(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

    using QTableWidget::edit;

    // The fixed cells' places stay put; the others scroll into the area beside them.
    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // Typing never jumps to a cell that starts with the typed text.
    void keyboardSearch(const QString& search) override;

signals:
    // A cell edit was committed by the user.
    void afterEdit(int row, int col);
    // The current cell moved (by the user or by setCurrentCell).
    void afterMove(int oldRow, int oldCol, int newRow, int newCol);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    class Delegate;
    friend class Delegate;
    // A delegate of the grid's look and editors, for the grid or one of its panes.
    QStyledItemDelegate* newDelegate(QObject* owner);

    // The program's own change of shape: no afterMove while it runs.
    class Quiet;
    // An editor being committed or closed: notifications wait while it runs.
    class Commit;
    // Watches the application's input while an editor is open or notifications wait: input
    // for anything but the grid and its editor ends the edit, and the notifications are
    // raised before the next key or click is handled (inputArrives).
    class InputWatch;
    friend class InputWatch;

    // The fixed rows, the fixed columns and their corner, drawn over the viewport.
    class Pane;
    friend class Pane;
    enum PaneKind { TopPane, LeftPane, CornerPane };
    // The frozen width of the fixed columns and height of the fixed rows, in pixels.
    int frozenWidth() const;
    int frozenHeight() const;
    // The part of a view's viewport where its cells can be seen (the rest lies under a pane).
    QRect openArea(const QWidget* view) const;
    void connectPanes();
    void syncPanes();
    void placePanes();
    Pane* panes_[3] = {nullptr, nullptr, nullptr};
    std::vector<QRect> spans_;  // the merged spans: x column, y row, width, height

    // A waiting notification: an edit of `cell`, or a move from `from` to `cell`.
    struct Notice {
        bool edit = true;
        QPersistentModelIndex cell;
        QPersistentModelIndex from;
    };
    void queueNotice(Notice notice);
    void deliverNotices();
    void watchInput();
    // Whether the receiver of an input event is the grid, lies inside it (its editor, the
    // editor's drop-down list, the scroll bars) or holds it (an event passed on to a parent).
    bool holds(const QObject* receiver) const;
    void inputArrives(QObject* receiver, bool shortcut);
    void closeOpenEditor();
    void settle() const;

    // Tab through the cells: whether a cell takes typing (editable, not fixed, not read-only,
    // not hidden), the one after (next) or before `from` in reading order, the first or last
    // one (invalid when there is none), and moving the focus on to the window's next or
    // previous control.
    bool takesTyping(int row, int col) const;
    QModelIndex typingCellAfter(const QModelIndex& from, bool next) const;
    QModelIndex edgeTypingCell(bool first) const;
    void tabOutOfGrid(bool next);

    QTableWidgetItem* itemFor(int row, int col);
    void updateMerges();
    void refreshAfterShapeChange();
    void shiftRowSettings(int from, int by);
    // The fitting of the text (see fitToText): one cell after a change, one column, one
    // row, the merged spans.
    int defaultRowHeight() const;
    // The height a text wrapped in a cell of the width takes, the grid line included.
    int wrappedHeight(const QString& text, const QFont& font, int width) const;
    QFont cellFont(int row, int col) const;
    // The lines of a merged span's rows together.
    int spanLines(const QRect& span) const;
    int cellWidthNeeded(int row, int col) const;
    void widenForCell(int row, int col);
    // A cell whose text or type changed: measured now, or when the Batch ends.
    void textChanged(int row, int col);
    void fitChangedText(int row, int col);
    void fitWaitingTexts();
    void fitColumn(int col);
    // The columns given measured afresh, and the rows whose texts wrap in one that changed.
    void refitColumns(std::vector<int> cols);
    void fitRow(int row);
    // The merged spans, or only those over the row given.
    void fitSpans(int onlyRow = -1);
    bool hiddenCol(int col) const;
    int pixelsFromTwips(int twips, Qt::Orientation o) const;
    int twipsFromPixels(int pixels, Qt::Orientation o) const;
    static int defaultRole(int role);

    int fixedRows_ = 0;
    int fixedCols_ = 0;
    QColor fixedBackground_;
    bool editable_ = false;
    int quiet_ = 0;
    std::map<int, Qt::Alignment> colAlignments_;
    std::set<int> mergedRows_;
    std::set<int> mergedCols_;
    std::set<int> readOnlyCols_;
    std::map<int, int> rowTwips_;
    int minRowTwips_ = 0;
    // Whether a cell may hold a text of several lines (one has been written since the texts
    // were last cleared): without one, every row holds the lines its height gives.
    bool textsMayBreak_ = false;
    int batches_ = 0;
    std::vector<std::pair<int, int>> waitingTexts_;  // cells written in a Batch: row, column
    std::map<int, int> colTwips_;
    std::map<int, QStringList> columnDropDowns_;
    std::map<std::pair<int, int>, QStringList> dropDowns_;
    QPersistentModelIndex editing_;
    QPointer<QWidget> editor_;  // the editor open on editing_
    int committing_ = 0;        // depth of commitData / closeEditor
    bool delivering_ = false;
    bool deliveryPosted_ = false;
    bool tabLeavesAtOnce_ = false;  // the editor is being closed by Ctrl+Tab or Ctrl+Shift+Tab
    bool editorTookInput_ = false;  // the open editor was handed an input method's event
    // The open editor was opened by a composition and has been handed nothing else yet: no
    // committed text, no key. Closed so (a click elsewhere ends the composition), it leaves the
    // cell as it was.
    bool editorOnlyComposed_ = false;
    std::deque<Notice> notices_;
    InputWatch* inputWatch_ = nullptr;
};

}  // namespace kc::platform
