#include "highway/tools/expression_evaluator.h"

#include "highway/tools/tools_messages.h"
#include "common/calc_error.h"
#include "common/number_rules.h"

#include <QTime>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <exception>
#include <string>

namespace kc::highway::tools {

namespace {

// Thrown when brackets and calls nest deeper than MaxNesting. Not an arithmetic failure:
// no product or call catches it, so it ends the evaluation as a whole.
struct NestingTooDeep {};

class NestingGuard {
public:
    explicit NestingGuard(int& depth) : depth_(depth)
    {
        if (++depth_ > Evaluator::MaxNesting) {
            --depth_;
            throw NestingTooDeep{};
        }
    }
    ~NestingGuard() { --depth_; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    int& depth_;
};

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

double square(double x)
{
    return checkedFinite(x * x);
}

double sgn(double x)
{
    return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

// 2·atn(1), the quarter turn every inverse formula adds.
const double HalfPi = 2 * std::atan(1.0);

constexpr std::uint32_t RndStartState = 0x2545F491u;

std::uint32_t nextRndState(std::uint32_t s)
{
    return s * 1664525u + 1013904223u;
}

// The top 24 bits of the state: exactly a single-precision number in [0, 1).
float rndValue(std::uint32_t s)
{
    return float(s >> 8) * (1.0f / 16777216.0f);
}

QString shownText(int error, double value)
{
    switch (error) {
    case NoError:
        return numberTextTrimmed(value);
    case WrongSeparator:
        return WrongSeparatorText;
    case WrongExpression:
        return WrongExpressionText;
    case WrongSymbol:
        return WrongSymbolText;
    case WrongBracket:
        return WrongBracketText;
    default:
        return ComputeFailedText;
    }
}

}  // namespace

Evaluator::Evaluator()
    : clock_([] { return QDateTime::currentDateTime(); }), rndState_(RndStartState), lastRnd_(rndValue(RndStartState))
{
}

QString Evaluator::replaceText(const QString& source, const QString& find, const QString& insert)
{
    const qsizetype m = find.size();
    if (m == 0 || find == insert)
        return source;
    // Knuth–Morris–Pratt over a stack: `out` holds the text already scanned (no occurrence
    // in it), with the match state after each of its characters; a completed match is
    // taken off `out` and the inserted text goes back in front of the unread input, so that
    // an occurrence spanning the junction is found next, as a new search from the
    // beginning would find it.
    std::vector<qsizetype> fail(size_t(m), 0);
    for (qsizetype i = 1, k = 0; i < m; ++i) {
        while (k > 0 && find[i] != find[k])
            k = fail[size_t(k - 1)];
        if (find[i] == find[k])
            ++k;
        fail[size_t(i)] = k;
    }
    std::u16string pending(reinterpret_cast<const char16_t*>(source.constData()), size_t(source.size()));
    std::reverse(pending.begin(), pending.end());
    std::u16string reversedInsert(reinterpret_cast<const char16_t*>(insert.constData()), size_t(insert.size()));
    std::reverse(reversedInsert.begin(), reversedInsert.end());
    const bool growing = insert.size() >= m;
    const qsizetype limit = 64 * (source.size() + 1);
    qsizetype replacements = 0;

    std::u16string out;
    out.reserve(size_t(source.size()));
    std::vector<qsizetype> state;
    state.reserve(size_t(source.size()));
    const auto* f = reinterpret_cast<const char16_t*>(find.constData());
    while (!pending.empty()) {
        const char16_t c = pending.back();
        pending.pop_back();
        qsizetype k = state.empty() ? 0 : state.back();
        while (k > 0 && f[k] != c)
            k = fail[size_t(k - 1)];
        if (f[k] == c)
            ++k;
        out.push_back(c);
        state.push_back(k);
        if (k == m) {
            out.resize(out.size() - size_t(m));
            state.resize(state.size() - size_t(m));
            if (growing && ++replacements > limit) {
                out.append(reinterpret_cast<const char16_t*>(insert.constData()), size_t(insert.size()));
                break;
            }
            pending.append(reversedInsert);
        }
    }
    out.append(pending.rbegin(), pending.rend());
    return QString(reinterpret_cast<const QChar*>(out.data()), qsizetype(out.size()));
}

QString Evaluator::stripBlanks(const QString& text)
{
    return replaceText(text, QStringLiteral(" "), QString());
}

void Evaluator::setExpression(const QString& text)
{
    expression_ = replaceText(stripBlanks(text).toUpper(), QStringLiteral("."), QStringLiteral(","));
}

double Evaluator::result()
{
    error_ = NoError;
    if (expression_.size() > MaxLength) {
        error_ = ArithmeticFailure;
        throw CalcError("expression too long");
    }
    depth_ = -1;  // the outermost sum is level 0
    double value = 0;
    try {
        value = parseSum(expression_);
    } catch (const NestingTooDeep&) {
        error_ = ArithmeticFailure;
        throw CalcError("brackets nested too deep");
    }
    lastValue_ = value;
    assigned_ = error_ == NoError;
    return value;
}

EvaluatorOutcome Evaluator::evaluate(const QString& text)
{
    EvaluatorOutcome outcome;
    try {
        setExpression(text);
        outcome.value = result();
        outcome.error = error_;
        outcome.text = shownText(error_, outcome.value);
    } catch (const std::exception&) {
        // The outermost sum overflowed, or the text was too long or too deep: the whole
        // evaluation failed, and no older value may stand.
        outcome.error = ArithmeticFailure;
        outcome.value = 0;
        outcome.text = ComputeFailedText;
    }
    return outcome;
}

qsizetype Evaluator::findOperator(QStringView text, QChar a, QChar b)
{
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == a || c == b) {
            // The first character is never a split point: a leading sign stays with its term.
            if (depth == 0 && i > 0)
                return i;
            continue;
        }
        if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            if (--depth < 0) {
                error_ = WrongBracket;
                return 0;
            }
        }
    }
    return 0;
}

