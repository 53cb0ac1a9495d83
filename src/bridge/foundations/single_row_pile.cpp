#include "bridge/foundations/single_row_pile.h"

#include "common/angles_and_lists.h"
#include "common/calc_error.h"

namespace kc::bridge::foundations {

double singleRowConcreteModulus(double grade)
{
    if (grade == 20)
        return 2.6e7;
    if (grade == 25)
        return 2.85e7;
    if (grade == 30)
        return 3.0e7;
    return 0;
}

namespace {

// The column above the pile top and the pile above the scour line, m; a negative one fails.
struct Lengths {
    double column = 0;  // l1
    double pile = 0;    // l2
};

Lengths lengthsOf(const SingleRowInputs& in)
{
    return {memberLength(in.columnTop, in.pileTop), memberLength(in.pileTop, in.scourLine)};
}

}  // namespace

ScourLineLoads scourLineLoads(const SingleRowInputs& in)
{
    const Lengths l1l2 = lengthsOf(in);
    ScourLineLoads l;
    l.N0 = checkedFinite(in.N + 25 * ShortPi * in.D * in.D / 4 * l1l2.column
                         + 15 * ShortPi * in.d * in.d / 4 * l1l2.pile);
    l.H0 = in.Q;
    l.M0 = checkedFinite(in.M + in.Q * (in.columnTop - in.scourLine));
    return l;
}

SingleRowStiffness singleRowStiffness(const SingleRowInputs& in)
{
    return groupPileStiffness(in.d, in.L, in.rows, in.n, in.B, in.m, singleRowConcreteModulus(in.grade), in.h);
}

SingleRowResults singleRowResults(const SingleRowInputs& in, const SingleRowStiffness& s, double H0, double M0)
{
    const double alpha = s.pile.alpha;
    const double alphaH = s.pile.alphaH;
    const FreeTipCoefficients c = freeTipCoefficients(alphaH);

    SingleRowResults r;
    // The scan: the largest moment that is 0 or more; failing any, the most negative one.
    // αh is at most MaxReducedLength, so the scan has at most some 80 steps.
    bool found = false;
    double lowest = 0;
    double lowestDepth = 0;
    bool anyScanned = false;
    for (double z = 0; z <= alphaH; z += 0.1) {  // the sum accumulates, as the steps are added
        const double mz = pileMomentAt(z, alpha, H0, M0, c);
        if (mz >= r.Mmax) {
            r.Mmax = mz;
            r.Z = checkedDiv(z, alpha);
            found = true;
        }
        if (!anyScanned || mz <= lowest) {
            lowest = mz;
            lowestDepth = checkedDiv(z, alpha);
            anyScanned = true;
        }
    }
    if (!found && anyScanned) {
        r.Mmax = lowest;
        r.Z = lowestDepth;
    }
    r.alphaZ = alpha * r.Z;

    const GroundLineMotion g = scourLineDisplacement(alpha, s.pile.EI, H0, M0, c);
    r.x0 = g.x0;
    r.phi0 = g.phi0;

    // Column-top displacement, with the column-top loads.
    const double Eh = singleRowConcreteModulus(in.grade);
    const double Ic = ShortPi * in.D * in.D * in.D * in.D / 64;
    const double ratio = checkedDiv(Ic, s.pile.I);  // n' = Ic/I
    const Lengths lengths = lengthsOf(in);
    const double l1 = lengths.column;
    const double l2 = lengths.pile;
    const double stiffness = 0.67 * Eh * Ic;
    r.Xtheta = checkedDiv(
        in.Q * ((l1 * l1 * l1 + ratio * l2 * l2 * l2) / 3 + ratio * l1 * l2 * (l1 + l2)), stiffness);
    r.Xm = checkedDiv(in.M * (l1 * l1 + ratio * l2 * (2 * l1 + l2)), 2 * stiffness);
    r.X1 = checkedFinite(r.x0 - r.phi0 * (in.columnTop - in.scourLine) + r.Xtheta + r.Xm);
    return r;
}

}  // namespace kc::bridge::foundations
