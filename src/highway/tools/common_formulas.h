#pragma once
// The small formulas of the common-formula window: the intersection of two lines through two
// points each, angle and temperature conversion, rebar weights, ring-sector and segment areas,
// and the report blocks of the rebar table and the areas. π is ShortPi (3.1415926) throughout.
#include "highway/tools/line_intersection.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace kc::highway::tools {

// The intersection of line 1 through (x1, y1), (x2, y2) with line 2 through (x3, y3),
// (x4, y4), every comparison exact: two sloped lines by their slopes and intercepts, a
// vertical line (equal x) by its x on the other line. Nothing when both lines are vertical.
// Lines parallel within the rounding of their figures (parallelWithinRounding; a line
// through two equal points among them) have no single intersection and throw
// kc::CalcError, as does an overflow.
std::optional<PlanePoint> intersectTwoLines(double x1, double y1, double x2, double y2, double x3, double y3,
                                            double x4, double y4);

// The conversions: decimal degrees ↔ radians (·π/180), Celsius ↔ Fahrenheit (·9/5 + 32).
double degreesToRadians(double degrees);
double radiansToDegrees(double radians);
double celsiusToFahrenheit(double celsius);
double fahrenheitToCelsius(double fahrenheit);
// A conversion result as its box shows it: six decimals ("###0.000000"), then trimmed
// NumberText, so trailing zeros vanish (30° gives ".523599"). Throws on inf or nan.
QString sixDecimalText(double x);

// The weight in kg of count bars of steel (7850 kg/m³) of the diameter in mm and the length
// in cm: 7850·count·L·π·d²/4 with d and L in metres. Throws kc::CalcError on an overflow.
double rebarWeight(double diameterMm, double lengthCm, double count);
// A weight cell: rounded half up to 3 decimals as plain decimal text ("0.617"), empty for 0.
QString rebarWeightCell(double weight);
// The total's label: "钢筋重量(kg)＝" and the total rounded to 3 decimals with 0.50001 in
// place of the half, as trimmed NumberText (".617").
QString rebarTotalCaption(double total);

// The ring sector between radii R and r over θ degrees: (R² − r²)·π·θ/360 (r = 0 gives the
// circular sector); its box text rounded half up to 3 decimals, trimmed NumberText. Throws
// kc::CalcError where there is no such sector: a negative radius, r above R, θ outside
// 0 … 360.
double ringSectorArea(double outerRadius, double innerRadius, double degrees);
QString ringSectorText(double area);
// The segment of a circle of radius R cut off by the central angle 2α, α = θ·π/180:
// R²·(2α − sin 2α)/2; its box text rounded to 4 decimals with 0.50001 in place of the half.
// Throws kc::CalcError for a negative radius or θ outside 0 … 180 (a central angle
// outside 0 … 360 cuts off no segment).
double segmentArea(double radius, double degrees);
QString segmentText(double area);

// The rebar block for the report: the heading, the table rows from row 0 on as the grid holds
// them (five cells each; row 0's joined by two blanks, the others in columns of 9, 13, 16 and
// 12 characters, a longer cell followed by 6, 10, 7 or 8 blanks and an empty one by 2, the
// weight unpadded), ending after the first data row with neither diameter nor weight below
// which no row holds a figure (the total sums every row), and the
// total's caption, each table and result line indented by seven blanks, then the wide
// separator.
QStringList rebarReportBlock(const QList<QStringList>& rows, const QString& totalCaption);

// An area block: an empty line, seven blanks and the title ("《扇形面积》"), an empty line, one
// line per (caption, box text) as seven blanks, the caption and the text with its blanks
// trimmed, an empty line and the wide separator.
QStringList areaReportBlock(const QString& title, const QList<std::pair<QString, QString>>& captionsAndTexts);

}  // namespace kc::highway::tools
