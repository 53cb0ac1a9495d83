#pragma once
// Fixed colours that stay readable whatever palette the desktop gives: a text colour the
// program fixes always stands on a back colour it fixes too, and the other way round, so a
// dark palette never puts the palette's light text on a fixed light back colour (or a fixed
// dark text on the palette's dark back colour).
#include <QColor>

class QWidget;

namespace kc::platform {

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white): the ratio of
// their relative luminances (sRGB, linearised), each plus 0.05, the lighter one above.
double contrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever contrasts more with the colour: the partner of a fixed colour.
QColor contrastingColour(const QColor& colour);

// Gives a widget a fixed text colour and, as its back colour, the colour that contrasts with
// it (contrastingColour); the widget fills its background.
void fixTextColour(QWidget* widget, const QColor& text);
// Gives a widget a fixed back colour (of its boxes and of itself) and the text colour that
// contrasts with it.
void fixBackColour(QWidget* widget, const QColor& back);

}  // namespace kc::platform