std::vector<QStringView> Evaluator::splitAtOperators(QStringView text, QChar a, QChar b)
{
    std::vector<QStringView> pieces;
    QStringView rest = text;
    for (qsizetype p = findOperator(rest, a, b); p > 0; p = findOperator(rest, a, b)) {
        pieces.push_back(rest.first(p));
        rest = rest.sliced(p);  // the next piece begins with its operator
    }
    pieces.push_back(rest);
    return pieces;
}

double Evaluator::parseSum(QStringView text)
{
    NestingGuard guard(depth_);
    // A subtraction is the addition of a piece that begins with "-", negated in its factor.
    // An overflow of this addition is not caught here: the product or call around it
    // catches it, or, for the outermost sum, nobody does.
    double value = 0;
    for (QStringView piece : splitAtOperators(text, QLatin1Char('+'), QLatin1Char('-')))
        value = checkedFinite(value + parseProduct(piece));
    return value;
}

double Evaluator::parseProduct(QStringView text)
{
    if (error_ != NoError)
        return 0;
    try {
        double accumulator = 0;
        // Carried from piece to piece: a factor that returns at once (an error already set)
        // leaves the operator of the piece before.
        QChar op;
        for (QStringView piece : splitAtOperators(text, QLatin1Char('*'), QLatin1Char('/'))) {
            const double v = parseFactor(piece, op);
            if (op == QLatin1Char('+'))
                accumulator = checkedFinite(accumulator + v);
            else if (op == QLatin1Char('*'))
                accumulator = checkedFinite(accumulator * v);
            else if (op == QLatin1Char('/'))
                accumulator = checkedDiv(accumulator, v);
        }
        return accumulator;
    } catch (const CalcError&) {
        error_ = ArithmeticFailure;
        return 0;
    }
}

double Evaluator::parseOperand(QStringView& w)
{
    if (!w.isEmpty() && w.front() == QLatin1Char('('))
        return parseSum(bracketContent(w));
    if (!w.isEmpty() && isDigit(w.front()))
        return parseNumber(w);
    const auto [name, argument] = splitFunctionCall(w);
    return callFunction(name, argument);
}

