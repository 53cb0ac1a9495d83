#include "common/angles_and_lists.h"

#include "calc_error.h"
#include "number_rules.h"

#include <cmath>

namespace kc {

namespace {

// The whole number nearest v when v lies within relTol (relative) of it, else v.
double snapNearWhole(double v, double relTol)
{
    const double r = std::round(v);
    const double scale = std::fabs(v) > 1.0 ? std::fabs(v) : 1.0;
    return std::fabs(v - r) <= relTol * scale ? r : v;
}

}  // namespace

DmsParts dmsSplit(double dms, double relTol)
{
    DmsParts p;
    const double x = std::fabs(dms);
    const double x100 = snapNearWhole(100.0 * x, relTol);
    const double x10000 = snapNearWhole(10000.0 * x, relTol);
    p.degrees = std::floor(snapNearWhole(x, relTol));
    p.minutes = std::floor(x100) - 100.0 * p.degrees;
    p.seconds = (x10000 - 10000.0 * p.degrees) - 100.0 * p.minutes;
    if (std::fabs(p.seconds) < relTol * 10000.0 * (x > 1.0 ? x : 1.0))
        p.seconds = 0.0;  // no "-0" or 1e-12 residue after snapping
    p.decimalDegrees = (p.minutes / 60.0 + p.degrees) + p.seconds / 3600.0;
    p.radians = p.decimalDegrees * ShortPi / 180.0;
    return p;
}

QuadraticResult quadraticRoot(double a, double b, double c)
{
    QuadraticResult r;
    r.discriminant = b * b - (a * 4.0) * c;
    if (!std::isfinite(r.discriminant))
        throw CalcError("overflow");
    if (r.discriminant < 0)
        r.root = 0.0;
    else
        r.root = checkedDiv((std::sqrt(r.discriminant) - b) / 2.0, a);
    return r;
}

QStringList splitPieces(const QString& text)
{
    QStringList pieces;
    const int n = int(text.size());
    int start = 0;
    for (int i = 0; i < n; ++i) {
        const QChar c = text[i];
        const bool last = i == n - 1;
        const bool sep = c == QLatin1Char(',') || c == QChar(0xFF0C);
        if (last) {
            pieces << text.mid(start, i + 1 - start);
        } else if (sep) {
            pieces << text.mid(start, i - start);
            start = i + 1;
        }
    }
    return pieces;
}

ProcedureCells& procedureCells()
{
    static ProcedureCells cells;
    return cells;
}

void QuadraticRoot()
{
    ProcedureCells& m = procedureCells();
    m.quadDiscriminant = m.quadB * m.quadB - (m.quadA * 4.0) * m.quadC;
    if (!std::isfinite(m.quadDiscriminant))
        return;
    if (m.quadDiscriminant < 0)
        m.quadRoot = 0.0;
    else
        m.quadRoot = checkedDiv((std::sqrt(m.quadDiscriminant) - m.quadB) / 2.0, m.quadA);
}

void DmsToRadians()
{
    ProcedureCells& m = procedureCells();
    if (!std::isfinite(m.dmsInput))
        return;
    const DmsParts p = dmsSplit(m.dmsInput);
    // An input so large that 100·X or 10000·X overflows ends with the cells written so far.
    m.dmsDegrees = p.degrees;
    if (!std::isfinite(p.minutes))
        return;
    m.dmsMinutes = p.minutes;
    if (!std::isfinite(p.seconds) || !std::isfinite(p.radians))
        return;
    m.dmsSeconds = p.seconds;
    m.angleDegrees = p.decimalDegrees;
    m.angleRadians = p.radians;
}

QString dmsText(double degrees, double minutes, double seconds, bool negative)
{
    return (negative ? QStringLiteral("-") : QString()) + numberTextTrimmed(degrees) + QChar(0x00B0)
           + numberTextTrimmed(minutes) + QChar(0x2032) + numberTextTrimmed(seconds) + QChar(0x2033);
}

void SplitList()
{
    ProcedureCells& m = procedureCells();
    for (int k = 1; k <= 50; ++k)
        m.splitParts[k].clear();
    const QStringList pieces = splitPieces(m.splitSource);
    for (int k = 1; k <= pieces.size(); ++k) {
        if (k > 60)
            break;
        if (m.splitParts[k].isEmpty())
            m.splitParts[k] = pieces[k - 1];
    }
}

}  // namespace kc
