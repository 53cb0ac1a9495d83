#pragma once
// Pavement concrete mix proportioning by flexural strength.
//
// From the design flexural strength and its statistical margin, the cement's measured
// flexural strength, the coarse aggregate, the slump, the sand ratio and the durability
// limits: the required mean 28-day flexural strength, the water-cement ratio, the unit water
// and cement contents and, by the mass method with an assumed concrete density of
// 2400 kg/m3, the unit sand and coarse-aggregate contents.
//
// Units: strengths and standard deviation MPa, slump mm, sand ratio % of the aggregate,
// contents kg per m3 of concrete; t, Cv and W/C are ratios.
#include "common/outcome.h"

#include <QString>
#include <QStringList>

namespace kc::highway::materials {

// The window's inputs as their controls hold them. Numbers are read by kc::lenientNumber
// (one number as a whole, or refused); ranges by pavementRangeValue, the flexural strength
// by megapascalValue ("4.5  MPa"). Every input that is
// not only echoed must be given (not empty or blanks only).
struct PavementMixInputs {
    QString highwayClass;        // "高速公路" … "三、四级公路"; another text has no minimum
                                 // cement content and is refused
    QString specimenGroups;      // echoed only
    QString guaranteeText;       // t, the guarantee coefficient
    QString variationLevel;      // echoed only
    QString variationText;       // Cv, coefficient of variation; 1 − 1.04·Cv must be positive
    QString deviationText;       // s, standard deviation of the specimens, MPa
    QString trafficClass;        // echoed only
    QString flexuralText;        // fr, design flexural strength, MPa ("5  MPa" reads 5)
    QString cementStrengthText;  // fs, measured 28-day flexural strength of the cement, MPa
    QString coarseAggregate;     // "1、碎石", "2、卵石" or "3、碎卵石" (crushed-stone formulas);
                                 // another text has no formulas and is refused
    QString pavingMethod;        // echoed only
    QString slumpCaption;        // caption of the first slump label, echoed
    QString slumpText;           // SL, mm: a number or a range "25～50"
    QString secondSlumpCaption;  // caption of the second slump label, echoed
    QString secondSlumpText;     // echoed only
    QString maximumWaterText;    // cap of the unit water content, kg/m3; must be positive
    QString maximumWaterCementText;  // cap of the water-cement ratio; must be positive
    QString finenessBand;        // echoed only
    QString sandRatioText;       // Sp, %: a number or a range "30～34", from 0 to below 100
    bool frostResistance = false;      // "抗冰冻" ticked
    bool saltFrostResistance = false;  // "抗盐冻" ticked
};

// The quantities of one mix, unrounded.
struct PavementMix {
    double fc = 0;            // required mean 28-day flexural strength, MPa
    double wcCalculated = 0;  // water-cement ratio from the strength formula
    double wcDetermined = 0;  // the same, capped by the maximum ratio
    double slump = 0;         // SL, mm
    double sandRatio = 0;     // Sp, %
    double w0Calculated = 0;  // unit water content from the slump formula, kg/m3
    double w0Determined = 0;  // the same, capped by the maximum water content
    double cementMinimum = 0; // Cmin, kg/m3
    double c0Calculated = 0;  // W0 determined / W/C determined, kg/m3
    double c0Determined = 0;  // the same, raised to Cmin, kg/m3
    double sand = 0;          // S0, kg/m3
    double coarse = 0;        // G0, kg/m3
    QStringList lines;        // the 36 result lines
};

// The computation:
//   fc = fr/(1 − 1.04·Cv) + t·s;
//   W/C = 1.5684/(fc + 1.0097 − 0.3595·fs) (crushed stone, crushed gravel) or
//         1.2618/(fc + 1.5492 − 0.4709·fs) (gravel), capped by the maximum ratio;
//   W0 = 104.97 + 0.309·SL + 11.27·(C/W) + 0.61·Sp (crushed) or
//        86.89 + 0.370·SL + 11.24·(C/W) + 1.00·Sp (gravel), capped by the maximum water;
//   C0 = W0/(W/C), at least Cmin; S0 = Sp·(2400 − C0 − W0)/100; G0 = 2400 − C0 − W0 − S0.
// guaranteeCoefficient is the window's field: once the missing-input check has passed it
// receives t, also when the computation then fails.
// Failures: an empty (blanks only) class, t, Cv, s, fr, fs, aggregate, slump, maximum water,
// maximum W/C or sand ratio gives the notice PavementMixMissingInput: a value never given is
// never a 0. The notice PavementMixFailed: a class outside the four (no minimum cement
// content), an aggregate outside the three, a negative t, Cv or s, an fr or fs of 0 or less,
// 1 − 1.04·Cv of 0 or less, caps of 0 or less, a W/C calculated of 0 or less, a negative slump,
// a sand ratio outside 0 to below 100, a negative sand or coarse content. Arithmetic that
// breaks down (an overflow) throws kc::CalcError, which the window shows as PavementMixFailed
// too. The lines are built whole or not at all.
kc::Result<PavementMix> proportionPavementMix(const PavementMixInputs& in, double& guaranteeCoefficient);

// The report block of a result list: an empty line, every list line after four blanks (the
// first is the heading), the separator line. Nothing for a list of one line or none.
QStringList pavementMixReport(const QStringList& listLines);

}  // namespace kc::highway::materials
