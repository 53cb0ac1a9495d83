#pragma once
// The strength evaluation of a series of specimen strengths (the window `frmqdpd`): one of
// four kinds of test, each with its acceptance rules, verdict and limit lines.
//
// Strengths and the design strength are in MPa, read from their texts by kc::lenientNumber
// (an empty text reads 0, a text that is no number is refused; no sign is refused). Numbers in the lines are
// kc::numberTextTrimmed, after kc::roundHalfUp where a number of decimals is stated; the
// design strength, Rmin, K1, K2 and the factors are written unrounded (0.9 reads ".9").
// Every comparison lets equality pass, equality as the typed decimals decide it
// (common/limit_compare.h): seven strengths of 46 have a mean of 46.
#include "highway/testing/list_outcome.h"

#include <QString>
#include <QStringList>

namespace kc::highway::testing {

enum class StrengthKind {
    Flexural,     // flexural strength of cement concrete: "    评定水泥砼弯拉强度"
    Compressive,  // compressive strength of cement concrete: "    评定水泥砼抗压强度"
    Shotcrete,    // compressive strength of shotcrete: the compressive heading
    Mortar,       // strength of cement mortar: "    评定水泥砂浆强度"
};

struct StrengthInputs {
    StrengthKind kind = StrengthKind::Compressive;
    bool otherHighway = false;  // the flexural rule's road class: false expressway or first-class
    QString designText;         // design strength R, MPa, as typed
    QString countText;          // number of specimen groups n, as typed
    QStringList strengths;      // the strength cells of data rows 1 … last, as typed
};

// The largest count a series may have; a larger count leaves the grid as it is and is
// refused at compute.
inline constexpr double MostSpecimenGroups = 100000;

// The evaluation, in order:
//  1. an empty first strength cell: the empty-strength message, list untouched;
//  2. a count that is not a whole number from 1 to MostSpecimenGroups, more data rows than
//     the count, or a number too large to read: the check message, list untouched;
//  3. strengthStatistics over the data rows (a count of 1 raised to 2 for all that follows);
//  4. the heading, the rule, the common lines, the verdict and limit lines, "    ".
// A rule that checks more values than the count stores (a count of 1 under the flexural,
// shotcrete and mortar rules) fails with the check message, leaving the heading in the list.
// Under the compressive rule with n >= 10 the deviation is first raised to 0.06R.
ListOutcome evaluateStrength(const StrengthInputs& in);

// The report block on closing, built whole: nothing when the list holds one line or none;
// else an empty line, "    《水泥砼强度评定计算结果》：", every list line after four blanks,
// "    强度数据", four blanks and every strength cell followed by ", ", and the separator.
QStringList strengthReport(const QStringList& listLines, const QStringList& strengthCells);

}  // namespace kc::highway::testing
