#pragma once
// Survey coordinates of the centre stakes and of a left and a right side stake along a
// spiral–arc–spiral curve whose two spirals may differ in length.
//
// Frames (lengths in metres, angles in radians):
//  - survey frame: the X and Y the user types; azimuths from +X toward +Y;
//  - entry frame: origin ZH, x along the entry tangent toward JD, y across the route;
//  - exit frame: origin HZ, x along the exit tangent back toward JD (forward beyond HZ).
// Local offsets have y toward the inside of the curve; the point turned into survey
// coordinates carries the turn's sign (positive y lies to the right of the direction of
// increasing station for both turns).
//
// Failures: a curve that cannot be computed gives CurveElementsMessage (or the spiral
// check's message); a stake whose arithmetic breaks down gives the message of the step
// that failed. No result ever holds a non-finite number.
#include "common/outcome.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kc::highway::alignment {

// The turn of a curve, as the turn cell names it.
enum class Turn { Left, Right };  // "左偏", "右偏"

// The turn of a cell text, surrounding blanks removed; nothing for any other text.
std::optional<Turn> turnFromText(const QString& text);

// The texts of one curve column of the input table, rows 1 to 13 (row 0 is its heading).
struct CurveColumnTexts {
    QString previousX, previousY;  // previous intersection point, m
    QString jdX, jdY;              // this curve's intersection point JD, m
    QString stationJD;             // station of JD, m
    QString deflection;            // α as d.mmss; the sign is kept
    QString radius;                // R, m
    QString spiral1, spiral2;      // Ls1 (entry), Ls2 (exit), m; 0 for none
    QString interval;              // stake interval Lj, m
    QString turn;                  // "左偏" or "右偏"
    QString leftDistance;          // Lz, m (input row 12)
    QString rightDistance;         // Yz, m (input row 13)
};

// One curve, as the compute button leaves it for the stakes, the added stakes and the report.
struct CentreCurve {
    double stationJD = 0;       // as read
    double deflectionDms = 0;   // α as read (d.mmss), for the report
    double alpha = 0;           // α, radians, signed
    double radius = 0;
    double spiral1 = 0, spiral2 = 0;
    double beta1 = 0, beta2 = 0;           // spiral angles Ls/(2R)
    double shift1 = 0, shift2 = 0;         // p = Ls²/24/R − Ls⁴/2688/R³
    double extension1 = 0, extension2 = 0; // q = Ls/2 − Ls³/240/R²
    double tangent1 = 0, tangent2 = 0;     // Th1 (ZH to JD), Th2 (JD to HZ)
    double curveLength = 0;                // Lh
    double arcLength = 0;                  // Ly
    std::optional<double> externalDistance;  // Eh, only for Ls1 = Ls2 exactly
    double zh = 0, hy = 0, qz = 0, yh = 0, hz = 0;  // main-point stations
    double azimuth = 0;          // of the entry tangent
    double zhX = 0, zhY = 0;     // survey coordinates of ZH
    double interval = 0;         // Lj
    Turn turn = Turn::Right;
    double leftDistance = 0, rightDistance = 0;  // Lz, Yz
};

// The curve of one column, by the compute button's rules: elements (asymmetric tangent
// lengths through tan(α/2) and tan α), main-point stations, the turn, the spiral check
// (β1 + β2 > α refused; equal passes) and the entry tangent's azimuth. Every number is
// read leniently (empty reads 0); α splits as typed (1.13 is 1°13′, seconds rounded to
// whole, half to even; a negative α is the negative of its magnitude's split).
// Failures: SpiralCheckMessage; CurveElementsMessage for R = 0, a negative radius or spiral,
// α = 0 or 180° (parallel tangents: no tangent length), arithmetic that
// breaks down, a turn that is neither "左偏" nor "右偏", or a previous point equal to JD.
Result<CentreCurve> curveFromColumn(const CurveColumnTexts& column);

// One stake computed.
struct Stake {
    double station = 0;
    double localX = 0, localY = 0;       // in the frame of the stake's range, y inside
    double deflectionDeg = 0, deflectionMin = 0, deflectionSec = 0;  // δ, seconds with fraction
    double centreX = 0, centreY = 0;     // survey coordinates of the centre stake
    double leftX = 0, leftY = 0;         // of the left side stake
    double rightX = 0, rightY = 0;       // of the right side stake
};

// Which step of a stake broke down (its message: StakeMessage, SideStakeMessage, or the
// caller's catch-all for the survey conversion).
enum class StakeStep { Local, Side, Survey };
struct StakeFailure {
    StakeStep step;
};

// A stake at station K of the curve, with the turn and side distances given (the added
// stake reads them afresh). Six station ranges tested in order, a later one overwriting:
// K ≤ ZH entry tangent; ZH < K ≤ HY entry spiral; HY ≤ K ≤ QZ arc in the entry frame;
// QZ < K ≤ YH arc in the exit frame; YH ≤ K < HZ exit spiral; K ≥ HZ exit tangent.
// Spiral series and arc formulas with two terms each. Side stakes square to the
// tangent at Lz and Yz: the left one inside a left turn, outside a right turn.
// Throws StakeFailure when the arithmetic breaks down.
Stake computeStake(const CentreCurve& curve, double station, Turn turn, double leftDistance,
                   double rightDistance);

// A row of the walk.
struct WalkRow {
    Stake stake;
    bool mainPoint = false;  // the station equals one of the five main points exactly
};

// The station walk from ZH to HZ: ZH, every multiple of Lj, the main points; a main
// point within Lj (strictly) above a multiple takes that multiple's place. More than
// MaxWalkStakes stakes are refused before the first row.
inline constexpr int MaxWalkStakes = 100000;
struct Walk {
    std::vector<WalkRow> rows;
    std::optional<Failure> failure;  // set when the walk stopped; the rows before it stand
};
Walk stationWalk(const CentreCurve& curve);

// The texts of a result-grid row (13 cells). rowNumber goes into column 0; a walk row
// writes its station in the shortest form (1234.5), an added stake with three decimals
// (1234.500).
enum class StationForm { Shortest, ThreeDecimals };
QStringList stakeRowCells(int rowNumber, const Stake& stake, StationForm form, const QString& leftText,
                          const QString& rightText);

// The message of a stake that broke down: the local and side steps have their own texts;
// the survey conversion takes the caller's catch-all.
Failure stakeFailureFor(StakeStep step, const QString& catchAll);

// The nine element boxes' texts, in the order Th1, Th2, Lh, Eh, Ly, P1, P2, Q1, Q2:
// rounded to three decimals, "###0.000"; Eh empty for unequal spirals or when it reads 0.
QStringList elementBoxTexts(const CentreCurve& curve);

// The calculator's three-decimal rounding: Int(v·1000 + 0.500001)/1000.
double roundStake(double v);

}  // namespace kc::highway::alignment
