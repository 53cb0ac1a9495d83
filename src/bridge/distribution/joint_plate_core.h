#pragma once
// The joint-plate calculator (window `frmgjj`, caption "刚（铰）接板（梁）法"): one press of
// its compute button, from the values read from its boxes and options to the calculation
// sheet, the lane count and the four result texts.
//
// The run: the input checks; the heading and the input echo; the influence lines of the
// beams of the left half (joint_plate_influence.h); the standard loads placed on them
// (joint_plate_placement.h) into the coefficient table; the largest coefficient of each
// group and the impact factor.
#include "bridge/distribution/joint_plate_influence.h"
#include "common/outcome.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kc::bridge::distribution {

struct JointPlateInputs {
    double deckWidth = 0;  // BB: deck width with both sidewalks, m; at most 50.45
    double sidewalk = 0;   // RB: width of one sidewalk, m
    JointPlateSectionData beams;
    // The codes of the ticked load classes (0 … 8, see standard_loads.h) in slot order;
    // a code outside 0 … 8 gives entries of 0 that feed no maximum.
    std::vector<int> loadClassCodes;
};

// ImpactFactor, 1 + μ of a span LL in m: 1.3 up to 5 m, 1.3375 − 0.0075·LL below 45 m,
// 1.0 from 45 m on, cut to 5 decimals (FloorDecimals; 25 m gives 1.14999, the double just
// below 1.15). Any LL is accepted.
double impactFactor(double span);
// The same 1 + μ before the cut, for calculators that round it their own way.
double unroundedImpactFactor(double span);

// A cell of the coefficient table: the NumberText of the coefficient cut to 5 decimals,
// followed by 15 − (its length) blanks, at least one.
QString coefficientCell(double coefficient);

// What a successful run gives the window.
struct JointPlateResults {
    QStringList sheet;  // the whole calculation sheet, line by line
    // Text1 … Text4: mr, mq, mg and 1 + μ as NumberText.
    QString crowdText, designText, checkingText, impactText;
};

struct JointPlateRun {
    // The lane count for txtchs ("       车道数NN=" of the echo): set once the inputs have
    // passed their checks, also when the computation then fails.
    std::optional<QString> laneCountText;
    // The results, or the failure to show: an InputError with its text, or the
    // ComputeError "发生错误，请重新检查输入的数据！". Nothing is written on a failure.
    Result<JointPlateResults> result = computeError(QString());
};

// One compute run. Input errors, in this order: LL, C or N is 0; N is not a whole number;
// a load would stand beyond the deck. Compute errors: every failed operation (IT = 0 at
// mid-span, I0 or EE = 0 where β needs them, D1 = 0 with rigid-joint equations), N
// outside 2 … 50, BB above the grid's 50.45 m, a negative lane count with a vehicle class,
// a singular system of joint equations.
JointPlateRun runJointPlate(const JointPlateInputs& inputs);

}  // namespace kc::bridge::distribution
