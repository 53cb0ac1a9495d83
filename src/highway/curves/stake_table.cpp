/*
 * Formats stations and offsets as text rows for the result lists of the curve windows.
 * appendStakeTable steps through the curve at a fixed interval, and addedStakeRow handles one
 * station that may also lie outside it; both take offsets within the curve from stationOffsets and
 * print through stakeRow. Column widths rest on plainNumberLength, which measures a number as
 * written out in decimal form.
 */
#include "highway/curves/stake_table.h"

#include "common/calc_error.h"
#include "common/number_rules.h"

#include <cmath>

namespace kc::highway::curves {

namespace {

QString blanks(int n)
{
    return n > 0 ? QString(n, QLatin1Char(' ')) : QString();
}

QString padded(const QString& numberTextValue, double lengthOf)
{
    // A length of 3, as for 820, gives 4 blanks; from 7 up there are none, so longer numbers push
    // the rest of the row to the right.
    return numberTextValue + blanks(7 - plainNumberLength(lengthOf));
}

}  // namespace

int plainNumberLength(double x)
{
    const QString t = kc::numberTextTrimmed(x);  // "-.25", "820", "1.5E-05"
    const int sign = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    const int e = int(t.indexOf(QLatin1Char('E')));
    if (e < 0) {
        // The trimmed text leaves out the zero before the point, so "-.25" has 4 characters but
        // counts 5, as "-0.25". Zero itself is excluded and keeps its own length.
        const bool below1 = x != 0.0 && std::fabs(x) < 1.0;
        return int(t.size()) + (below1 ? 1 : 0);
    }
    // Exponent form: the same digits written out in decimal form.
    const QString mantissa = t.mid(sign, e - sign);
    const int exponent = t.mid(e + 1).toInt();
    int digits = 0;
    for (QChar c : mantissa)
        if (c.isDigit())
            ++digits;
    if (exponent >= 0) {
        const int whole = exponent + 1;
        // The point counts only if digits remain after the whole part; otherwise zeros fill up to
        // whole places.
        return sign + (digits > whole ? digits + 1 : whole);
    }
    // For 1.5E-05 this is 0 + 2 + 4 + 2 = 8, the length of "0.000015".
    return sign + 2 + (-exponent - 1) + digits;  // "0." zeros digits
}

QString stakeRow(double jz, double x, double y, double th)
{
    const double xr = kc::roundHalfUp(x, 3);
    const double yr = kc::roundHalfUp(y, 3);
    return QStringLiteral("    JZ=") + padded(kc::numberText(kc::roundHalfUp(jz, 3)), jz)
           + QStringLiteral("      X=") + padded(kc::numberText(xr), xr)
           + QStringLiteral("  Y=") + padded(kc::numberText(yr), yr)
           + QStringLiteral("  Th-X=") + kc::numberText(kc::roundHalfUp(th - xr, 3));
}

void appendStakeTable(const LayoutCurve& curve, double Lj, QStringList& lines)
{
    const MainPointStations& st = curve.stations;
    const double n = std::floor(checkedDiv(st.HZ - st.ZH, Lj) + 1.0);
    // The first stake is the multiple of Lj after ZH: with ZH = 1005 and Lj = 20 it is 1020, and
    // with ZH = 1000 also 1020, so ZH itself gets no row. For HZ = 1105 in the first case n is 6,
    // but the jz test stops after 1100, the fifth row.
    double jz = checkedFinite(Lj * std::floor(checkedDiv(st.ZH, Lj)) + Lj);
    lines << QString() << QStringLiteral("        －－－－－－－加桩坐标－－－－－－－");
    // The rows join the list together, once the whole table has been built.
    QStringList rows;
    for (double k = 0; k < n && jz <= st.HZ; k += 1) {
        if (k >= MaxStakeRows)
            throw CalcError("too many stake rows");
        const StationOffset o = stationOffsets(jz, curve.R, st, curve.entry, curve.exit);
        rows << stakeRow(jz, o.x, o.y, o.Th);
        jz = checkedFinite(jz + Lj);
    }
    // If the loop throws, lines already has the heading but none of the rows.
    lines << rows;
}

QString addedStakeRow(const LayoutCurve& curve, double jz)
{
    const MainPointStations& st = curve.stations;
    double x = 0;
    double y = 0;
    double th = 0;
    // Before ZH or after HZ the stake lies on the tangent: x is the distance to that end and y
    // stays 0. At exactly ZH or HZ both are 0, and stationOffsets is left to stations strictly
    // between them.
    if (jz < st.ZH) {
        x = st.ZH - jz;
        th = curve.entry.Th;
    } else if (jz > st.HZ) {
        x = jz - st.HZ;
        th = curve.exit.Th;
    } else if (jz == st.ZH) {
        th = curve.entry.Th;
    } else if (jz == st.HZ) {
        th = curve.exit.Th;
    } else {
        const StationOffset o = stationOffsets(jz, curve.R, st, curve.entry, curve.exit);
        x = o.x;
        y = o.y;
        th = o.Th;
    }
    return stakeRow(jz, x, y, th);
}

QStringList mainPointStationLines(const MainPointStations& st)
{
    // Three decimals rounded half up, as in stakeRow, so a station reads alike in both places.
    auto rhu3 = [](double x) { return kc::numberText(kc::roundHalfUp(x, 3)); };
    return {QString(), QStringLiteral("         －－－－－－控制点桩号－－－－－－"),
            QStringLiteral("    ZH=   ") + rhu3(st.ZH), QStringLiteral("    HY=   ") + rhu3(st.HY),
            QStringLiteral("    QZ=   ") + rhu3(st.QZ), QStringLiteral("    YH=   ") + rhu3(st.YH),
            QStringLiteral("    HZ=   ") + rhu3(st.HZ)};
}

}  // namespace kc::highway::curves
