#pragma once
// The load-combination calculator's computation (frmhzzh): the effects on one section
// combined into the design load combinations Ⅰ, Ⅱ and Ⅲ, each raised by the share of
// vehicle or trailer load in it, cut to 3 decimals, and the control design value.
//
// Every effect is a moment or a shear in any one consistent unit, signed (a sagging and a
// hogging moment have opposite signs); the results are in the same unit.
#include <QStringList>

namespace kc::bridge::design {

// The effects as read from the boxes (LenientNumber; an empty box is 0).
struct CombinationInputs {
    double selfWeight = 0;   // txtsg, SG
    double vehicle = 0;      // txtsqc, the vehicle effect
    double trailer = 0;      // txtsgc, SGC
    double crowd = 0;        // Text1
    double temperature = 0;  // txtsqt
    double concrete = 0;     // Text2
    double foundation = 0;   // Text3
    double further = 0;      // Text4
};

// SG, SQ = vehicle + crowd, SGC and SO = temperature + concrete + foundation + further
// (added in that order). Throws kc::CalcError on an overflow.
struct CombinationSums {
    double sg = 0, sq = 0, sgc = 0, so = 0;
};
CombinationSums combinationSums(const CombinationInputs& in);

// The combinations, cut to 3 decimals by FloorDecimals (toward minus infinity: −1.2345
// gives −1.235):
//   Ⅰ = 1.2·SG + 1.4·SQ            (0.9·SG when SG·SQ < 0; a product of 0 is the same sign)
//   Ⅱ = 1.1·SG + 1.3·SQ + 1.3·SO   (0.8·SG when SG·SQ < 0; SO does not enter the test)
//   Ⅲ = 1.2·SG + 1.1·SGC           (0.9·SG when SG·SGC < 0)
// Ⅰ and Ⅱ are raised when SQ ≠ 0 by the vehicle share p = 100·SQ/(SG + SQ) (Ⅰ) or
// 100·SQ/(SG + SQ + SO) (Ⅱ): × 1.05 for 0 ≤ p < 33, × 1.03 for 33 ≤ p < 50, else unchanged.
// Ⅲ is raised when SGC ≠ 0 by p = 100·SGC/(SG + SGC): × 1.02 for 45 < p ≤ 60, × 1.03 for
// 60 < p ≤ 100, else unchanged.
// The control value is the one of largest magnitude, sign kept; on equal magnitudes the
// earlier in the order Ⅰ, Ⅲ, Ⅱ.
// Throws kc::CalcError when a share's denominator is 0 (SG + SQ or SG + SQ + SO while
// SQ ≠ 0, SG + SGC while SGC ≠ 0) or on an overflow.
struct Combinations {
    double one = 0, two = 0, three = 0;  // Ⅰ, Ⅱ, Ⅲ
    double control = 0;
};
Combinations combineLoads(const CombinationSums& sums);

// The 31 lines of the report block; the inputs are echoed as the numbers read.
QStringList loadCombinationSheet(const CombinationInputs& in, const CombinationSums& sums,
                                 const Combinations& result);

}  // namespace kc::bridge::design
