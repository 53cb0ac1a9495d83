/*
 * Turns the dimensions of a concrete member section into area, bending inertia and torsional
 * inertia. Three-layer shapes share one area and inertia step, after which threeLayerSection adds
 * a torsion sum chosen by shape; rings and hollow slabs go straight from inputs to values. Nothing
 * is kept between calls. Empty layers and missing side walls come back as failures in the outcome,
 * while other arithmetic trouble leaves as an exception.
 */
#include "bridge/sections/section_formulas.h"

#include "common/calc_error.h"
#include "common/angles_and_lists.h"

#include <cmath>
#include <utility>

namespace kc::bridge::sections {

namespace {

double cube(double x) { return x * x * x; }
double square(double x) { return x * x; }

// The coefficient formula itself, shared by funcjs and the box overhangs.
double torsionCoefficient(double t, double b)
{
    // Tested before the division because slabs of equal width make boxOverhangTorsion pass b = 0.
    if (b == 0)
        return 0;
    const double r = checkedDiv(t, b);
    return checkedFinite((1 - 0.63 * r + 0.052 * std::pow(r, 5)) / 3);
}

}  // namespace

double funcjs(double t, double b)
{
    return torsionCoefficient(t, b);
}

double orientedRectangleTorsion(double b, double t)
{
    // Puts the smaller side under the cube: sides 0.2 and 0.4 give t/b = 0.5 and a coefficient of
    // 0.228875 in either order.
    if (t > b)
        std::swap(t, b);
    return checkedFinite(funcjs(t, b) * b * cube(t));
}

SectionOutcome threeLayerAreaAndInertia(const ThreeLayerInputs& in)
{
    const double a1 = in.bs * in.hs;
    const double a2 = (in.b11 + in.b2) * in.hf;
    const double a3 = in.bx * in.hx;
    if (a1 == 0 && a2 == 0 && a3 == 0)
        return kc::inputError(ZeroSizeMessage);
    const double area = checkedFinite(a1 + a2 + a3);
    const double s = a1 * (in.hx + in.hf + in.hs / 2) + a2 * (in.hx + in.hf / 2) + a3 * in.hx / 2;
    // For BS = 2, HS = 0.2, B11 = 0.4, HF = 1 and the rest 0, both areas are 0.4, S = 0.44 + 0.2 =
    // 0.64 and y = 0.8.
    const double y = checkedDiv(s, area);
    const double inertia = in.bs * cube(in.hs) / 12 + a1 * square(in.hs / 2 + in.hf + in.hx - y)
                           + (in.b11 + in.b2) * cube(in.hf) / 12 + a2 * square(in.hf / 2 + in.hx - y)
                           + in.bx * cube(in.hx) / 12 + a3 * square(in.hx / 2 - y);
    SectionValues v;
    v.area = area;
    v.centroid = y;
    v.inertia = checkedFinite(inertia);
    return v;
}

double boxCellTorsion(const ThreeLayerInputs& in)
{
    const double webs = in.b11 + in.b2;
    const double b0 = in.bs < in.bx ? in.bs - webs / 2 : in.bx - webs / 2;
    const double h0 = in.hs / 2 + in.hf + in.hx / 2;
    const double slabs = b0 * (checkedDiv(1, in.hs) + checkedDiv(1, in.hx));
    // With B2 = 0 the two webs are B11/2 thick each, giving 2·h0/(B11/2) = 4·h0/B11; the branch
    // also keeps a zero B2 away from checkedDiv.
    const double sigma = in.b2 == 0
                             ? checkedDiv(4 * h0, in.b11) + slabs
                             : h0 * (checkedDiv(1, in.b11) + checkedDiv(1, in.b2)) + slabs;
    return checkedDiv(4 * b0 * b0 * h0 * h0, sigma);
}

double boxOverhangTorsion(const ThreeLayerInputs& in)
{
    double b;
    double t;
    if (in.bs > in.bx) {
        b = (in.bs - in.bx) / 2;
        t = in.hs;
    } else {
        b = (in.bx - in.bs) / 2;
        t = in.hx;
    }
    return checkedFinite(2 * torsionCoefficient(t, b) * b * cube(t));
}

SectionOutcome threeLayerSection(ThreeLayerShape shape, const ThreeLayerInputs& in)
{
    // Adds up all three layers whatever the shape, so a value left in an unused layer would
    // distort area and inertia.
    SectionOutcome out = threeLayerAreaAndInertia(in);
    if (!out.ok())
        return out;
    SectionValues& v = out.value();
    switch (shape) {
    case ThreeLayerShape::Rectangle:
        v.torsion = orientedRectangleTorsion(in.b11, in.hf);
        break;
    case ThreeLayerShape::TSection:
        v.torsion = orientedRectangleTorsion(in.bs, in.hs) + orientedRectangleTorsion(in.b11, in.hf);
        break;
    case ThreeLayerShape::PiSection:
        // B11 covers both webs and thickness counts cubed, so each web enters at half width: for
        // B11 = 0.4, 2·0.2³ = 0.016 instead of 0.4³ = 0.064.
        v.torsion = orientedRectangleTorsion(in.bs, in.hs) + 2 * orientedRectangleTorsion(in.b11 / 2, in.hf);
        break;
    case ThreeLayerShape::ISection:
        v.torsion = orientedRectangleTorsion(in.bs, in.hs) + orientedRectangleTorsion(in.b11, in.hf)
                    + orientedRectangleTorsion(in.bx, in.hx);
        break;
    case ThreeLayerShape::Box:
        // Without this guard B11 = 0 would throw in boxCellTorsion and lose the area and inertia
        // as well.
        if (in.bs != 0 && in.bx != 0 && in.b11 != 0) {
            v.torsion = boxCellTorsion(in) + boxOverhangTorsion(in);
        } else {
            v.torsion = 0;
            v.hasTorsion = false;
        }
        break;
    }
    v.torsion = checkedFinite(v.torsion);
    return out;
}

SectionValues ringSection(double r1, double r2)
{
    SectionValues v;
    v.area = checkedFinite(ShortPi * (r1 + r2) * (r1 - r2));
    v.inertia = checkedFinite(ShortPi * (r1 * r1 + r2 * r2) * (r1 * r1 - r2 * r2) / 4);
    v.torsion = checkedFinite(2 * v.inertia);
    return v;
}

HollowSlabWalls hollowSlabWalls(const HollowSlabInputs& in)
{
    HollowSlabWalls w;
    w.t1 = (in.h - in.d - in.h1) / 2;
    w.t2 = ((in.b - in.n * in.d) - (in.n - 1) * in.b1) / 2;
    return w;
}

SectionOutcome hollowSlabSection(const HollowSlabInputs& in)
{
    const double d = in.d;
    const double area = in.b * in.h - in.n * d * (ShortPi * d / 4 + in.h1);
    // Each void is taken off as a D by H1 rectangle and two half circles moved out from
    // mid-height. With H1 = 0 the half circles add up to about 0.0491·D⁴, the πD⁴/64 of a full
    // circle.
    const double inertia = in.b * cube(in.h) / 12 - in.n * d * cube(in.h1) / 12
                           - 2 * in.n * (0.00686 * std::pow(d, 4) + (ShortPi * d * d / 8) * square(0.2122 * d + in.h1 / 2));
    const HollowSlabWalls w = hollowSlabWalls(in);
    // Holes as wide as the slab, or wider, leave no side walls.
    if (w.t2 <= 0)
        return kc::inputError(HollowWidthMessage);
    // Holes taller than the slab leave no top and bottom plates.
    if (w.t1 < 0)
        throw CalcError("holes taller than the slab");
    const double outerB = in.b - w.t2;
    const double outerH = in.h - w.t1;
    const double denominator = 2 * checkedDiv(outerB, w.t1) + 2 * checkedDiv(outerH, w.t2);
    SectionValues v;
    v.area = checkedFinite(area);
    v.inertia = checkedFinite(inertia);
    v.torsion = checkedDiv(4 * square(outerB) * square(outerH), denominator);
    return v;
}

}  // namespace kc::bridge::sections
