/*
 * Pairs a fixed text or back colour with black or white and writes both into a widget's palette.
 * The choice compares contrast ratios, which rest on the luminance of each colour. Both public
 * setters end in setPair, so neither colour is left to the desktop's palette.
 */
#include "platform/colours.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kc::platform {

namespace {

// The relative luminance of an sRGB colour.
double luminance(const QColor& c)
{
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

void setPair(QWidget* widget, const QColor& text, const QColor& back)
{
    QPalette p = widget->palette();
    // Widgets draw their text from different roles, so all three get the same colour.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(role, text);
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window})
        p.setColor(role, back);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor contrastingColour(const QColor& colour)
{
    const QColor black(0, 0, 0), white(255, 255, 255);
    // Mid grey (128, 128, 128) has a luminance of about 0.216: 5.3 against black and 3.9 against
    // white, so black is chosen.
    return contrastRatio(colour, black) >= contrastRatio(colour, white) ? black : white;
}

void fixTextColour(QWidget* widget, const QColor& text)
{
    setPair(widget, text, contrastingColour(text));
}

void fixBackColour(QWidget* widget, const QColor& back)
{
    setPair(widget, contrastingColour(back), back);
}

}  // namespace kc::platform
