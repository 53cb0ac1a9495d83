#pragma once
// The intersection of line 1 through two points with line 2 through a point with the slope
// 1 : u, and the numbered list entry of one intersection.
//
// Coordinates in any one unit. u is the run per unit rise: the slope of line 2 is k = 1/u
// (a line rising to the right has u > 0), and u = 0 means a horizontal line 2 (k = 0).
// With dx = x2 − x1, dy = y2 − y1:
//   X = ((y3 − k·x3)·dx − dx·y1 + x1·dy) / (dy − k·dx),  Y = y3 + k·(X − x3).
// Parallel lines (dy = k·dx, also two equal points on line 1) and overflows throw
// kc::CalcError.
#include <QString>
#include <QStringList>

#include <utility>

namespace kc::highway::tools {

struct PlanePoint {
    double x = 0;
    double y = 0;
};

PlanePoint intersectLineWithSlope(double x1, double y1, double x2, double y2, double x3, double y3, double u);

// The 17 lines of entry n: "    －－－－交点 n－－－－", an empty line, "    方程1参数" and the
// four lines of line 1, an empty line, "    方程2参数" and its three lines, an empty line,
// "    交点坐标" and the two result lines, an empty line. Each parameter line is four blanks,
// the caption and the box text as it reads; the nine pairs come in box order.
QStringList intersectionEntry(int n, const QList<std::pair<QString, QString>>& captionsAndTexts);

}  // namespace kc::highway::tools
