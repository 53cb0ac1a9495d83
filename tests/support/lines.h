#pragma once
// Expected lines and their comparison, for the core tests (GoogleTest) and the window tests
// (Qt Test) alike.
//
//   const QStringList expected = kc::test::lines({"    一、外距控制曲线计算结果：", "..."});
//   KC_COMPARE_LINES(d->list(), expected);          // Qt Test
//   kc::test::expectLines(result.lines, expected);  // GoogleTest (gtest_lines.h)
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace kc::test {

// Lines from UTF-8 literals.
inline QStringList lines(std::initializer_list<const char*> literals)
{
    QStringList out;
    for (const char* s : literals)
        out << QString::fromUtf8(s);
    return out;
}

// "" when the lines are the same; otherwise where they first differ, with both texts.
inline QString lineDifference(const QStringList& actual, const QStringList& expected)
{
    const qsizetype n = qMin(actual.size(), expected.size());
    for (qsizetype i = 0; i < n; ++i)
        if (actual[i] != expected[i])
            return QStringLiteral("line %1:\n  actual:   \"%2\"\n  expected: \"%3\"").arg(i).arg(actual[i], expected[i]);
    if (actual.size() != expected.size())
        return QStringLiteral("%1 lines, expected %2; the first extra line: \"%3\"")
            .arg(actual.size())
            .arg(expected.size())
            .arg(actual.size() > n ? actual[n] : expected[n]);
    return QString();
}

}  // namespace kc::test

// Qt Test: fails the test function at the first line that differs.
// The expected lines may be written with braces and commas (they are the macro's rest).
#define KC_COMPARE_LINES(actual, ...)                                               \
    do {                                                                            \
        const QString kcLineDifference = kc::test::lineDifference((actual), (__VA_ARGS__)); \
        QVERIFY2(kcLineDifference.isEmpty(), qPrintable(kcLineDifference));         \
    } while (false)
