#pragma once
// One failure type for every computation core of both programs.
//
// Qt/C++ arithmetic does not stop on a division by zero, the square root of a negative
// number or an overflow: it yields inf or nan and carries on. A calculator's catch-all
// failure path is reached instead by throwing CalcError at the point where the arithmetic
// fails; the window framework turns it into the calculator's fixed message. The checked_*
// helpers below are the means to do that, and NumberText refuses non-finite values, so
// no "inf" or "nan" text can reach a list or the report.
#include <stdexcept>
#include <string>

namespace kc {

class CalcError : public std::runtime_error {
public:
    explicit CalcError(const std::string& what) : std::runtime_error(what) {}
};

// Throws CalcError when x is inf or nan; returns x otherwise.
double checkedFinite(double x, const char* what = "overflow");
// a / b; throws on b == 0 or a non-finite quotient.
double checkedDiv(double a, double b);
// sqrt(x); throws on x < 0.
double checkedSqrt(double x);
// asin(x), acos(x); throw outside [-1, 1].
double checkedAsin(double x);
double checkedAcos(double x);
// log(x); throws on x <= 0.
double checkedLog(double x);
// pow(base, exponent); throws on a non-finite result (0 to a negative power, a negative
// base to a fractional power, overflow).
double checkedPow(double base, double exponent);
// tan(x); throws on a non-finite result.
double checkedTan(double x);

}  // namespace kc
