#pragma once
// The Benkelman-beam deflection survey (the window `frmbklcwc`): four dial readings per
// measuring point, in 0.01 mm, give the rebound deflection LT = (L1 − L2)·2 + (L3 − L4)·6;
// the points give the mean Lp and the standard deviation S, and the road section its
// representative deflection Lr = (Lp + Za·S)·K1·K2 (RepresentativeValue, upper side).
//
// The table is held as the grid holds it: row 0 the header row, rows 1 … Rows − 1 the data
// rows, the last of them a spare row that takes part in nothing. Readings are read from
// their texts by kc::lenientNumber (empty reads 0, a text that is no number is refused;
// negative accepted).
#include "highway/testing/list_outcome.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace kc::highway::testing {

inline constexpr int DeflectionColumns = 6;  // number, L1, L2, L3, L4, LT

using DeflectionRow = std::array<QString, DeflectionColumns>;
using DeflectionRows = std::vector<DeflectionRow>;  // [0] is the header row

// "序号", "测定最大值L1(0.01mm)", "测定最终值L2(0.01mm)", "检验最大值L3(0.01mm)",
// "检验最终值L4(0.01mm)", "回弹弯沉值LT(0.01mm)".
const DeflectionRow& deflectionHeader();

// The table a window starts with: the header and two empty data rows numbered 1 and 2.
DeflectionRows newDeflectionTable();

// The grid upkeep after every edit, move or click: when the row above the last holds an
// L1 text, one empty row is added at the end; then every data row gets its number and its
// LT (NumberText without its blank, unrounded; empty when LT is 0). A table without a data
// row stays as it is. A number too large to handle ends the pass there, keeping the rows
// done so far.
DeflectionRows upkeepDeflectionTable(DeflectionRows rows);

// Deleting row `current` (once the user said yes): it is removed only when its L1 or L2
// reads non-zero; then rows 1 … n − 2 are renumbered, n the row count before. Throws
// kc::CalcError for a number too large to read.
DeflectionRows withDeflectionRowDeleted(DeflectionRows rows, int current);

// The mean temperature box: (T25 + Tm + Te)/3 rounded to 3 decimals, NumberText without
// its blank; empty when that text reads 0. Nothing for a temperature too large to read.
std::optional<QString> meanTemperatureText(const QString& t25, const QString& tm, const QString& te);

// The five road classes in their list order with their guarantee-rate coefficient Za.
struct DeflectionRoadClass {
    QString item;
    double za;
};
const std::array<DeflectionRoadClass, 5>& deflectionRoadClasses();
// Za of a class text equal to one of the five items; nothing for any other text.
std::optional<double> deflectionCoefficient(const QString& classText);

struct DeflectionInputs {
    // The boxes as they stand: T25, Tm, Te, the mean T, K1, K2 (texts), the class box.
    QString t25, tm, te, meanT, k1, k2, roadClass;
    DeflectionRows rows;  // the grid after its upkeep
};

// The computation:
//  1. an empty class box: "请选择公路等级后再计算。" (exclamation), list untouched;
//  2. K1 or K2 reading 0: "温度或季节影响系数不能为零。" (exclamation), list untouched;
//  3. a class text that is none of the five: the check message, list untouched;
//  4. the title, the inputs, the table (header line, then rows 1 … Rows − 2), the results
//     heading; the statistics over the points (rows 1 … Rows − 2 whose L1 or L2 reads
//     non-zero, each with its LT cell's value); Lp, S, Za and Lr rounded to 3 decimals.
// No point, more than 32,767 points or a number too large to handle: the check message,
// the lines written so far stay in the list.
// Table lines: columns 0 to 4 each followed by its pad, column 5 unpadded. Column 0: 13 −
// length blanks for 1 to 3 characters; columns 1 to 4: 25 − length for 0 to 7 characters;
// any other length takes the pad its column received last (the header row seeds column 0
// with 11 and gives the reading columns none).
ListOutcome evaluateDeflection(const DeflectionInputs& in);

// The report block on closing: nothing for a list of one line or none; else an empty line,
// every list line after four blanks, and the separator.
QStringList deflectionReport(const QStringList& listLines);

}  // namespace kc::highway::testing
