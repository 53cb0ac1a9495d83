/*
 * Arranges the pages of a laid-out document as pixel rectangles and paints those that touch the
 * exposed area. scale() turns the display mode, zoom, paper size and viewport size into pixels per
 * twip; arrange() uses it to place the pages and set the scroll ranges, and paintEvent() uses it
 * again to draw them. A change to any of these inputs must therefore be followed by arrange()
 * before the next paint, or the page contents would no longer fit their rectangles.
 */
#include "preview_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace kc::shell {

namespace {
constexpr double Gap = 12;              // pixels around and between pages
constexpr double SmallestZoom = 10;     // percent, for the smallest display
}  // namespace

PreviewView::PreviewView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("vp"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void PreviewView::setDocument(PrintDocument document)
{
    document_ = std::move(document);
    ++generation_;
    // The new ranges alone may leave the old scroll position standing, so both bars are then set
    // to 0. The explicit update is needed because a bar already at 0 reports no change.
    arrange();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

void PreviewView::setZoom(double percent)
{
    // The value is kept as given; scale() treats anything below 1 percent as 1.
    zoom_ = percent;
    mode_ = Percentage;
    arrange();
    viewport()->update();
}

void PreviewView::setDisplayMode(int mode)
{
    // Unknown codes change nothing. zoom_ is not touched by a mode change, so going back to
    // Percentage shows the last zoom again.
    if (mode < Percentage || mode > Stretched)
        return;
    mode_ = mode;
    arrange();
    viewport()->update();
}

double PreviewView::twipsToPixels() const
{
    // An inch has 1440 twips, so at 96 dpi one pixel covers 15 twips and an A4 page at 100 percent
    // is about 794 pixels wide.
    return logicalDpiX() / 1440.0;
}

QPointF PreviewView::scale() const
{
    // The lower bounds of 1 here and below keep the divisions valid for a document without a paper
    // size and for a tiny viewport.
    const double w = std::max(1.0, document_.paperWidth);
    const double h = std::max(1.0, document_.paperHeight);
    const QSizeF view(std::max(1, viewport()->width()), std::max(1, viewport()->height()));
    const double room_w = std::max(1.0, view.width() - 2 * Gap);
    const double room_h = std::max(1.0, view.height() - 2 * Gap);
    switch (mode_) {
    case Smallest: {
        const double s = SmallestZoom / 100 * twipsToPixels();
        return {s, s};
    }
    case TwoPages: {
        // Three gaps are taken off: left, middle and right. In a view narrower than that the
        // result is negative, hence the small positive floor on the next line.
        const double s = std::min((view.width() - 3 * Gap) / (2 * w), room_h / h);
        return {std::max(s, 1e-4), std::max(s, 1e-4)};
    }
    case WholePage: {
        const double s = std::min(room_w / w, room_h / h);
        return {s, s};
    }
    case PageWidth: {
        const double s = room_w / w;
        return {s, s};
    }
    case Stretched:
        return {room_w / w, room_h / h};
    default: {
        const double s = std::max(zoom_, 1.0) / 100 * twipsToPixels();
        return {s, s};
    }
    }
}

void PreviewView::arrange()
{
    rects_.clear();
    const QPointF s = scale();
    const double pw = document_.paperWidth * s.x();
    const double ph = document_.paperHeight * s.y();
    int columns = 1;
    // With c columns a row takes c * pw + (c + 1) * Gap pixels, which solved for c gives the
    // division below. Pages 80 pixels wide in a 1000-pixel view give 988 / 92, so 10 columns.
    if (mode_ == TwoPages)
        columns = 2;
    else if (mode_ == Smallest)
        columns = std::max(1, int((viewport()->width() - Gap) / (pw + Gap)));
    const int n = document_.pageCount();
    const double rowWidth = columns * pw + (columns + 1) * Gap;
    // Centres a row that is narrower than the view; a wider one starts at 0 and is reached by
    // scrolling.
    const double offset = std::max(0.0, (viewport()->width() - rowWidth) / 2);
    for (int i = 0; i < n; ++i) {
        const int row = i / columns;
        const int col = i % columns;
        rects_ << QRectF(offset + Gap + col * (pw + Gap), Gap + row * (ph + Gap), pw, ph);
    }
    // Rounds up, so 5 pages in 2 columns take 3 rows.
    const int rows = (n + columns - 1) / columns;
    contentSize_ = QSizeF(rowWidth, rows * (ph + Gap) + Gap);
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(contentSize_.width())) - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(contentSize_.height())) - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(std::max(1, int(ph / 20)));
}

QList<QRectF> PreviewView::pageRects() const
{
    return rects_;
}

void PreviewView::paintEvent(QPaintEvent* event)
{
    painted_.clear();
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // rects_ holds positions in the unscrolled content, so the scroll values are subtracted only
    // while painting.
    const QPointF shift(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    const QRectF exposed = QRectF(event->rect());
    const QPointF s = scale();
    for (int i = 0; i < rects_.size(); ++i) {
        const QRectF r = rects_[i].translated(shift);
        if (!r.intersects(exposed))
            continue;
        painted_ << i;
        painter.fillRect(r.translated(3, 3), QColor(60, 60, 60));
        painter.fillRect(r, Qt::white);
        painter.save();
        // The clip is set while the painter still works in pixels, and keeps text that runs past
        // the paper's edge out of the gap and the neighbouring pages.
        painter.setClipRect(r);
        painter.translate(r.topLeft());
        painter.scale(s.x(), s.y());
        paintPage(painter, document_, i);
        painter.restore();
        // Drawn after restore(), so the outline is neither scaled nor clipped.
        painter.setPen(QColor(40, 40, 40));
        painter.drawRect(r);
    }
}

void PreviewView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The fitted scales, the centring and the scroll ranges all depend on the viewport size.
    arrange();
}

void PreviewView::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown(event->button(), event->globalPosition().toPoint());
    QAbstractScrollArea::mousePressEvent(event);
}

void PreviewView::scrollContentsBy(int, int)
{
    // The offsets are not needed, since paintEvent() reads the scroll bars itself.
    viewport()->update();
}

}  // namespace kc::shell
