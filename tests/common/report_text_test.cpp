/*
 * Checks the pieces from which text reports are put together: separators, headings, padded table
 * rows, trimming, grid row counts and indented blocks. Each expected text is spelled out with its
 * exact number of blanks. Only the table text keeps state between calls, so the order of its cells
 * matters, and a second object is used where a fresh start is needed.
 */
#include "common/report_text.h"

#include <gtest/gtest.h>

using namespace kc;

TEST(ReportText, SeparatorAndHeadings)
{
    EXPECT_EQ(ReportSeparator, QStringLiteral("    ") + QString(38, QLatin1Char('-')));
    EXPECT_EQ(WideReportSeparator, QStringLiteral("       ") + QString(38, QLatin1Char('-')));
    EXPECT_EQ(numberedHeading(1, QStringLiteral("外距控制曲线")), QStringLiteral("    一、外距控制曲线计算结果："));
    // Above ten the numeral is composed: 13 is the sign for ten followed by the one for three.
    EXPECT_EQ(chineseNumeral(10), QStringLiteral("十"));
    EXPECT_EQ(chineseNumeral(13), QStringLiteral("十三"));
    EXPECT_EQ(chineseNumeral(15), QStringLiteral("十五"));
}

TEST(ReportText, PaddedCellsCarryThePreviousPadding)
{
    // A cell wider than 13 gets the blanks worked out for the cell before it. "K1+100" has six
    // characters and leaves 7; the full cell of 13 then replaces that 7 with 0, which the cell of
    // 14 takes over.
    PaddedTableText t(13);
    // First cell longer than the width: no cell before it, no blanks.
    EXPECT_EQ(t.cell(QString(15, QLatin1Char('x'))), QString(15, QLatin1Char('x')));
    EXPECT_EQ(t.cell(QStringLiteral("K1+100")), QStringLiteral("K1+100") + QString(7, QLatin1Char(' ')));
    EXPECT_EQ(t.cell(QString(13, QLatin1Char('y'))), QString(13, QLatin1Char('y')));
    // After a full cell (no blanks) a long cell gets none either.
    EXPECT_EQ(t.cell(QString(14, QLatin1Char('z'))), QString(14, QLatin1Char('z')));
    PaddedTableText u(13);
    // Characters, not bytes: four Chinese characters take four places.
    EXPECT_EQ(u.row({QStringLiteral("桩号坐标"), QStringLiteral("1")}),
              QStringLiteral("    桩号坐标") + QString(9, QLatin1Char(' ')) + QStringLiteral("1") + QString(12, QLatin1Char(' ')));
    // The padding also carries over from a row to a later cell: the "1" that ended the row left 12
    // blanks.
    EXPECT_EQ(u.cell(QString(15, QLatin1Char('w'))), QString(15, QLatin1Char('w')) + QString(12, QLatin1Char(' ')));
}

TEST(ReportText, TrimBlanksTakesBlanksOnly)
{
    EXPECT_EQ(kc::trimBlanks(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(kc::trimBlanks(QStringLiteral("   ")), QString());
    // Only the ordinary blank at the end goes; the tab and the ideographic space stay, unlike in
    // number reading.
    EXPECT_EQ(kc::trimBlanks(QStringLiteral("\t x\u3000 ")), QStringLiteral("\t x\u3000"));
}

TEST(ReportText, GridRowsFromCount)
{
    // The first two arguments are added before rounding, and a half goes to the even neighbour.
    // There is no value in the two cases where the first argument is below the third: 1 against 2,
    // and 2 against 3.
    EXPECT_EQ(gridRowTotal(2.5, 1, 1), 4);   // 3.5 to the even 4
    EXPECT_EQ(gridRowTotal(1.5, 1, 1), 2);   // 2.5 to the even 2
    EXPECT_EQ(gridRowTotal(5, 2, 2), 7);
    EXPECT_FALSE(gridRowTotal(1, 2, 2).has_value());
    EXPECT_FALSE(gridRowTotal(2, 1, 3).has_value());
}

TEST(ReportText, IndentedListBlock)
{
    // A title alone makes no block, but one further entry does, even an empty one, which becomes a
    // line of four blanks.
    EXPECT_TRUE(indentedListBlock({}).isEmpty());
    EXPECT_TRUE(indentedListBlock({QStringLiteral("title")}).isEmpty());
    EXPECT_EQ(indentedListBlock({QStringLiteral("title"), QString()}),
              (QStringList{QString(), QStringLiteral("    title"), QStringLiteral("    "),
                           QStringLiteral("    --------------------------------------")}));
}
