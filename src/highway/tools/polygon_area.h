#pragma once
// The area enclosed by a polygon from its vertex coordinates, and its result line.
#include <QString>

#include <optional>
#include <vector>

namespace kc::highway::tools {

// The area, m² (coordinates in metres; any one unit gives that unit squared), of the polygon
// with the vertices (x[i], y[i]) in order along its boundary, the first not repeated at the
// end, travelled either way: |S| with the trapezoid form of the shoelace sum
//   S = Σ (x[i+1] − x[i])·(y[i] + y[i+1])/2 over the sides, the closing side from the last
//   vertex to the first included.
// One or two vertices give 0. No vertex, or x and y of different lengths, or an overflow
// throws kc::CalcError.
double polygonArea(const std::vector<double>& x, const std::vector<double>& y);

// The number of vertices a count box gives with the grid's vertex rows: the whole number of
// rows the grid takes from the count (count + 1 rounded to the nearest whole, a half to the
// even one, less the heading row); nothing when that is below 1 or above vertexRows.
std::optional<int> polygonVertexCount(double count, int vertexRows);

// The result line: four blanks, the station as typed, four blanks and the area rounded half
// up to 3 decimals as untrimmed NumberText ("    K1+100     12.5").
QString polygonAreaLine(const QString& station, double area);

}  // namespace kc::highway::tools
