#pragma once
// Splayed wing wall: the volume of one wall body, of its footing and the area of its top
// face, for a wing wall at a culvert opening that runs down the embankment slope.
//
// Units: heights, widths and thicknesses in metres, volumes in m³, areas in m²; slopes as
// the numbers m (embankment 1:m) and n (back batter n:1); the splay angle β as typed d.mmss
// (30.3 is 30°30′), its sign kept: a negative β is the negative of its magnitude's split,
// so sin β and tan β change sign and cos β does not. π = ShortPi.
//
// Formulas:
//   n₀ = (sin β / m + n)·cos β               equivalent back slope
//   a′ = a / cos β                           top width along the wall
//   Vwall = (H² − h²)·a′·m/2 + m·(H³ − h³)/(6·n₀)
//   e1 = e / cos β;  γ = arctan(tan β − 1/(m·n₀));  e2 = e / cos γ
//   Vfoot = (e1 + a′ + e2)·m·(H − h)·d + (H² − h²)·m·d/(2·n₀) + d·e·(e1 + e2 + a′ + h/n₀)
//   Atop = (H − h)·a′·√(m² + 1)
// At β = 0 the wall body is the trapezoidal section (top a, back batter n:1) swept along a
// wall whose height falls from H to h over the length m·(H − h).
// Outside the valid range: m = 0, n₀ = 0, any other division by zero, 0/0 or overflow
// throws kc::CalcError (the window shows SlopeFailureMessage for it).
#include <QString>
#include <QStringList>
#include <array>

namespace kc::highway::structures {

// The label captions of the eight boxes, in their order (Text1 … Text8).
inline const std::array<QString, 8> WingWallCaptions = {
    QStringLiteral("路基边坡(1:m)  m＝"), QStringLiteral("八字翼墙张角  β＝"),
    QStringLiteral("翼墙高度(m)  高H＝"), QStringLiteral("翼墙高度(m)  低h＝"),
    QStringLiteral("墙顶宽度(m)    a＝"), QStringLiteral("翼墙背坡(n:1)  n＝"),
    QStringLiteral("基础厚度(m)    d＝"), QStringLiteral("襟边宽度(m)    e＝"),
};

// The boxes as typed, in their order; each reads as a lenient number (empty reads 0).
struct WingWallInputs {
    QString m;     // embankment side slope 1:m; 0 fails
    QString beta;  // splay angle, d.mmss, sign kept
    QString H;     // wall height at the high end, m
    QString h;     // wall height at the low end, m
    QString a;     // width of the wall top, m
    QString n;     // back batter n:1
    QString d;     // footing thickness, m
    QString e;     // width of the footing ledge, m
};

struct WingWall {
    double n0 = 0;       // equivalent back slope n₀
    double aAlong = 0;   // a′, m
    double e1 = 0;       // ledge width at the front face, m
    double gamma = 0;    // angle of the back face, radians
    double e2 = 0;       // ledge width at the back face, m
    double wallVolume = 0;     // Vwall, m³
    double footingVolume = 0;  // Vfoot, m³
    double topArea = 0;        // Atop, m²
};

// Throws kc::CalcError outside the valid range (see above).
WingWall wingWall(const WingWallInputs& in);

// The list: "《八字翼墙计算》", the eight echo lines (caption, two blanks, text as typed)
// and the three results rounded half up to 3 decimals, none indented. Throws where
// wingWall throws.
QStringList wingWallSheet(const WingWallInputs& in);

}  // namespace kc::highway::structures
