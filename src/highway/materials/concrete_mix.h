#pragma once
// Ordinary concrete mix proportioning from the design grade.
//
// Target strength fcu,o = Rd + 1.645·σ; cement strength fce = 1.13·Rc/10;
// W/C = A·fce/(fcu,o + A·B·fce); unit water W0 = (K + T)/3; cement C = W0/(W/C); sand S and
// coarse aggregate G by the volume method (absolute volumes adding up to 990 L of 1 m3,
// the rest being air) or the mass method (an assumed density of 2450 kg/m3); the site mix
// corrects S, G and W0 for the moisture of sand and coarse aggregate.
//
// Units: strengths MPa (a grade picked from its list reads its figure: "30号" is 30 MPa,
// "425号" a cement grade of 425; a typed grade is a plain number), slump mm, contents kg per m3 of concrete, densities t/m3 (as
// relative densities, 3.15 for cement), sand ratio and moistures % of mass.
#include "common/outcome.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kc::highway::materials {

// The window's inputs as their controls hold them; numbers read by kc::lenientNumber (one
// number as a whole, 0 when empty; any other text is refused), the grades by kc::listedNumber.
struct ConcreteMixInputs {
    QString designGrade;        // Rd, e.g. "30号"
    QString aggregateKind;      // "碎石" or "卵石"; another text gives no W/C and no K
    QString maximumSize;        // "10", "20", "40", "80" mm; another text gives no K
    QString cementGrade;        // Rc, e.g. "425号"; reading 0 gives no W/C
    QString slump;              // T, mm; needed when W0 is computed
    QString waterCement;        // W/C box: reading 0 (empty or zero) receives the
                                // computed ratio to 3 decimals; otherwise its number is used
    QString unitWater;          // W0 box, kg/m3: the same with the computed value to whole kg
    QString sandRatio;          // Sp, %; a typed 0 is all aggregate coarse; empty or 100
                                // and more fails
    QString cementDensity;      // ρc (volume method); 0 fails
    QString coarseDensity;      // ρg, apparent (volume method); 0 fails
    QString coarseMoisture;     // wg, % (site mix)
    QString sandDensity;        // ρs, apparent (volume method); 0 fails
    QString sandMoisture;       // ws, % (site mix)
    bool volumeMethod = true;   // false: mass method
};

// The quantities of one mix.
struct ConcreteMix {
    double sigma = 0, targetStrength = 0, a = 0, b = 0, cementStrength = 0;
    double waterCement = 0;   // the ratio used: the box's value when it holds one
    double waterConstant = 0; // K
    double unitWater = 0;     // W0 used, kg/m3
    double cement = 0;        // C = W0/(W/C), unrounded, kg/m3
    double sandRatio = 0;     // Sp, %
    double sandUnrounded = 0, coarseUnrounded = 0;  // S and G before rounding, kg/m3
    double sand = 0, coarse = 0;                    // S and G to whole kg
    double siteSand = 0, siteCoarse = 0, siteWater = 0;  // S′, G′, W′ to whole kg
};

// One press of the compute button: on success the texts the boxes receive and the whole
// list; on a failure nothing but the notice, so that the boxes and the list keep what they
// held before the press (an earlier complete result with its own input echo, or nothing).
struct ConcreteMixRun {
    std::optional<QString> waterCementText;  // new text of the W/C box, when written
    std::optional<QString> unitWaterText;    // new text of the W0 box, when written
    std::optional<QString> cementText;       // new text of the cement box (every success)
    std::optional<QStringList> lines;        // the list lines (every success)
    std::optional<kc::Failure> failure;      // the notice ConcreteMixFailed when the run failed
    ConcreteMix mix;  // complete on success
};

// The captions of the inputs' labels, each ending in "＝" after 15 display columns: the
// design grade, aggregate, maximum size, cement grade, slump, W/C, W0, cement content and
// sand ratio (the first frame), then the cement density, coarse aggregate density, coarse
// aggregate moisture, sand density and sand moisture (the second frame). The list echoes
// each input after its caption indented by four blanks.
QStringList concreteMixInputLabels();
QStringList concreteMixMaterialLabels();

// The computation, step by step:
//  1–4. Rd, σ, fcu,o, A and B, fce, W/C;
//  5. an empty W/C box receives W/C to 3 decimals; the box's number is then used;
//  6–7. K, T, W0, and the same for the W0 box to whole kg;
//  8. C = W0/(W/C), and the cement box receives C to whole kg (C itself is used unrounded);
//  9–10. Sp; the list is rebuilt from here on: title and the echo of the nine inputs;
//  11. volume method: G = ((990 − W0) − C/ρc)/(Sp/(100·ρs − Sp·ρs) + 1/ρg),
//      S = G·Sp/(100 − Sp), both to whole kg, and the echo of the five material inputs;
//  12–15. the results with the method's S and G (mass method: S = Sp·(2450 − C − W0)/100,
//      G = 2450 − C − W0 − S, both to whole kg) and the ratio 1 : S/C : G/C : W0/C;
//  16. the site mix: S′ = S·(1 + ws/100), G′ = G·(1 + wg/100), W′ = W0 − S·ws/100 − G·wg/100,
//      each to whole kg, and its ratio.
// The run fails with the notice ConcreteMixFailed, and gives nothing else, on a value it needs
// and the user never gave or one outside the formulas' range: to compute W/C, a design or
// cement grade of 0 or less or an aggregate other than the two; to compute W0, a size
// outside the table or an empty or negative slump; a W/C or W0 used of 0 or less; an empty
// sand ratio or moisture, a sand ratio below 0 or of 100 and more; in the volume method a
// density of 0 or less; a negative S or G (cement and water leave no room for aggregate); a
// negative site content (wetter aggregate than the mix has water for); a division by zero
// or an overflow.
ConcreteMixRun proportionConcreteMix(const ConcreteMixInputs& in);

}  // namespace kc::highway::materials
