#pragma once
// Geometric properties of reinforced-concrete member sections.
//
// Units: every length in metres, areas in m², moments of inertia in m⁴. All values are
// doubles; π is kc::ShortPi (3.1415926) wherever a formula needs it.
//
// Conventions:
// - Heights (centroid y) are measured upwards from the lower edge of the section (the
//   underside of the bottom slab, or of the webs where there is no bottom slab).
// - II is the moment of inertia for bending about the horizontal axis through the
//   centroid; IT is the torsional moment of inertia.
// - Nothing rejects negative dimensions, an inner radius above the outer one or a
//   fractional void count: such inputs give the values of the formulas.
//
// Failures:
// - The two input checks that the calculator reports as an input error (all layers of a
//   three-layer section empty; hollow-slab side walls of zero thickness) come back as a
//   SectionOutcome holding the message text.
// - Every other arithmetic failure (a division by zero, an overflow) throws kc::CalcError,
//   which the calculator turns into its compute-error message.
#include "bridge/sections/sections_messages.h"
#include "common/outcome.h"

#include <QString>
#include <optional>

namespace kc::bridge::sections {

// funcjs: the torsion coefficient of a rectangle of thickness t and width b,
// c = [1 − 0.63·(t/b) + 0.052·(t/b)⁵] / 3, and 0 when b = 0. The torsional inertia of the
// rectangle is c·b·t³. No orientation is applied here (t may exceed b).
double funcjs(double t, double b);

// The torsional inertia c·b·t³ of one rectangle of an open section with sides b and t,
// oriented first so that t is the smaller side (exchanged when t > b strictly). A zero
// side gives 0.
double orientedRectangleTorsion(double b, double t);

// The shapes built of a top slab, a layer of webs and a bottom slab.
enum class ThreeLayerShape { Rectangle, TSection, PiSection, ISection, Box };

// Inputs of a three-layer section (m). A shape that does not use a layer has it zero.
struct ThreeLayerInputs {
    double bs = 0;   // BS: width of the top flange / top slab
    double hs = 0;   // HS: mean thickness of the top flange / top slab
    double b11 = 0;  // B11: sum of the two outermost webs (T: the web; rectangle: its width)
    double b2 = 0;   // B2: sum of the webs between the cells (box only)
    double hf = 0;   // HF: height of the rib or web (T: total height less mean flange
                     //     thickness; rectangle: its height)
    double bx = 0;   // BX: width of the bottom flange / bottom slab
    double hx = 0;   // HX: mean thickness of the bottom flange / bottom slab
};

struct SectionValues {
    double area = 0;      // A, m²
    double inertia = 0;   // II, m⁴, about the horizontal centroidal axis
    double torsion = 0;   // IT, m⁴ (0 when hasTorsion is false)
    bool hasTorsion = true;  // false for a box with BS, BX or B11 zero (no closed cell)
    double centroid = 0;  // y, m above the lower edge (three-layer sections only; the ring
                          // and the hollow slab have theirs at mid-height and leave it 0)
};

// Either the values or the failed input check (an input error).
using SectionOutcome = kc::Result<SectionValues>;

// Area and bending inertia of a three-layer section, shared by every shape:
// A1 = BS·HS, A2 = (B11 + B2)·HF, A3 = BX·HX, A = A1 + A2 + A3;
// S = A1·(HX + HF + HS/2) + A2·(HX + HF/2) + A3·HX/2, y = S/A;
// II = BS·HS³/12 + A1·(HS/2 + HF + HX − y)² + (B11 + B2)·HF³/12 + A2·(HF/2 + HX − y)²
//      + BX·HX³/12 + A3·(HX/2 − y)².
// Input error ZeroSizeMessage when A1, A2 and A3 are all exactly zero; CalcError when the
// areas cancel to A = 0 (negative inputs). The result's torsion is left 0.
SectionOutcome threeLayerAreaAndInertia(const ThreeLayerInputs& in);

// Torsional inertia of the single closed cell of a box (without the overhangs):
// b0 = BS − (B11 + B2)/2 when BS < BX, else BX − (B11 + B2)/2 (the narrower slab);
// h0 = HS/2 + HF + HX/2;
// Σ = 4·h0/B11 + b0·(1/HS + 1/HX) when B2 = 0, Σ = h0·(1/B11 + 1/B2) + b0·(1/HS + 1/HX)
// otherwise; IT = 4·b0²·h0²/Σ. Throws CalcError when HS, HX or B11 is zero (a division
// by zero) and when Σ = 0.
double boxCellTorsion(const ThreeLayerInputs& in);

// Torsional inertia of the two overhangs of the wider slab of a box: b = (BS − BX)/2,
// t = HS when BS > BX, else b = (BX − BS)/2, t = HX; 2·c·b·t³ with the funcjs
// coefficient of t and b as they stand (not oriented); 0 when BS = BX.
double boxOverhangTorsion(const ThreeLayerInputs& in);

// ThreeLayerSection: A, y, II and IT of the chosen shape.
// IT: rectangle R(B11, HF); T R(BS, HS) + R(B11, HF); Π R(BS, HS) + 2·R(B11/2, HF);
// I R(BS, HS) + R(B11, HF) + R(BX, HX), R being orientedRectangleTorsion; box: the closed
// cell plus the overhangs, computed only when BS, BX and B11 are all non-zero (otherwise
// hasTorsion is false and torsion 0).
SectionOutcome threeLayerSection(ThreeLayerShape shape, const ThreeLayerInputs& in);

// RingSection of outer radius r1 and inner radius r2 (m): A = π·(R1 + R2)·(R1 − R2),
// II = π·(R1² + R2²)·(R1² − R2²)/4, IT = 2·II. r2 = 0 gives the full circle. Never fails
// by a check of its own (CalcError only on overflow).
SectionValues ringSection(double r1, double r2);

// Inputs of a rectangular slab with a row of voids (m; count as typed).
struct HollowSlabInputs {
    double b = 0;      // B: width of the slab
    double h = 0;      // H: height of the slab
    double d = 0;      // D: diameter of the voids
    double h1 = 0;     // H1: height of the straight middle part of each void (0: circular)
    double b1 = 0;     // B1: sum of the wall thicknesses between neighbouring voids
    double n = 0;      // N: number of voids, used as typed (no rounding)
};

// Wall thicknesses of a hollow slab: t1 = (H − D − H1)/2 (top and bottom walls),
// t2 = [(B − N·D) − (N − 1)·B1]/2 (each side wall).
struct HollowSlabWalls {
    double t1 = 0;
    double t2 = 0;
};
HollowSlabWalls hollowSlabWalls(const HollowSlabInputs& in);

// HollowSlabSection:
// A = B·H − N·D·(π·D/4 + H1);
// II = B·H³/12 − N·D·H1³/12 − 2·N·[0.00686·D⁴ + (π·D²/8)·(0.2122·D + H1/2)²];
// IT = 4·(B − t2)²·(H − t1)² / [2·(B − t2)/t1 + 2·(H − t1)/t2] (one closed cell through
// the wall mid-lines). Input error HollowWidthMessage when t2 is exactly zero (no
// tolerance); CalcError for t1 = 0 or a zero denominator.
SectionOutcome hollowSlabSection(const HollowSlabInputs& in);

}  // namespace kc::bridge::sections
