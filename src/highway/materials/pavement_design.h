#pragma once
// The cement-concrete pavement design, stage by stage: axle loads converted to standard
// axle actions, the design traffic with its class, the load fatigue stress on the
// equivalent base, the temperature fatigue stress with the thickness check, and the
// report block. Single-layer slab, standard axle 100 kN.
//
// The stages read the texts of the window's boxes (LenientNumber; the range boxes by
// rangeMidpoint) and give back the texts the window writes. A stage that breaks down part
// way gives none of its texts and names its failure: the window then empties every box the
// stage writes, so no box keeps a figure of an earlier press beside the new ones. A value a
// stage needs and the user never gave (an empty factor box, a list never picked) is such a
// failure, never a 0; so is a formula taken outside the range where it means anything (a
// negative load, modulus or fatigue factor). No stage ever gives "inf" or "nan" text.
//
// Units: thicknesses and lengths m, moduli and stresses MPa, axle loads kN, deflections
// 0.01 mm, rates and reliabilities %.
#include "common/outcome.h"
#include "highway/materials/pavement_design_tables.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kc::highway::materials {

// The tip of every result box, and the text a result box holds until a stage writes it.
inline const QString NoInputNeeded = QStringLiteral("不用输入");

// ---- axle-load conversion (one grid row) ----

// The texts of one axle grid row: column 1 type, 2 load Pi (kN), 3 type coefficient δi,
// 4 kp = δi·(Pi/100)^16, 5 occurrences ni, 6 frequency (fraction), 7 actions of the row.
struct AxleRowCells {
    QString type;
    QString load;
    QString coefficient;
    QString kp;
    QString occurrences;
    QString frequency;
    QString actions;
};

// δi of a type for an axle load P (kN): "单轴-双轮" 1, "单轴-单轮" 2220·P^−0.43,
// "双轴-双轮" 1.07e−5·P^−0.22, "三轴-双轮" 2.24e−8·P^−0.22; none for another text.
// Throws CalcError for a load the power cannot take (0, negative).
std::optional<double> axleTypeCoefficient(const QString& type, double load);

// The row computation after an edit of a row whose type is not empty, cell by cell:
// with P the load, column 3 gets δi, column 4 reads column 3's text: kp = δi·(P/100)^16,
// column 7 reads column 4's text: RoundHalfUp(kp·ni·frequency, 3). Cells are plain decimal
// text (plainNumberText; the "单轴-双轮" coefficient is "1"). A load not yet typed (0) leaves
// the row at kp 0 and 0 actions, with no δi for the types whose δi is a power of P.
// Returns false, with columns 3, 4 and 7 emptied, when the row cannot be computed: a type
// outside the table, a negative load, count or frequency, an overflow.
bool computeAxleRow(AxleRowCells& cells);

// The cells of a row whose type was cleared: its computed columns 3, 4 and 7 are emptied,
// so that the total leaves it out as the report does.
void clearAxleRowResults(AxleRowCells& cells);

// The total of the rows' actions (LenientNumber of each column-7 text), as trimmed
// NumberText; none on an overflow or a text that is no number.
std::optional<QString> axleActionsTotal(const QStringList& actionsTexts);

// ---- design traffic ----

struct DesignTrafficInputs {
    QString laneDistribution;  // Text8, fl, one number or a range; trimmed before reading
    QString directional;       // Text7, directional distribution factor
    QString dailyTraffic;      // Text9, two-way average daily traffic of the first year
    QString lateral;           // Text11, η, one number or a range; read as typed
    QString growthRate;        // Text6, gr in %; 0 is constant traffic, −100 or less refused
    QString designPeriod;      // Text2, t in years
    QString actions;           // Text27, N; 0 or empty counts as 1 when no axle load is listed
    bool axleRowsListed = false;  // a row of either axle grid has a type
};

// The texts the stage writes: all of them when it completes, none when it fails.
struct DesignTraffic {
    std::optional<Failure> failure;           // AxleRowFailed when the stage did not complete
    std::optional<QString> adtt;              // Text10
    std::optional<QString> repetitions;       // Text12, Ne
    std::optional<TrafficClass> trafficClass; // Text28, Text29
    std::optional<QString> fatigueFactor;     // Text14, kf
    bool complete = false;
};