double Evaluator::parseFactor(QStringView text, QChar& op)
{
    if (error_ != NoError)
        return 0;
    op = QLatin1Char('+');
    QStringView w = text;
    bool negated = false;
    if (!w.isEmpty()) {
        const QChar c = w.front();
        if (c == QLatin1Char('-')) {
            negated = true;
            w = w.sliced(1);
        } else if (c == QLatin1Char('+') || c == QLatin1Char('*') || c == QLatin1Char('/')) {
            op = c;
            w = w.sliced(1);
        }
    }
    // After a dropped sign the next character decides alike: "(" a bracket group, a digit a
    // number, anything else (a letter, ",", another sign, nothing) a function call.
    const double base = parseOperand(w);
    double value = base;
    if (!w.isEmpty()) {
        const QChar c2 = w.front();
        w = w.sliced(1);
        const double second = parseOperand(w);  // no sign allowed here
        if (c2 == QLatin1Char('^')) {
            try {
                value = checkedPow(base, second);
            } catch (const CalcError&) {
                error_ = ArithmeticFailure;
                return 0;
            }
        } else {
            error_ = WrongSymbol;
            value = 0;
        }
    }
    // At most one "^" per factor.
    if (!w.isEmpty())
        error_ = WrongExpression;
    // The minus applies after the power: -2^2 is -4.
    return negated ? -value : value;
}

double Evaluator::parseNumber(QStringView& w)
{
    std::string collected;
    bool mark = false;
    qsizetype i = 0;
    for (; i < w.size(); ++i) {
        const QChar c = w[i];
        if (isDigit(c)) {
            collected += char(c.unicode());
        } else if (c == QLatin1Char(',')) {
            if (mark) {
                error_ = WrongSeparator;
                break;
            }
            mark = true;
            collected += '.';
        } else {
            break;
        }
    }
    w = w.sliced(i);
    double value = 0;
    const auto [end, ec] = std::from_chars(collected.data(), collected.data() + collected.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // Too large for a double is an arithmetic failure; too small reads as 0.
        if (collected.find_first_of("123456789") < collected.find('.'))
            throw CalcError("number too large");
        value = 0;
    }
    return value;
}

QStringView Evaluator::bracketContent(QStringView& w)
{
    int depth = 1;
    for (qsizetype i = 1; i < w.size(); ++i) {
        if (w[i] == QLatin1Char('(')) {
            ++depth;
        } else if (w[i] == QLatin1Char(')') && --depth == 0) {
            const QStringView content = w.sliced(1, i - 1);
            w = w.sliced(i + 1);
            return content;
        }
    }
    error_ = WrongBracket;
    return {};
}

std::pair<QStringView, QStringView> Evaluator::splitFunctionCall(QStringView& w)
{
    const qsizetype p = w.indexOf(QLatin1Char('('));
    if (p < 0) {
        error_ = WrongExpression;
        return {};
    }
    const QStringView name = w.first(p);
    w = w.sliced(p);
    return {name, bracketContent(w)};
}

double Evaluator::callFunction(QStringView name, QStringView argument)
{
    if (error_ != NoError)
        return 0;
    try {
        // The argument first, for the constants and the clock too: every name needs a
        // bracket holding an expression, and an error the argument set stays set.
        const double x = parseSum(argument);
        return applyFunction(name, x);
    } catch (const CalcError&) {
        error_ = ArithmeticFailure;
        return 0;
    }
}

double Evaluator::rnd(double x)
{
    if (x < 0) {
        // The same x reseeds to the same state, hence the same number.
        const auto bits = std::bit_cast<std::uint64_t>(x);
        rndState_ = nextRndState(std::uint32_t(bits) ^ std::uint32_t(bits >> 32) ^ RndStartState);
        lastRnd_ = rndValue(rndState_);
    } else if (x > 0) {
        rndState_ = nextRndState(rndState_);
        lastRnd_ = rndValue(rndState_);
    }
    return lastRnd_;
}

