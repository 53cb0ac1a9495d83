#pragma once
// expectLines for the GoogleTest core tests (see lines.h).
#include "lines.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace kc::test {

// Fails the test (and goes on) at the first line that differs.
inline void expectLines(const QStringList& actual, const QStringList& expected)
{
    const QString difference = lineDifference(actual, expected);
    EXPECT_TRUE(difference.isEmpty()) << difference.toStdString();
}

}  // namespace kc::test
