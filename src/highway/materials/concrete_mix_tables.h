#pragma once
// The data of the ordinary concrete mix window: the items of its drop-down lists, the
// look-ups of the computation and the two reference tables the user picks values from.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kc::highway::materials {

// Drop-down items in list order, and the text each list shows after loading.
QStringList designGradeItems();    // "10号" … "60号"; default "30号"
QStringList aggregateKindItems();  // "碎石", "卵石"; default "碎石"
QStringList maximumSizeItems();    // "10", "20", "40", "80" (mm); default "40"
QStringList cementGradeItems();    // "325号" … "725号"; default "425号"
inline constexpr int DefaultDesignGrade = 4;   // index of "30号"
inline constexpr int DefaultAggregateKind = 0; // "碎石"
inline constexpr int DefaultMaximumSize = 2;   // "40"
inline constexpr int DefaultCementGrade = 1;   // "425号"

// Standard deviation σ, MPa, of a design strength Rd in MPa: 4 below 25, 5 from 25 to
// below 50, 6 from 50.
double strengthDeviation(double designStrength);

// Coefficients A and B of the water-cement formula by the exact aggregate text:
// "碎石" 0.46 and 0.52, "卵石" 0.48 and 0.61, any other text 0 and 0.
struct AggregateCoefficients {
    double a = 0;
    double b = 0;
};
AggregateCoefficients aggregateCoefficients(const QString& aggregateKind);

// Water constant K, kg/m3, by the exact aggregate text and maximum size text: "碎石" with
// "10", "20", "40", "80" gives 575, 530, 485, 440; "卵石" 545, 500, 455, 410; any other pair 0.
double waterConstant(const QString& aggregateKind, const QString& maximumSize);

// The two reference tables as their grids show them: 6 rows (0 and 1 headings) by 7 columns
// (0 the row headings), every cell as text.
using ReferenceTable = std::array<std::array<QString, 7>, 6>;
inline constexpr int ReferenceHeadingRows = 2;
// Unit water content, kg/m3, by slump band and maximum size.
const ReferenceTable& waterUseTable();
// Sand ratio ranges, %, by water-cement ratio and maximum size.
const ReferenceTable& sandRatioTable();

// Whether a cell of a reference table is a body cell (a value): row 2 or below, column 1 or
// right. The heading rows and the row headings pick nothing (a size is no sand ratio).
bool isReferenceBodyCell(int row, int column);

// What a double click on a body cell puts into its box, from the cell's text; nothing for a
// cell that gives no value.
// Unit water: the cell text itself when it reads more than 100.
std::optional<QString> waterUsePick(const QString& cellText);
// Sand ratio: the leading number plus 3, as trimmed number text, when it reads more than 20
// ("30～35" gives "33").
std::optional<QString> sandRatioPick(const QString& cellText);

// The texts the material boxes start with: cement density, coarse aggregate density, coarse
// aggregate moisture (%), sand density, sand moisture (%).
QStringList materialDefaults();

}  // namespace kc::highway::materials
