#pragma once
// The number rules every calculator of both programs follows when it reads a box,
// rounds a result and writes a number into a list or report line.
#include <QString>

namespace kc {

// Text read as a number, the way every input box is read: blanks, tabs and line feeds
// anywhere are ignored, and the full-width digits, point, signs and exponent letters an
// input method types (０–９ ． － ＋ ｅ Ｅ) read as their ASCII forms, as does "。" between
// two digits; then an optional sign, digits with at most one ".", and an optional
// exponent (E or e, optional sign, digits); reading stops at the first other character.
// 0 when no digit was read. "&H" / "&O" read a hexadecimal / octal whole number.
// "30号" reads 30, "26～32" reads 26, "1 2.5" reads 12.5, "１２。５" reads 12.5.
// Throws CalcError when the number overflows a double (e.g. "1e400"), and for texts the
// rule would misread: a comma ("," or "，") between two digits ("3,500", "1,5") and a
// station ("K6+580", "6+580.5": an optional K, digits, "+", three digits) where a plain
// number is asked. A list split at its commas is split before its pieces are read.
double lenientNumber(const QString& text);

// Int(x·10ⁿ + 0.5) / 10ⁿ with Int the floor: a half goes up, also for negative values
// (-2.5 to 0 decimals gives -2). n from 0 to 6 in practice; any n >= 0 works.
double roundHalfUp(double x, int n);

// The same with another constant than 0.5 added before the floor (some calculators
// add a value slightly above a half).
double roundWithBias(double x, int n, double bias);

// Int(x·10ⁿ) / 10ⁿ with Int towards minus infinity: the bridge calculators' cut.
// -1.000001 to 5 decimals gives -1.00001; 0.123459 gives 0.12345.
double floorDecimals(double x, int n);

// A double written as text: a leading blank for a non-negative value, "-" for a negative
// one, up to 15 significant digits rounded to nearest, no trailing zeros or trailing point,
// no zero before the point below 1 (" .5", "-.25"), exponent form below 1E-4 and from
// 1E15 on (" 1E+15", " 1.5E-05"). Negative zero is written " 0".
// Throws CalcError for inf or nan, so no such text reaches a list or the report.
QString numberText(double x);

// The same rule for a single-precision value: 7 significant digits.
QString numberTextSingle(float x);

// numberText without its leading blank (negative values keep their "-").
QString numberTextTrimmed(double x);

// numberText of roundHalfUp(x, 3): the printed form of most lengths, stations and
// coordinates in metres.
QString numberText3(double x);

// PlainNumberText: a number as grid cells receive it: numberText without its leading
// blank and with a zero before the point below 1 ("0.5", "-0.25", "100", "101.5", "-12.25").
// Throws CalcError for inf or nan.
QString plainNumberText(double x);

// A fixed display mask such as "###0.0000", "#####0.000", "0##.0000" or "0":
// at least as many integer digits as the mask has placeholders from its first "0" to the
// point ("###0" one, "0##" three), exactly its number of decimals, no digit grouping,
// "-" before a negative value. Rounding is half away from zero on the value's
// 15-significant-digit decimal form (so 2.675 with two decimals gives "2.68").
// A value that rounds to zero is written without "-". Throws CalcError for inf or nan.
QString formatMask(double x, const QString& mask);

}  // namespace kc
