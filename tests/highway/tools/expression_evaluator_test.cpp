// The expression evaluator core: its text rules, limits, random numbers and clock, checked
// against a small reference evaluator of the accepted language and against inverse pairs.
// The calculator's table of expressions runs through the real window (frm_jsq_test.cpp).
#include "highway/tools/expression_evaluator.h"
#include "time_bounds.h"
#include "common/calc_error.h"
#include "common/number_rules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <random>

using kc::highway::tools::Evaluator;
using kc::highway::tools::EvaluatorOutcome;

namespace {

const QString Failed = QStringLiteral("计算出错");

// Takes a new Evaluator for each call, so no last value, code or random state passes from one case
// to the next.
EvaluatorOutcome eval(const QString& text)
{
    Evaluator e;
    return e.evaluate(text);
}

// For expressions that must evaluate without a code. EXPECT is used because ASSERT needs a
// function returning void; after a failure the value is still returned and the caller's comparison
// runs too.
double valueOf(const QString& text)
{
    const EvaluatorOutcome o = eval(text);
    EXPECT_EQ(o.error, 0) << text.toStdString() << " shows " << o.text.toStdString();
    return o.value;
}

}  // namespace

TEST(ReplaceText, RestartsTheSearchFromTheBeginningInOnePass)
{
    // In "aaabbb" every replacement swaps one neighbouring pair, and each of the three a's has to
    // pass three b's: nine replacements until no "ab" is left.
    struct Case {
        const char *source, *find, *insert, *expected;
    } cases[] = {
        {"a b  c ", " ", "", "abc"},
        {"1.2.3", ".", ",", "1,2,3"},
        {"aabb", "ab", "", ""},          // aabb → ab → "" (a single left-to-right pass gives "ab")
        {"xaaabbby", "ab", "", "xy"},
        {"aaabbb", "ab", "ba", "bbbaaa"}, // each replacement makes the next one
        {"abc", "", "x", "abc"},          // empty searched text: unchanged
        {"abc", "b", "b", "abc"},
        {"", " ", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Evaluator::replaceText(QString::fromUtf8(c.source), QString::fromUtf8(c.find),
                                         QString::fromUtf8(c.insert)),
                  QString::fromUtf8(c.expected))
            << c.source;
    // Never endless, also outside the contract (the inserted text holding the searched one).
    const QString grown = Evaluator::replaceText(QStringLiteral("aa"), QStringLiteral("a"), QStringLiteral("aa"));
    // Each inserted "aa" holds a new "a", so restarting the search would go on for ever. Only the
    // growth and an upper limit are checked, not an exact length.
    EXPECT_GT(grown.size(), 2);
    EXPECT_LT(grown.size(), 1000);
}

// Going back to the first character after each of the 500,000 replacements would make the work
// quadratic in a text of a million characters; the time bound would show that.
TEST(ReplaceText, IsLinear)
{
    const QString source = QStringLiteral("1 ").repeated(500000);
    const auto start = std::chrono::steady_clock::now();
    const QString stripped = Evaluator::replaceText(source, QStringLiteral(" "), QString());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(stripped, QStringLiteral("1").repeated(500000));
    EXPECT_LT(seconds, kc::test::timeBound(1.0));
}

TEST(Evaluator, StoresTheExpressionNormalised)
{
    Evaluator e;
    e.setExpression(QStringLiteral(" sin (1.5)\t+ Pi(0)　"));
    // Only U+0020 is removed; tabs and full-width blanks stay.
    EXPECT_EQ(e.expression(), QStringLiteral("SIN(1,5)\t+PI(0)　"));
    EXPECT_EQ(e.error(), 0);  // setting does not evaluate
    // The tab that was kept makes the expression unreadable, and code 4 appears only now, with the
    // evaluation.
    e.result();
    EXPECT_EQ(e.error(), 4);
    EXPECT_FALSE(e.assigned());
}

TEST(Evaluator, CodesReplaceEachOtherAndTheLastShows)
{
    // An unknown name counts as 0 with code 4. So "2*a/3" stays at 4, while in "2/a" the division
    // by that zero comes later and leaves 16. In the same way "(3" gives 4 but "2/(3" ends at 16.
    struct Case {
        const char* text;
        int error;
    } cases[] = {
        {"1+2", 0}, {"1.2.3", 4}, {"sin(1.2.3)", 4}, {"2^3^2", 2}, {"(3", 4}, {"(3+4", 2},
        {"3)", 8}, {"2/(3", 16}, {"5/", 16}, {"a", 4}, {"pi", 2}, {"2/a", 16}, {"2*a/3", 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eval(QString::fromUtf8(c.text)).error, c.error) << c.text;
}

// A code does not stop result() from returning a number, so a caller has to look at error() or
// assigned() before using it. The second expression shows that an old code does not stick to the
// object.
TEST(Evaluator, ResultKeepsTheValueComputedWithZerosAndAssignedFollowsTheCode)
{
    Evaluator e;
    e.setExpression(QStringLiteral("2+3*a"));  // 2 + 3·0 with code 4
    EXPECT_EQ(e.result(), 2);
    EXPECT_EQ(e.error(), 4);
    EXPECT_FALSE(e.assigned());
    EXPECT_EQ(e.lastValue(), 2);
    e.setExpression(QStringLiteral("2+3"));
    EXPECT_EQ(e.result(), 5);
    EXPECT_TRUE(e.assigned());
}

TEST(Evaluator, AFailureOfTheWholeLeavesTheEvaluationBefore)
{
    Evaluator e;
    e.setExpression(QStringLiteral("7"));
    e.result();
    // The sum is 2E308, above the largest double of about 1.8E308. result() throws and leaves the
    // 7 in place, whereas evaluate() below turns the same overflow into a failed outcome with
    // value 0.
    e.setExpression(QStringLiteral("10^308+10^308"));
    EXPECT_THROW(e.result(), kc::CalcError);
    EXPECT_EQ(e.lastValue(), 7);
    EXPECT_TRUE(e.assigned());
    const EvaluatorOutcome o = e.evaluate(QStringLiteral("10^308+10^308"));
    EXPECT_EQ(o.text, Failed);
    EXPECT_EQ(o.error, 16);
    EXPECT_EQ(o.value, 0);
    // An overflow inside a bracket is caught by the product around it: code 16.
    EXPECT_EQ(e.evaluate(QStringLiteral("2*(10^308+10^308)")).error, 16);
    // A literal too large for a double, 1E400, fails the whole expression. One too small, 1E-401,
    // becomes 0 and is shown as an ordinary result.
    EXPECT_EQ(e.evaluate(QStringLiteral("1") + QStringLiteral("0").repeated(400)).text, Failed);
    EXPECT_EQ(e.evaluate(QStringLiteral("0,") + QStringLiteral("0").repeated(400) + QStringLiteral("1")).text,
              QStringLiteral("0"));
}

TEST(Evaluator, LengthAndNestingAreBounded)
{
    // 16,383 pairs and the final 1 make 32,767 characters, the longest text tried that is
    // accepted; two more characters are refused.
    const QString longest = QStringLiteral("1+").repeated(16383) + QStringLiteral("1");  // 32767
    EXPECT_EQ(eval(longest).text, QStringLiteral("16384"));
    EXPECT_EQ(eval(longest + QStringLiteral("+1")).text, Failed);
    // Repeats the opening text, which brings its own bracket, and closes each level once: two
    // levels of "abs(" around "1" give "abs(abs(1))".
    const auto nested = [](int levels, const char* open, const char* inner) {
        return QString::fromLatin1(open).repeated(levels) + QString::fromLatin1(inner)
               + QStringLiteral(")").repeated(levels);
    };
    EXPECT_EQ(eval(nested(Evaluator::MaxNesting, "(", "1")).text, QStringLiteral("1"));
    EXPECT_EQ(eval(nested(Evaluator::MaxNesting + 1, "(", "1")).text, Failed);
    EXPECT_EQ(eval(nested(Evaluator::MaxNesting, "abs(", "0-1")).text, QStringLiteral("1"));
    const EvaluatorOutcome deep = eval(nested(Evaluator::MaxNesting + 1, "abs(", "1"));
    EXPECT_EQ(deep.text, Failed);
    EXPECT_EQ(deep.error, 16);
    // 16,000 bracket pairs take 32,001 characters, within the length limit, so it is the nesting
    // that refuses them. The "sin(" text below has 80,001 characters and passes both limits.
    EXPECT_EQ(eval(nested(16000, "(", "1")).text, Failed);
    EXPECT_EQ(eval(nested(16000, "sin(", "1")).text, Failed);
    EXPECT_EQ(eval(QStringLiteral("(").repeated(32767)).text, QStringLiteral("错误的表达式"));
}

TEST(Evaluator, RndKeepsItsContract)
{
    Evaluator a;
    const double first = a.evaluate(QStringLiteral("rnd(1)")).value;
    const double second = a.evaluate(QStringLiteral("rnd(1)")).value;
    EXPECT_NE(first, second);
    // Must directly follow the second draw: another draw in between would change the last number.
    EXPECT_EQ(a.evaluate(QStringLiteral("rnd(0)")).value, second);  // 0 repeats the last number
    const double seeded = a.evaluate(QStringLiteral("rnd(0-3)")).value;
    // Moves the sequence on, so that the equality below can only come from seeding by the negative
    // argument and not from repeating the last number.
    a.evaluate(QStringLiteral("rnd(5)"));
    EXPECT_EQ(a.evaluate(QStringLiteral("rnd(0-3)")).value, seeded);  // same x, same number
    EXPECT_NE(a.evaluate(QStringLiteral("rnd(0-4)")).value, seeded);
    // Every run starts from the same state.
    Evaluator b;
    // The first object has been reseeded by now, so this also shows that the random state belongs
    // to each Evaluator and is not shared.
    EXPECT_EQ(b.evaluate(QStringLiteral("rnd(1)")).value, first);
    for (int i = 0; i < 1000; ++i) {
        const double v = b.evaluate(QStringLiteral("rnd(1)")).value;
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 1);
        // A double survives the trip through float unchanged only if it needs no more than single
        // precision.
        EXPECT_EQ(double(float(v)), v);  // a single-precision number
    }
}

TEST(Evaluator, InversePairsReturnTheirArgument)
{
    // The 'f' format keeps exponents out of the text: 1e6 is written as 1000000 with decimals.
    const auto at = [](const char* pattern, double x) {
        // x written with 17 digits and no sign (a sign after "(" is allowed: it leads the sum).
        return valueOf(QString::fromLatin1(pattern).arg(x, 0, 'f', 17));
    };
    for (double x = -0.99; x < 1; x += 0.01)
        EXPECT_NEAR(at("sin(arcsin(%1))", x), x, 1e-12) << x;
    // cos(arcsec(x)) is 1/x, so multiplying by x must give 1: for -2 it is -0.5 · -2. Arguments
    // between -1 and 1 are outside the domain.
    for (double x : {-1000.0, -10.0, -2.0, -1.0, 1.0, 1.5, 3.0, 50.0, 1e6})
        EXPECT_NEAR(at("cos(arcsec(%1))", x) * x, 1, 1e-9) << x;
    for (double x = -20; x <= 20; x += 0.25) {
        // At 0 the angle is π/2, where the tangent has its pole, and no product of 1 exists. Steps
        // of 0.25 are exact in binary, so the loop meets 0 exactly.
        if (x != 0) {
            EXPECT_NEAR(at("tan(arccotan(%1))", x) * x, 1, 1e-9) << x;
        }
    }
    for (double x = -5; x <= 5; x += 0.125)
        EXPECT_NEAR(at("harcsin(hsin(%1))", x), x, 1e-9) << x;
}

// ---- the random cross-check ------------------------------------------------------------

namespace {

// A small reference of the accepted language: expressions are generated as trees and valued
// by walking the tree (sum of terms, product of factors left to right, the minus after the
// power), each function by its textbook formula; any division by zero, non-finite step or
// value outside a domain fails the whole expression.
class RandomExpressions {
public:
    explicit RandomExpressions(unsigned seed) : rng_(seed) {}

    struct Generated {
        QString text;
        std::optional<double> value;  // nothing: fails
    };

    // The entry point. Sum calls product, product calls factor, factor calls operand, and operand
    // comes back here with a depth one lower, which ends the recursion.
    Generated sum(int depth)
    {
        Generated g;
        double value = 0;
        bool ok = true;
        const int terms = pick(1, 3);
        for (int t = 0; t < terms; ++t) {
            bool negate = false;
            if (t > 0) {
                negate = pick(0, 1) == 1;
                g.text += blank() + QLatin1Char(negate ? '-' : '+') + blank();
            } else if (pick(0, 5) == 0) {
                g.text += QLatin1Char('+');
            }
            // A minus may lead only the first term, and only without a leading plus, so the text
            // never holds two signs in a row such as "+-3".
            const Generated term = product(depth, t == 0 && !g.text.startsWith(QLatin1Char('+')));
            g.text += term.text;
            // A failed term does not end the loop: the text must still be completed, since the
            // evaluator gets the whole expression.
            if (!term.value) {
                ok = false;
                continue;
            }
            value = value + (negate ? -*term.value : *term.value);
            ok = ok && std::isfinite(value);
        }
        if (ok)
            g.value = value;
        return g;
    }

private:
    Generated product(int depth, bool mayLeadWithMinus)
    {
        Generated g;
        double acc = 0;
        bool ok = true;
        const int factors = pick(1, 3);
        for (int f = 0; f < factors; ++f) {
            const bool divide = f > 0 && pick(0, 2) == 0;
            if (f > 0)
                g.text += blank() + QLatin1Char(divide ? '/' : '*') + blank();
            const Generated fac = factor(depth, f == 0 && mayLeadWithMinus && pick(0, 3) == 0);
            g.text += fac.text;
            if (!fac.value) {
                ok = false;
                continue;
            }
            // The zero test stands before the division, and && skips the arithmetic once a factor
            // has failed; acc is then stale but never used. Working left to right, 8/2*4 is 16,
            // not 1.
            const double v = *fac.value;
            if (f == 0)
                acc = v;
            else if (divide)
                ok = ok && v != 0 && std::isfinite(acc = acc / v);
            else
                ok = ok && std::isfinite(acc = acc * v);
        }
        if (ok)
            g.value = acc;
        return g;
    }

    // The sign is applied last, so -2^2 is -4. At most one power is written, because a chain such
    // as "2^3^2" gets code 2 instead of a plain value.
    Generated factor(int depth, bool minus)
    {
        Generated g;
        Generated base = operand(depth);
        g.text = (minus ? QStringLiteral("-") : QString()) + base.text;
        std::optional<double> value = base.value;
        if (pick(0, 4) == 0) {
            const Generated exponent = operand(depth);
            g.text += QLatin1Char('^') + exponent.text;
            if (value && exponent.value) {
                // A negative base with a fractional exponent gives NaN, and 0 with a negative
                // exponent gives infinity; both count as failures.
                const double p = std::pow(*value, *exponent.value);
                value = std::isfinite(p) ? std::optional<double>(p) : std::nullopt;
            } else {
                value.reset();
            }
        }
        if (value && minus)
            value = -*value;
        g.value = value;
        return g;
    }

    Generated operand(int depth)
    {
        // At depth 0 only numbers are made. Above it three choices in five are numbers, one is a
        // bracket and one a function call.
        const int kind = depth <= 0 ? 0 : pick(0, 4);
        if (kind <= 2)
            return number();
        Generated inner = sum(depth - 1);
        if (kind == 3)
            return {QLatin1Char('(') + inner.text + QLatin1Char(')'), inner.value};
        struct Function {
            const char* name;
            std::optional<double> (*apply)(double);
        };
        // The mixed spelling is deliberate input: names must be recognised in any case. Each
        // function returns nothing outside its domain.
        static const Function functions[] = {
            {"sin", [](double x) -> std::optional<double> { return std::sin(x); }},
            {"Cos", [](double x) -> std::optional<double> { return std::cos(x); }},
            {"ATN", [](double x) -> std::optional<double> { return std::atan(x); }},
            {"abs", [](double x) -> std::optional<double> { return std::fabs(x); }},
            {"sqr", [](double x) -> std::optional<double> { return x < 0 ? std::nullopt : std::optional(std::sqrt(x)); }},
            {"log", [](double x) -> std::optional<double> { return x <= 0 ? std::nullopt : std::optional(std::log(x)); }},
            {"exp", [](double x) -> std::optional<double> {
                 const double v = std::exp(x);
                 return std::isfinite(v) ? std::optional(v) : std::nullopt;
             }},
            {"int", [](double x) -> std::optional<double> { return std::floor(x); }},
            {"fix", [](double x) -> std::optional<double> { return std::trunc(x); }},
            {"sgn", [](double x) -> std::optional<double> { return double((x > 0) - (x < 0)); }},
            {"arcsec", [](double x) -> std::optional<double> {
                 // The test keeps 1/x within [-1, 1] and also rules out a division by 0.
                 return std::fabs(x) >= 1 ? std::optional(std::acos(1 / x)) : std::nullopt;
             }},
            {"arccotan", [](double x) -> std::optional<double> { return std::acos(0.0) - std::atan(x); }},
        };
        const Function& fn = functions[pick(0, int(std::size(functions)) - 1)];
        Generated g{QString::fromLatin1(fn.name) + QLatin1Char('(') + inner.text + QLatin1Char(')'), std::nullopt};
        // A failed argument leaves the call without a value, whatever the function.
        if (inner.value)
            g.value = fn.apply(*inner.value);
        return g;
    }

    Generated number()
    {
        QString text = QString::number(pick(0, 3) == 0 ? pick(0, 9) : pick(0, 999));
        if (pick(0, 2) == 0)
            text += QLatin1Char(pick(0, 3) == 0 ? ',' : '.') + QString::number(pick(0, 9999));
        QString dotted = text;
        dotted.replace(QLatin1Char(','), QLatin1Char('.'));
        return {text, dotted.toDouble()};
    }

    QString blank() { return pick(0, 5) == 0 ? QStringLiteral(" ") : QString(); }
    // Both ends are included, hence the "- 1" where a table index is drawn. Every draw advances
    // the one generator, so adding or moving a call changes all expressions after it.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    std::mt19937 rng_;
};

}  // namespace

TEST(Evaluator, AgreesWithTheReferenceOnRandomExpressions)
{
    RandomExpressions generator(20240309);
    // One object serves all 10,000 expressions, so anything a failed one left behind would show up
    // in the next.
    Evaluator e;
    int failures = 0;
    for (int i = 0; i < 10000; ++i) {
        const RandomExpressions::Generated g = generator.sum(3);
        // The displayed texts are compared, not the numbers with a tolerance, so the reference has
        // to take its steps in the evaluator's order to round alike.
        const QString expected = g.value ? kc::numberTextTrimmed(*g.value) : Failed;
        failures += g.value ? 0 : 1;
        const QString shown = e.evaluate(g.text).text;
        ASSERT_EQ(shown, expected) << g.text.toStdString();
    }
    // Both paths are exercised.
    EXPECT_GT(failures, 100);
    EXPECT_LT(failures, 9000);
}
