// lenientNumber against a reference reading of the same rule written here, run in a
// decimal-comma locale where the machine has one: every Unicode White_Space character
// ignored; "&H"/"&O" followed by nothing but ASCII hex / octal digits (at least one) a whole
// number, 16-bit below five hex digits (or up to 0177777), else 32-bit; otherwise the
// full-width digits, point, signs and exponent letters in ASCII, the dashes that stand for a
// minus (U+2212, U+2010–U+2013, U+FE63, U+FF0D) "-", "。" between two digits a point; what
// is left must be wholly an optional sign, ASCII digits with at most one point (at least
// one digit) and an optional exponent with digits, else a failure; an empty text reads 0;
// an overflow is a calculation failure.
#include "fuzz_input.h"

#include "common/calc_error.h"
#include "common/number_rules.h"

#include <cmath>
#include <cstdint>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The Unicode White_Space characters.
bool isWhiteSpace(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680
           || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
           || c == 0x3000;
}

// A decimal text read in the C locale, whatever the process's locale.
double cLocaleValue(const std::string& num)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(num.c_str(), nullptr, c);
}

std::optional<double> reference(const QString& text)
{
    std::u16string s;
    for (QChar c : text)
        if (!isWhiteSpace(c.unicode()))
            s += c.unicode();
    if (s.empty())
        return 0.0;
    if (s.size() >= 2 && s[0] == u'&' && (s[1] == u'H' || s[1] == u'h' || s[1] == u'O' || s[1] == u'o')) {
        const bool hex = s[1] == u'H' || s[1] == u'h';
        uint64_t v = 0;
        int digits = 0;
        for (size_t i = 2; i < s.size(); ++i) {
            const char16_t c = s[i];
            int d;
            if (isDigit(c))
                d = c - u'0';
            else if (hex && c >= u'A' && c <= u'F')
                d = c - u'A' + 10;
            else if (hex && c >= u'a' && c <= u'f')
                d = c - u'a' + 10;
            else
                return std::nullopt;
            if (!hex && d > 7)
                return std::nullopt;
            v = v * (hex ? 16 : 8) + d;
            ++digits;
            if (v > 0xFFFFFFFFull)
                return std::nullopt;
        }
        if (digits == 0)
            return std::nullopt;
        if (v <= 0xFFFF && (hex ? digits <= 4 : v <= 0177777))
            return double(int16_t(uint16_t(v)));
        return double(int32_t(uint32_t(v)));
    }
    // The full-width forms an input method types, and the dashes that stand for a minus.
    for (char16_t& c : s) {
        if (c >= u'\uFF10' && c <= u'\uFF19')
            c = char16_t(u'0' + (c - u'\uFF10'));
        else if (c == u'\uFF0E')
            c = u'.';
        else if (c == u'\uFF0D' || c == u'\u2212' || (c >= u'\u2010' && c <= u'\u2013') || c == u'\uFE63')
            c = u'-';
        else if (c == u'\uFF0B')
            c = u'+';
        else if (c == u'\uFF45')
            c = u'e';
        else if (c == u'\uFF25')
            c = u'E';
    }
    // Between two digits the Chinese full stop is the point.
    for (size_t k = 1; k + 1 < s.size(); ++k)
        if (s[k] == u'\u3002' && isDigit(s[k - 1]) && isDigit(s[k + 1]))
            s[k] = u'.';
    // Wholly: sign, digits with at most one point, an exponent with digits.
    std::string num;
    size_t i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        num += char(s[i++]);
    size_t digits = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            num += char(s[i]);
            ++digits;
        } else if (s[i] == u'.' && !point) {
            num += '.';
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        num += 'e';
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
            num += char(s[i++]);
        size_t expDigits = 0;
        for (; i < s.size() && isDigit(s[i]); ++i, ++expDigits)
            num += char(s[i]);
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;
    const double v = cLocaleValue(num);
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A decimal-comma locale, where the machine has one: the reading must not follow it.
    static const bool commaLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8");
    (void)commaLocale;
    kc::fuzz::Input in(data, size);
    const QString text = in.restAsText();
    std::optional<double> got;
    try {
        got = kc::lenientNumber(text);
    } catch (const kc::CalcError&) {
    }
    const std::optional<double> want = reference(text);
    if (got.has_value() != want.has_value() || (got && !(*got == *want || (std::isnan(*got) && std::isnan(*want)))))
        std::abort();
    return 0;
}