// Ne = ADTT·N·365·((1 + gr)^t − 1)·η / gr, the standard-axle repetitions over the design
// period (gr a fraction, t years); for gr = 0 its limit ADTT·N·365·t·η (constant traffic).
// The growth sum is taken as expm1(t·log1p(gr))/gr, so that a rate near 0 keeps its digits.
// Throws CalcError for 1 + gr ≤ 0 and an overflow.
double standardAxleRepetitions(double adtt, double actions, double eta, double growth, double years);

// ADTT = fl·directional·daily traffic, written RoundHalfUp(·, 3); Ne from the ADTT as that
// text reads; the class by Ne / 10 000; kf = Ne^0.057 (the unrounded Ne), written to 4
// decimals. Fails (AxleRowFailed, nothing written) when fl, the directional factor, the
// daily traffic, η or the design period is not a positive number (an empty box, a list never
// picked), the growth rate is empty, N is negative, or 0 while axle loads are listed (their
// total is missing: a row failed), 1 + gr is not positive, the ADTT rounds to 0 or the
// arithmetic breaks down.
DesignTraffic designTraffic(const DesignTrafficInputs& in);

// ---- load fatigue stress ----

struct Layer {
    double thickness = 0;  // m
    double modulus = 0;    // MPa
};
struct EquivalentLayer {
    double modulus = 0;    // Ex, MPa
    double rigidity = 0;   // Dx, MN·m (bending stiffness per metre width)
    double thickness = 0;  // hx, m
};

// subjcdl: two bonded layers as one. Ex = (hA²EA + hB²EB)/(hA² + hB²);
// Dx = (EA·hA³ + EB·hB³)/12 + (hA + hB)²/(4·(1/(EA·hA) + 1/(EB·hB))); hx = (12·Dx/Ex)^(1/3).
// A step that breaks down (a layer with a thickness but a modulus of 0, both thicknesses
// 0, a negative base of the cube root) ends it silently: that output and the later ones
// are 0.
EquivalentLayer subjcdl(Layer upper, Layer lower);

// The equivalent layer of a new road's base (h1, E1 non-zero), subbase and cushion (a
// thickness of 0: no such layer). Base only: Ex = E1, Dx = E1·h1³/12, hx from them.
// Throws CalcError where the base-only cube root breaks down.
EquivalentLayer equivalentBase(Layer base, Layer subbase, Layer cushion);

// Et at the top of the base of a new road over a subgrade of modulus E0 (MPa):
// q = Ex/E0, a = 6.22·(1 − 1.51·q^−0.45), b = 1 − 1.44·q^−0.55, Et = a·hx^b·E0·q^(1/3).
// Throws CalcError for Ex = 0 and other breakdowns of the powers.
double newRoadModulus(const EquivalentLayer& base, double subgradeModulus);
// Et of an old flexible pavement from its deflection w0 (0.01 mm): 13739·w0^−1.04 for
// w0 > 0, else 0.
double oldPavementModulus(double deflection);

struct LoadStressInputs {
    bool newRoad = true;        // Option3; false: old flexible pavement (Option4)
    QString baseThickness;      // Text19, h1
    QString baseModulus;        // Text20, E1
    QString subbaseThickness;   // Text21, h2 (0: none)
    QString subbaseModulus;     // Text22, E2
    QString cushionThickness;   // Text23, h3 (0: none)
    QString cushionModulus;     // Text24, E3
    QString subgradeModulus;    // Text30, E0
    QString deflection;         // Text25, w0
    QString stressReduction;    // Text13, kr, one number or a range; trimmed before reading
    QString fatigueFactor;      // Text14, kf
    QString comprehensive;      // Text15, kc
    QString slabThickness;      // Text16, h
    QString concreteModulus;    // Text17, Ec
};

struct LoadStress {
    std::optional<Failure> failure;             // the message when the stage did not complete
    std::optional<QString> equivalentModulus;   // Text26, RoundHalfUp(Et, 3)
    std::optional<double> radius;               // r = 0.537·h·(Ec/Et)^(1/3), m
    std::optional<double> loadFatigueStress;    // σpr = kr·kf·kc·0.077·r^0.6·h^−2, unrounded
    std::optional<QString> loadFatigueStressText;  // Text31, RoundHalfUp(σpr, 3)
};

