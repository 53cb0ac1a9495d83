/*
 * Checks how kc reads, rounds, cuts and prints numbers and how its checked arithmetic fails, with
 * fixed inputs and hand-set results. Three readers are set against one another: one accepts a text
 * only as a whole, one stops after the leading figure, and one picks between these ways by whether
 * the text is in a list. Input that cannot give a usable number has to raise CalcError, not yield
 * a substitute value. Printed forms are compared as exact strings, so a leading blank, a missing
 * zero or one more digit counts as a difference. One test switches the C locale of the whole
 * process and sets it back on its last line.
 */
#include "common/calc_error.h"
#include "common/number_rules.h"

#include <gtest/gtest.h>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

using namespace kc;

// One row of a reading table; the name goes into the failure message. The text is UTF-16 and goes
// to QString::fromUtf16 without a length, so it ends at its first zero unit and cannot hold one
// inside.
struct LenientCase {
    const char* name;
    const char16_t* text;
    double expected;
};

TEST(LenientNumber, ReadsOneNumberAsAWhole)
{
    // Blanks are dropped even between digits. &HFFFF is read as a signed 16-bit value, 65535 -
    // 65536 = -1, while &HFF stays 255; &O17 is 1·8 + 7 = 15. A value too small for a double
    // becomes 0, and a zero mantissa stays 0 however long its exponent is, so neither counts as a
    // failure. The negative_zero row does not fix the sign, since -0 and 0 compare equal.
    const LenientCase cases[] = {
        {"blanks_inside_digits", u"1 2.5", 12.5},
        {"negative_fraction_without_zero", u"-.25", -0.25},
        {"exponent", u"1e3", 1000},
        {"exponent_upper_signed", u"2.5E-2", 0.025},
        {"point_at_the_end", u"5.", 5},
        {"empty", u"", 0},
        {"blanks_only", u"   ", 0},
        {"tabs_and_line_feeds_ignored", u"\t3\n4", 34},
        {"plus_sign", u"+7", 7},
        {"negative_zero", u"-0", 0},
        {"hex", u"&HFF", 255},
        {"hex_16_bit_wraps", u"&HFFFF", -1},
        {"octal", u"&O17", 15},
        {"underflow_reads_zero", u"1e-400", 0},
        {"zero_with_a_long_exponent", u"0e99999999999", 0},
        {"many_digits", u"123456789012345678901234567890", 1.2345678901234568e29},
    };
    // EXPECT_DOUBLE_EQ allows a difference of four units in the last place, so the rows do not
    // demand the same last bit.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(lenientNumber(QString::fromUtf16(c.text)), c.expected) << c.name;
}

