#pragma once
// Range texts of the pavement and mix windows: a box holding one number or a range of two
// numbers joined by a tilde ("25～50", "0.8～1.0") is read as one number. The windows read
// their ranges by slightly different rules; they share the split at the tilde below.
#include <QString>

#include <optional>

namespace kc::highway::materials {

inline constexpr QChar FullWidthTilde = QChar(0xFF5E);  // "～"
inline constexpr QChar HalfWidthTilde = QLatin1Char('~');

// The two sides of a range text: the characters before and after the splitting tilde,
// taken as they are (not trimmed).
struct RangeSides {
    QString low;
    QString high;
};

enum class SplittingTilde { First, Last };

// Splits text at the first or the last character that is one of tildes. Nothing when the
// text holds none of them. A tilde at either end gives an empty side.
std::optional<RangeSides> splitRange(const QString& text, const QString& tildes, SplittingTilde which);

// The pavement concrete mix window's reading of its slump and sand-ratio boxes:
// the first full-width "～" splits (the half-width "~" is no separator); the value is the
// mean of the two sides, each one number as a whole (kc::lenientNumber): an empty side
// reads 0 and takes part in the mean ("0～20" is 10, "～50" and "50～" are 25). No tilde:
// the text is one number ("" is 0; "30~34" is no number and refused).
// The text is not trimmed. Unit: that of the box (mm, %).
// Throws CalcError when a side or the text is not one number, or overflows a double.
double pavementRangeValue(const QString& text);

// RangeMidpoint, the pavement design window's reading of its factor boxes (reliability
// coefficient, lane and lateral distribution, stress reduction): the last "～" or "~"
// splits, each side one number as a whole (kc::lenientNumber; an empty side reads 0);
// when both sides are non-zero the value is their mean, otherwise the side before the
// tilde. "0.8～1.0" and "0.8~1.0" are 0.9, "0.5" is 0.5, "0.8～" is 0.8, "～1.3", "0～1"
// and "" are 0. The caller trims the text or not, as its box asks. Unit: that of the box.
// Throws CalcError when a side or the text is not one number, or overflows a double.
double rangeMidpoint(const QString& text);

// A strength box the windows fill with a figure and its unit ("4.5  MPa", "5.0MPa"): one
// number as a whole (kc::lenientNumber), the unit "MPa" after it allowed, also as typed;
// every Unicode blank around the unit is a blank ("5.0 MPa" with a trailing ideographic
// space reads 5).
// Throws CalcError for any other text.
double megapascalValue(const QString& text);

}  // namespace kc::highway::materials
