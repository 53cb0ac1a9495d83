#pragma once
// The moment-and-shear calculator's computation (frmwjjl): the single-lane moments and
// shears of one design load (a vehicle class) and one checking load (the crawler or a
// trailer) from the span formula tables, the impact factor of the span, the multi-lane
// effects of the chosen position, and the report block.
//
// Span L in m; moments in kN·m, shears in kN; distribution coefficients and the impact
// factor (1 + μ) are plain numbers.
#include "bridge/design/design_sheet.h"
#include "bridge/design/span_formula_table.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kc::bridge::design {

// A span of exactly 0 (an empty or non-numeric box reads 0) cannot be computed when the
// design-load text is a vehicle class or the checking-load text a trailer class; any other
// span, and a span of 0 with neither, can.
bool standardSpanRefused(double span, const QString& designLoadText, const QString& checkingLoadText);

// The three effects of one load in the order M½, M¼, Q, each RoundHalfUp to 4 decimals
// (0 for an effect whose table ends below L), and which tables L went beyond.
struct SingleLaneEffects {
    std::array<double, 3> values{};
    std::array<bool, 3> beyondLimit{};
};

// The effects of the design load when `text` is exactly one of the four vehicle classes;
// nothing otherwise. Throws kc::CalcError on an overflow.
std::optional<SingleLaneEffects> designLoadEffects(const QString& text, double span);
// The effects of the checking load when `text` is exactly "履带-50", "挂车-80", "挂车-100"
// or "挂车-120" (the trailers × 1.25 / 1.5 before rounding); nothing otherwise. Throws
// kc::CalcError on an overflow (a trailer on an enormous span).
std::optional<SingleLaneEffects> checkingLoadEffects(const QString& text, double span);

// 1 + μ of the span (1.3 up to 5 m, 1 from 45 m, 1 + 0.0075·(45 − L) between, formed in
// that order; 1.3 for a negative span), RoundHalfUp to 4 decimals: 13.33 m gives 1.2375,
// 5.5 m (1.29625) gives 1.2963.
double standardImpactFactor(double span);

// The multi-lane effects of the chosen position, from the values as the boxes show them:
//   design   = FloorDecimals(designEffect × mq × impactFactor, 3)
//   checking = FloorDecimals(mg × checkingEffect, 3)     (no impact factor)
// The cut goes toward minus infinity (−1.2345 gives −1.235). Throws kc::CalcError on an
// overflow.
struct MultiLaneEffects {
    double design = 0;
    double checking = 0;
};
MultiLaneEffects multiLaneEffects(double designEffect, double checkingEffect, double mq, double mg,
                                  double impactFactor);

// The 32 lines of the report block, echoing the boxes and lists of the window (cbosj,
// cboys, Text1 … Text12) as they stand.
QStringList standardLoadSheet(const BoxText& boxText);

}  // namespace kc::bridge::design
