// Times the expression evaluator (not a test): a 200-character expression with nested
// brackets and functions 10,000 times, and one 32,000-character expression holding 16,000
// blanks once. Run: build/tests/highway/tools/evaluator_benchmark
#include "highway/tools/expression_evaluator.h"

#include <chrono>
#include <cstdio>

using kc::highway::tools::Evaluator;

namespace {

// Runs the callable once and returns the elapsed wall time in seconds. The steady clock never
// steps back, so setting the system time during a run can't distort the result.
template <typename F>
double seconds(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main()
{
    QString nested = QStringLiteral(
        "sin(cos(1.5)+abs(2.25*(3+4)))^2*(log(exp(2))+sqr(16)/(1+2*(3-1)))-atn(1)*4+"
        "hsin(0.5)*(harcsin(2)+arcsec(3)/(arccotan(0.25)+int(7.5)-fix(2.5)))+sgn(3)*(((1+2)*(3+4))/(5+6))+"
        "pi(0)*e(0)/(1+tan(0.1))");
    // Each turn adds two characters, so the length ends at 200 or 201; the printed size tells
    // which.
    while (nested.size() < 200)
        nested += QStringLiteral("+1");
    Evaluator e;
    QString shown;
    const double many = seconds([&] {
        for (int i = 0; i < 10000; ++i)
            shown = e.evaluate(nested).text;
    });
    std::printf("%lld-character expression (value %s) 10,000 times: %.3f s\n", (long long)nested.size(),
                qPrintable(shown), many);

    QString spaced;
    // Builds "+ 1 + 1 ...": 16,000 pairs of a character and a blank, 32,000 characters with 8,000
    // ones to add up.
    for (int i = 0; i < 16000; ++i)
        spaced += (i % 2 == 0 ? QStringLiteral("+ ") : QStringLiteral("1 "));
    const double once = seconds([&] { shown = e.evaluate(spaced).text; });
    std::printf("%lld-character expression with 16,000 blanks (value %s) once: %.4f s\n",
                (long long)spaced.size(), qPrintable(shown), once);
    return 0;
}
