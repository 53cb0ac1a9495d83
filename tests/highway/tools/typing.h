#pragma once
// Typing the pairs of a fitting window as a user does.
#include "calculator_driver.h"

namespace kc::test {

// The count into Text1 (the grid follows it), then each pair into columns 1 and 2 of its row.
inline void typePairs(CalculatorDriver& d, const QStringList& xs, const QStringList& ys)
{
    d.type(QStringLiteral("Text1"), QString::number(xs.size()));
    for (int i = 0; i < xs.size(); ++i) {
        d.typeIntoCell(QStringLiteral("VSFlexGrid1"), i + 1, 1, xs[i]);
        d.typeIntoCell(QStringLiteral("VSFlexGrid1"), i + 1, 2, ys[i]);
    }
}

}  // namespace kc::test
