/*
 * Turns a computed volume or area into list text; rounding before the sign test lets -0.0004
 * through as zero.
 */
#include "highway/structures/measured_figures.h"

#include "common/calc_error.h"
#include "common/number_rules.h"

namespace kc::highway::structures {

QString measuredFigureText(double x)
{
    const double shown = roundHalfUp(x, 3);
    if (shown < 0)
        throw CalcError("negative volume or area");
    return numberTextTrimmed(shown);
}

}  // namespace kc::highway::structures
