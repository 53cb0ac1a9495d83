#pragma once
// SpanFormulaTable: the mid-span moment, quarter-span moment and support shear that one
// standard load produces on a simply supported span, from the span-range formulas of the
// standard loads (one lane, before impact factor and transverse distribution).
//
// Span L in m, moments in kN·m, shears in kN. A table is the ordered list of rows of one
// load and one effect; a row holds a span range and the formula of the range:
//   value = c2·L² + c1·L + c0 + cInv/L
// which is a·L − b for the moments (c1 = a, c0 = −b) and a − b/L for the shear (c0 = a,
// cInv = −b); the crawler's first rows and its two transition rows use the other terms.
// The coefficients, bounds and limits are the decimal values of the tables as they stand
// (5.33, not 16/3; 28.13, not 28.125): the small steps they leave at some bounds (at most
// about 0.5 kN·m or 0.2 kN for the vehicles, 1.1 kN·m or 0.02 kN at the crawler's
// formula rows) belong to the tables.
#include <QString>

#include <limits>
#include <optional>
#include <vector>

namespace kc::bridge::design {

// The eight standard loads, recognised by their exact texts.
enum class StandardLoad {
    Vehicle10,       // "汽车-10级"
    Vehicle15,       // "汽车-15级"
    Vehicle20,       // "汽车-20级"
    VehicleSuper20,  // "汽车-超20级"
    Crawler50,       // "履带-50"
    Trailer80,       // "挂车-80"
    Trailer100,      // "挂车-100", the 挂车-80 rows × 1.25
    Trailer120,      // "挂车-120", the 挂车-80 rows × 1.5
};

enum class LoadEffect {
    MidSpanMoment,      // 跨中弯矩 M½, kN·m
    QuarterSpanMoment,  // 1/4弯矩 M¼, kN·m
    SupportShear,       // 支点剪力 Q, kN
};

inline constexpr LoadEffect LoadEffects[] = {LoadEffect::MidSpanMoment, LoadEffect::QuarterSpanMoment,
                                            LoadEffect::SupportShear};

// The design loads (vehicles) in list order, and the checking loads (crawler, trailers).
inline constexpr StandardLoad DesignLoads[] = {StandardLoad::Vehicle10, StandardLoad::Vehicle15,
                                              StandardLoad::Vehicle20, StandardLoad::VehicleSuper20};
inline constexpr StandardLoad CheckingLoads[] = {StandardLoad::Crawler50, StandardLoad::Trailer80,
                                                StandardLoad::Trailer100, StandardLoad::Trailer120};

// The list text of a load ("汽车-20级", "挂车-100", …).
QString standardLoadText(StandardLoad load);
// The load whose text equals `text` exactly (no trimming); nothing for any other text.
std::optional<StandardLoad> standardLoadByText(const QString& text);

bool isVehicle(StandardLoad load);
bool isTrailer(StandardLoad load);

// One row of a table. It holds L when lo < L < hi, and also at L = lo when loIncluded and
// at L = hi when hiIncluded. An open last row has hi = +infinity.
struct SpanRow {
    double lo = 0;
    double hi = 0;
    bool loIncluded = false;
    bool hiIncluded = true;
    double c2 = 0, c1 = 0, c0 = 0, cInv = 0;

    bool holds(double span) const;
    double value(double span) const;
};

inline constexpr double NoSpanLimit = std::numeric_limits<double>::infinity();

// The rows of a table in span order. The trailers 挂车-100 and 挂车-120 give the rows of
// 挂车-80 (their factor is applied by evaluateSpanFormula).
const std::vector<SpanRow>& spanRows(StandardLoad load, LoadEffect effect);
// The upper bound of the last row: the table's upper limit, m; NoSpanLimit for a trailer.
double spanLimit(StandardLoad load, LoadEffect effect);
// 1 for every load but 挂车-100 (1.25) and 挂车-120 (1.5).
double trailerScale(StandardLoad load);

struct SpanValue {
    double value = 0;          // kN·m or kN
    bool beyondLimit = false;  // L lies above the table's upper limit (value 0)
};

// Evaluates one effect of one load at span L (m, any double):
//   - the row holding L gives the value (× 1.25 / 1.5 for 挂车-100 / 挂车-120, not rounded);
//   - L above the table's upper limit: 0 with beyondLimit set;
//   - L ≤ 0: no row holds it: 0, beyondLimit clear.
// Throws kc::CalcError when the value overflows (a trailer on an enormous span).
SpanValue evaluateSpanFormula(StandardLoad load, LoadEffect effect, double span);

}  // namespace kc::bridge::design
