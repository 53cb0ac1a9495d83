// The frozen fixed cells: the fixed rows, the fixed columns and their corner drawn over the
// grid's viewport, where they stay however the other cells are scrolled.
#include "grid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <algorithm>

namespace kc::platform {

// A frozen part of the grid, drawn over the grid's viewport from the same cells: the fixed
// rows (scrolled sideways with the grid), the fixed columns (scrolled up and down with it)
// or their corner (never scrolled). It takes no focus, no edit and no click.
class Grid::Pane : public QTableView {
public:
    Pane(Grid* grid, PaneKind kind) : QTableView(grid), grid_(grid), kind_(kind)
    {
        setObjectName(kind == TopPane ? QStringLiteral("fixedRows")
                      : kind == LeftPane ? QStringLiteral("fixedCols")
                                         : QStringLiteral("fixedCorner"));
        setModel(grid->model());
        setItemDelegate(grid->newDelegate(this));
        horizontalHeader()->hide();
        verticalHeader()->hide();
        horizontalHeader()->setMinimumSectionSize(1);
        verticalHeader()->setMinimumSectionSize(1);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollMode(ScrollPerPixel);
        setVerticalScrollMode(ScrollPerPixel);
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setSelectionMode(NoSelection);
        setEditTriggers(NoEditTriggers);
        setAutoScroll(false);
        setShowGrid(grid->showGrid());
        setWordWrap(grid->wordWrap());
        setTextElideMode(grid->textElideMode());
    }

    // Takes the grid's scroll position in the directions this pane scrolls.
    void follow()
    {
        const auto take = [](QScrollBar* mine, const QScrollBar* grids, bool scrolls) {
            // The range is set before the value because a scroll bar clamps its value to the
            // range. In a direction this pane does not scroll, the range is 0 to 0, which pins the
            // pane at its start.
            mine->setRange(0, scrolls ? grids->maximum() : 0);
            mine->setValue(scrolls ? grids->value() : 0);
        };
        take(horizontalScrollBar(), grid_->horizontalScrollBar(), kind_ == TopPane);
        take(verticalScrollBar(), grid_->verticalScrollBar(), kind_ == LeftPane);
    }

protected:
    // The base class works out scroll ranges from the pane's own viewport, so the grid's ranges
    // and values are put back straight after it.
    void updateGeometries() override
    {
        QTableView::updateGeometries();
        follow();
    }
    // Accepting the mouse events ends them here; an ignored one would pass on to the pane's
    // parent, the grid.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
    // The wheel turns over the grid instead: its scroll bars move, and their signals bring the
    // pane along through follow().
    void wheelEvent(QWheelEvent* event) override { QCoreApplication::sendEvent(grid_->viewport(), event); }

private:
    Grid* grid_;
    PaneKind kind_;
};

// The panes follow the grid's scrolling and the sizes of its rows and columns.
void Grid::connectPanes()
{
    // The panes are looked up when a signal arrives, not when it is connected, so one set of
    // connections serves panes that syncPanes() makes or deletes later. An entry is null while its
    // pane is not wanted.
    const auto followScroll = [this] {
        for (Pane* pane : panes_)
            if (pane)
                pane->follow();
    };
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, followScroll);
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, followScroll);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, followScroll);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, followScroll);
    // The new width goes to each pane, even for a column that is not fixed, because the top pane
    // shows the scrolled columns too. A fixed column also changes the frozen width, hence the new
    // placing.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        for (Pane* pane : panes_)
            if (pane)
                pane->setColumnWidth(col, size);
        placePanes();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int size) {
        for (Pane* pane : panes_)
            if (pane)
                pane->setRowHeight(row, size);
        placePanes();
    });
}

// Adds up the fixed columns that exist, as fixedCols_ may exceed the column count, and caps the
// sum at the viewport. Columns of 40 and 60 in a viewport 80 wide give 80, so openArea() never
// gets a negative width from it.
int Grid::frozenWidth() const
{
    int width = 0;
    for (int c = 0; c < std::min(fixedCols_, columnCount()); ++c)
        width += columnWidth(c);
    return std::min(width, viewport()->width());
}

int Grid::frozenHeight() const
{
    int height = 0;
    for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r)
        height += rowHeight(r);
    return std::min(height, viewport()->height());
}

// The part of the viewport in which the given view's cells show uncovered by another pane. With a
// viewport of 300 by 200, a frozen width of 50 and height of 20, the top pane gets (50, 0, 250,
// 20), the left pane (0, 20, 50, 180) and the grid itself (50, 20, 250, 180).
QRect Grid::openArea(const QWidget* view) const
{
    const int w = frozenWidth();
    const int h = frozenHeight();
    const QRect all = viewport()->rect();
    if (view == panes_[TopPane])
        return QRect(w, 0, all.width() - w, h);
    if (view == panes_[LeftPane])
        return QRect(0, h, w, all.height() - h);
    if (view && view == panes_[CornerPane])
        return QRect(0, 0, w, h);
    return QRect(w, h, all.width() - w, all.height() - h);
}

