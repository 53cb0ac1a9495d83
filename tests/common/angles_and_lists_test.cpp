/*
 * Checks the quadratic solver, the d.mmss angle split, its text form and the list splitter, in two
 * styles. Plain functions are fed tables of inputs with expected results, or nested loops that
 * build typed angles from known parts. The argument-less procedures work through the cells that
 * procedureCells() returns by reference: a test writes the input cells, calls the procedure, then
 * reads the output cells. Since those cells are shared state, each such test sets the inputs it
 * relies on first.
 */
#include "common/calc_error.h"
#include "common/angles_and_lists.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kc;

// The larger root is expected: for 2, -3, -2 the discriminant is 9 + 16 = 25 and the root (3 + 5)
// / 4 = 2. A negative discriminant is still reported, with 0 as the root, so a root of 0 alone
// does not prove a solution.
TEST(QuadraticRoot, Examples)
{
    struct Case { const char* name; double a, b, c, disc, root; };
    const Case cases[] = {
        {"two_roots_larger_taken", 1, -3, 2, 1, 2},
        {"double_root", 1, 2, 1, 0, -1},
        {"negative_discriminant_gives_zero", 1, 0, 1, -4, 0},
        {"leading_two", 2, -3, -2, 25, 2},
    };
    for (const auto& c : cases) {
        const QuadraticResult r = quadraticRoot(c.a, c.b, c.c);
        EXPECT_DOUBLE_EQ(r.discriminant, c.disc) << c.name;
        EXPECT_DOUBLE_EQ(r.root, c.root) << c.name;
    }
    // With a = 0 the equation is linear and has the solution -1, yet the contract is to throw.
    EXPECT_THROW(quadraticRoot(0, 1, 1), CalcError);
}

TEST(QuadraticRoot, CellProcedure)
{
    ProcedureCells& m = procedureCells();
    m.quadA = 1; m.quadB = -3; m.quadC = 2;
    QuadraticRoot();
    EXPECT_DOUBLE_EQ(m.quadDiscriminant, 1);
    EXPECT_DOUBLE_EQ(m.quadRoot, 2);
    m.quadA = 0; m.quadB = 1; m.quadC = 1;
    EXPECT_THROW(QuadraticRoot(), CalcError);  // the catch-all, never an infinite root
    // Here b² would be 1e600, far beyond the double range, so no usable discriminant exists.
    m.quadA = 1e300; m.quadB = 1e300; m.quadC = 1e300;
    // A marker differing from the 2 computed earlier, so an untouched cell can be told from a
    // stale result.
    m.quadRoot = 7;
    QuadraticRoot();
    EXPECT_EQ(m.quadRoot, 7);  // overflow of the discriminant: the root is left as it was
}

// The digits after the point are read as mmss, so 36.1545 means 36°15′45″ and a fifth decimal is
// tenths of a second. The sign is dropped. 0.29 matters because 0.29 × 100 is 28.999999999999996
// in binary, which plain truncation would turn into 28 minutes. Minutes above 59 are accepted and
// add up: 10.75 is 10 + 75/60 = 11.25 degrees.
TEST(DmsToRadians, TypedMinutesAndSecondsAreExact)
{
    struct Case { const char* name; double input, deg, min, sec; };
    const Case cases[] = {
        {"dms_36.1545", 36.1545, 36, 15, 45},
        {"negative_same_as_positive", -36.1545, 36, 15, 45},
        {"dms_0.29_is_29min", 0.29, 0, 29, 0},
        {"dms_36.3_is_30min", 36.3, 36, 30, 0},
        {"minutes_75_add", 10.75, 10, 75, 0},
        {"fractional_seconds", 36.15453, 36, 15, 45.3},
        {"whole_degrees", 90, 90, 0, 0},
        {"dms_1.0001", 1.0001, 1, 0, 1},
        {"dms_12.5959", 12.5959, 12, 59, 59},
    };
    for (const auto& c : cases) {
        const DmsParts p = dmsSplit(c.input);
        EXPECT_EQ(p.degrees, c.deg) << c.name;
        EXPECT_EQ(p.minutes, c.min) << c.name;
        EXPECT_NEAR(p.seconds, c.sec, 1e-9) << c.name;
        EXPECT_NEAR(p.decimalDegrees, c.deg + c.min / 60.0 + c.sec / 3600.0, 1e-12) << c.name;
    }
    EXPECT_DOUBLE_EQ(dmsSplit(36.1545).decimalDegrees, 36 + 15 / 60.0 + 45 / 3600.0);
    EXPECT_DOUBLE_EQ(dmsSplit(90).radians, ShortPi / 2);
    EXPECT_DOUBLE_EQ(dmsSplit(10.75).decimalDegrees, 11.25);
}

