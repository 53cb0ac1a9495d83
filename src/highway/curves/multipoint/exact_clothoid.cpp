#include "highway/curves/multipoint/exact_clothoid.h"

#include "common/calc_error.h"
#include "common/module1.h"
#include "common/number_rules.h"
#include "highway/curves/multipoint/multipoint_common.h"

#include <cmath>

namespace kc::highway::curves::multipoint {

namespace {

double pw(double x, int n)
{
    return checkedFinite(std::pow(x, n));
}

double rounded5(double x)
{
    return kc::roundHalfUp(x, 5);
}

}  // namespace

ClothoidShifts clothoidSeries(double A, double R1, double R2)
{
    const double a = checkedDiv(A, R1);
    const double b = checkedDiv(A, R2);
    auto d = [&](int n) { return checkedFinite(pw(a, n) - pw(b, n)); };
    ClothoidShifts s;
    s.dp = checkedFinite(A * (d(3) / 24.0 - d(7) / 2688.0 + d(11) / 506880.0
                              - d(15) / 154828800.0 + d(19) / 70601932800.0));
    s.dq = checkedFinite(A * (d(1) / 2.0 - d(5) / 240.0 + d(9) / 34560.0
                              - d(13) / 8386560.0 + d(17) / 3158507520.0));
    return s;
}

ExactClothoidResult solveExactClothoid(const ExactClothoidInputs& in)
{
    ExactClothoidResult r;
    double R1 = 0, R2 = 0;
    if (in.RA > in.RB) {
        R1 = in.RA;
        R2 = in.RB;
    } else if (in.RB > in.RA) {
        R1 = in.RB;
        R2 = in.RA;
    } else {
        throw CalcError("equal radii");
    }
    if (in.kind == ClothoidCase::SShaped)
        R1 = -R1;
    const double D = in.D;

    const double inv1 = checkedDiv(1.0, R1);
    const double inv2 = checkedDiv(1.0, R2);
    const double bracket = checkedFinite((inv1 - inv2) + checkedDiv(R1, 3.0 * (R2 * R2))
                                         - checkedDiv(R2, 3.0 * (R1 * R1)));
    double S = 0, A = 0;
    ClothoidShifts sh;
    for (int pass = 1; pass <= MaxClothoidPasses; ++pass) {
        r.passes = pass;
        const double Aprev = A;
        const double numerator = checkedFinite(4.0 * D * (2.0 * R1 - 2.0 * R2 - D) + 4.0 * S);
        A = checkedPow(checkedDiv(checkedDiv(numerator, inv2 - inv1), bracket), 0.25);
        const double a = A / R1;
        const double b = A / R2;
        sh = clothoidSeries(A, R1, R2);
        const double dph = checkedFinite(sh.dp - A * (pw(a, 3) - pw(b, 3)) / 24.0);
        const double dqh = checkedFinite(sh.dq - A * (a - b) / 2.0);
        S = checkedFinite(A * A * (inv1 - inv2) * dqh + dqh * dqh + 2.0 * (R1 - R2) * dph
                          + sh.dp * sh.dp);
        if (std::fabs(Aprev - A) < ClothoidParameterTolerance)
            break;
    }

    const double a = A / R1;
    const double b = A / R2;
    r.R1 = R1;
    r.R2 = R2;
    r.A = A;
    r.dp = sh.dp;
    r.dq = sh.dq;
    r.tau = checkedFinite(std::atan(checkedDiv(-sh.dq, (R1 - R2) + sh.dp)) * 180.0 / kc::ShortPi);
    r.gamma1 = checkedFinite(r.tau - 90.0 * (a * a) / kc::ShortPi);
    r.gamma2 = checkedFinite(90.0 * (b * b) / kc::ShortPi - r.tau);
    r.s = checkedDiv(-sh.dq, (R2 + D) - R1);
    r.epsilon = std::atan(checkedDiv(r.s, checkedSqrt(1.0 - r.s * r.s))) * 180.0 / kc::ShortPi;

    r.lines << QString()
            << QStringLiteral("    半径         （m）  RA ＝  ") + kc::numberText(in.RA)
            << QStringLiteral("    半径         （m）  RB ＝  ") + kc::numberText(in.RB)
            << QStringLiteral("    两圆最小距离  （m） D  ＝  ") + kc::numberText(in.D)
            << QStringLiteral("    缓和曲线参数  （m） A  ＝  ") + rounded3(A);
    if (in.kind == ClothoidCase::EggShaped) {
        r.lines << QStringLiteral("    中间缓和段角度（°）τ ＝  ") + kc::numberText(rounded5(r.tau))
                << QStringLiteral("    大圆夹角      （°）γ1＝  ") + kc::numberText(rounded5(r.gamma1))
                << QStringLiteral("    小圆夹角      （°）γ2＝  ") + kc::numberText(rounded5(r.gamma2));
    } else {
        r.lines << QStringLiteral("    缓和段夹角    （°）ε ＝  ") + kc::numberText(rounded5(r.epsilon));
    }
    return r;
}

}  // namespace kc::highway::curves::multipoint
