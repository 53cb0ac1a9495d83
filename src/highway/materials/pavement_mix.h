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

// The window's inputs as their controls hold them. Numbers are read by the lenient rule
// (leading number, 0 when empty or not numeric); ranges by pavementRangeValue.
struct PavementMixInputs {
    QString highwayClass;        // "高速公路" … "三、四级公路"; must not be empty; another text
                                 // gives a minimum cement content of 0
    QString specimenGroups;      // echoed only
    QString guaranteeText;       // t, the guarantee coefficient
    QString variationLevel;      // echoed only
    QString variationText;       // Cv, coefficient of variation; must not be empty;
                                 // 1 − 1.04·Cv = 0 fails
    QString deviationText;       // s, standard deviation of the specimens, MPa; must not be empty
    QString trafficClass;        // echoed only
    QString flexuralText;        // fr, design flexural strength, MPa ("5  MPa" reads 5)
    QString cementStrengthText;  // fs, measured 28-day flexural strength of the cement, MPa
    QString coarseAggregate;     // "1、碎石", "2、卵石" or "3、碎卵石" (crushed-stone formulas);
                                 // another text leaves W/C calculated at 0, which fails
    QString pavingMethod;        // echoed only
    QString slumpCaption;        // caption of the first slump label, echoed
    QString slumpText;           // SL, mm: a number or a range "25～50"
    QString secondSlumpCaption;  // caption of the second slump label, echoed
    QString secondSlumpText;     // echoed only
    QString maximumWaterText;    // cap of the unit water content, kg/m3; reading 0 or less fails
    QString maximumWaterCementText;  // cap of the water-cement ratio; reading 0 caps W/C to 0,
                                     // which fails
    QString finenessBand;        // echoed only
    QString sandRatioText;       // Sp, %: a number or a range "30～34"; must not be empty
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
// Failures: a missing class, Cv, s or sand ratio (an empty text; a blank is no missing
// input) gives the notice PavementMixMissingInput; a maximum water content reading 0 or less
// gives the notice PavementMixFailed; arithmetic that breaks down (a division by zero, an
// overflow) throws kc::CalcError, which the window shows as PavementMixFailed too. The lines
// are built whole or not at all.
kc::Result<PavementMix> proportionPavementMix(const PavementMixInputs& in, double& guaranteeCoefficient);

// The report block of a result list: an empty line, every list line after four blanks (the
// first is the heading), the separator line. Nothing for a list of one line or none.
QStringList pavementMixReport(const QStringList& listLines);

}  // namespace kc::highway::materials
