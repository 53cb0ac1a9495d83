#include "bridge/sections/prestressed_template_picture.h"

#include "platform/colours.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kc::bridge::sections {

namespace {

// The template in drawing units (x to the right, y downwards from the top edge), with
// proportions chosen to make every dimension readable; the picture names the dimensions,
// it does not draw the typed values.
struct TemplateDrawing {
    static constexpr double B1 = 40, B2 = 50, B3 = 30, B4 = 50, B5 = 40;
    static constexpr double H0 = 12, H1 = 18, H2 = 32, H3 = 32, H4 = 18, H5 = 12;
    static constexpr double B6 = 22, B7 = 22, B8 = 36, B9 = 36, H6 = 18, H7 = 18, H8 = 24, H9 = 24;
    static constexpr double HH = 200;
    static constexpr double webLeft = B1 + B2;
    static constexpr double webRight = webLeft + B3;
    static constexpr double width = B1 + B2 + B3 + B4 + B5;
};

}  // namespace

PrestressedTemplatePicture::PrestressedTemplatePicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setMinimumSize(260, 240);
    platform::fixBackColour(this, Qt::white);
}

void PrestressedTemplatePicture::paintEvent(QPaintEvent*)
{
    using T = TemplateDrawing;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The drawing with its dimension lines and names spans x −34 … 280 and y −30 … 226.
    const QRectF extent(-34, -30, 314, 256);
    const double scale = std::min((width() - 8) / extent.width(), (height() - 8) / extent.height());
    const QPointF origin((width() - extent.width() * scale) / 2 - extent.left() * scale,
                         (height() - extent.height() * scale) / 2 - extent.top() * scale);
    auto at = [&](double x, double y) { return QPointF(origin.x() + x * scale, origin.y() + y * scale); };

    // The outline, clockwise from the top left corner.
    const double bottomFlange = T::HH - T::H8;
    const QPointF outline[] = {
        at(0, 0),
        at(T::width, 0),
        at(T::width, T::H5),
        at(T::width - T::B5, T::H4),
        at(T::webRight, T::H3),
        at(T::webRight, T::HH - T::H9 - T::H7),
        at(T::webRight + T::B7, T::HH - T::H9),
        at(T::webRight + T::B9, T::HH - T::H9),
        at(T::webRight + T::B9, T::HH),
        at(T::webLeft - T::B8, T::HH),
        at(T::webLeft - T::B8, bottomFlange),
        at(T::webLeft - T::B6, bottomFlange),
        at(T::webLeft, T::HH - T::H8 - T::H6),
        at(T::webLeft, T::H2),
        at(T::B1, T::H1),
        at(0, T::H0),
    };
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(QColor(230, 230, 230));
    painter.drawPolygon(outline, int(std::size(outline)));

    QFont f = font();
    f.setPointSizeF(std::max(7.0, 8.5 * std::min(1.0, scale * 1.4)));
    painter.setFont(f);
    const QFontMetricsF metrics(f);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 160), 1));

    auto label = [&](const QPointF& centre, const QString& text) {
        const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
        painter.drawText(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size), Qt::AlignCenter, text);
    };
    // A horizontal dimension from x1 to x2 at height y, its name above (or below) it.
    auto horizontal = [&](double x1, double x2, double y, const QString& name, bool nameBelow = false) {
        painter.drawLine(at(x1, y), at(x2, y));
        painter.drawLine(at(x1, y - 3), at(x1, y + 3));
        painter.drawLine(at(x2, y - 3), at(x2, y + 3));
        label(at((x1 + x2) / 2, y) + QPointF(0, (nameBelow ? 1 : -1) * metrics.height() * 0.6), name);
    };
    // A vertical dimension from y1 to y2 at x, its name beside it.
    auto vertical = [&](double x, double y1, double y2, const QString& name, double nameOffset) {
        painter.drawLine(at(x, y1), at(x, y2));
        painter.drawLine(at(x - 3, y1), at(x + 3, y1));
        painter.drawLine(at(x - 3, y2), at(x + 3, y2));
        label(at(x, (y1 + y2) / 2) + QPointF(nameOffset * metrics.horizontalAdvance(name), 0), name);
    };

    // Across the top: B1 … B5.
    double x = 0;
    const double widths[] = {T::B1, T::B2, T::B3, T::B4, T::B5};
    for (int i = 0; i < 5; ++i) {
        horizontal(x, x + widths[i], -12, QStringLiteral("B%1").arg(i + 1));
        x += widths[i];
    }
    // The flange thicknesses H0 … H5 at their places, each name on the side of its line
    // away from its neighbour's name (H1 and H2 to the left, H3 to the left over the web,
    // H4 and H5 to the right).
    vertical(-8, 0, T::H0, QStringLiteral("H0"), -0.8);
    vertical(T::B1, 0, T::H1, QStringLiteral("H1"), -0.8);
    vertical(T::webLeft - 6, 0, T::H2, QStringLiteral("H2"), -0.8);
    vertical(T::webRight + 6, 0, T::H3, QStringLiteral("H3"), -0.8);
    vertical(T::width - T::B5, 0, T::H4, QStringLiteral("H4"), 0.8);
    vertical(T::width + 8, 0, T::H5, QStringLiteral("H5"), 0.8);
    // The total height, clear of the name H5.
    vertical(T::width + 44, 0, T::HH, QStringLiteral("HH"), 0.8);
    // The haunches and the bottom flange.
    horizontal(T::webLeft - T::B6, T::webLeft, T::HH - T::H8 - T::H6 - 10, QStringLiteral("B6"));
    horizontal(T::webRight, T::webRight + T::B7, T::HH - T::H9 - T::H7 - 10, QStringLiteral("B7"));
    vertical(T::webLeft - T::B6 - 6, T::HH - T::H8 - T::H6, T::HH - T::H8, QStringLiteral("H6"), -0.8);
    vertical(T::webRight + T::B7 + 6, T::HH - T::H9 - T::H7, T::HH - T::H9, QStringLiteral("H7"), 0.8);
    vertical(T::webLeft - T::B8 - 8, T::HH - T::H8, T::HH, QStringLiteral("H8"), -0.8);
    vertical(T::webRight + T::B9 + 8, T::HH - T::H9, T::HH, QStringLiteral("H9"), 0.8);
    horizontal(T::webLeft - T::B8, T::webLeft, T::HH + 10, QStringLiteral("B8"), true);
    horizontal(T::webRight, T::webRight + T::B9, T::HH + 10, QStringLiteral("B9"), true);
}

}  // namespace kc::bridge::sections
