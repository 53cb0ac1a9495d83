// Fuzz target: the expression evaluator takes any typed text. Every input must end (no
// crash, no sanitizer report, no time-out) with a known error code, a finite value, and a
// shown text that is never "inf" or "nan".
#include "highway/tools/expression_evaluator.h"

#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using kc::highway::tools::Evaluator;
using kc::highway::tools::EvaluatorOutcome;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto fixedClock = [] { return QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7, 250)); };
    Evaluator evaluator;
    evaluator.setClock(fixedClock);
    const EvaluatorOutcome outcome = evaluator.evaluate(text);

    const int e = outcome.error;
    if (e != 0 && e != 1 && e != 2 && e != 4 && e != 8 && e != 16)
        std::abort();
    if (!std::isfinite(outcome.value) || outcome.text.isEmpty())
        std::abort();
    const QString lower = outcome.text.toLower();
    if (lower.contains(QLatin1String("inf")) || lower.contains(QLatin1String("nan")))
        std::abort();
    // A value is shown only without an error, and then reads back as that value.
    if (e == 0 && std::fabs(outcome.text.toDouble() - outcome.value) > 1e-14 * std::fabs(outcome.value) + 1e-300)
        std::abort();
    // The blank rule: blanks never change the outcome (a new evaluator: the same random numbers).
    Evaluator again;
    again.setClock(fixedClock);
    const EvaluatorOutcome spaced = again.evaluate(QStringLiteral(" ") + text + QStringLiteral(" "));
    if (spaced.error != e || spaced.text != outcome.text)
        std::abort();
    return 0;
}
