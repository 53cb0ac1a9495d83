#include "common/angles_and_lists.h"

#include "calc_error.h"
#include "number_rules.h"

#include <cmath>
#include <limits>

namespace kc {

namespace {

// The units in the last place of a non-negative double and of a float.
double ulpOf(double v)
{
    return std::nextafter(v, std::numeric_limits<double>::infinity()) - v;
}

double ulpOfSingle(float v)
{
    return double(std::nextafter(v, std::numeric_limits<float>::infinity())) - double(v);
}

}  // namespace

DmsParts dmsSplit(double dms, DmsPrecision precision)
{
    DmsParts p;
    const double x = std::fabs(dms);
    // The typed DDD.MMSSss as a count of hundredths of seconds' place: 10000·X.
    double s = 10000.0 * x;
    if (!std::isfinite(s))
        throw CalcError("overflow");
    // A decimal d.mmss has no exact binary form: 10000·X of a typed 0.29 or 36.3 lies a
    // rounding error off its whole number. Snap only such an error (a few units in the last
    // place of the value as stored), so typed thousandths of a second at large angles stay.
    const double tolerance = precision == DmsPrecision::Single
                                 ? 2.0 * 10000.0 * ulpOfSingle(static_cast<float>(x))
                                 : 64.0 * ulpOf(s);
    const double whole = std::round(s);
    if (std::fabs(s - whole) <= tolerance)
        s = whole;
    // Degrees and minutes from the one snapped value, so the parts always agree and are
    // never negative.
    double degrees = std::floor(s / 10000.0);
    if (degrees * 10000.0 > s)
        degrees -= 1.0;
    double hundreds = std::floor(s / 100.0);
    if (hundreds * 100.0 > s)
        hundreds -= 1.0;
    p.degrees = degrees;
    p.minutes = hundreds - 100.0 * degrees;
    p.seconds = (s - 10000.0 * p.degrees) - 100.0 * p.minutes;
    // Beyond 2^53 in 10000·X the differences above are rounding residue of either sign.
    if (p.minutes < 0.0)
        p.minutes = 0.0;
    if (p.seconds < 0.0)
        p.seconds = 0.0;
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
    // An input so large that 100·X or 10000·X overflows ends with the cells written so far.
    DmsParts p;
    try {
        p = dmsSplit(m.dmsInput);
    } catch (const CalcError&) {
        const double x = std::fabs(m.dmsInput);
        m.dmsDegrees = std::floor(x);
        if (std::isfinite(100.0 * x))
            m.dmsMinutes = std::floor(100.0 * x) - 100.0 * m.dmsDegrees;
        return;
    }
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
