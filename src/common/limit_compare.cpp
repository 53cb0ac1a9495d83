#include "common/limit_compare.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace kc {

LimitSide compareWithLimit(double value, double limit, double scale)
{
    if (std::isnan(value) || std::isnan(limit) || std::isnan(scale))
        return LimitSide::Unordered;
    if (value == limit)
        return LimitSide::At;
    // An infinity is beyond every finite limit: a tolerance scaled by it would swallow all.
    if (std::isinf(value) || std::isinf(limit))
        return value < limit ? LimitSide::Below : LimitSide::Above;
    const double magnitude = std::max({std::fabs(value), std::fabs(limit), std::isinf(scale) ? 0.0 : std::fabs(scale)});
    // The difference of two finite doubles may overflow; halving both keeps it exact enough.
    const double difference = value / 2 - limit / 2;
    if (std::fabs(difference) <= LimitTolerance / 2 * magnitude)
        return LimitSide::At;
    return difference < 0 ? LimitSide::Below : LimitSide::Above;
}

namespace {

// A finite double as the shortest decimal that reads back as it: digits × 10^exponent.
struct TypedDecimal {
    boost::multiprecision::cpp_int digits;  // signed
    int exponent = 0;
};

TypedDecimal typedDecimal(double x)
{
    char text[64] = {};
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific);
    *written.ptr = '\0';
    const std::string_view form(text, written.ptr - text);  // "-6.9e+00"
    const size_t e = form.find('e');
    TypedDecimal d;
    std::string mantissa;
    int decimals = 0;
    bool afterPoint = false;
    for (const char c : form.substr(0, e)) {
        if (c == '.')
            afterPoint = true;
        else if (c != '-') {
            mantissa += c;
            decimals += afterPoint;
        }
    }
    d.digits = boost::multiprecision::cpp_int(mantissa);
    if (x < 0)
        d.digits = -d.digits;
    d.exponent = std::atoi(form.substr(e + 1).data()) - decimals;
    return d;
}

}  // namespace

LimitSide compareTypedDecimals(std::initializer_list<double> terms, double limit, int limitShift)
{
    double binarySum = 0;
    for (const double t : terms) {
        if (std::isnan(t))
            return LimitSide::Unordered;
        binarySum += t;
    }
    if (std::isnan(limit))
        return LimitSide::Unordered;
    // An infinity among the figures: the sum stands as its binary value does.
    if (std::isinf(binarySum) || std::isinf(limit) || std::isnan(binarySum))
        return compareWithLimit(binarySum, limit * std::pow(10.0, limitShift));
    std::vector<TypedDecimal> figures;
    for (const double t : terms)
        figures.push_back(typedDecimal(t));
    TypedDecimal bound = typedDecimal(limit);
    bound.exponent += limitShift;
    int least = bound.exponent;
    for (const TypedDecimal& f : figures)
        least = std::min(least, f.exponent);
    // Every figure on the finest decimal place among them: whole numbers, summed exactly.
    // (The result is named as a cpp_int: an expression template would outlive its operands.)
    auto scaled = [least](const TypedDecimal& f) -> boost::multiprecision::cpp_int {
        const boost::multiprecision::cpp_int ten = 10;
        return f.digits * boost::multiprecision::cpp_int(boost::multiprecision::pow(ten, unsigned(f.exponent - least)));
    };
    boost::multiprecision::cpp_int sum = 0;
    for (const TypedDecimal& f : figures)
        sum += scaled(f);
    const boost::multiprecision::cpp_int target = scaled(bound);
    if (sum == target)
        return LimitSide::At;
    return sum < target ? LimitSide::Below : LimitSide::Above;
}

bool reachesLimit(double value, double limit, double scale)
{
    const LimitSide side = compareWithLimit(value, limit, scale);
    return side == LimitSide::At || side == LimitSide::Above;
}

bool withinLimit(double value, double limit, double scale)
{
    const LimitSide side = compareWithLimit(value, limit, scale);
    return side == LimitSide::At || side == LimitSide::Below;
}

bool exceedsLimit(double value, double limit, double scale)
{
    return compareWithLimit(value, limit, scale) == LimitSide::Above;
}

bool shortOfLimit(double value, double limit, double scale)
{
    return compareWithLimit(value, limit, scale) == LimitSide::Below;
}

bool atLimit(double value, double limit, double scale)
{
    return compareWithLimit(value, limit, scale) == LimitSide::At;
}

}  // namespace kc
