#include "bridge/foundations/multi_row_pile.h"

#include "common/angles_and_lists.h"
#include "common/calc_error.h"

#include <cmath>

namespace kc::bridge::foundations {

double multiRowConcreteModulus(double grade)
{
    struct GradeModulus {
        double grade;
        double modulus;
    };
    static constexpr GradeModulus Table[] = {{15, 2.3e7}, {20, 2.6e7}, {25, 2.85e7}, {30, 3.0e7},
                                             {40, 3.3e7}, {50, 3.5e7}, {60, 3.65e7}};
    for (const GradeModulus& g : Table)
        if (g.grade == grade)
            return g.modulus;
    return 0;
}

bool validRowCount(double rows)
{
    return isPileCount(rows) && rows >= 2 && rows <= MaxPileRows;
}

MultiRowStiffness multiRowStiffness(const MultiRowInputs& in)
{
    memberLength(in.pileTop, in.scourLine);  // refused before the pile is tested for elasticity
    return groupPileStiffness(in.d, in.L, in.rows, in.n, in.B, in.m, multiRowConcreteModulus(in.grade), in.h);
}

MultiRowResults multiRowForces(const MultiRowInputs& in, const MultiRowStiffness& s, const std::vector<PileRow>& rows)
{
    if (!validRowCount(in.rows) || rows.size() != static_cast<size_t>(in.rows))
        throw CalcError("row count");
    for (const PileRow& r : rows)
        if (!isPileCount(r.count))
            throw CalcError("a row of no whole number of piles");
    const double Eh = multiRowConcreteModulus(in.grade);
    const double I = s.pile.I;
    const double alpha = s.pile.alpha;
    const FreeTipCoefficients c = freeTipCoefficients(s.pile.alphaH);

    // Free length above the scour line and the tip.
    const double phi = in.phi * ShortPi / 180;
    const double l0 = memberLength(in.pileTop, in.scourLine);
    const double C0 = in.m * in.h;  // subgrade coefficient at the tip
    const double A = ShortPi * in.d * in.d / 4;
    const double spread = in.d / 2 + in.h * checkedTan(phi / 4);
    double A0 = checkedFinite(ShortPi * spread * spread);
    const double sLimit = ShortPi * in.s * in.s / 4;
    if (A0 > sLimit)
        A0 = sLimit;

    // Axial stiffness, then carried divided by EI like the others.
    const double rho1 = checkedDiv(1, checkedDiv(checkedDiv(l0 + in.xi * in.h, A), Eh)
                                          + checkedDiv(checkedDiv(1, C0), A0));
    const double rho1p = checkedDiv(checkedDiv(checkedDiv(rho1, 0.67), Eh), I);

    // Lateral stiffness of a pile with the free length l0. λ·Bx + λ·Aφ, not 2·λ·Bx: the
    // truncated series make the two coefficients differ slightly at large αh.
    const double lambda = alpha * l0;
    const double dHH = c.Ax + lambda * c.Bx + lambda * c.Aphi + lambda * lambda * c.Bphi
                       + lambda * lambda * lambda / 3;
    const double dHM = c.Bx + lambda * c.Bphi + lambda * lambda / 2;
    const double dMH = c.Aphi + lambda * c.Bphi + lambda * lambda / 2;
    const double dMM = c.Bphi + lambda;
    const double deltaP = dHH * dMM - dMH * dHM;
    const double rho2p = checkedDiv(alpha * alpha * alpha * dMM, deltaP);
    const double rho3p = checkedDiv(alpha * alpha * dMH, deltaP);
    const double rho4p = checkedDiv(alpha * dHH, deltaP);

    double sumN = 0;
    double sumNx = 0;
    double sumNx2 = 0;
    for (const PileRow& r : rows) {
        sumN += r.count;
        sumNx += r.count * r.distance;
        sumNx2 += r.count * r.distance * r.distance;
    }
    sumN = checkedFinite(sumN);
    sumNx = checkedFinite(sumNx);
    sumNx2 = checkedFinite(sumNx2);

    // Cap displacements, EI times the physical values: settlement c, horizontal displacement
    // a0 and rotation β from the cap's three equations
    //   ρ1·Σn·c               + ρ1·Σnx·β         = N
    //             Σn·ρ2·a0    − Σn·ρ3·β          = H
    //   ρ1·Σnx·c − Σn·ρ3·a0   + (ρ1·Σnx² + Σn·ρ4)·β = M
    // The first gives c = N/(ρ1·Σn) − x̄·β with x̄ = Σnx/Σn, the centroid of the piles; put
    // into the third it leaves two equations in a0 and β with the moment taken about the
    // centroid. With the rows symmetric about the cap centre x̄ is 0 and the coupling drops.
    const double centroid = checkedDiv(sumNx, sumN);
    const double K = sumN * rho4p + rho1p * (sumNx2 - centroid * sumNx);
    const double capMoment = in.M - in.N * centroid;
    const double R = sumN * rho2p * K - sumN * sumN * rho3p * rho3p;
    const double a0 = checkedDiv(K * in.H + sumN * rho3p * capMoment, R);
    const double beta = checkedDiv(sumN * rho2p * capMoment + sumN * rho3p * in.H, R);
    const double settlement = checkedDiv(checkedDiv(in.N, sumN), rho1p) - centroid * beta;

    MultiRowResults out;
    out.rowForces.reserve(rows.size());
    for (const PileRow& r : rows)
        out.rowForces.push_back(checkedFinite(rho1p * (settlement + beta * r.distance)));
    out.Q = checkedFinite(rho2p * a0 - rho3p * beta);
    out.Mp = checkedFinite(rho4p * beta - rho3p * a0);
    return out;
}

}  // namespace kc::bridge::foundations
