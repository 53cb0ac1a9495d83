#pragma once
// The expression evaluator of the expression calculator: the value of an arithmetic
// expression typed as text, or the code of the first-found-last-kept error.
//
// Language: a sum of terms joined by "+" and "-"; a term is a product of factors joined by
// "*" and "/", left to right; a factor is an optional leading "-" (the first term of a sum
// may also begin with "+", "*" or "/") and one operand, optionally followed by "^" and a
// second operand; an operand is an unsigned decimal number (digits with at most one
// decimal mark "." or ",", no exponent), a bracket group, or a name followed by a bracket
// group holding its argument (every name needs one: PI(0), not PI). Precedence: "^" above
// the leading minus above "*" "/" above "+" "-". No sign after another operator: 2*-3,
// 1+-1 and 2^-1 are errors; 2*(0-3) works. Angles are radians.
//
// The parser cuts its text at operator characters outside brackets and hands the pieces
// down; an error does not stop it: the step that finds one records its code and goes on
// with 0 for what it failed to read, and a later code replaces an earlier one. The code
// left at the end decides the text shown.
//
// Untrusted text: every input ends in time linear in its length times its bracket depth
// (at most MaxNesting levels), on a stack bounded by MaxNesting levels.
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace kc::highway::tools {

// Error codes; a later one replaces an earlier one (codes are never combined).
enum EvaluatorError : int {
    NoError = 0,
    WrongSeparator = 1,     // a second decimal mark in a number
    WrongExpression = 2,    // something missing: an operand, a bracket after a name, an unknown name
    WrongSymbol = 4,        // a character where only "^" may follow an operand
    WrongBracket = 8,       // a ")" without its "(", or a "(" never closed
    ArithmeticFailure = 16, // division by 0, overflow, a root, logarithm, power or inverse outside its domain
};

// What the calculator shows for one expression.
struct EvaluatorOutcome {
    int error = NoError;  // the code left at the end; 16 also for an evaluation that failed as a whole
    double value = 0;     // the value (0 after a failure of the whole); finite
    QString text;         // the result box's text: the value as NumberText trimmed, or the code's message
};

class Evaluator {
public:
    // Longest expression (after blanks are removed) that is evaluated; a longer one fails.
    static constexpr qsizetype MaxLength = 32767;
    // Deepest nesting of bracket groups and function calls; deeper ones fail with 16.
    static constexpr int MaxNesting = 1000;

    // The clock behind TIMER, YEAR, MONTH, DAY, WEEKDAY, HOUR, MINUTE and SECOND: local
    // date and time. Tests fix it.
    using Clock = std::function<QDateTime()>;

    Evaluator();

    // Stores the expression normalised: every blank (U+0020 only) removed, upper case,
    // every "." replaced by ",". Does not evaluate.
    void setExpression(const QString& text);
    const QString& expression() const { return expression_; }
    // The code of the last evaluation.
    int error() const { return error_; }
    // Evaluates the stored expression anew, sets error(), the last value and assigned(),
    // and returns the value (computed with 0 for every part that failed). Throws CalcError,
    // leaving the last value and assigned() of the evaluation before, when the outermost
    // sum overflows, the expression is longer than MaxLength, or brackets and calls nest
    // deeper than MaxNesting (error() is then 16 for the last two).
    double result();
    bool assigned() const { return assigned_; }
    double lastValue() const { return lastValue_; }

    // setExpression(text) and result(), and the text the result box shows. Never throws.
    EvaluatorOutcome evaluate(const QString& text);

    // source with every occurrence of find replaced by insert, as if the search started
    // again at the beginning of the new text after each replacement (case-sensitive), in
    // one pass. An empty find, or a find equal to insert, returns source unchanged. When
    // insert is not shorter than find and the replacements would go on beyond
    // 64 × (length of source + 1), the rest is left as it is.
    static QString replaceText(const QString& source, const QString& find, const QString& insert);

    void setClock(Clock clock) { clock_ = std::move(clock); }

private:
    static QString stripBlanks(const QString& text);
    double parseSum(QStringView text);
    std::vector<QStringView> splitAtOperators(QStringView text, QChar a, QChar b);
    double parseProduct(QStringView text);
    double parseFactor(QStringView text, QChar& op);
    double parseOperand(QStringView& w);
    double parseNumber(QStringView& w);
    qsizetype findOperator(QStringView text, QChar a, QChar b);
    QStringView bracketContent(QStringView& w);
    std::pair<QStringView, QStringView> splitFunctionCall(QStringView& w);
    double callFunction(QStringView name, QStringView argument);
    double applyFunction(QStringView name, double x);
    double rnd(double x);

    QString expression_;
    int error_ = NoError;
    double lastValue_ = 0;
    bool assigned_ = false;
    int depth_ = 0;
    Clock clock_;
    // RND: the generator's state, the same at the start of every run, and the number last given.
    std::uint32_t rndState_;
    float lastRnd_;
};

}  // namespace kc::highway::tools
