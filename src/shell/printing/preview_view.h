#pragma once
// The printer-and-preview control of the print preview window: holds the laid-out
// document and shows its pages at a zoom percentage or fitted by a display mode. Only the
// pages in view are drawn, so a long document shows its first page at once.
#include "shell/printing/print_layout.h"

#include <QAbstractScrollArea>
#include <QRectF>

namespace kc::shell {

class PreviewView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Display modes, by the codes the preview's menu passes.
    enum DisplayMode {
        Percentage = 0,  // the zoom percentage
        Smallest = 1,    // as many small pages side by side as fit
        TwoPages = 2,    // two whole pages side by side
        WholePage = 3,   // one whole page fits the view
        PageWidth = 4,   // the page's width fits the view
        Stretched = 5,   // the page stretched to the view in both directions
    };
    static constexpr int InitialDisplayMode = WholePage;
    static constexpr double InitialZoom = 100;

    explicit PreviewView(QWidget* parent = nullptr);

    // Starts a new document in place of the one held and shows it from its first page.
    void setDocument(PrintDocument document);
    const PrintDocument& document() const { return document_; }
    // Counts the documents set since the control was made (a layout replaces the document).
    int documentGeneration() const { return generation_; }

    // The zoom percentage; setting it shows the pages at that percentage.
    double zoom() const { return zoom_; }
    void setZoom(double percent);
    int displayMode() const { return mode_; }
    void setDisplayMode(int mode);

    // Where the pages stand in the scrolled area, in pixels, as last arranged.
    QList<QRectF> pageRects() const;
    // The pages (0-based) drawn by the last paint.
    QList<int> lastPaintedPages() const { return painted_; }
    // The scale in pixels per twip of the current display (horizontal and vertical).
    QPointF scale() const;

signals:
    // A mouse button went down over the control (global position).
    void mouseDown(Qt::MouseButton button, QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void arrange();
    double twipsToPixels() const;

    PrintDocument document_;
    int generation_ = 0;
    double zoom_ = InitialZoom;
    int mode_ = InitialDisplayMode;
    QList<QRectF> rects_;
    QSizeF contentSize_;
    QList<int> painted_;
};

}  // namespace kc::shell
