// The span formula tables of the standard loads: the printed examples, every bound of
// every table from both sides, the limits, the trailer bounds and open rows, and the
// independent checks of tests/reference/span_formula_reference.py (steps at the inner
// bounds, M½ ≥ M¼ below the limits).
#include "bridge/design/span_formula_table.h"
#include "common/calc_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kc::bridge::design;

namespace {

constexpr LoadEffect M2 = LoadEffect::MidSpanMoment;
constexpr LoadEffect M4 = LoadEffect::QuarterSpanMoment;
constexpr LoadEffect Q = LoadEffect::SupportShear;

// The loops over all classes below draw from this list, so a new StandardLoad goes untested there
// until it is added here.
const StandardLoad AllLoads[] = {StandardLoad::Vehicle10,  StandardLoad::Vehicle15,  StandardLoad::Vehicle20,
                                 StandardLoad::VehicleSuper20, StandardLoad::Crawler50, StandardLoad::Trailer80,
                                 StandardLoad::Trailer100, StandardLoad::Trailer120};

// Drops the flag, so a 0 from here can mean a span past the limit or one at or below zero; use
// beyond() where the difference matters.
double at(StandardLoad load, LoadEffect effect, double span)
{
    return evaluateSpanFormula(load, effect, span).value;
}

bool beyond(StandardLoad load, LoadEffect effect, double span)
{
    return evaluateSpanFormula(load, effect, span).beyondLimit;
}

double above(double x) { return std::nextafter(x, std::numeric_limits<double>::infinity()); }

struct Case {
    const char* source;
    StandardLoad load;
    LoadEffect effect;
    double span;
    double expected;
    double tolerance;
};

}  // namespace

TEST(SpanFormulaTable, PrintedExamples)
{
    // The tolerance follows how the expected figure is written: 履带-50 M¼ at 73 m is 6668.793 and
    // stands here as 6668.8, hence 0.05. At 1e6 m the result is near 2e8, where neighbouring
    // doubles are about 3e-8 apart, so 1e-9 would demand an exact match. The pairs at 4.5 m show
    // which row was used: 13.89·4.5² = 281.2725 up to the bound, 281.25 just past it.
    const Case cases[] = {
        {"汽车-20级 at 20 m", StandardLoad::Vehicle20, M2, 20, 1296, 1e-9},
        {"汽车-20级 at 20 m", StandardLoad::Vehicle20, M4, 20, 1002, 1e-9},
        {"汽车-20级 at 20 m", StandardLoad::Vehicle20, Q, 20, 291.6, 1e-9},
        {"汽车-10级 at 8 m, first row", StandardLoad::Vehicle10, M2, 8, 200, 1e-9},
        {"汽车-10级 at 83 m, last row", StandardLoad::Vehicle10, M2, 83, 6620, 1e-9},
        {"汽车-超20级 at 14 m", StandardLoad::VehicleSuper20, M2, 14, 882, 1e-9},
        {"汽车-超20级 at 16.8 m", StandardLoad::VehicleSuper20, M2, 16.8, 1162, 1e-9},
        {"汽车-超20级 at 50.8 m", StandardLoad::VehicleSuper20, M2, 50.8, 7192, 1e-9},
        {"汽车-超20级 at 60.8 m", StandardLoad::VehicleSuper20, M2, 60.8, 9567, 1e-9},
        {"汽车-超20级 Q at 12.8 m", StandardLoad::VehicleSuper20, Q, 12.8, 334.0625, 1e-9},
        {"履带-50 at 4 m", StandardLoad::Crawler50, M2, 4, 222.24, 1e-9},
        {"履带-50 at 4 m", StandardLoad::Crawler50, M4, 4, 166.72, 1e-9},
        {"履带-50 at 4 m", StandardLoad::Crawler50, Q, 4, 222.24, 1e-9},
        {"履带-50 at 4.5 m, first rows", StandardLoad::Crawler50, M2, 4.5, 281.2725, 1e-9},
        {"履带-50 at 4.5 m, first rows", StandardLoad::Crawler50, M4, 4.5, 211.005, 1e-9},
        {"履带-50 at 4.5 m, first rows", StandardLoad::Crawler50, Q, 4.5, 250.02, 1e-9},
        {"履带-50 just past 4.5 m", StandardLoad::Crawler50, M2, above(4.5), 281.25, 1e-9},
        {"履带-50 just past 4.5 m", StandardLoad::Crawler50, M4, above(4.5), 210.935, 1e-9},
        {"履带-50 just past 4.5 m", StandardLoad::Crawler50, Q, above(4.5), 250, 1e-9},
        {"履带-50 M¼ at 73 m, transition row", StandardLoad::Crawler50, M4, 73, 6668.8, 0.05},
        {"履带-50 Q at 57 m, transition row", StandardLoad::Crawler50, Q, 57, 486.34, 0.005},
        {"履带-50 M¼ at 120 m, beyond the M½ limit", StandardLoad::Crawler50, M4, 120, 187.5 * 120 - 7093.75, 1e-9},
        {"履带-50 Q at 109 m, its limit", StandardLoad::Crawler50, Q, 109, 1000 - 29500 / 109.0, 1e-9},
        {"挂车-100 at 20 m", StandardLoad::Trailer100, M2, 20, 3700, 1e-9},
        {"挂车-100 at 20 m", StandardLoad::Trailer100, M4, 20, 2950, 1e-9},
        {"挂车-100 at 20 m", StandardLoad::Trailer100, Q, 20, 840, 1e-9},
        {"挂车-80 M¼ at 8.53 m, the open row", StandardLoad::Trailer80, M4, 8.53, 639.5, 1e-9},
        {"挂车-80 M¼ just below 8.53 m", StandardLoad::Trailer80, M4, std::nextafter(8.53, 0.0), 639.625, 1e-9},
        {"挂车-80 M½ at 10.4 m, the open row", StandardLoad::Trailer80, M2, 10.4, 1040, 1e-9},
        {"挂车-80 Q at 6.4 m, the open row", StandardLoad::Trailer80, Q, 6.4, 400, 1e-9},
        {"挂车-80 M½ at 1000 km", StandardLoad::Trailer80, M2, 1e6, 200e6 - 1040, 1e-3},
    };
    for (const Case& c : cases) {
        const SpanValue v = evaluateSpanFormula(c.load, c.effect, c.span);
        EXPECT_NEAR(v.value, c.expected, c.tolerance) << c.source;
        EXPECT_FALSE(v.beyondLimit) << c.source;
    }
}

