#pragma once
// Culvert length: how far a culvert reaches upstream (L上) and downstream (L下) of the road
// centre line, and its total length L总 = L上 + L下, from the embankment cross-section.
//
// Units: every length and height in metres; slopes 1:m as the number m; the bed slope i0
// and the superelevation i1 as decimals (0.02 for 2 %); the angle α between culvert and
// road centre line as typed d.mmss (34.4515 is 34°45′15″), sign ignored, π = ShortPi.
// Heights are measured from the slope-break point (the note beside the check boxes).
//
// Formulas (B'上, B'下 the effective half widths, H上, H下 the heights, below):
//   square crossing:             L上 = ((H上 − h上 − t)·m + B'上 + a) / (1 + m·i0)
//                                L下 = ((H下 − h下 − t)·m + B'下 + a) / (1 − m·i0)
//   skew, openings parallel:     L上 = ((H上 − h上)·m + B'上) / (m·i0 + cos α)
//                                L下 = ((H下 − h下)·m + B'下) / (cos α − m·i0)
//   skew, openings square to the walls: as parallel, each numerator less 0.5·b·sin α.
//   B'上 = H0·m1 + B上 and B'下 = H0·m1 + B下 with two embankment slopes, else B上, B下;
//   H上, H下 as typed with superelevation, else both H.
// Outside the valid range: a denominator that is not positive (m·i0 ≥ 1 or m·i0 ≤ −1
// square, cos α ≤ m·i0 skew), a skew angle of 90° or more, a length that would print
// negative, 0/0 or an overflow throws kc::CalcError (the window shows
// CulvertFailureMessage for it), so no negative length is ever listed. The
// mode "考虑路基纵坡影响" and no mode at all have no formula: they fail with that message
// instead of listing three lengths of 0.
#include "common/outcome.h"

#include <QString>
#include <QStringList>
#include <array>

namespace kc::highway::structures {

enum class CulvertMode {
    None,               // no option selected
    Square,             // "正交"
    SkewParallel,       // "斜交，洞口与路线平行"
    SkewPerpendicular,  // "斜交，洞口与洞墙垂直"
    SkewGrade,          // "斜交，考虑路基纵坡影响": offered, but without a formula
};

// Option captions, in the order of the options (Square … SkewGrade).
inline const std::array<QString, 4> CulvertModeCaptions = {
    QStringLiteral("正交"),
    QStringLiteral("斜交，洞口与路线平行"),
    QStringLiteral("斜交，洞口与洞墙垂直"),
    QStringLiteral("斜交，考虑路基纵坡影响"),
};

// The label captions of the seventeen boxes, with their own blanks: together with the
// blanks the list puts after each, the "＝" of every echo line stands in one column.
namespace culvert_captions {
inline const QString B = QStringLiteral("路基宽度(m)              B");             // Label1
inline const QString BUp = QStringLiteral("路中心至上游路基边缘(m)  B上");       // Label2
inline const QString BDown = QStringLiteral("路中心至下游路基边缘(m)  B下");     // Label3
inline const QString m = QStringLiteral("路基边坡坡度(1:m)        m");           // Label4
inline const QString i0 = QStringLiteral("涵底坡度(以小数表示)     i0");         // Label5
inline const QString t = QStringLiteral("涵洞缘石高度(m)          t");           // Label6
inline const QString a = QStringLiteral("涵洞缘石宽度(m)          a");           // Label7
inline const QString m1 = QStringLiteral("上段边坡(1:m1)   m1");                 // Label8
inline const QString H0 = QStringLiteral("路缘至边坡点高(m)H0");                 // Label9
inline const QString i1 = QStringLiteral("路基超高(小数)   i1");                 // Label10
inline const QString HUp = QStringLiteral("上游至涵底中心高(m)H上");             // Label11
inline const QString HDown = QStringLiteral("下游至涵底中心高(m)H下");           // Label12
inline const QString H = QStringLiteral("路基填土总高度(m)        H");           // Label13
inline const QString hUp = QStringLiteral("涵洞上游洞口建筑高度(m)  h上");       // Label14
inline const QString hDown = QStringLiteral("涵洞下游洞口建筑高度(m)  h下");     // Label15
inline const QString alpha = QStringLiteral("涵洞与路中心线夹角");               // Label16
inline const QString b = QStringLiteral("涵洞缘石长度(m)          b");           // Label17
inline const QString twoSlopes = QStringLiteral("路基有两种边坡");               // Check1
inline const QString superelevation = QStringLiteral("路基有超高加宽");          // Check2
inline const QString heightNote = QStringLiteral("H、h上、h下、H上、H下   等高度从边坡点起算。");  // Label18
inline const QString angleTip = QStringLiteral("34°45′15″按34.4515输入");        // tooltip of Text16
}  // namespace culvert_captions

// The boxes as typed; each reads as a lenient number (empty reads 0) and is echoed as typed.
struct CulvertInputs {
    CulvertMode mode = CulvertMode::None;
    bool twoSlopes = false;       // "路基有两种边坡": m1 and H0 widen the half widths
    bool superelevation = false;  // "路基有超高加宽": H上 and H下 are typed, not H
    QString B;       // road width, m; enters no formula (it gives B上 and B下 as typed)
    QString BUp;     // centre line to upstream road edge, m
    QString BDown;   // centre line to downstream road edge, m
    QString H;       // total fill height, m
    QString hUp;     // height of the upstream end structure, m
    QString hDown;   // height of the downstream end structure, m
    QString m;       // embankment side slope 1:m
    QString i0;      // culvert bed slope, decimal
    QString t;       // curb stone height, m (square crossing)
    QString a;       // curb stone width, m (square crossing)
    QString alpha;   // angle culvert / centre line, d.mmss, sign ignored (skew modes)
    QString b;       // curb stone length, m (openings square to the walls)
    QString m1;      // slope 1:m1 of the upper part of a two-slope embankment
    QString H0;      // road edge down to the slope break, m
    QString i1;      // superelevation, decimal; echoed only
    QString HUp;     // upstream height to the centre of the culvert bed, m
    QString HDown;   // downstream height to the centre of the culvert bed, m
};

struct CulvertLengths {
    double up = 0;     // L上, m
    double down = 0;   // L下, m
    double total = 0;  // L总, m
};

// The three lengths for a mode with a formula (Square, SkewParallel, SkewPerpendicular); a
// compute error with CulvertFailureMessage for the modes without one. Throws
// kc::CalcError on an arithmetic failure.
kc::Result<CulvertLengths> culvertLengths(const CulvertInputs& in);

// The list of up to 25 lines (lines written per mode and check box), every line after four
// blanks, lengths rounded half up to 3 decimals in trimmed number text; the failure or the
// exception of culvertLengths otherwise.
kc::Outcome culvertSheet(const CulvertInputs& in);

// The half width written into B上 and B下 when B changes: half the lenient number of the
// typed width, unrounded, trimmed ("15" gives "7.5", "" gives "0"). Throws kc::CalcError
// for a width that overflows.
QString halfWidthText(const QString& roadWidth);

}  // namespace kc::highway::structures