// Guards against too generous a snap: 1.997 seconds must not become 2, although the two inputs
// differ by only 3e-7. In the last row 99.07 seconds stay as they are, with no carry into the
// minutes.
TEST(DmsToRadians, OnlyRepresentationErrorsAreSnapped)
{
    struct Case { const char* name; double input, deg, min, sec; };
    const Case cases[] = {
        {"thousandths_of_a_second_at_300", 300.0001997, 300, 0, 1.997},
        {"thousandth_of_a_second_at_100", 100.0000001, 100, 0, 0.001},
        {"absurd_size_keeps_its_seconds_positive", 96099.029906954675, 96099, 2, 99.06954675},
    };
    for (const auto& c : cases) {
        const DmsParts p = dmsSplit(c.input);
        EXPECT_EQ(p.degrees, c.deg) << c.name;
        EXPECT_EQ(p.minutes, c.min) << c.name;
        // Looser than the 1e-9 above, because near 96099 neighbouring doubles lie about 1.5e-11
        // apart, which is 1.5e-7 of a second once scaled.
        EXPECT_NEAR(p.seconds, c.sec, 1e-6) << c.name;
    }
    // Finite itself, but scaling it by 10000 to reach the seconds would pass the double range.
    EXPECT_THROW(dmsSplit(1e305), CalcError);
}

// Every typed d.mmss of a range splits to exactly its typed parts. The typed value is the
// double nearest the decimal text, which is what dividing the whole-number digit string by
// the power of ten gives (one correctly rounded division).
TEST(DmsToRadians, EveryWholeSecondOfTheCircleSplitsToItsTypedParts)
{
    int wrong = 0;
    for (int d = 0; d < 360; ++d)
        for (int m = 0; m < 60; ++m)
            for (int s = 0; s < 60; ++s) {
                const DmsParts p = dmsSplit((d * 10000.0 + m * 100 + s) / 10000.0);
                // The same angle rounded to float and widened again. Near 359 floats are about
                // 3e-5 apart, or 0.3 seconds, so this input needs the Single precision mode to
                // recover the whole second.
                const DmsParts f = dmsSplit(double(float((d * 10000.0 + m * 100 + s) / 10000.0)),
                                            DmsPrecision::Single);
                // Each mismatch adds 1, so a broken split gives one count instead of a flood of
                // messages. Seconds are compared exactly, which holds only if they are snapped to
                // the whole number.
                wrong += p.degrees != d || p.minutes != m || p.seconds != s;
                wrong += f.degrees != d || f.minutes != m || f.seconds != s;
            }
    EXPECT_EQ(wrong, 0);
}

TEST(DmsToRadians, TenthsAndHundredthsOfASecondSplitToTheirTypedParts)
{
    int wrong = 0;
    for (int d = 0; d < 360; ++d)
        for (int m = 0; m < 60; ++m)
            for (int t = 0; t < 600; ++t) {
                const DmsParts p = dmsSplit((d * 100000.0 + m * 1000 + t) / 100000.0);
                // Tenths such as 0.1 have no exact binary form, hence a tolerance for the seconds
                // while degrees and minutes stay exact.
                wrong += p.degrees != d || p.minutes != m || std::fabs(p.seconds - t / 10.0) > 1e-6;
            }
    // Hundredths over a sample of degrees (the separate exhaustive run covers them all).
    for (int d = 0; d < 360; d += 7)
        for (int m = 0; m < 60; ++m)
            for (int h = 0; h < 6000; ++h) {
                // For 36°15′45.30″, h is 4530 and the quotient 36154530 / 1000000 = 36.15453.
                const DmsParts p = dmsSplit((d * 1000000.0 + m * 10000 + h) / 1000000.0);
                wrong += p.degrees != d || p.minutes != m || std::fabs(p.seconds - h / 100.0) > 1e-6;
            }
    EXPECT_EQ(wrong, 0);
}

