#pragma once
// Widening and superelevation at one station of a curve given by its stations ZH and HZ
// and the length Lc of the transition at each end, over which both are run in.
//
// Stations and lengths in metres; the rates iy, ic, ij are fractions (the window divides
// the typed percentages by 100). Heights are in metres relative to the edge of the
// shoulder's normal cross-section and may come out negative.
#include <QStringList>

namespace kc::highway::alignment {

enum class WideningRule { Linear, Parabola };          // "直线比例" / "高次抛物线"
enum class RotationAxis { InnerEdge, CentreLine };     // "内边轴" / "中轴旋转"

struct WideningInputs {
    double ZH = 0, HZ = 0;  // stations of ZH and HZ, m
    double Lc = 0;          // transition length, m
    double W = 0;           // full widening, m
    double iy = 0;          // superelevation rate on the curve, fraction
    double ic = 0;          // crown slope, fraction
    double ij = 0;          // shoulder cross slope, fraction
    double B = 0;           // pavement width, m
    double J = 0;           // shoulder width, m
    double L = 0;           // station to compute, m
    WideningRule widening = WideningRule::Parabola;
    RotationAxis rotation = RotationAxis::CentreLine;
};

struct WideningResult {
    bool onCurve = false;  // ZH ≤ L ≤ HZ
    double x = 0;          // distance into the transition: L − ZH, or HZ − L when L > HZ − Lc
    double x0 = 0;         // where the inner side starts to turn (inner edge Lc·ic/iy, centre Lc·2ic/(ic+iy))
    double bj = 0;         // widening: W, or for x < Lc with k = x/Lc, W·k (linear) or W·(4k³ − 3k⁴)
    double Hcw = 0;        // height at the outer edge of the subgrade
    double Hcz = 0;        // height at the centre line
    double Hcl = 0;        // height at the inner edge of the subgrade
};

// The widening and the three heights at station L; all 0 off the curve. On the curve x0 is
// computed in every case: iy = 0 (inner edge) or ic + iy = 0 (centre line) throws
// kc::CalcError, as does Lc = 0 with x = 0 in the transition formulas, or an overflow.
WideningResult widening(const WideningInputs& in);

// The six list lines of one station: L (NumberText), Bj, Hcw, Hcz, Hcl (RoundHalfUp to
// 3 decimals, NumberText) after their labels, then an empty line.
QStringList wideningLines(const WideningInputs& in, const WideningResult& result);

}  // namespace kc::highway::alignment
