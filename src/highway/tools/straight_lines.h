#pragma once
// The straight line y = K·x + B through two points or through one point with a slope, and
// interpolation on it.
//
// Coordinates are plain numbers in any one unit; K is dy/dx (rising to the right positive).
// A line through two points with dx = 0 and dy ≠ 0 is vertical (x = x1): it has no K and B,
// and is kept as verticalX. Two equal points give no line (K = B = 0, "为个一点"). Every
// comparison with 0 is exact. An overflow anywhere throws kc::CalcError.
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace kc::highway::tools {

struct StraightLine {
    double k = 0;                      // slope K
    double b = 0;                      // intercept B
    std::optional<double> verticalX;   // x of a vertical line (then k = b = 0)
    QString equation;                  // the list line: "    Y=2X+1", "    X=2", "    Y=4", "    为个一点"
};

// The list's head before the equation: "    －－－－原始数据－－－－", one echo line per
// (label caption, box text as typed) as four blanks, caption and text, an empty line and
// "    ～～～～线性方程～～～～".
QStringList lineEchoLines(const QList<std::pair<QString, QString>>& captionsAndTexts);

// The line through (x1, y1) and (x2, y2), by the four cases of dx and dy.
StraightLine lineFromTwoPoints(double x1, double y1, double x2, double y2);

// The line through (x1, y1) with slope k: B = y1 − k·x1, always "    Y=KX+B".
StraightLine lineFromPointAndSlope(double x1, double y1, double k);

// y at x (">>>"): K·x + B. A vertical line has no y: throws kc::CalcError.
double lineY(const StraightLine& line, double x);
// x at y ("<<<"): (y − B)/K; a vertical line gives its x for any y; K = 0 throws
// kc::CalcError (a horizontal line, one point, or no line yet).
double lineX(const StraightLine& line, double y);

// The two lines an interpolation adds: an empty line and "    X＝" x "    Y＝" y, the box
// texts with their blanks trimmed.
QStringList interpolationLines(const QString& xText, const QString& yText);

}  // namespace kc::highway::tools
