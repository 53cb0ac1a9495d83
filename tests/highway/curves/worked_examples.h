#pragma once
// The worked examples of the curve calculators: their exact list lines, shared by the core
// tests and the window tests. Each was calculated independently of the code under test, by a
// separate script written from the formulas (and spot-checked by hand):
// tests/reference/curves_reference.py prints every list below, each under its name.
#include "common/outcome.h"
#include "common/report_text.h"
#include "lines.h"

#include <QString>
#include <QStringList>

namespace curves_examples {

using kc::test::lines;

// The hint line the windows list on opening, and the catch-all message of most of them.
inline const QString hint = QStringLiteral("长度：米，角度：如36°15′45″按36.1545输入");
inline const QString catchAll = kc::CheckInputsText;

// The report text after a result block of these lines has been appended to an empty
// report: an empty line, the heading, the lines, the separator.
inline QString block(const QString& heading, const QStringList& lines)
{
    QStringList all{QString(), heading};
    all << lines << kc::ReportSeparator;
    return QStringLiteral("\r\n") + all.join(QStringLiteral("\r\n"));
}

// curves_reference.py prints these as design(...) calls: design_call.
// The eight result lines of a radius design (PJ as typed, the rest to 3 decimals).
inline QStringList design(const char* pj, const char* r, const char* ls, const char* th, const char* eh,
                   const char* ly, const char* lh)
{
    return QStringList{QString(),
                       QStringLiteral("    路线偏角（°′″）PJ＝  ") + QString::fromUtf8(pj),
                       QStringLiteral("    圆曲线半径   （m）R ＝  ") + QString::fromUtf8(r),
                       QStringLiteral("    缓和曲线长度 （m）Ls＝  ") + QString::fromUtf8(ls),
                       QStringLiteral("    切线长度     （m）Th＝  ") + QString::fromUtf8(th),
                       QStringLiteral("    外距长度     （m）Eh＝  ") + QString::fromUtf8(eh),
                       QStringLiteral("    中间圆曲线长 （m）Ly＝  ") + QString::fromUtf8(ly),
                       QStringLiteral("    平曲线全长   （m）Lh＝  ") + QString::fromUtf8(lh)};
}

// curves_reference.py: symmetric_layout, stake_table
// ---- symmetric layout ----------------------------------------------------------------------
// JD 2345.678, PJ 36°15′45″, R 500, Ls 80, Lj 20.
inline const QStringList symmetricExample = lines({
    "",
    "        ～～～～～～～曲线要素～～～～～～～",
    "    路线交点     （m）JD＝   2345.678",
    "    路线偏角（°′″）PJ＝   36.1545",
    "    圆曲线半径   （m）R ＝   500",
    "    缓和曲线长度 （m）Ls＝   80",
    "    切线长度     （m）Th＝   203.893",
    "    外距长度     （m）Eh＝   26.685",
    "    中间圆曲线长 （m）Ly＝   236.45",
    "    平曲线全长   （m）Lh＝   396.45",
    "",
    "         －－－－－－控制点桩号－－－－－－",
    "    ZH=    2141.785",
    "    HY=    2221.785",
    "    QZ=    2340.01",
    "    YH=    2458.235",
    "    HZ=    2538.235",
});

inline const QStringList symmetricStakes = lines({
    "",
    "        －－－－－－－加桩坐标－－－－－－－",
    "    JZ= 2160         X= 18.215   Y= .025    Th-X= 185.678",
    "    JZ= 2180         X= 38.214   Y= .233    Th-X= 165.679",
    "    JZ= 2200         X= 58.205   Y= .822    Th-X= 145.688",
    "    JZ= 2220         X= 78.169   Y= 1.993    Th-X= 125.724",
    "    JZ= 2240         X= 98.075   Y= 3.919    Th-X= 105.818",
    "    JZ= 2260         X= 117.888  Y= 6.638    Th-X= 86.005",
    "    JZ= 2280         X= 137.576  Y= 10.149   Th-X= 66.317",
    "    JZ= 2300         X= 157.108  Y= 14.443   Th-X= 46.785",
    "    JZ= 2320         X= 176.453  Y= 19.515   Th-X= 27.44",
    "    JZ= 2340         X= 195.58   Y= 25.357   Th-X= 8.313",
    "    JZ= 2360         X= 176.472  Y= 19.521   Th-X= 27.421",
    "    JZ= 2380         X= 157.127  Y= 14.448   Th-X= 46.766",
    "    JZ= 2400         X= 137.596  Y= 10.152   Th-X= 66.297",
    "    JZ= 2420         X= 117.907  Y= 6.642    Th-X= 85.986",
    "    JZ= 2440         X= 98.095   Y= 3.921    Th-X= 105.798",
    "    JZ= 2460         X= 78.189   Y= 1.994    Th-X= 125.704",
    "    JZ= 2480         X= 58.224   Y= .823    Th-X= 145.669",
    "    JZ= 2500         X= 38.234   Y= .233    Th-X= 165.659",
    "    JZ= 2520         X= 18.235   Y= .025    Th-X= 185.658",
});

// curves_reference.py: asymmetric_layout, stake_table
// ---- asymmetric layout ---------------------------------------------------------------------
// JD 2345.678, PJ 36°15′45″, R 500, Ls1 80, Ls2 60, Lj 50.
inline const QStringList asymmetricExample = lines({
    "",
    "        ～～～～～～～曲线要素～～～～～～～",
    "    路线交点     （m）JD＝   2345.678",
    "    路线偏角（°′″）PJ＝   36.1545",
    "    圆曲线半径   （m）R ＝   500",
    "    缓和曲线长度 （m）Ls1＝  80",
    "    缓和曲线长度 （m）Ls2＝  60",
    "    切线长度     （m）Th1＝  203.499",
    "    切线长度     （m）Th2＝  194.216",
    "    中间圆曲线长 （m）Ly＝   246.45",
    "    平曲线全长   （m）Lh＝   386.45",
    "",
    "         －－－－－－控制点桩号－－－－－－",
    "    ZH=    2142.179",
    "    HY=    2222.179",
    "    QZ=    2345.404",
    "    YH=    2468.629",
    "    HZ=    2528.629",
    "",
    "        －－－－－－－加桩坐标－－－－－－－",
    "    JZ= 2150         X= 7.821    Y= .002    Th-X= 195.678",
    "    JZ= 2200         X= 57.811   Y= .805    Th-X= 145.688",
    "    JZ= 2250         X= 107.604  Y= 5.126    Th-X= 95.895",
    "    JZ= 2300         X= 156.725  Y= 14.351   Th-X= 46.774",
    "    JZ= 2350         X= 176.446  Y= 22.228   Th-X= 17.77",
    "    JZ= 2400         X= 127.987  Y= 9.996    Th-X= 66.229",
    "    JZ= 2450         X= 78.549   Y= 2.663    Th-X= 115.667",
    "    JZ= 2500         X= 28.629   Y= .13     Th-X= 165.587",
});

// curves_reference.py: inverse_mode, inverse_stakes
// ---- inverse calculation, JD 1000, PJ 36°15′45″ --------------------------------------------
// mode 1: R 200, Lj 20; mode 2: R 200, Ls1 100, Lj 25; mode 3: R 500, Th 200, Lj 50;
// mode 4: Ls 80, Th 200, Lj 50; mode 5: Ls 80, Eh 30, Lj 50.
inline const QStringList inverseSymmetricConvex = lines({
        "    交点桩号JD＝ 1000", "    曲线偏角PJ＝ 36.1545", "    曲线半径 R＝ 200",
        "    缓和曲线Ls＝ 126.58", "    切线长度Th＝ 129.659", "    外距长度Eh＝ 13.95",
        "    曲线长度Lh＝ 253.16", "            ZH＝ 870.341", "            HY＝ 996.921",
        "            QZ＝ 996.921", "            YH＝ 996.921", "            HZ＝ 1123.501",
        "    --------加桩计算--------",
        "    JZ＝880  X＝9.659    Y＝.006", "    JZ＝900  X＝29.658   Y＝.172",
        "    JZ＝920  X＝49.647   Y＝.806", "    JZ＝940  X＝69.595   Y＝2.224",
        "    JZ＝960  X＝89.433   Y＝4.736", "    JZ＝980  X＝109.042  Y＝8.646",
        "    JZ＝1000 X＝122.385  Y＝12.321", "    JZ＝1020 X＝103.039  Y＝7.276",
        "    JZ＝1040 X＝83.343   Y＝3.828", "    JZ＝1060 X＝63.461   Y＝1.685",
        "    JZ＝1080 X＝43.495   Y＝.542", "    JZ＝1100 X＝23.501   Y＝.085",
        "    JZ＝1120 X＝3.501    Y＝0"});
inline const QStringList inverseAsymmetricConvex = lines({
        "    交点桩号JD ＝ 1000", "    曲线偏角PJ ＝ 36.1545", "    曲线半径 R ＝ 200",
        "    缓和曲线Ls1＝ 100", "    缓和曲线Ls2＝ 153.16", "    切线长度Th1＝ 120.772",
        "    切线长度Th2＝ 138.584", "    曲线长度Lh ＝ 253.16", "            ZH ＝ 879.228",
        "            HY ＝ 979.228", "            QZ ＝ 979.228", "            YH ＝ 979.228",
        "            HZ ＝ 1132.388",
        "    --------加桩计算--------",
        "    JZ＝900  X＝20.772   Y＝.075", "    JZ＝925  X＝45.76    Y＝.799",
        "    JZ＝950  X＝70.661   Y＝2.951", "    JZ＝975  X＝95.27    Y＝7.293",
        "    JZ＝1000 X＝131.308  Y＝12.551", "    JZ＝1025 X＝107.008  Y＝6.721",
        "    JZ＝1050 X＝82.287   Y＝3.04", "    JZ＝1075 X＝57.371   Y＝1.028",
        "    JZ＝1100 X＝32.387   Y＝.185", "    JZ＝1125 X＝7.388    Y＝.002"});
inline const QStringList inverseSpiralFromRadiusTangent = lines({
        "    交点桩号JD＝ 1000", "    曲线偏角PJ＝ 36.1545", "    曲线半径 R＝ 500",
        "    缓和曲线Ls＝ 72.273", "    切线长度Th＝ 200", "    外距长度Eh＝ 26.582",
        "    曲线长度Lh＝ 388.723", "            ZH＝ 800", "            HY＝ 872.273",
        "            QZ＝ 994.362", "            YH＝ 1116.45", "            HZ＝ 1188.723",
        "    --------加桩计算--------",
        "    JZ＝850  X＝49.994   Y＝.576", "    JZ＝900  X＝99.82    Y＝4.508",
        "    JZ＝950  X＝149.012  Y＝13.344", "    JZ＝1000 X＝186.36   Y＝23.538",
        "    JZ＝1050 X＝137.999  Y＝10.922", "    JZ＝1100 X＝88.62    Y＝3.198",
        "    JZ＝1150 X＝38.722   Y＝.268",
        // the count ends the table: its last stake lies beyond HZ, on the exit tangent
        "    JZ＝1200 X＝11.277   Y＝0"});
inline const QStringList inverseRadiusFromSpiralTangent = lines({
        "    交点桩号JD＝ 1000", "    曲线偏角PJ＝ 36.1545", "    曲线半径 R＝ 488.099",
        "    缓和曲线Ls＝ 80", "    切线长度Th＝ 200", "    外距长度Eh＝ 26.077",
        "    曲线长度Lh＝ 388.918", "            ZH＝ 800", "            HY＝ 880",
        "            QZ＝ 994.459", "            YH＝ 1108.918", "            HZ＝ 1188.918",
        "    --------加桩计算--------",
        // ZH lies a hair before 800, so 800 is the first multiple after it
        "    JZ＝800  X＝0        Y＝0", "    JZ＝850  X＝49.995   Y＝.533",
        "    JZ＝900  X＝99.84    Y＝4.229", "    JZ＝950  X＝149.062  Y＝12.889",
        "    JZ＝1000 X＝186.609  Y＝23.088", "    JZ＝1050 X＝138.233  Y＝10.535",
        "    JZ＝1100 X＝88.827   Y＝2.995", "    JZ＝1150 X＝38.916   Y＝.252"});
inline const QStringList inverseRadiusFromSpiralExternal = lines({
        "    交点桩号JD＝ 1000", "    曲线偏角PJ＝ 36.1545", "    曲线半径 R＝ 564.674",
        "    缓和曲线Ls＝ 80", "    切线长度Th＝ 225.053", "    外距长度Eh＝ 30",
        "    曲线长度Lh＝ 437.382", "            ZH＝ 774.947", "            HY＝ 854.947",
        "            QZ＝ 993.638", "            YH＝ 1132.329", "            HZ＝ 1212.329",
        "    --------加桩计算--------",
        "    JZ＝800  X＝25.053   Y＝.058", "    JZ＝850  X＝75.023   Y＝1.559",
        "    JZ＝900  X＝124.725  Y＝6.865", "    JZ＝950  X＝173.762  Y＝16.546",
        "    JZ＝1000 X＝209.66   Y＝26.565", "    JZ＝1050 X＝161.368  Y＝13.671",
        "    JZ＝1100 X＝112.125  Y＝5.098", "    JZ＝1150 X＝62.318   Y＝.893",
        "    JZ＝1200 X＝12.329   Y＝.007"});

// curves_reference.py: unified, unified_stakes
// ---- unified coordinates: JD 1000, R 500, AL 36.1545, LS 80, Lj 20 ---------------------------
inline const QStringList unifiedElementsExample = lines({
    "原始数据：－－－－－－－－－－", "交点桩号JD＝ 1000", "曲线半径R ＝ 500",
    "偏角角度AL＝ 36.1545", "缓和曲线LS＝ 80", "", "曲线要素：－－－－－－－－－－",
    "        P ＝ .533", "        Q ＝ 39.991", "        TH＝ 203.893", "        LH＝ 396.45",
    "        EH＝ 26.685", "        ZH＝ 796.107", "        HY＝ 876.107", "        QZ＝ 994.332",
    "        YH＝ 1112.557", "        HZ＝ 1192.557", "", "加桩坐标：－－－－－－－－－－"});

inline const QStringList unifiedStakesExample = lines({
    "JZ＝800    X＝3.893    Y＝0", "JZ＝820    X＝23.893   Y＝.057",
    "JZ＝840    X＝43.891   Y＝.352", "JZ＝860    X＝63.877   Y＝1.087",
    "JZ＝880    X＝83.828   Y＝2.459", "JZ＝900    X＝103.711  Y＝4.61",
    "JZ＝920    X＝123.492  Y＝7.555", "JZ＝940    X＝143.139  Y＝11.288",
    "JZ＝960    X＝162.621  Y＝15.804", "JZ＝980    X＝181.907  Y＝21.096",
    "JZ＝1000   X＝200.965  Y＝27.155", "JZ＝1020   X＝219.767  Y＝33.971",
    "JZ＝1040   X＝238.281  Y＝41.533", "JZ＝1060   X＝256.477  Y＝49.829",
    "JZ＝1080   X＝274.327  Y＝58.847", "JZ＝1100   X＝291.803  Y＝68.571",
    "JZ＝1120   X＝308.876  Y＝78.985", "JZ＝1140   X＝325.565  Y＝90.005",
    "JZ＝1160   X＝341.96   Y＝101.459", "JZ＝1180   X＝358.166  Y＝113.179"});

}  // namespace curves_examples
