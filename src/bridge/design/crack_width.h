#pragma once
// The crack width of a reinforced-concrete flexural member (window frmswgjkl):
//   δ = C1·C2·C3·(σg/Eg)·(30 + de)/(0.28 + μ′), mm,
// for one group of tension bars of one diameter: in every arrangement the least number of
// bars whose width does not exceed the allowed width 0.2·k is searched.
#include <QString>
#include <QStringList>

namespace kc::bridge::design {

enum class BarArrangement {
    Dispersed,  // "分散式": bars laid singly, the count is searched (also any other text)
    Cage,       // "钢筋骨架": one welded cage of the n bars, de = 4·As/u
    Bundle,     // "钢束": n bundles of one bar, de the mean of their √(1.27324·Ab)
};

struct CrackInputs {
    BarArrangement arrangement = BarArrangement::Dispersed;
    double exposure = 1;      // k: "正常大气下" 1, "严重暴露下" 0.5, any other text 0; allowed width 0.2·k mm
    double surface = 1.0;     // C1: "螺纹钢筋" 1.0, "光圆钢筋" and any other text 1.4
    double diameter = 0;      // d, mm
    QString section;          // the section number, free text (a label only)
    double permanent = 0;     // M1, kN·m, signed
    double vehicle = 0;       // M2, kN·m, vehicle and crowd
    double trailer = 0;       // M3, kN·m, trailer or crawler
    double depth = 0;         // h0, effective depth, cm
    double web = 0;           // b, web width, cm
    double flangeThickness = 0;  // hf, tension flange thickness, cm (0 or less: none, C3 = 1.15)
    double flangeWidth = 0;   // bf, tension flange width, cm
};

// The texts of the three lists, and what a typed text counts as.
BarArrangement barArrangement(const QString& text);
double exposureFactor(const QString& text);
double surfaceFactor(const QString& text);

// Eg of both bar surfaces, MPa.
inline constexpr double CrackBarModulus = 200000;
// The most bars the search tries before it gives up.
inline constexpr int MaxCrackBarCount = 1000000;

// The service moment Ms, kN·m: 0.8·(M1 + M3) when M1 + M2 is less than that, else M1 + M2.
double serviceMoment(double m1, double m2, double m3);

// The width δ, mm, of the steel area As (mm²) with the equivalent diameter de (mm):
// σg = Ms·10⁶/8.7/As/h0 MPa, Ae = b·h0 + (bf − b)·hf cm², μ′ = 0.1·As/Ae held between 0.06
// and 0.2 (lowered to 0.2 first, then raised to 0.06). Throws kc::CalcError when Ms, As,
// h0 or Ae is 0 or on an overflow.
double crackWidth(const CrackInputs& in, double steelArea, double equivalentDiameter);

// The equivalent diameter de, mm, of a group of `count` bars of the diameter d (mm) in the
// arrangement: d laid singly; 4·As/u of a cage (As and u of the count's bars); of bundles of
// one bar each the mean of √(1.27324·Ab). With one diameter each is d up to the rounding of
// 0.7854, 3.1415926 and 1.27324 (for d 25: 25.00006 and 25.00003), whatever the count.
double groupEquivalentDiameter(BarArrangement arrangement, double diameter, double count);

struct CrackResult {
    double count = 0;  // n, the least count found, bars
    double width = 0;  // δ of that count, mm
};

struct CrackSearch {
    bool found = false;  // false: no count up to MaxCrackBarCount satisfies the allowed width
    CrackResult result;
};

// The check: the least n ≥ 1 with δ(n·0.7854·d², de of n bars in the arrangement) ≤ 0.2·k (a
// width equal to the allowed width ends the search), not found when no count up to
// MaxCrackBarCount satisfies it (k = 0 with a positive Ms). Throws
// kc::CalcError when the arithmetic breaks down (d, h0, Ae or Ms of 0, an overflow) and for
// inputs outside the model: a negative d, h0, b, hf or bf, or a negative Ms.
CrackSearch crackCheck(const CrackInputs& in);

// The lines the check adds to the result list: the section line (" 截面号码：" + section) and
// "   " + d + 12 blanks + n + 12 blanks + δ, under the list's header; δ rounded half up to 7
// decimals, numbers by NumberText.
QStringList crackListLines(const CrackInputs& in, const CrackResult& result);

// The header line of the result list.
QString crackListHeader();

}  // namespace kc::bridge::design