TEST(SpanFormulaTable, DecimalsAsPrinted)
{
    // 5.33, 28.13 and 193.12 are the table's values, not 16/3, 28.125 and 193.125.
    EXPECT_DOUBLE_EQ(at(StandardLoad::Vehicle10, M4, 5.33), 18.75 * 5.33);
    // With 28.125 this would be 100.1875 instead of 100.2142, far outside the few last-place units
    // that EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(at(StandardLoad::Vehicle10, M4, 5.34), 28.13 * 5.34 - 50);
    EXPECT_DOUBLE_EQ(at(StandardLoad::Vehicle20, M4, 90), 193.12 * 90 - 7024.5);
}

TEST(SpanFormulaTable, TrailersScaleTheRowsOf80)
{
    // The spans include the row bounds 8.53 and 10.4, so the scaled classes must change rows
    // exactly where 挂车-80 does. M½ at 20 m by hand: 200·20 − 1040 = 2960 for 80, 3700 for 100,
    // 4440 for 120.
    for (double span : {0.5, 2.4, 5.2, 8.0, 8.53, 10.4, 33.3, 250.0})
        for (LoadEffect e : LoadEffects) {
            EXPECT_DOUBLE_EQ(at(StandardLoad::Trailer100, e, span), at(StandardLoad::Trailer80, e, span) * 1.25);
            EXPECT_DOUBLE_EQ(at(StandardLoad::Trailer120, e, span), at(StandardLoad::Trailer80, e, span) * 1.5);
        }
}

TEST(SpanFormulaTable, LimitsOfEveryTable)
{
    struct Limit {
        StandardLoad load;
        double m2, m4, q;
    };
    const Limit limits[] = {{StandardLoad::Vehicle10, 84, 82.67, 81},      {StandardLoad::Vehicle15, 84, 82.67, 81},
                            {StandardLoad::Vehicle20, 84.4, 91.2, 91.4},   {StandardLoad::VehicleSuper20, 80.8, 75, 79.8},
                            {StandardLoad::Crawler50, 104.5, 142.33, 109}};
    for (const Limit& l : limits) {
        // Must keep the order of LoadEffects, which the same index reads below; otherwise a limit
        // is paired with the wrong effect.
        const double ends[] = {l.m2, l.m4, l.q};
        for (size_t i = 0; i < 3; ++i) {
            const LoadEffect e = LoadEffects[i];
            EXPECT_EQ(spanLimit(l.load, e), ends[i]);
            // The limit itself belongs to the last row; just past it the value is 0 with the flag.
            EXPECT_FALSE(beyond(l.load, e, ends[i]));
            // A clear flag alone does not prove that a row matched, since a span at or below zero
            // also returns 0 unflagged. The non-zero value settles it.
            EXPECT_NE(at(l.load, e, ends[i]), 0);
            EXPECT_TRUE(beyond(l.load, e, above(ends[i])));
            EXPECT_EQ(at(l.load, e, above(ends[i])), 0);
            EXPECT_TRUE(beyond(l.load, e, 1e300));
        }
    }
    // 汽车-10级 at 83 m: M¼ and Q beyond their limits, M½ not.
    EXPECT_FALSE(beyond(StandardLoad::Vehicle10, M2, 83));
    EXPECT_TRUE(beyond(StandardLoad::Vehicle10, M4, 83));
    EXPECT_TRUE(beyond(StandardLoad::Vehicle10, Q, 83));
    // The trailers have none.
    for (LoadEffect e : LoadEffects) {
        EXPECT_EQ(spanLimit(StandardLoad::Trailer80, e), NoSpanLimit);
        EXPECT_FALSE(beyond(StandardLoad::Trailer120, e, 1e200));
    }
}

