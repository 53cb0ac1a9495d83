/*
 * Evaluates piecewise formulas in the span L for three load effects under eight standard loads.
 * Every row holds the coefficients of c2·L² + c1·L + c0 + cInv/L and the interval it covers. The
 * builders turn compact literals into rows, which are kept in one static table set, built on first
 * use and only read afterwards. evaluateSpanFormula picks the rows by load and effect, takes the
 * first one that holds the span, and scales the result for the heavier trailers. The enum order of
 * loads and effects serves as the index throughout, so it must agree with the order of the tables
 * and texts.
 */
#include "bridge/design/span_formula_table.h"

#include "common/calc_error.h"

#include <array>

namespace kc::bridge::design {

namespace {

// The meaning of a and b depends on the builder: momentRow takes a as the slope and b as a
// constant, shearRow takes a as the constant and b as the coefficient of 1/L. Both subtract b, so
// the literals list it as a positive number.
struct Linear {
    double lo, hi, a, b;
};

// a·L − b over lo < L ≤ hi.
SpanRow momentRow(const Linear& r)
{
    SpanRow row;
    row.lo = r.lo;
    row.hi = r.hi;
    row.c1 = r.a;
    row.c0 = -r.b;
    return row;
}

// a − b/L over lo < L ≤ hi.
SpanRow shearRow(const Linear& r)
{
    SpanRow row;
    row.lo = r.lo;
    row.hi = r.hi;
    row.c0 = r.a;
    row.cInv = -r.b;
    return row;
}

std::vector<SpanRow> moments(std::initializer_list<Linear> rows)
{
    std::vector<SpanRow> out;
    for (const Linear& r : rows)
        out.push_back(momentRow(r));
    return out;
}

std::vector<SpanRow> shears(std::initializer_list<Linear> rows)
{
    std::vector<SpanRow> out;
    for (const Linear& r : rows)
        out.push_back(shearRow(r));
    return out;
}

// A row of its own formula over lo < L ≤ hi.
SpanRow formulaRow(double lo, double hi, double c2, double c1, double c0, double cInv)
{
    SpanRow row;
    row.lo = lo;
    row.hi = hi;
    row.c2 = c2;
    row.c1 = c1;
    row.c0 = c0;
    row.cInv = cInv;
    return row;
}

// The trailer rows: the third row ends before its bound (lo < L < hi), the open last row
// starts at it, the bound included.
std::vector<SpanRow> trailerRows(std::initializer_list<Linear> rows, bool shear)
{
    // The list must hold at least four rows, because the third and fourth are indexed below
    // without a check. The 0 given as the upper bound of the last row is only a placeholder and is
    // replaced by NoSpanLimit.
    std::vector<SpanRow> out;
    for (const Linear& r : rows)
        out.push_back(shear ? shearRow(r) : momentRow(r));
    // The shared bound passes from the third row to the fourth. Both flags have to change
    // together, or a span exactly on the bound would be held by two rows or by none.
    out[2].hiIncluded = false;
    out[3].loIncluded = true;
    out[3].hi = NoSpanLimit;
    out[3].hiIncluded = false;
    return out;
}

using EffectTables = std::array<std::vector<SpanRow>, 3>;

// Neighbouring rows meet at their shared bound, apart from the rounding of the coefficients: at L
// = 8 the first table gives 25·8 = 200 and 37.5·8 − 100 = 200. A changed coefficient or bound
// therefore has to be matched in the row beside it. In the shear table L = 10 falls in the second
// row and gives 150 − 200/10 = 130.
EffectTables vehicle10()
{
    return {moments({{0, 8, 25, 0},
                     {8, 10, 37.5, 100},
                     {10, 18, 45, 175},
                     {18, 38, 62.5, 490},
                     {38, 46, 80, 1155},
                     {46, 48, 87.5, 1500},
                     {48, 56, 95, 1860},
                     {56, 76, 112.5, 2840},
                     {76, 84, 130, 4170}}),
            moments({{0, 5.33, 18.75, 0},
                     {5.33, 15.47, 28.13, 50},
                     {15.47, 16, 37.5, 195},
                     {16, 32, 46.88, 345},
                     {32, 37.33, 52.5, 525},
                     {37.33, 57.33, 65.63, 1015},
                     {57.33, 62.67, 71.25, 1337.5},
                     {62.67, 82.67, 84.38, 2160}}),
            shears({{0, 4, 100, 0},
                    {4, 11.6, 150, 200},
                    {11.6, 16, 200, 780},
                    {16, 28, 250, 1580},
                    {28, 32, 280, 2420},
                    {32, 47, 350, 4660},
                    {47, 51, 380, 6070},
                    {51, 66, 450, 9640},
                    {66, 81, 480, 11620}})};
}

// The three effects end at different spans, here 84, 82.67 and 81, so a span of 83 has a value in
// the first table only.
EffectTables vehicle15()
{
    return {moments({{0, 8, 32.5, 0},
                     {8, 10, 50, 140},
                     {10, 18, 62.5, 265},
                     {18, 38, 87.5, 715},
                     {38, 46, 112.5, 1665},
                     {46, 48, 125, 2240},
                     {48, 56, 137.5, 2840},
                     {56, 76, 162.5, 4240},
                     {76, 84, 187.5, 6140}}),
            moments({{0, 5.33, 24.38, 0},
                     {5.33, 14.5, 37.5, 70},
                     {14.5, 16, 52.5, 287.5},
                     {16, 32, 65.63, 497.5},
                     {32, 37.33, 75, 797.5},
                     {37.33, 57.33, 93.75, 1497.5},
                     {57.33, 62.67, 103.13, 2035},
                     {62.67, 82.67, 121.88, 3210}}),
            shears({{0, 4, 130, 0},
                    {4, 10.88, 200, 280},
                    {10.88, 16, 280, 1150},
                    {16, 28, 350, 2270},
                    {28, 32, 400, 3670},
                    {32, 47, 500, 6870},
                    {47, 51, 550, 9220},
                    {51, 66, 650, 14320},
                    {66, 81, 700, 17620}})};
}

EffectTables vehicle20()
{
    return {moments({{0, 3.05, 32.5, 0},
                     {3.05, 8, 60, 84},
                     {8, 22.4, 75, 204},
                     {22.4, 28, 92.5, 596},
                     {28, 40.8, 125, 1506},
                     {40.8, 46.4, 157.5, 2832},
                     {46.4, 60.4, 175, 3644},
                     {60.4, 66, 192.5, 4701},
                     {66, 78.8, 225, 6846},
                     {78.8, 84.4, 257.5, 9407}}),
            moments({{0, 2.04, 24.38, 0},
                     {2.04, 7.2, 45, 42},
                     {7.2, 21.31, 56.25, 123},
                     {21.31, 40.53, 93.75, 922},
                     {40.53, 45.87, 106.88, 1454},
                     {45.87, 64.53, 131.25, 2572},
                     {64.53, 69.33, 144.38, 3419},
                     {69.33, 78.58, 168.75, 5109},
                     {78.58, 91.2, 193.12, 7024.5}}),
            shears({{0, 1.53, 130, 0},
                    {1.53, 5.4, 240, 168},
                    {5.4, 17.69, 300, 492},
                    {17.69, 30.4, 440, 2968},
                    {30.4, 34.4, 510, 5096},
                    {34.4, 42.67, 640, 9568},
                    {42.67, 53.4, 700, 12128},
                    {53.4, 57.4, 770, 15866},
                    {57.4, 72.4, 900, 23328},
                    {72.4, 76.4, 970, 28396},
                    {76.4, 91.4, 1100, 38328}})};
}

// The second table ends at 75, short of the 80.8 and 79.8 of the other two. A span of 78 thus
// yields two effects and is reported as beyond the limit for the remaining one.
EffectTables vehicleSuper20()
{
    return {moments({{0, 2.8, 35, 0},
                     {2.8, 14, 70, 98},
                     {14, 16.8, 100, 518},
                     {16.8, 22.8, 130, 1022},
                     {22.8, 30.8, 155, 1592},
                     {30.8, 42.8, 187.5, 2593},
                     {42.8, 50.8, 220, 3984},
                     {50.8, 60.8, 237.5, 4873},
                     {60.8, 68.8, 255, 5937},
                     {68.8, 80.8, 287.5, 8173}}),
            moments({{0, 1.867, 26.25, 0},
                     {1.867, 11.2, 52.5, 49},
                     {11.2, 13.067, 75, 301},
                     {13.067, 17.067, 97.5, 595},
                     {17.067, 28.677, 103.125, 691},
                     {28.677, 32.305, 127.5, 1390},
                     {32.305, 46.629, 140.625, 1814},
                     {46.629, 54.154, 153.75, 2426},
                     {54.154, 59.2, 178.125, 3746},
                     {59.2, 60.533, 191.25, 4523},
                     {60.533, 62.514, 202.5, 5204},
                     {62.514, 75, 215.625, 6024.5}}),
            shears({{0, 1.4, 140, 0},
                    {1.4, 8.4, 280, 196},
                    {8.4, 9.8, 400, 1204},
                    {9.8, 12.8, 520, 2380},
                    {12.8, 22.8, 550, 2764},
                    {22.8, 26.8, 680, 5728},
                    {26.8, 41.8, 750, 7604},
                    {41.8, 45.8, 880, 13038},
                    {45.8, 60.8, 950, 16244},
                    {60.8, 64.8, 1080, 24148},
                    {64.8, 79.8, 1150, 28684}})};
}

EffectTables crawler50()
{
    // Up to 4.5 the moment grows with the square of the span, then the linear row takes over:
    // 13.89·4.5² ≈ 281.3 against 125·4.5 − 281.25 = 281.25. Unlike the Linear literals, formulaRow
    // takes its coefficients with their signs, as the −1388.9 below shows.
    std::vector<SpanRow> mid = {formulaRow(0, 4.5, 13.89, 0, 0, 0), momentRow({4.5, 104.5, 125, 281.25})};
    std::vector<SpanRow> quarter = {formulaRow(0, 4.5, 10.42, 0, 0, 0), momentRow({4.5, 71.17, 93.75, 210.94}),
                                    formulaRow(71.17, 75.67, 10.417, -1388.9, 52546.3, 0),
                                    momentRow({75.67, 142.33, 187.5, 7093.75})};
    // The third row uses three terms at once and joins the rows on either side: at L = 59 it gives
    // about 3277.8 − 5555.6 + 2777.8 = 500, and the last row gives 1000 − 29500/59 = 500.
    std::vector<SpanRow> shear = {formulaRow(0, 4.5, 0, 55.56, 0, 0), shearRow({4.5, 54.5, 500, 1125}),
                                  formulaRow(54.5, 59, 0, 55.556, -5555.6, 163889),
                                  shearRow({59, 109, 1000, 29500})};
    return {mid, quarter, shear};
}

EffectTables trailer80()
{
    return {trailerRows({{0, 2.4, 50, 0}, {2.4, 8, 100, 120}, {8, 10.4, 150, 520}, {10.4, 0, 200, 1040}}, false),
            trailerRows({{0, 1.6, 37.5, 0}, {1.6, 6.93, 75, 60}, {6.93, 8.53, 112.5, 320}, {8.53, 0, 150, 640}},
                        false),
            trailerRows({{0, 1.2, 200, 0}, {1.2, 5.2, 400, 240}, {5.2, 6.4, 600, 1280}, {6.4, 0, 800, 2560}},
                        true)};
}

// The tables by load (挂车-100 and 挂车-120 share the rows of 挂车-80).
const EffectTables& tables(StandardLoad load)
{
    // The first five entries stand in the enum order of the loads, and the trailer rows come last
    // at index 5. Being static, the tables outlive the call, which lets spanRows hand out
    // references into them.
    static const std::array<EffectTables, 6> all = {vehicle10(), vehicle15(), vehicle20(),
                                                    vehicleSuper20(), crawler50(), trailer80()};
    const int index = isTrailer(load) ? 5 : static_cast<int>(load);
    return all[static_cast<size_t>(index)];
}

// The position of a text is the enum value of its load; the lookups in both directions cast
// between the two.
const std::array<const char16_t*, 8> LoadTexts = {u"汽车-10级", u"汽车-15级", u"汽车-20级", u"汽车-超20级",
                                                  u"履带-50",  u"挂车-80",  u"挂车-100", u"挂车-120"};

}  // namespace

bool SpanRow::holds(double span) const
{
    // Adjacent rows share a bound, and the flags decide which of them owns it. A NaN span fails
    // every comparison, so no row holds it.
    const bool aboveLo = span > lo || (loIncluded && span == lo);
    const bool belowHi = span < hi || (hiIncluded && span == hi);
    return aboveLo && belowHi;
}

double SpanRow::value(double span) const
{
    // Only the terms of the row's formula enter; a·L − b and a − b/L keep their own order
    // of operations.
    double v = 0;
    if (c2 != 0)
        v = c2 * (span * span);
    if (c1 != 0)
        v = v + c1 * span;
    if (c0 != 0)
        v = v + c0;
    // Skipping a zero coefficient also keeps the division out of rows without a 1/L term, where a
    // span of 0 would otherwise turn the sum into NaN.
    if (cInv != 0)
        v = v + cInv / span;
    return v;
}

QString standardLoadText(StandardLoad load)
{
    return QString::fromUtf16(LoadTexts[static_cast<size_t>(load)]);
}

std::optional<StandardLoad> standardLoadByText(const QString& text)
{
    for (size_t i = 0; i < LoadTexts.size(); ++i)
        if (text == QString::fromUtf16(LoadTexts[i]))
            return static_cast<StandardLoad>(i);
    return std::nullopt;
}

bool isVehicle(StandardLoad load)
{
    // This and isTrailer compare enum positions: vehicles come first and trailers last, with the
    // crawler load between them belonging to neither.
    return load <= StandardLoad::VehicleSuper20;
}

bool isTrailer(StandardLoad load)
{
    return load >= StandardLoad::Trailer80;
}

const std::vector<SpanRow>& spanRows(StandardLoad load, LoadEffect effect)
{
    return tables(load)[static_cast<size_t>(effect)];
}

double spanLimit(StandardLoad load, LoadEffect effect)
{
    // Relies on the rows ascending, so that the last one carries the greatest bound. For trailers
    // this is NoSpanLimit.
    return spanRows(load, effect).back().hi;
}

double trailerScale(StandardLoad load)
{
    switch (load) {
    case StandardLoad::Trailer100:
        return 1.25;
    case StandardLoad::Trailer120:
        return 1.5;
    // Loads that are not trailers also get 1, so the caller may ask for the factor of any load.
    default:
        return 1.0;
    }
}

// For Trailer120, the first effect and L = 20, the open last row gives 200·20 − 1040 = 2960, and
// the factor 1.5 makes it 4440. A result that is not finite throws, before or after the scaling.
SpanValue evaluateSpanFormula(StandardLoad load, LoadEffect effect, double span)
{
    for (const SpanRow& row : spanRows(load, effect)) {
        if (row.holds(span)) {
            double v = checkedFinite(row.value(span));
            if (trailerScale(load) != 1.0)
                v = checkedFinite(v * trailerScale(load));
            return {v, false};
        }
    }
    // No row held the span. The value is then 0, and the flag tells a span beyond the table from a
    // negative or NaN one, which leaves it false.
    return {0.0, span > spanLimit(load, effect)};
}

}  // namespace kc::bridge::design
