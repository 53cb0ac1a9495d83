#pragma once
// Cone slope protection at a culvert end: earth fill, stone pitching, footing ring and sloped
// surface of a quarter elliptic cone, or of an upper cone standing on a lower cone with its
// own slopes where the slope breaks.
//
// Units: heights, thicknesses and widths in metres, volumes in m³, the surface in m²; slopes
// as the numbers p of 1:p (a semi-axis is p times the height). π = ShortPi.
//
// Quarter elliptic cone of height X with slopes 1:p and 1:q (semi-axes p·X and q·X):
//   V(p, q, X) = π·p·q·X³/12
//   S(p, q, X) = π·p·q·X²·(k(p) + k(q) + √(k(p)·k(q)))/12,  k(s) = √(s² + 1)/s
//   core height under a pitching of thickness τ: X − (k(p) + k(q))·τ/2
//   footing ring (thickness d, width b0, ledge e) under semi-axes A, B:
//   F(A, B) = π·d·((A + e)·(B + e) − (A + e − b0)·(B + e − b0))/4
// One cone (H = H0): fill V(m, n, X), pitching π·m·n·(H³ − X³)/12, footing F(n·H, m·H),
// surface S(m, n, H).
// Two cones (H > H0): the lower slopes are carried up to their apex (the virtual lower
// cone, height Hvt = Hv + H − H0 with Hv = H0·m/m1); each quantity is the upper cone plus
// the virtual lower cone less the virtual part above the break; the footing lies under
// the virtual lower cone's base, F(m1·Hvt, n1·Hvt). The surface counts all three terms
// whatever the pitching thicknesses, as the single cone counts its surface whatever t is.
// Outside the valid range: a slope of 0 where it is used (k(0), H0·m/0), a negative
// k(p)·k(q), any other division by zero, 0/0 or overflow throws kc::CalcError (the window
// shows SlopeFailureMessage for it); H below H0 is no cone and fails with that message.
#include "common/outcome.h"

#include <QString>
#include <array>

namespace kc::highway::structures {

// The label captions of the eleven boxes, in their tab order (Text9 … Text19).
inline const std::array<QString, 11> ConeSlopeCaptions = {
    QStringLiteral("锥坡总高度(m)     H＝"),  QStringLiteral("上锥坡纵坡(1:m)   m＝"),
    QStringLiteral("上锥坡横坡(1:n)   n＝"),  QStringLiteral("上锥坡高度(m)    H0＝"),
    QStringLiteral("上锥坡铺砌厚(m)   t＝"),  QStringLiteral("下锥坡纵坡(1:m1) m1＝"),
    QStringLiteral("下锥坡横坡(1:n1) n1＝"),  QStringLiteral("下锥坡铺砌厚(m)  t1＝"),
    QStringLiteral("基础厚度(m)       d＝"),  QStringLiteral("基础宽度(m)      b0＝"),
    QStringLiteral("襟边宽度(m)       e＝"),
};

// The two hint lines the list holds when the window opens.
inline const QStringList ConeSlopeHintLines = {
    QStringLiteral("如果没有变坡点，则下锥坡数据不用输入；"),
    QStringLiteral("且上锥坡高度应与锥坡总高度相同。"),
};

// The boxes as typed, in their tab order; each reads as a lenient number (empty reads 0).
struct ConeSlopeInputs {
    QString H;   // total height, m; equal to H0 for one cone, above it for two
    QString m;   // longitudinal slope 1:m of the upper cone; 0 fails
    QString n;   // transverse slope 1:n of the upper cone; 0 fails
    QString H0;  // height of the upper cone, m
    QString t;   // pitching thickness of the upper cone, m
    QString m1;  // longitudinal slope 1:m1 of the lower cone (two cones only; 0 fails there)
    QString n1;  // transverse slope 1:n1 of the lower cone (two cones only; 0 fails there)
    QString t1;  // pitching thickness of the lower cone, m (two cones only)
    QString d;   // footing thickness, m
    QString b0;  // footing width, m
    QString e;   // footing ledge width, m
};

struct ConeSlope {
    double fill = 0;     // earth fill, m³
    double stone = 0;    // stone pitching, m³
    double footing = 0;  // footing ring, m³
    double surface = 0;  // sloped surface, m²
};

// The quarter-cone formulas above, each throwing kc::CalcError outside its range.
double slopeSurfaceFactor(double s);
double quarterConeVolume(double p, double q, double X);
double quarterConeSurface(double p, double q, double X);

// The four quantities; a compute error with SlopeFailureMessage when H is below H0. Throws
// kc::CalcError outside the valid range (see above).
kc::Result<ConeSlope> coneSlope(const ConeSlopeInputs& in);

// What the list holds once a compute has started, before any result is known (and so after
// a failed one): "《锥形护坡计算》", an empty line, "－－－－原始数据－－－－" and the eleven
// echo lines (caption, two blanks, text as typed), none indented.
QStringList coneSlopeEchoLines(const ConeSlopeInputs& in);

// The whole list: the echo lines, an empty line, "－－－－计算结果－－－－" and the four
// results rounded half up to 3 decimals, none indented; the failure or the exception of
// coneSlope otherwise.
kc::Outcome coneSlopeSheet(const ConeSlopeInputs& in);

}  // namespace kc::highway::structures
