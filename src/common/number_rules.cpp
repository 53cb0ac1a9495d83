#include "number_rules.h"

#include "calc_error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace kc {

namespace {

// Every Unicode blank is a blank: the ordinary one, tabs and line breaks, the no-break and
// thin spaces a word processor or a web page pastes, and the ideographic space.
bool isIgnoredBlank(QChar c)
{
    return c.isSpace();
}

// A reading: its value, and whether the text was that one number and nothing else.
struct Reading {
    double value = 0;
    bool whole = true;
};

Reading radixNumber(const QString& s, int start, int radix)
{
    // A whole number in the given radix; as the input rule has it, four hex digits
    // (or six octal digits up to 0177777) are a 16-bit value and wrap to negative.
    quint64 value = 0;
    int digits = 0;
    int i = start;
    for (; i < s.size(); ++i) {
        // ASCII digits only (and A-F for hex): any other character, a full-width or other
        // script's digit included, ends the number.
        const char16_t c = s[i].unicode();
        int d = -1;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (radix == 16 && c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (radix == 16 && c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        if (d < 0 || d >= radix)
            break;
        value = value * radix + d;
        ++digits;
        if (value > 0xFFFFFFFFull)
            throw CalcError("overflow");
    }
    Reading r;
    r.whole = digits > 0 && i == s.size();
    if (value <= 0xFFFF && (radix == 16 ? digits <= 4 : value <= 0177777))
        r.value = static_cast<double>(static_cast<qint16>(static_cast<quint16>(value)));
    else
        r.value = static_cast<double>(static_cast<qint32>(static_cast<quint32>(value)));
    return r;
}

// The ASCII form of the full-width digits, point, signs and exponent letters an input
// method types, and "-" for every dash that stands for a minus; any other character as it is.
QChar asciiForm(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'０' && u <= u'９')
        return QChar(char16_t(u'0' + (u - u'０')));
    switch (u) {
    case u'．':
        return QLatin1Char('.');
    case u'－':       // full-width hyphen-minus
    case u'\u2212':  // minus sign, as word processors, PDF files and web pages paste it
    case u'\u2010':  // hyphen
    case u'\u2011':  // non-breaking hyphen
    case u'\u2012':  // figure dash
    case u'\u2013':  // en dash
    case u'\uFE63':  // small hyphen-minus
        return QLatin1Char('-');
    case u'＋':
        return QLatin1Char('+');
    case u'ｅ':
        return QLatin1Char('e');
    case u'Ｅ':
        return QLatin1Char('E');
    default:
        return c;
    }
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isComma(QChar c)
{
    return c == QLatin1Char(',') || c == QChar(u'，');
}

// A station: an optional K, digits, "+" and three digits (decimals may follow).
bool startsWithStation(const QString& s)
{
    int i = 0;
    if (i < s.size() && QStringView(u"Kk\uFF2B\uFF4B").contains(s[i]))  // K, k, Ｋ, ｋ
        ++i;
    const int first = i;
    while (i < s.size() && isAsciiDigit(s[i]))
        ++i;
    if (i == first || i >= s.size() || s[i] != QLatin1Char('+'))
        return false;
    ++i;
    int three = 0;
    while (i < s.size() && isAsciiDigit(s[i])) {
        ++i;
        ++three;
    }
    return three == 3;
}

// A text without its ignored blanks, with the full-width forms and the minus dashes in
// ASCII and a Chinese full stop between two digits as the point. Throws CalcError for a text
// the rule would misread: a comma between two digits (a thousands separator or a decimal
// comma, "3,500", "1,5") or a station ("K6+580") where a plain number is asked.
QString readableForm(const QString& bare)
{
    QString s;
    s.reserve(bare.size());
    for (QChar c : bare)
        s.append(asciiForm(c));
    for (int i = 1; i + 1 < s.size(); ++i) {
        if (!isAsciiDigit(s[i - 1]) || !isAsciiDigit(s[i + 1]))
            continue;
        if (s[i] == QChar(u'。'))
            s[i] = QLatin1Char('.');
        else if (isComma(s[i]))
            throw CalcError("a comma between digits");
    }
    if (startsWithStation(s))
        throw CalcError("a station where a number is asked");
    return s;
}

// The decimal number in ASCII (sign, digits, one point, exponent), read the same in every
// locale. A value beyond a double is an overflow; one below the smallest double is 0.
double decimalValue(const std::string& num, int magnitude)
{
    double v = 0;
    const char* first = num.data();
    const char* last = first + num.size();
    const bool negative = first != last && *first == '-';
    if (first != last && (*first == '-' || *first == '+'))
        ++first;
    const std::from_chars_result r = std::from_chars(first, last, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        if (magnitude > 0)
            throw CalcError("overflow");
        v = 0;
    } else if (r.ec != std::errc() || r.ptr != last) {
        throw CalcError("not a number");
    }
    if (!std::isfinite(v))
        throw CalcError("overflow");
    return negative ? -v : v;
}

// The number a text starts with, and whether it is the whole text.
Reading readNumber(const QString& text)
{
    QString bare;
    bare.reserve(text.size());
    for (QChar c : text)
        if (!isIgnoredBlank(c))
            bare.append(c);
    if (bare.isEmpty())
        return {};
    if (bare.size() >= 2 && bare[0] == QLatin1Char('&')) {
        const QChar p = bare[1].toUpper();
        if (p == QLatin1Char('H'))
            return radixNumber(bare, 2, 16);
        if (p == QLatin1Char('O'))
            return radixNumber(bare, 2, 8);
    }

    const QString s = readableForm(bare);

    std::string num;
    int i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        num += static_cast<char>(s[i++].unicode());
    bool digits = false;
    bool point = false;
    // The power of ten of the first significant digit, to tell an overflow from an underflow.
    int magnitude = 0;
    bool significant = false;
    int integerDigits = 0;
    int leadingFractionZeros = 0;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (isAsciiDigit(c)) {
            num += static_cast<char>(c.unicode());
            digits = true;
            if (c != QLatin1Char('0'))
                significant = true;
            if (!point && significant)
                ++integerDigits;
            else if (point && !significant)
                ++leadingFractionZeros;
        } else if (c == QLatin1Char('.') && !point) {
            num += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return {0, false};
    magnitude = integerDigits > 0 ? integerDigits : -leadingFractionZeros;
    if (i < s.size() && (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e'))) {
        std::string exp = "e";
        int j = i + 1;
        if (j < s.size() && (s[j] == QLatin1Char('-') || s[j] == QLatin1Char('+')))
            exp += static_cast<char>(s[j++].unicode());
        bool expDigits = false;
        for (; j < s.size() && isAsciiDigit(s[j]); ++j) {
            exp += static_cast<char>(s[j].unicode());
            expDigits = true;
        }
        if (expDigits) {
            num += exp;
            i = j;
            // The exponent's own size decides when it is long; its sign is what matters.
            int e = 0;
            for (std::size_t k = 1; k < exp.size(); ++k)
                if (exp[k] >= '0' && exp[k] <= '9')
                    e = std::min(e * 10 + (exp[k] - '0'), 100000);
            magnitude += exp[1] == '-' ? -e : e;
        }
    }
    Reading r;
    // Zero digits are 0 whatever the exponent ("0e999999").
    r.value = significant ? decimalValue(num, magnitude) : (num[0] == '-' ? -0.0 : 0.0);
    r.whole = i == s.size();
    return r;
}

}  // namespace

double lenientNumber(const QString& text)
{
    const Reading r = readNumber(text);
    if (!r.whole)
        throw CalcError("not a number as a whole");
    return r.value;
}

bool isBlankText(const QString& text)
{
    return std::all_of(text.begin(), text.end(), isIgnoredBlank);
}

double leadingNumber(const QString& text)
{
    return readNumber(text).value;
}

double listedNumber(const QString& text, const QStringList& items)
{
    return items.contains(text) ? leadingNumber(text) : lenientNumber(text);
}

double roundHalfUp(double x, int n)
{
    return roundWithBias(x, n, 0.5);
}

double roundWithBias(double x, int n, double bias)
{
    const double scale = std::pow(10.0, n);
    return std::floor(x * scale + bias) / scale;
}

double floorDecimals(double x, int n)
{
    const double scale = std::pow(10.0, n);
    return std::floor(x * scale) / scale;
}

namespace {

QString generalText(double x, int significant)
{
    if (!std::isfinite(x))
        throw CalcError("non-finite value");
    if (x == 0.0)
        return QStringLiteral(" 0");
    // to_chars writes as printf's %g would in the C locale, whatever the user's locale.
    char buf[64];
    const std::to_chars_result r =
        std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::general, significant);
    QString body = QString::fromLatin1(buf, r.ptr - buf).toUpper();
    if (body.startsWith(QLatin1String("0.")))
        body.remove(0, 1);
    // Exponent form: "1.5E-05" is already the suites' form (mantissa, E, sign, two digits).
    return (x < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + body;
}

}  // namespace

QString numberText(double x)
{
    return generalText(x, 15);
}

QString numberTextSingle(float x)
{
    return generalText(static_cast<double>(x), 7);
}

QString numberTextTrimmed(double x)
{
    QString t = numberText(x);
    if (t.startsWith(QLatin1Char(' ')))
        t.remove(0, 1);
    return t;
}

QString plainNumberText(double x)
{
    QString t = numberTextTrimmed(x);
    if (t.startsWith(QLatin1Char('.')))
        t.prepend(QLatin1Char('0'));
    else if (t.startsWith(QLatin1String("-.")))
        t.insert(1, QLatin1Char('0'));
    return t;
}

QString formatMask(double x, const QString& mask)
{
    if (!std::isfinite(x))
        throw CalcError("non-finite value");
    const int dot = mask.indexOf(QLatin1Char('.'));
    const QString intPart = dot < 0 ? mask : mask.left(dot);
    const int decimals = dot < 0 ? 0 : int(mask.size() - dot - 1);
    const int firstZero = intPart.indexOf(QLatin1Char('0'));
    const int minIntDigits = firstZero < 0 ? 0 : int(intPart.size() - firstZero);

    // Decimal digits of |x| to 15 significant digits: d1 d2 ... d15 × 10^(exp - 14).
    char buf[64];
    const std::to_chars_result printed =
        std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    const char* const end = printed.ptr;
    const char* const e = std::find(static_cast<const char*>(buf), end, 'e');
    std::string mant;
    for (const char* p = buf; p != e; ++p)
        if (*p >= '0' && *p <= '9')
            mant += *p;
    int exp10 = 0;
    const char* expFirst = e + 1;
    if (expFirst != end && *expFirst == '+')
        ++expFirst;
    std::from_chars(expFirst, end, exp10);
    // Digits as an integer string scaled so that the last kept decimal is the unit:
    // value = mant × 10^(exp10 - 14); keep = value × 10^decimals.
    const int shift = exp10 - 14 + decimals;  // power of ten applied to mant
    std::string kept;
    bool roundUp = false;
    if (shift >= 0) {
        kept = mant + std::string(shift, '0');
    } else {
        const int drop = -shift;
        if (drop > int(mant.size())) {
            kept = "0";
        } else {
            kept = mant.substr(0, mant.size() - drop);
            roundUp = mant[mant.size() - drop] >= '5';
            if (kept.empty())
                kept = "0";
        }
    }
    if (roundUp) {
        int k = int(kept.size()) - 1;
        while (k >= 0) {
            if (kept[k] == '9') {
                kept[k] = '0';
                --k;
            } else {
                ++kept[k];
                break;
            }
        }
        if (k < 0)
            kept.insert(kept.begin(), '1');
    }
    // Strip leading zeros, then pad so that there are enough integer digits.
    size_t nz = kept.find_first_not_of('0');
    kept = nz == std::string::npos ? std::string() : kept.substr(nz);
    const bool isZero = kept.empty();
    const int need = decimals + std::max(minIntDigits, 0);
    if (int(kept.size()) < need)
        kept.insert(kept.begin(), need - kept.size(), '0');
    std::string intDigits = kept.substr(0, kept.size() - decimals);
    std::string fracDigits = kept.substr(kept.size() - decimals);
    QString out;
    if (x < 0 && !isZero)
        out += QLatin1Char('-');
    out += QString::fromStdString(intDigits);
    if (decimals > 0 || dot >= 0)
        out += QLatin1Char('.') + QString::fromStdString(fracDigits);
    return out;
}

QString numberText3(double x)
{
    return numberText(roundHalfUp(x, 3));
}

}  // namespace kc
