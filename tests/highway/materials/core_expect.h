/*
 * Gives GoogleTest checks readable QString output, comparing list lengths first and then each line
 * as UTF-8.
 */
#pragma once
// Line-by-line comparison of result lists in the core tests.
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void expectLines(const QStringList& actual, const QStringList& expected)
{
    // A size mismatch returns here, before the loop could index past a shorter actual list; the
    // calling test still continues.
    ASSERT_EQ(actual.size(), expected.size()) << actual.join(QLatin1Char('\n')).toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
}
