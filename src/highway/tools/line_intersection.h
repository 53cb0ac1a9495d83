#pragma once
// The intersection of line 1 through two points with line 2 through a point with the slope
// 1 : u, and the numbered list entry of one intersection.
//
// Coordinates in any one unit. u is the run per unit rise: the slope of line 2 is k = 1/u
// (a line rising to the right has u > 0), and u = 0 means a horizontal line 2 (k = 0).
// With dx = x2 − x1, dy = y2 − y1:
//   X = ((y3 − k·x3)·dx − dx·y1 + x1·dy) / (dy − k·dx),  Y = y3 + k·(X − x3).
// Lines parallel within the rounding of the typed figures (see parallelWithinRounding;
// also two equal points on line 1) and overflows throw kc::CalcError.
#include <QString>
#include <QStringList>

#include <utility>

namespace kc::highway::tools {

struct PlanePoint {
    double x = 0;
    double y = 0;
};

// The direction of a line from typed figures, with the bound of its error: every typed
// figure is held to within its relative rounding 2^-53 (the typed decimal and the double
// read from it differ by that much), and a difference rounds once more.
struct LineDirection {
    double dx = 0, dy = 0;      // the direction
    double errX = 0, errY = 0;  // bounds of the errors of dx and dy
};
// From (x1, y1) to (x2, y2).
LineDirection directionBetween(double x1, double y1, double x2, double y2);
// The direction (u, 1) of a line of slope 1 : u typed as u (u = 0: horizontal, (1, 0)).
LineDirection directionOfSlope(double u);

// Whether two lines are parallel within the rounding of their typed figures: the cross
// product dx1·dy2 − dy1·dx2 lies within twice the bound of its error (each difference's
// error times the other factor, and the rounding of the two products), so that the lines
// as typed may be exactly parallel. Two equal points give no direction: parallel to
// anything. Lines whose cross product passes the bound meet, however far away, and their
// point is computed. Throws kc::CalcError when a product overflows.
bool parallelWithinRounding(const LineDirection& a, const LineDirection& b);

PlanePoint intersectLineWithSlope(double x1, double y1, double x2, double y2, double x3, double y3, double u);

// The 17 lines of entry n: "    －－－－交点 n－－－－", an empty line, "    方程1参数" and the
// four lines of line 1, an empty line, "    方程2参数" and its three lines, an empty line,
// "    交点坐标" and the two result lines, an empty line. Each parameter line is four blanks,
// the caption and the box text as it reads; the nine pairs come in box order.
QStringList intersectionEntry(int n, const QList<std::pair<QString, QString>>& captionsAndTexts);

}  // namespace kc::highway::tools
