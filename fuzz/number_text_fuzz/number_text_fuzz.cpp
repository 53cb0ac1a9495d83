// numberText, numberTextSingle and formatMask on arbitrary doubles: a non-finite value is a
// calculation failure and never text; a finite one gives text without "nan" or "inf" that
// reads back within the digits it prints, with a point, also in a decimal-comma locale (set
// where the machine has one).
#include "fuzz_input.h"

#include "common/calc_error.h"
#include "common/number_rules.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void require(bool ok)
{
    if (!ok)
        std::abort();
}

bool hasNonFiniteWord(const QString& t)
{
    return t.contains(QLatin1String("nan"), Qt::CaseInsensitive) || t.contains(QLatin1String("inf"), Qt::CaseInsensitive);
}

// The value of a written number (a leading blank, no zero before the point, an exponent),
// read in long double so that a text just above the largest double still reads; the
// reading takes a point whatever the locale, and the whole text must be read.
long double readBack(const QString& t)
{
    const std::string s = t.trimmed().toStdString();
    long double v = 0;
    const std::from_chars_result r = std::from_chars(s.data(), s.data() + s.size(), v);
    require(!s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size());
    return v;
}

const char* const Masks[] = {"###0.0000", "#####0.000", "0##.0000", "0", "#0.00000", "####0.000", "0##", "###0.000"};

int decimalsOf(const char* mask)
{
    const char* p = std::strchr(mask, '.');
    return p ? int(std::strlen(p + 1)) : 0;
}

template <typename F>
void checkFailureOrText(double x, F write, double tolerance)
{
    try {
        const QString t = write(x);
        require(std::isfinite(x));
        require(!hasNonFiniteWord(t));
        const long double back = readBack(t);
        require(std::fabs(back - (long double)x) <= (long double)tolerance);
    } catch (const kc::CalcError&) {
        require(!std::isfinite(x));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool commaLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8");
    (void)commaLocale;
    kc::fuzz::Input in(data, size);
    const double x = in.rawDouble();
    const char* mask = Masks[in.byte() % (sizeof Masks / sizeof *Masks)];
    const double ax = std::fabs(x);
    // Fifteen significant digits: within half a unit of the fifteenth digit (and a little).
    checkFailureOrText(x, [](double v) { return kc::numberText(v); }, ax * 6e-15 + 1e-300);
    const float f = static_cast<float>(x);
    if (std::isfinite(f) || !std::isfinite(x))
        checkFailureOrText(double(f), [](double v) { return kc::numberTextSingle(float(v)); },
                           std::fabs(double(f)) * 6e-7 + 1e-44);
    // A mask's decimals: within half a unit of its last place, and the value's own 15 digits.
    if (!std::isfinite(x) || ax < 1e15)
        checkFailureOrText(x, [mask](double v) { return kc::formatMask(v, QString::fromLatin1(mask)); },
                           0.5 * std::pow(10.0, -decimalsOf(mask)) + ax * 6e-15);
    return 0;
}