double Evaluator::applyFunction(QStringView name, double x)
{
    auto is = [name](const char* n) { return name == QLatin1StringView(n); };
    // Each formula as the function table gives it; every step that divides by 0, takes
    // the root or logarithm of a number outside its domain or overflows fails (CalcError).
    if (is("ABS")) return std::fabs(x);
    if (is("ATN")) return std::atan(x);
    if (is("COS")) return std::cos(x);
    if (is("EXP")) return checkedFinite(std::exp(x));
    if (is("FIX")) return std::trunc(x);
    if (is("INT")) return std::floor(x);
    if (is("LOG")) return checkedLog(x);
    if (is("RND")) return rnd(x);
    if (is("SGN")) return sgn(x);
    if (is("SIN")) return std::sin(x);
    if (is("SQR")) return checkedSqrt(x);
    if (is("TAN")) return checkedTan(x);
    if (is("SEC")) return checkedDiv(1, std::cos(x));
    if (is("COSEC")) return checkedDiv(1, std::sin(x));
    if (is("COTAN")) return checkedDiv(1, checkedTan(x));
    if (is("ARCSIN")) return std::atan(checkedDiv(x, checkedSqrt(1 - square(x))));
    if (is("ARCCOS")) return std::atan(checkedDiv(-x, checkedSqrt(1 - square(x)))) + HalfPi;
    // The true inverses of sec, cosec and cotan: arcsec x = arccos(1/x) and
    // arccosec x = arcsin(1/x) for |x| >= 1 (arcsec -1 is π), arccotan x = π/2 - atn x in
    // 0 to π.
    if (is("ARCSEC") || is("ARCCOSEC")) {
        if (!(std::fabs(x) >= 1))
            throw CalcError("inverse secant outside its domain");
        return is("ARCSEC") ? std::acos(1 / x) : std::asin(1 / x);
    }
    if (is("ARCCOTAN")) return HalfPi - std::atan(x);
    if (is("HARCSIN")) return checkedLog(x + checkedSqrt(square(x) + 1));
    if (is("HARCCOS")) return checkedLog(x + checkedSqrt(square(x) - 1));
    if (is("HARCTAN")) return checkedLog(checkedDiv(1 + x, 1 - x)) / 2;
    if (is("HARCSEC")) return checkedLog(checkedDiv(checkedSqrt(1 - square(x)) + 1, x));
    if (is("HARCCOSEC")) return checkedLog(checkedDiv(sgn(x) * checkedSqrt(square(x) + 1) + 1, x));
    if (is("HARCCOTAN")) return checkedLog(checkedDiv(x + 1, x - 1)) / 2;
    // The hyperbolic functions from eˣ and e⁻ˣ, each of which may overflow.
    const auto ex = [x] { return checkedFinite(std::exp(x)); };
    const auto emx = [x] { return checkedFinite(std::exp(-x)); };
    if (is("HSIN")) return (ex() - emx()) / 2;
    if (is("HCOS")) return checkedFinite(ex() + emx()) / 2;
    if (is("HTAN")) return checkedDiv(ex() - emx(), checkedFinite(emx() + ex()));
    if (is("HSEC")) return checkedDiv(2, checkedFinite(ex() + emx()));
    if (is("HCOSEC")) return checkedDiv(2, ex() - emx());
    if (is("HCOTAN")) return checkedDiv(checkedFinite(ex() + emx()), ex() - emx());
    if (is("PI")) return 3.14159265358979;
    if (is("E")) return 2.71828182845905;
    if (is("ZERO")) return 0;
    static const char* const ClockNames[] = {"TIMER", "YEAR", "MONTH", "DAY", "WEEKDAY", "HOUR", "MINUTE", "SECOND"};
    for (const char* n : ClockNames) {
        if (!is(n))
            continue;
        const QDateTime now = clock_();
        const QDate date = now.date();
        const QTime time = now.time();
        if (is("TIMER")) return time.msecsSinceStartOfDay() / 1000.0;
        if (is("YEAR")) return date.year();
        if (is("MONTH")) return date.month();
        if (is("DAY")) return date.day();
        if (is("WEEKDAY")) return date.dayOfWeek() % 7 + 1;  // 1 Sunday to 7 Saturday
        if (is("HOUR")) return time.hour();
        if (is("MINUTE")) return time.minute();
        return time.second();
    }
    error_ = WrongExpression;
    return 0;
}

}  // namespace kc::highway::tools