// All results when it completes, none on a failure. A new road with h1, E1 or E0 of 0 fails
// with "基层厚度、回弹模量或路床顶面回弹模量不能为0。". Every other failure is
// "在进行应力计算时出错，请再试试。": kr, kf, kc, h or Ec not a positive number (an empty box:
// a stage not run, a list never picked, a class typed instead of picked); a negative base
// thickness or modulus or subgrade modulus; a subbase or cushion with a negative thickness,
// or with a thickness and no positive modulus; an old pavement without a positive
// deflection; an equivalent modulus Et that is not positive (the regression taken where
// Ex/E0 is too small); a breakdown of the arithmetic.
LoadStress loadStress(const LoadStressInputs& in);

// ---- temperature fatigue stress and the check ----

// The ratio L / r shown for the chart look-up, RoundHalfUp(·, 2) as trimmed NumberText;
// none when r is 0 or the slab length is not a positive number (empty, negative, unreadable).
std::optional<QString> slabRatioText(const QString& slabLength, double radius);

struct TemperatureInputs {
    QString expansion;          // Text32, αc, 1/°C
    QString concreteModulus;    // Text17, Ec
    QString gradient;           // Text18, Tg °C/m: the zone's range by its first figure ("83～88" is 83), else one number
    QString slabThickness;      // Text16, h
    QString stressCoefficient;  // Text35, Bx
    QString flexuralStrength;   // Text29, fr: megapascalValue ("5.0MPa" is 5)
    QString reliability;        // Text5, γr, one number or a range; trimmed before reading
    std::optional<ZoneConstants> zone;  // a, b, c of the zone the list shows; none: no zone
    std::optional<double> loadFatigueStress;  // σpr of the load stage, unrounded; none: no
                                              // completed load stage
};

// All results when it completes, none on a failure.
struct TemperatureStress {
    std::optional<Failure> failure;           // StressComputationFailed when it did not complete
    std::optional<QString> warpingStress;     // Text37, σm = αc·Ec·h·Tg·Bx/2
    std::optional<QString> fatigueFactor;     // Text36, kt = (fr/σm)·(a·(σm/fr)^c − b)
    std::optional<QString> fatigueStress;     // Text38, σtr = σm·kt
    std::optional<QString> combined;          // Text39, e = γr·(σpr + σtr)
    std::optional<QString> verdict;           // Text40, "通过验算" for e ≤ fr, else "需增加板厚"
    bool complete = false;
};

// Fails with "在进行应力计算时出错，请再试试。", nothing written, without a zone or a load
// fatigue stress; when αc, Ec, Tg, h, Bx, fr or γr is not a positive number (an empty box: a
// stage not run, a variation level never picked); when kt comes out negative (the
// regression taken where σm/fr is too small to mean anything: it would take temperature
// stress off the load stress); when the arithmetic breaks down.
TemperatureStress temperatureStress(const TemperatureInputs& in);

// ---- the report block ----

enum class AxleMethod { None, AxleLoad, Vehicle };
enum class BaseKind { None, NewRoad, OldPavement };

// The texts the boxes, lists and cells hold, as they are.
struct PavementReportInputs {
    AxleMethod method = AxleMethod::AxleLoad;
    QList<QStringList> axleLoadGrid;       // every row of VSFlexGrid1, the heading row first
    QString actions;                       // Text27
    std::array<QString, 8> designFactors;  // Combo1, Text1 … Text6
    std::array<QString, 9> distribution;   // Text7, Combo3, Text8 … Text10, Combo4, Text11, Text12, Text28
    std::array<QString, 9> stressParameters;  // Text29, Combo5, Text13 … Text17, Combo6, Text18
    BaseKind base = BaseKind::NewRoad;
    std::array<QString, 6> layers;         // Text19 … Text24
    QString subgradeModulus;               // Text30
    QString deflection;                    // Text25
    QString equivalentModulus;             // Text26
    QString loadFatigueStress;             // Text31
    std::array<QString, 9> temperature;    // Text32 … Text40
};

// Whether the block is written: one of the traffic class, the load fatigue stress and the
// verdict, trimmed, is other than "不用输入".
bool pavementReportWanted(const QString& trafficClass, const QString& loadFatigueStress, const QString& verdict);

// The block's lines: the heading "    《水泥混凝土路面设计》", the four sections with their
// value lines ("    " caption "＝" value; the gradient alone with " = "; a pair line is two
// value lines joined by four blanks), the grid rows with a type (every cell after four
// blanks). The separator is not part of it.
QStringList pavementDesignReport(const PavementReportInputs& in);

}  // namespace kc::highway::materials