// What an input method types: full-width digits, point, signs and exponent letters, and a
// Chinese full stop between two digits, read as their ASCII forms.
TEST(LenientNumber, ReadsFullWidthFormsAsAscii)
{
    // Widths may be mixed within one number, and blanks go as well: in the last row the full-width
    // blank between 1 and 2 drops out, the Chinese full stop between 2 and 5 becomes the point,
    // and 12.5 remains.
    const LenientCase cases[] = {
        {"full_width_number", u"１２３．５", 123.5},
        {"full_width_coordinate", u"４２７．６８", 427.68},
        {"full_stop_between_digits", u"12。5", 12.5},
        {"full_width_point_between_digits", u"12．5", 12.5},
        {"full_width_point_leading", u"．５", 0.5},
        {"full_width_minus", u"－１．５", -1.5},
        {"full_width_plus", u"＋７", 7},
        {"full_width_exponent_lower", u"１．５ｅ３", 1500},
        {"full_width_exponent_upper_signed", u"２Ｅ－２", 0.02},
        {"mixed_widths", u"1２.５", 12.5},
        {"full_width_blanks_between", u"１ ２。５", 12.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(lenientNumber(QString::fromUtf16(c.text)), c.expected) << c.name;
}

// Every Unicode blank is a blank, as the ordinary blank is; every dash that stands for a
// minus is a minus.
TEST(LenientNumber, ReadsEveryBlankAsABlankAndEveryMinusDashAsAMinus)
{
    const LenientCase cases[] = {
        {"no_break_space_groups", u"2\u00A0000", 2000},
        {"thin_space_groups", u"2\u2009000", 2000},
        {"narrow_no_break_space_groups", u"2\u202F000", 2000},
        {"en_quad_to_hair_space", u"1\u20002\u20013\u20024\u20035\u20046\u20057\u20068\u20079\u20080\u2009", 1234567890},
        {"hair_space", u"1\u200A5", 15},
        {"medium_mathematical_space", u"1\u205F5", 15},
        {"leading_ideographic_space", u"\u30002000", 2000},
        {"ideographic_space_inside", u"12\u3000345.5", 12345.5},
        {"trailing_no_break_space", u"7.5\u00A0", 7.5},
        {"vertical_tab_and_form_feed", u"\v1\f2\r", 12},
        {"line_separator", u"3\u20284", 34},
        {"minus_sign", u"\u22124", -4},
        {"minus_sign_fraction", u"\u22120.512", -0.512},
        {"hyphen", u"\u20101", -1},
        {"non_breaking_hyphen", u"\u20111.5", -1.5},
        {"figure_dash", u"\u20122", -2},
        {"en_dash", u"\u20133", -3},
        {"small_hyphen_minus", u"\uFE634", -4},
        {"full_width_hyphen_minus", u"\uFF0D5", -5},
        {"minus_sign_in_the_exponent", u"1e\u22123", 0.001},
        {"minus_sign_after_a_blank", u"\u2212 4", -4},
        {"hex_after_a_no_break_space", u"\u00A0&H10", 16},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(lenientNumber(QString::fromUtf16(c.text)), c.expected) << c.name;
}

// A text that is not wholly one number is refused as a calculation failure, which every
// window shows as its bad-input message: never its first part, never 0. This includes a
// comma between two digits (a thousands separator or a decimal comma) and a station where a
// plain number is asked, which would be read as another number.
TEST(LenientNumber, RefusesWhatIsNotWhollyOneNumber)
{
    // These rows carry no expected value, because a refusal is the same for all of them. Dashes
    // count as minus before the signs are judged, so a plus followed by U+2212 fails just as "+-3"
    // does. Digits of other scripts are refused although Unicode classes them as digits, and after
    // &H or &O even the full-width ones are. "3,500" could mean 3500 or 3.5, so neither is chosen.
    const struct {
        const char* name;
        const char16_t* text;
    } cases[] = {
        {"letters_after_the_number", u"2000abc"},
        {"letters", u"abc"},
        {"grade_with_suffix", u"30号"},
        {"range", u"26～32"},
        {"half_width_range", u"30~34"},
        {"unit_after_the_number", u"２０ｍ"},
        {"second_point", u"1.2.3"},
        {"exponent_without_digits", u"5e"},
        {"comma_after_the_number", u"5,"},
        {"comma_before_the_number", u",5"},
        {"sign_alone", u"-"},
        {"point_alone", u"."},
        {"two_signs", u"--5"},
        {"plus_then_minus", u"+-3"},
        {"plus_then_minus_sign", u"+\u22123"},
        {"arabic_indic_digit", u"\u0663"},
        {"arabic_indic_digit_among_ascii", u"1\u06630"},
        {"devanagari_digit", u"\u0967"},
        {"minus_dash_then_hyphen", u"\u2212-5"},
        {"em_dash_is_no_minus", u"\u20144"},
        {"full_stop_at_the_end", u"12。"},
        {"full_stop_before_digits", u"。5"},
        {"full_stop_after_a_point", u"1.2。3"},
        {"zero_width_space_is_no_blank", u"2\u200B000"},
        {"sum", u"3+50"},
        {"four_digits_after_plus", u"6+5800"},
        {"signed_station", u"-6+580"},
        {"hex_without_digits", u"&H"},
        {"hex_arabic_indic_digit", u"&HF\u0661"},
        {"hex_full_width_digit", u"&H1１"},
        {"hex_16_bit_then_full_width", u"&HFFFF１"},
        {"octal_full_width_digit", u"&O7７"},
        {"octal_eight", u"&O8"},
        {"thousands_separator", u"3,500"},
        {"thousands_separator_15000", u"15,000"},
        {"decimal_comma", u"1,5"},
        {"full_width_comma", u"1，5"},
        {"full_width_digits_and_comma", u"１，５"},
        {"grouped_with_decimals", u"12,345.678"},
        {"comma_among_blanks", u"1 , 5"},
        {"comma_after_the_read_part", u"2.5x1,5"},
        {"station", u"K6+580"},
        {"station_lower_k", u"k6+580"},
        {"station_without_k", u"6+580"},
        {"station_with_decimals", u"K6+580.25"},
        {"station_with_blanks", u"K 6 + 580"},
        {"station_full_width", u"Ｋ６＋５８０"},
        {"station_with_unit", u"K12+345m"},
    };
    // Only a CalcError satisfies this; a returned value or an exception of an unrelated type fails
    // the row.
    for (const auto& c : cases)
        EXPECT_THROW(lenientNumber(QString::fromUtf16(c.text)), CalcError) << c.name;
}

// The programs' own texts (drop-down items, table cells) are read by their leading figure,
// with the same forms as a typed number.
TEST(LeadingNumber, ReadsTheLeadingFigureOfTheProgramsOwnTexts)
{
    // Reading stops at the first character that cannot continue the number, so "1.2.3" gives 1.2
    // and "5e" gives 5 without its unfinished exponent. The figure has to come first: "低
    // 0.05～0.10" starts with a letter and gives 0, although digits follow. In "1e+234" the plus
    // belongs to the exponent, so the result is 1e234 and not 1.
    const LenientCase cases[] = {
        {"specimen_groups", u"20  组", 20},
        {"specimen_groups_3", u"3   组", 3},
        {"flexural_strength", u"4.5  MPa", 4.5},
        {"traffic_strength", u"5.0MPa", 5},
        {"full_width_tilde_range", u"1.16～1.23", 1.16},
        {"half_width_tilde_range", u"30~34", 30},
        {"fineness_band", u"2.2～2.5", 2.2},
        {"gradient_range", u"83～88", 83},
        {"grade", u"30号", 30},
        {"cement_grade", u"425号", 425},
        {"numbered_item", u"1、碎石", 1},
        {"level_item", u"低 0.05～0.10", 0},
        {"blanks_only", u"   ", 0},
        {"empty", u"", 0},
        {"no_digits", u"abc", 0},
        {"negative_exponent", u"-1.5E+3", -1500},
        {"sum_is_no_station", u"3+50", 3},
        {"four_digits_after_plus_are_no_station", u"6+5800", 6},
        {"exponent_plus_is_no_station", u"1e+234", 1e234},
        {"signed_station_reads_its_leading_number", u"-6+580", -6},
        {"second_point_ends", u"1.2.3", 1.2},
        {"exponent_without_digits_ignored", u"5e", 5},
        {"full_stop_at_the_end_ends", u"12。", 12},
        {"minus_sign", u"\u22124 组", -4},
        {"hex_arabic_indic_digit_ends", u"&HF\u0661", 15},
        {"hex_full_width_digit_ends", u"&H1１", 1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf16(c.text)), c.expected) << c.name;
    // Leniency about what follows the figure does not extend to its size: a leading figure beyond
    // the range of a double still fails.
    EXPECT_THROW(leadingNumber(QStringLiteral("1e400")), CalcError);
}

// A drop-down box: its own items read their figure, anything typed is one number or refused.
TEST(ListedNumber, ItemsReadTheirFigureTypedTextsReadWhole)
{
    // The items keep their inner blanks exactly as displayed, because a text counts as an item
    // only if it equals one.
    const QStringList items{QStringLiteral("3   组"), QStringLiteral("20  组"), QStringLiteral("425号")};
    EXPECT_DOUBLE_EQ(listedNumber(QStringLiteral("20  组"), items), 20);
    EXPECT_DOUBLE_EQ(listedNumber(QStringLiteral("425号"), items), 425);
    EXPECT_DOUBLE_EQ(listedNumber(QStringLiteral("15"), items), 15);
    EXPECT_DOUBLE_EQ(listedNumber(QStringLiteral("\u22121"), items), -1);
    // A null QString is none of the items, so it is read as typed text and gives 0.
    EXPECT_DOUBLE_EQ(listedNumber(QString(), items), 0);
    // With one blank instead of two this is not the listed item, so it is read as typed text and
    // the trailing 组 refuses it. "525号" fails likewise: it looks like a grade but is not in the
    // list.
    EXPECT_THROW(listedNumber(QStringLiteral("20 组"), items), CalcError);
    EXPECT_THROW(listedNumber(QStringLiteral("525号"), items), CalcError);
}

// A box holds no figure when it is empty or holds blanks only, by the same blanks as the
// reading: every Unicode blank, and nothing else (a zero-width space is no blank).
TEST(IsBlankText, BlanksOnlyWhateverTheBlank)
{
    for (const char16_t* text : {u"", u" ", u"\u3000", u"\u00A0", u" \u2009\u202F\t"})
        EXPECT_TRUE(isBlankText(QString::fromUtf16(text)));
    for (const char16_t* text : {u"0", u"\u30000", u"\u200B", u"-", u"\u00A0a"})
        EXPECT_FALSE(isBlankText(QString::fromUtf16(text)));
}

TEST(LenientNumber, OverflowIsACalculationFailure)
{
    // The largest double is about 1.8e308. -1000e306 equals -1e309, so mantissa and exponent have
    // to be judged together, and the last exponent would not even fit a 32-bit integer.
    EXPECT_THROW(lenientNumber(QStringLiteral("1e400")), CalcError);
    EXPECT_THROW(lenientNumber(QStringLiteral("-1000e306")), CalcError);
    EXPECT_THROW(lenientNumber(QStringLiteral("1e99999999999")), CalcError);
}

// The rules follow no locale: in the one the environment names (a decimal-comma one in the
// locale runs, where the C library is shown to read "1.5" as 1), figures read and print with
// a point.
TEST(NumberRules, ReadAndPrintTheSameInTheEnvironmentsLocale)
{
    // The name is copied into a string because a later setlocale call may overwrite the buffer the
    // returned pointer refers to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // The variable is tested for null before a string is built from it, and only the value "1"
    // makes the decimal-comma checks compulsory.
    const bool commaRun = std::getenv("KC_DECIMAL_COMMA") && std::string(std::getenv("KC_DECIMAL_COMMA")) == "1";
    // The empty name asks for the locale set in the environment. A null result means it could not
    // be set and the former locale stays; outside the comma run this is accepted.
    const char* const set = std::setlocale(LC_ALL, "");
    if (commaRun) {
        ASSERT_NE(set, nullptr) << "the locale of the run could not be set";
        // strtod stops at the point when the decimal mark is a comma. Without this proof the run
        // could pass in a point locale and show nothing about commas.
        ASSERT_EQ(std::strtod("1.5", nullptr), 1.0) << "the locale of the run writes no decimal comma";
    }
    EXPECT_DOUBLE_EQ(lenientNumber(QStringLiteral("27.4318")), 27.4318);
    EXPECT_DOUBLE_EQ(lenientNumber(QStringLiteral("-1.5E-3")), -0.0015);
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("4.5  MPa")), 4.5);
    EXPECT_THROW(lenientNumber(QStringLiteral("1,5")), CalcError);
    EXPECT_EQ(numberText(401.164).toStdString(), " 401.164");
    EXPECT_EQ(numberText(-1.5e-5).toStdString(), "-1.5E-05");
    EXPECT_EQ(numberTextSingle(0.25f).toStdString(), " .25");
    EXPECT_EQ(plainNumberText(3486598.878).toStdString(), "3486598.878");
    EXPECT_EQ(formatMask(2.675, QStringLiteral("###0.00")).toStdString(), "2.68");
    EXPECT_EQ(formatMask(-1234.5, QStringLiteral("#####0.000")).toStdString(), "-1234.500");
    // The C locale belongs to the process, so the tests that run after this one would otherwise
    // inherit the environment's.
    std::setlocale(LC_ALL, before.c_str());
}

TEST(RoundHalfUp, HalvesGoUpAlsoWhenNegative)
{
    // Halves go towards plus infinity, as floor(x + 0.5) would send them: -2.5 gives -2, not -3.
    // Mask formatting differs here, since it takes -0.125 to -0.13.
    EXPECT_EQ(roundHalfUp(2.5, 0), 3);
    EXPECT_EQ(roundHalfUp(-2.5, 0), -2);
    // 0.125 · 100 is exactly 12.5: goes up.
    EXPECT_DOUBLE_EQ(roundHalfUp(0.125, 2), 0.13);
    // 1.005 · 100 is 100.49999999999999 in double: follows the double value.
    EXPECT_DOUBLE_EQ(roundHalfUp(1.005, 2), 1.0);
    EXPECT_DOUBLE_EQ(roundHalfUp(-1.236, 2), -1.24);
    // The third argument takes the place of the half: 2.4999 + 0.5001 reaches 3, whereas an added
    // 0.5 would stop at 2.9999 and give 2.
    EXPECT_DOUBLE_EQ(roundWithBias(2.4999, 0, 0.5001), 3);
}

TEST(FloorDecimals, CutsTowardsMinusInfinity)
{
    // Cutting is not dropping digits once the value is negative: -0.123456 · 10^5 is -12345.6,
    // whose floor is -12346, while dropping digits would leave -0.12345.
    EXPECT_DOUBLE_EQ(floorDecimals(0.123459, 5), 0.12345);
    EXPECT_DOUBLE_EQ(floorDecimals(-0.123456, 5), -0.12346);
    EXPECT_DOUBLE_EQ(floorDecimals(-1.000001, 5), -1.00001);
}

// One row of a printing table. The expected text includes the sign place, so the leading blank of
// a non-negative number is part of it.
struct TextCase {
    const char* name;
    double value;
    const char* expected;
};

TEST(NumberText, WritesTheSuitesForm)
{
    // The first place holds a minus or a blank, and a zero before the point is left out. At most
    // fifteen significant digits are written, so 2/3 ends in 7. 999999999999999 is still written
    // out, while 1e15 takes the exponent form, as 0.00001 does at the small end; the exponent has
    // at least two digits. Negative zero prints without a minus.
    const TextCase cases[] = {
        {"zero", 0.0, " 0"},
        {"negative_zero", -0.0, " 0"},
        {"ten", 10.0, " 10"},
        {"half", 0.5, " .5"},
        {"negative_quarter", -0.25, "-.25"},
        {"one_third_fifteen_digits", 1.0 / 3.0, " .333333333333333"},
        {"whole_negative", -120.0, "-120"},
        {"fraction", 0.5026, " .5026"},
        {"fifteen_digits_rounded", 2.0 / 3.0, " .666666666666667"},
        {"ten_to_the_15_in_exponent_form", 1e15, " 1E+15"},
        {"largest_plain", 999999999999999.0, " 999999999999999"},
        {"small_exponent", 0.00001, " 1E-05"},
        {"small_plain", 0.0001, " .0001"},
        {"mantissa", -1.5e-7, "-1.5E-07"},
        {"station", 1234.567, " 1234.567"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value).toStdString(), c.expected) << c.name;
    // Trimming removes the blank of the sign place only; the zero before the point stays left out.
    EXPECT_EQ(numberTextTrimmed(0.5).toStdString(), ".5");
    EXPECT_EQ(numberTextTrimmed(-3).toStdString(), "-3");
}

TEST(NumberText, SinglePrecisionKeepsSevenDigits)
{
    // A float widened to double shows digits it never held: 123.456f is about 123.456001 as a
    // double. Seven significant digits hide that tail.
    EXPECT_EQ(numberTextSingle(1.0f / 3.0f).toStdString(), " .3333333");
    EXPECT_EQ(numberTextSingle(123.456f).toStdString(), " 123.456");
}

TEST(NumberText, ThreeDecimalsRoundHalfUpFirst)
{
    // Hand values: 2.0005 rounds up to 2.001; -0.0004 rounds to zero and prints " 0".
    EXPECT_EQ(kc::numberText3(2.0005), QStringLiteral(" 2.001"));
    // The rounding goes up at the half for negative values too: -12345.67 + 0.5 = -12345.17, whose
    // floor is -12346, hence -12.346. For -0.0004 the sum is 0.1, which gives 0 and leaves no
    // minus to print.
    EXPECT_EQ(kc::numberText3(564.6724), QStringLiteral(" 564.672"));
    EXPECT_EQ(kc::numberText3(-0.0004), QStringLiteral(" 0"));
    EXPECT_EQ(kc::numberText3(-12.34567), QStringLiteral("-12.346"));
}

TEST(NumberText, NonFiniteNeverBecomesText)
{
    // NaN compares false with every limit, so a plain range comparison would not catch it; it has
    // to be refused just as infinity is.
    EXPECT_THROW(numberText(std::numeric_limits<double>::infinity()), CalcError);
    EXPECT_THROW(numberText(std::nan("")), CalcError);
    EXPECT_THROW(formatMask(std::nan(""), QStringLiteral("0.00")), CalcError);
}

TEST(PlainNumberText, NoBlankAndAZeroBeforeThePoint)
{
    // Unlike numberText, this form has no sign place for non-negative values and keeps the zero
    // before the point: 0.5 is "0.5" here and " .5" there.
    EXPECT_EQ(plainNumberText(0.5).toStdString(), "0.5");
    EXPECT_EQ(plainNumberText(-0.25).toStdString(), "-0.25");
    EXPECT_EQ(plainNumberText(100).toStdString(), "100");
    EXPECT_EQ(plainNumberText(101.5).toStdString(), "101.5");
    EXPECT_EQ(plainNumberText(-12.25).toStdString(), "-12.25");
    EXPECT_EQ(plainNumberText(0).toStdString(), "0");
    EXPECT_THROW(plainNumberText(std::numeric_limits<double>::infinity()), CalcError);
}

TEST(PlainNumberText, ExponentFormAtTheNumberTextThresholds)
{
    // 0.0001 is still written out while 1.5e-5 is not. At the large end fifteen digits are written
    // out, and 1e15, which would need sixteen, takes the exponent form.
    EXPECT_EQ(plainNumberText(1.5e-5).toStdString(), "1.5E-05");
    EXPECT_EQ(plainNumberText(-1.5e-5).toStdString(), "-1.5E-05");
    EXPECT_EQ(plainNumberText(0.0001).toStdString(), "0.0001");
    EXPECT_EQ(plainNumberText(1e15).toStdString(), "1E+15");
    EXPECT_EQ(plainNumberText(123456789012345.0).toStdString(), "123456789012345");
}

// One row of a mask table. The masks are plain ASCII, which is why fromLatin1 can convert them.
struct MaskCase {
    const char* name;
    double value;
    const char* mask;
    const char* expected;
};

TEST(FormatMask, FixedDecimalsAtLeastOneIntegerDigit)
{
    // The places after the point fix the number of decimals. Before the point, the places from the
    // first 0 onwards are the least number of digits: "0##" turns 7 into 007, while "###0" asks
    // for one digit. Larger numbers are not cut to the mask. The double 2.675 lies slightly below
    // its decimal form, yet it gives 2.68, because the half is judged on the decimal digits and
    // goes away from zero. A result of zero loses its minus.
    const MaskCase cases[] = {
        {"four_decimals", 1234.56789, "###0.0000", "1234.5679"},
        {"below_one_gets_zero", 0.5, "###0.000", "0.500"},
        {"negative", -12.3456, "###0.000", "-12.346"},
        {"half_away_from_zero_on_decimal_form", 2.675, "0.00", "2.68"},
        {"negative_half", -0.125, "0.00", "-0.13"},
        {"rounds_to_zero_no_minus", -0.0001, "0.000", "0.000"},
        {"carry_into_new_digit", 9.9996, "###0.000", "10.000"},
        {"whole_mask", 2.5, "0", "3"},
        {"three_integer_digits", 12.3456, "0##.0000", "012.3456"},
        {"hundreds_unchanged", 123.4, "0##.0000", "123.4000"},
        {"count_mask", 7, "0##", "007"},
        {"large", 123456789.5, "#####0.000", "123456789.500"},
        {"nine_decimals", 0.0416666667, "#####0.000000000", "0.041666667"},
        {"no_grouping", 1234567.0, "###0.00000", "1234567.00000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatMask(c.value, QString::fromLatin1(c.mask)).toStdString(), c.expected) << c.name;
}

TEST(CheckedArithmetic, FailuresBecomeCalcErrors)
{
    // Arguments just outside a domain are not pulled back to its edge: -1e-12 under a root and
    // 1.0000001 for the arcsine both fail. The edge itself is valid, as checkedSqrt(0) shows.
    EXPECT_THROW(checkedDiv(1, 0), CalcError);
    EXPECT_THROW(checkedSqrt(-1e-12), CalcError);
    EXPECT_THROW(checkedAsin(1.0000001), CalcError);
    EXPECT_THROW(checkedAcos(-2), CalcError);
    EXPECT_THROW(checkedLog(0), CalcError);
    EXPECT_THROW(checkedPow(0, -1), CalcError);
    // The product is already infinite when the function receives it, so this checks a finished
    // result and not the operands.
    EXPECT_THROW(checkedFinite(1e308 * 10), CalcError);
    EXPECT_DOUBLE_EQ(checkedDiv(1, 4), 0.25);
    EXPECT_DOUBLE_EQ(checkedSqrt(0), 0);
}