void Grid::syncPanes()
{
    // Indexed by PaneKind, as k is cast to it below; the corner is needed only when there are both
    // fixed rows and fixed columns.
    const bool wanted[3] = {fixedRows_ > 0, fixedCols_ > 0, fixedRows_ > 0 && fixedCols_ > 0};
    for (int k = 0; k < 3; ++k) {
        if (wanted[k] && !panes_[k]) {
            panes_[k] = new Pane(this, PaneKind(k));
        } else if (!wanted[k] && panes_[k]) {
            delete panes_[k];
            // The other methods take a null entry to mean there is no pane, so the pointer must
            // not outlive the widget.
            panes_[k] = nullptr;
        }
    }
    for (Pane* pane : panes_) {
        if (!pane)
            continue;
        for (QHeaderView* h : {pane->horizontalHeader(), pane->verticalHeader()}) {
            const QHeaderView* mine = h->orientation() == Qt::Horizontal ? horizontalHeader() : verticalHeader();
            h->setMinimumSectionSize(mine->minimumSectionSize());
            h->setDefaultSectionSize(mine->defaultSectionSize());
        }
        // The grid's individual sizes come after the default sizes set above, and only sections
        // that still differ are resized.
        for (int c = 0; c < columnCount(); ++c)
            if (pane->columnWidth(c) != columnWidth(c))
                pane->setColumnWidth(c, columnWidth(c));
        for (int r = 0; r < rowCount(); ++r)
            if (pane->rowHeight(r) != rowHeight(r))
                pane->setRowHeight(r, rowHeight(r));
        // Old spans go first, so one that has left spans_ does not linger in the pane. A span
        // holds columns in x and width, rows in y and height: QRect(2, 0, 3, 1) joins columns 2 to
        // 4 of row 0.
        pane->clearSpans();
        for (const QRect& span : spans_)
            pane->setSpan(span.y(), span.x(), span.height(), span.width());
    }
    placePanes();
}

void Grid::placePanes()
{
    // The panes are children of the grid, not of its viewport, so they are placed in the grid's
    // coordinates, where the viewport starts after any headers.
    const QRect port = viewport()->geometry();
    const int w = frozenWidth();
    const int h = frozenHeight();
    const QRect places[3] = {QRect(port.x(), port.y(), port.width(), h), QRect(port.x(), port.y(), w, port.height()),
                             QRect(port.x(), port.y(), w, h)};
    for (int k = 0; k < 3; ++k) {
        if (!panes_[k])
            continue;
        panes_[k]->setGeometry(places[k]);
        panes_[k]->setVisible(places[k].width() > 0 && places[k].height() > 0);
        // Raised in index order, the corner comes last and lies over the top and left panes, which
        // both cover that area.
        panes_[k]->raise();
        panes_[k]->follow();
    }
}

void Grid::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    placePanes();
}

// The base class may move or resize the viewport while laying out the headers, so the panes are
// placed after it.
void Grid::updateGeometries()
{
    QTableWidget::updateGeometries();
    placePanes();
}

// The base class gives the scrolled position; adding the offset back yields where a fixed cell is
// drawn. Scrolled by 120, the first fixed column comes back as x = -120 and is moved to 0.
QRect Grid::visualRect(const QModelIndex& index) const
{
    QRect rect = QTableWidget::visualRect(index);
    if (!index.isValid())
        return rect;
    if (index.column() < fixedCols_)
        rect.translate(horizontalOffset(), 0);
    if (index.row() < fixedRows_)
        rect.translate(0, verticalOffset());
    return rect;
}

QModelIndex Grid::indexAt(const QPoint& point) const
{
    // A point over the fixed columns or rows finds them where they stay.
    QPoint at = point;
    // The reverse of visualRect(): the base class adds the scroll offset to the point, so it is
    // taken off beforehand. With an offset of 120, x = 10 becomes -110 and finds the column at 10
    // in the unscrolled grid.
    if (point.x() >= 0 && point.x() < frozenWidth())
        at.rx() -= horizontalOffset();
    if (point.y() >= 0 && point.y() < frozenHeight())
        at.ry() -= verticalOffset();
    return QTableWidget::indexAt(at);
}

void Grid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    // Scrolls the least that brings the cell into the area beside the fixed cells.
    const QRect area = openArea(this);
    const QRect cell = QTableWidget::visualRect(index);
    if (cell.isEmpty() || area.isEmpty())
        return;
    // A fixed column is in place at any scroll position, so only the others move the grid
    // sideways. dx is in pixels and is added to the scroll bar's value, which needs the grid to
    // scroll per pixel. With an area from 50 to 299, a cell starting at 30 gives -20 and one
    // ending at 340 gives 41. A cell wider than the area is lined up at its left edge.
    if (index.column() >= fixedCols_) {
        int dx = 0;
        if (cell.left() < area.left() || cell.width() > area.width())
            dx = cell.left() - area.left();
        else if (cell.right() > area.right())
            dx = cell.right() - area.right();
        if (dx)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    }
    // The same for rows, except that the hint counts here: it can move a cell that is already in
    // view.
    if (index.row() >= fixedRows_) {
        int dy = 0;
        if (hint == PositionAtTop || cell.top() < area.top() || cell.height() > area.height())
            dy = cell.top() - area.top();
        else if (hint == PositionAtBottom || cell.bottom() > area.bottom())
            dy = cell.bottom() - area.bottom();
        else if (hint == PositionAtCenter)
            dy = cell.center().y() - area.center().y();
        if (dy)
            verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
    }
}

}  // namespace kc::platform
