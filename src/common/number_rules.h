#pragma once
// The number rules every calculator of both programs follows when it reads a box,
// rounds a result and writes a number into a list or report line.
#include <QString>
#include <QStringList>

namespace kc {

// Text read as a number, the way every input box and grid cell is read: the text is one
// number as a whole, or it is refused. Blanks are ignored anywhere: the ordinary blank and
// every other Unicode blank (tab, line feed, no-break space U+00A0, the spaces U+2000–U+200A,
// U+202F, U+205F, the ideographic space U+3000, …), so "2 000" reads 2000 whatever blank
// stands in it. The full-width digits, point, signs and exponent letters an input method
// types (０–９ ． ＋ ｅ Ｅ) read as their ASCII forms, as does "。" between two digits, and
// every dash that stands for a minus (- − ‐ ‑ ‒ – ﹣ －) is a minus. What is left must be an
// optional sign, digits with at most one ".", and an optional exponent (E or e, optional
// sign, digits); "&H" / "&O" followed by hexadecimal / octal digits is a whole number.
// An empty text (or one of blanks only) reads 0.
// Throws CalcError for any other text ("30号", "2000abc", "1.2.3", "abc", "-", a comma
// between digits "3,500", a station "K6+580"), so that a window shows its bad-input
// message instead of computing from a part of what was typed, and when the number
// overflows a double ("1e400"). Reads the same in every locale.
double lenientNumber(const QString& text);

// Whether a box holds no figure at all: its text is empty or blanks only, by the same rule
// as lenientNumber (every Unicode blank is a blank), so that a box holding an ideographic or
// a no-break space is as empty as one holding an ordinary blank.
bool isBlankText(const QString& text);

// The leading figure of one of the programs' own texts, such as a drop-down item
// ("20  组" reads 20, "4.5  MPa" 4.5, "1.16～1.23" 1.16, "425号" 425, "1、碎石" 1): the
// same forms as lenientNumber, reading up to the first character that does not belong to
// the number; 0 when the text starts with no number. Never for what the user typed.
double leadingNumber(const QString& text);

// A drop-down box's text: one of its own items (exactly as listed) reads its leading
// figure, anything else is a typed text and reads by lenientNumber.
double listedNumber(const QString& text, const QStringList& items);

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