TEST(DmsToRadians, LargeAnglesKeepTheirWholeSeconds)
{
    int wrong = 0;
    // The stride of 331 gives 302 degree values up to 99991, about 1.09 million splits.
    for (int d = 360; d < 100000; d += 331)
        for (int m = 0; m < 60; ++m)
            for (int s = 0; s < 60; ++s) {
                const DmsParts p = dmsSplit((d * 10000.0 + m * 100 + s) / 10000.0);
                wrong += p.degrees != d || p.minutes != m || p.seconds != s;
            }
    EXPECT_EQ(wrong, 0);
}

TEST(DmsToRadians, CellProcedureWritesEveryCell)
{
    ProcedureCells& m = procedureCells();
    m.dmsInput = -0.29;
    DmsToRadians();
    EXPECT_EQ(m.dmsDegrees, 0);
    EXPECT_EQ(m.dmsMinutes, 29);
    EXPECT_EQ(m.dmsSeconds, 0);
    EXPECT_DOUBLE_EQ(m.angleRadians, (29.0 / 60.0) * ShortPi / 180.0);
}

// The sign is a separate argument because a degree count of 0 could not carry it, as in -0°30′0″.
// Seconds below 1 print without a leading zero.
TEST(DmsText, PartsJoinedByTheirSigns)
{
    EXPECT_EQ(kc::dmsText(30, 57, 49), QString::fromUtf8("30°57′49″"));
    EXPECT_EQ(kc::dmsText(90, 0, 0, true), QString::fromUtf8("-90°0′0″"));
    EXPECT_EQ(kc::dmsText(0, 30, 0, true), QString::fromUtf8("-0°30′0″"));
    EXPECT_EQ(kc::dmsText(0, 0, 0.3), QString::fromUtf8("0°0′.3″"));
}

// A comma with nothing after it stays attached to the last piece, while leading and inner commas
// produce empty pieces. The full-width comma separates too, and empty text gives no pieces rather
// than one empty piece.
TEST(SplitList, PiecesAndSlots)
{
    struct Case { const char* name; const char16_t* text; QStringList pieces; };
    const Case cases[] = {
        {"empty_third_piece", u"a,b,,d", {"a", "b", "", "d"}},
        {"trailing_comma_kept", u"a,b,", {"a", "b,"}},
        {"lone_comma", u",", {","}},
        {"leading_comma", u",a", {"", "a"}},
        {"mixed_commas", u"1，2,3", {"1", "2", "3"}},
        {"empty_text", u"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitPieces(QString::fromUtf16(c.text)), c.pieces) << c.name;
}

TEST(SplitList, FiftySlotsThenOnlyEmptySlotsUpToSixty)
{
    ProcedureCells& m = procedureCells();
    // Occupies a slot in the 51 to 60 range, where existing content wins: piece 55 is dropped and
    // "old" survives, while the empty slots 51 and 60 are filled.
    m.splitParts[55] = QStringLiteral("old");
    QStringList many;
    for (int i = 1; i <= 62; ++i)
        many << QString::number(i);
    m.splitSource = many.join(QLatin1Char(','));
    SplitList();
    EXPECT_EQ(m.splitParts[1], QStringLiteral("1"));
    EXPECT_EQ(m.splitParts[50], QStringLiteral("50"));
    EXPECT_EQ(m.splitParts[51], QStringLiteral("51"));
    EXPECT_EQ(m.splitParts[55], QStringLiteral("old"));
    EXPECT_EQ(m.splitParts[60], QStringLiteral("60"));
    // Pieces are stored from slot 1, so slot 0 stays unused.
    EXPECT_TRUE(m.splitParts[0].isEmpty());
}