TEST(SpanFormulaTable, NoRowAtOrBelowZero)
{
    for (StandardLoad load : AllLoads)
        for (LoadEffect e : LoadEffects)
            for (double span : {0.0, -0.0, -1e-300, -5.0, -1e300}) {
                // A 0 with a clear flag means no row, while a 0 with the flag set means past the
                // limit; callers can tell the two apart only by the flag.
                const SpanValue v = evaluateSpanFormula(load, e, span);
                EXPECT_EQ(v.value, 0);
                EXPECT_FALSE(v.beyondLimit);
            }
    // The smallest positive span has a row.
    EXPECT_GT(at(StandardLoad::Vehicle20, Q, 1e-9), 0);
}

TEST(SpanFormulaTable, EveryBoundFromBothSides)
{
    // At each bound the row below applies (its formula exactly), just past it the row above;
    // the two differ by no more than the rounded coefficients leave (see the reference script).
    for (StandardLoad load : AllLoads) {
        for (LoadEffect e : LoadEffects) {
            const std::vector<SpanRow>& rows = spanRows(load, e);
            const double scale = trailerScale(load);
            const bool crawler = load == StandardLoad::Crawler50;
            // The extra 1e-9 is for 履带-50 shear at 4.5 m, where the step is 250.02 − 250, right at
            // the 0.02 allowed, and rounding could push it over.
            const double allowed = e == Q ? (crawler ? 0.02 + 1e-9 : 0.2) : (crawler ? 1.1 : 0.51);
            for (size_t i = 0; i + 1 < rows.size(); ++i) {
                const SpanRow& lower = rows[i];
                const SpanRow& upper = rows[i + 1];
                const double bound = lower.hi;
                ASSERT_EQ(upper.lo, bound);
                // Here the bound itself belongs to the upper row: M¼ of 挂车-80 is 639.5 at 8.53 m
                // and 639.625 one double below.
                const bool trailerBound = isTrailer(load) && i == 2;  // the "<" bound of the open row
                const SpanRow& atBound = trailerBound ? upper : lower;
                // The comparison is exact, so the evaluator has to take the row's value first and
                // multiply by the scale afterwards; another order of operations may differ in the
                // last bit.
                EXPECT_EQ(at(load, e, bound), atBound.value(bound) * scale)
                    << standardLoadText(load).toStdString() << " at " << bound;
                EXPECT_EQ(at(load, e, above(bound)), upper.value(above(bound)) * scale);
                const double below = std::nextafter(bound, 0.0);
                EXPECT_EQ(at(load, e, below), lower.value(below) * scale);
                EXPECT_LE(std::fabs(at(load, e, bound) - at(load, e, above(bound))), allowed * scale)
                    << standardLoadText(load).toStdString() << " at " << bound;
                // At the third bound of a trailer both spans of the previous check use the upper
                // row, so that check sees no step. Comparing the two formulas at the bound itself
                // does: 639.625 against 639.5.
                EXPECT_LE(std::fabs(lower.value(bound) - upper.value(bound)) * scale, allowed * scale);
            }
        }
    }
}

TEST(SpanFormulaTable, MidSpanMomentAtLeastQuarterSpanMoment)
{
    for (StandardLoad load : AllLoads) {
        // Past its limit an effect reads 0, so the comparison must stop at the nearer limit: 履带-50
        // M½ ends at 104.5 m while M¼ runs on to 142.33 m and would look greater there. The 300 m
        // cap is for the trailers, which have no limit.
        const double end = std::min({spanLimit(load, M2), spanLimit(load, M4), 300.0});
        for (int k = 1; k * 0.01 <= end; ++k) {
            const double span = k * 0.01;
            ASSERT_GE(at(load, M2, span), at(load, M4, span)) << standardLoadText(load).toStdString() << " at " << span;
        }
    }
}

TEST(SpanFormulaTable, ClassesByExactText)
{
    for (StandardLoad load : AllLoads)
        EXPECT_EQ(standardLoadByText(standardLoadText(load)), load);
    EXPECT_EQ(standardLoadText(StandardLoad::VehicleSuper20), QStringLiteral("汽车-超20级"));
    // Near misses: a space at either end, a missing last character, a full-width hyphen, empty
    // text. The lookup neither trims nor folds character widths, so callers must pass the text
    // exactly.
    for (const char* text : {"汽车-20级 ", " 挂车-100", "汽车-20", "履带车－50", "", "挂车－80"})
        EXPECT_FALSE(standardLoadByText(QString::fromUtf8(text)).has_value()) << text;
}

TEST(SpanFormulaTable, OverflowIsAFailure)
{
    // 200·1e308 is already past the largest double, about 1.8e308, before the factor 1.5 is
    // applied. The evaluator has to throw rather than hand on an infinity.
    EXPECT_THROW(evaluateSpanFormula(StandardLoad::Trailer120, M2, 1e308), kc::CalcError);
}
