#pragma once
// The worked examples the alignment core and window tests share: the polar setting-out
// sheet of station (1000, 2000) and backsight (1100, 2000), and the crest vertical curve
// (JD 1000, HD 100, I1 2, I2 −1, R 10000, interval 20) with its fifteen stakes
// (elevations: tests/reference/alignment_reference.py).
#include "lines.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace kc::test::alignment {

// The sheet's lines above its table.
inline QStringList sheetHead()
{
    return lines({
        "        －－－－初始数据－－－－",
        "",
        "     测点X坐标  ＝1000",
        "     测点Y坐标  ＝2000",
        "     后视点X坐标＝1100",
        "     后视点Y坐标＝2000",
        "",
        "",
        "        －－－－计算数据－－－－",
        "",
        "     序号    待放点X坐标    待放点Y坐标    待放点方向(°′″)    待放点距离(m)",
    });
}

inline const QString Blank23(23, QLatin1Char(' '));

// The sheet with the one point (1050, 2030) computed.
inline QStringList sheetWithOnePoint()
{
    return sheetHead() << QStringLiteral("       1    1050    2030    30°57′49″    58.31") << Blank23;
}

// The report block's lines above its rows, for the example's station and backsight.
inline QStringList reportHeadOfExample()
{
    return lines({
        "",
        "    《红外线极坐标计算结果》：",
        "",
        "    测点X坐标 ＝1000",
        "    测点Y坐标 ＝2000",
        "    后视点X坐标＝1100",
        "    后视点Y坐标＝2000",
        "    序号    待放点X坐标    待放点Y坐标    待放点方向(°′″) 待放点距离(m)",
        "    ",
    });
}

// The report block of the close button with that point.
inline QStringList reportBlockWithOnePoint()
{
    return reportHeadOfExample()
           << QStringLiteral("    1            1050         2030         30°57′49″    58.31        ")
           << QStringLiteral("    --------------------------------------");
}

// A stake line: K, its pad to 7 characters, the elevation.
inline QString stake(const char* K, const char* H)
{
    const QString k = QString::fromUtf8(K);
    return QStringLiteral("    桩号 （m）JZ＝ ") + k + QString(std::max(0, 7 - int(k.size())), QLatin1Char(' '))
           + QStringLiteral("高程 X= ") + QString::fromUtf8(H);
}

// The crest curve's list: its elements and its fifteen stakes 860 … 1140.
inline QStringList crestList()
{
    QStringList list = lines({
        "",
        "        ～～～～～～～曲线要素～～～～～～～",
        "    变坡点桩号   （m）JD＝   1000",
        "    变坡点高程   （m）HD＝   100",
        "    前段纵坡     （%）I1＝   2",
        "    后段纵坡     （%）I2＝  -1",
        "    竖曲线半径   （m）R ＝   10000",
        "    曲线起点桩号 （m）ZY＝   850",
        "    曲线终点桩号 （m）YZ＝   1150",
        "    切线长度     （m）T ＝   150",
        "    外距长度     （m）E ＝   1.125",
        "    曲线全长     （m）L ＝   300",
        "",
        "        －－－－－－－加桩坐标－－－－－－－",
    });
    const char* elevations[] = {"97.195", "97.555", "97.875", "98.155", "98.395", "98.595", "98.755", "98.875",
                                "98.955", "98.995", "98.995", "98.955", "98.875", "98.755", "98.595"};
    for (int i = 0; i < 15; ++i)
        list << stake(QByteArray::number(860 + 20 * i).constData(), elevations[i]);
    return list;
}

}  // namespace kc::test::alignment
