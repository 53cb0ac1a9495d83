#pragma once
// Angles typed as d.mmss, the short π, quadratic roots and the splitting of typed lists:
// the shared procedures of both programs, and the program-wide cells through which the
// calculators use them (kept for the pasted stake blocks and the standards table).
//
// Each procedure is available twice: as a plain function on its arguments (what new code
// should call) and as the cell-based procedure (callers set the input cells, call,
// and read the output cells), which some calculators also use as scratch storage.
#include <QString>
#include <QStringList>
#include <array>

namespace kc {

// The value taken for pi in most formulas of both programs (the double nearest 3.1415926).
inline constexpr double ShortPi = 3.1415926;

// An angle typed as d.mmss, split. Degrees whole, minutes whole, seconds with fraction.
struct DmsParts {
    double degrees = 0;   // whole degrees, >= 0
    double minutes = 0;   // whole minutes (60 or more are not refused: they simply add)
    double seconds = 0;   // seconds with their fraction
    double decimalDegrees = 0;  // minutes/60 + degrees + seconds/3600
    double radians = 0;         // decimalDegrees · ShortPi / 180
};

// The precision a calculator keeps a typed d.mmss in.
enum class DmsPrecision { Double, Single };

// DmsToRadians: d.mmss (sign dropped) to degrees, minutes, seconds, decimal degrees and
// radians with ShortPi. 36.1545 is 36°15′45″; 36.154530 is 36°15′45.3″.
// A typed value gives exactly its typed minutes and seconds: 10000·X is snapped to the
// nearest whole number when it lies within a binary representation error of it (64 units in
// its last place; for a value kept in single precision, two float units of X scaled), so
// 0.29 is 0°29′00″ and 36.3 is 36°30′00″ although their doubles lie just below, while typed
// thousandths of a second stay (300.0001997 is 300°0′1.997″). Minutes and seconds are never
// negative. A value whose 10000·X overflows a double throws CalcError.
DmsParts dmsSplit(double dms, DmsPrecision precision = DmsPrecision::Double);

// DmsText: an angle as text d°m′s″, each part numberText without its blank, followed by
// "°" (U+00B0), "′" (U+2032) and "″" (U+2033), nothing between. The caller obtains the parts as
// its calculator states (cut to whole numbers, seconds to one decimal …) and passes them
// non-negative; a negative angle passes negative = true and gets "-" before its degrees, also
// when they are 0 ("-0°30′0″"). Examples: 30°57′49″, -90°0′0″, 0°0′.3″.
QString dmsText(double degrees, double minutes, double seconds, bool negative = false);

// A quadratic's root (√(B² − 4AC) − B) / 2 / A, the larger one for A > 0.
struct QuadraticResult {
    double discriminant = 0;
    double root = 0;     // 0 when the discriminant is negative (read as "no solution")
};
// A = 0 with a non-negative discriminant throws CalcError (a division by zero).
QuadraticResult quadraticRoot(double a, double b, double c);

// SplitList on a text: pieces cut at "," or "，", empty pieces included; a separator at the
// very end stays in the last piece and no empty piece follows it. An empty text gives no
// pieces. All pieces are returned; the cell-based procedure applies the 50/60-slot rules.
QStringList splitPieces(const QString& text);

// The program-wide cells of the cell-based procedures (0 or empty at start).
struct ProcedureCells {
    double quadA = 0, quadB = 0, quadC = 0;
    double quadDiscriminant = 0, quadRoot = 0;
    double dmsInput = 0;
    double dmsDegrees = 0, dmsMinutes = 0, dmsSeconds = 0;
    double angleDegrees = 0, angleRadians = 0;
    QString splitSource;
    std::array<QString, 61> splitParts;  // slots 0 to 60; slot 0 is never written
};

ProcedureCells& procedureCells();

// Cell-based procedures. QuadraticRoot with quadA = 0 and a non-negative discriminant
// throws CalcError (the calculator's catch-all) instead of leaving an infinite root; an
// overflow of the discriminant leaves quadRoot unchanged.
void QuadraticRoot();
void DmsToRadians();
// Slots 1–50 are emptied and take the first 50 pieces; pieces 51–60 go into their slots
// only where those are empty; a 61st piece ends the split.
void SplitList();

}  // namespace kc
