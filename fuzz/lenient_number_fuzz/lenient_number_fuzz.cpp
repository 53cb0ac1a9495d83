// lenientNumber against a reference reading of the same rule written here: blanks, tabs and
// line feeds ignored; "&H"/"&O" whole numbers of ASCII digits, 16-bit below five hex digits
// (or up to 0177777), else 32-bit; otherwise the full-width digits, point, signs and exponent
// letters in ASCII, "。" between two digits a point, a comma ("," or "，") between two digits
// or a leading station (optional K, digits, "+", exactly three digits) a failure; then sign,
// ASCII digits with one point, an optional exponent with digits; 0 without digits; an
// overflow is a calculation failure.
#include "fuzz_input.h"

#include "common/calc_error.h"
#include "common/number_rules.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::optional<double> reference(const QString& text)
{
    std::u16string s;
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            s += c.unicode();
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
                break;
            if (!hex && d > 7)
                break;
            v = v * (hex ? 16 : 8) + d;
            ++digits;
            if (v > 0xFFFFFFFFull)
                return std::nullopt;
        }
        if (v <= 0xFFFF && (hex ? digits <= 4 : v <= 0177777))
            return double(int16_t(uint16_t(v)));
        return double(int32_t(uint32_t(v)));
    }
    // The full-width forms an input method types.
    for (char16_t& c : s) {
        if (c >= u'\uFF10' && c <= u'\uFF19')
            c = char16_t(u'0' + (c - u'\uFF10'));
        else if (c == u'\uFF0E')
            c = u'.';
        else if (c == u'\uFF0D')
            c = u'-';
        else if (c == u'\uFF0B')
            c = u'+';
        else if (c == u'\uFF45')
            c = u'e';
        else if (c == u'\uFF25')
            c = u'E';
    }
    // Between two digits: the Chinese full stop is the point, a comma a misreading.
    for (size_t k = 1; k + 1 < s.size(); ++k) {
        if (!isDigit(s[k - 1]) || !isDigit(s[k + 1]))
            continue;
        if (s[k] == u'\u3002')
            s[k] = u'.';
        else if (s[k] == u',' || s[k] == u'\uFF0C')
            return std::nullopt;
    }
    // A station where a number is asked.
    {
        size_t k = 0;
        if (k < s.size() && (s[k] == u'K' || s[k] == u'k' || s[k] == u'\uFF2B' || s[k] == u'\uFF4B'))
            ++k;
        const size_t first = k;
        while (k < s.size() && isDigit(s[k]))
            ++k;
        if (k > first && k < s.size() && s[k] == u'+') {
            size_t three = 0;
            for (++k; k < s.size() && isDigit(s[k]); ++k)
                ++three;
            if (three == 3)
                return std::nullopt;
        }
    }
    std::string num;
    size_t i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        num += char(s[i++]);
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            num += char(s[i]);
            digits = true;
        } else if (s[i] == u'.' && !point) {
            num += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        std::string e = "e";
        size_t j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            e += char(s[j++]);
        bool ed = false;
        for (; j < s.size() && isDigit(s[j]); ++j) {
            e += char(s[j]);
            ed = true;
        }
        if (ed)
            num += e;
    }
    const double v = std::strtod(num.c_str(), nullptr);
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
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
