#pragma once
// The reinforcing-steel grades, the areas of single bars and the bar-count rule that the
// reinforcement calculators of the design area share.
//
// Units: strengths and moduli in MPa, bar diameters in mm, areas in cm².
#include <QString>

#include <array>
#include <optional>

namespace kc::bridge::design {

// One grade of ordinary reinforcing steel.
struct SteelGrade {
    double tensile = 0;      // Rg, design tensile strength, MPa
    double compressive = 0;  // R'g, design compressive strength, MPa (equal to Rg)
    double limitRatio = 0;   // ξjg, largest compression-zone depth over the effective depth
    double modulus = 0;      // Eg, modulus of elasticity, MPa
};

// The grades the flexural and shear calculators offer, in list order.
inline const std::array<QString, 4> SteelGradeTexts = {QStringLiteral("Ⅰ级"), QStringLiteral("Ⅱ级"),
                                                       QStringLiteral("Ⅲ级"), QStringLiteral("5号")};

// The grade of a list text, compared exactly (a trailing blank matches nothing):
// "Ⅰ级" 240 MPa, ξjg 0.65, Eg 210000; "Ⅱ级" 340, 0.55, 200000; "Ⅲ级" 380, 0.55, 200000;
// "5号" 280, 0.6, 200000. Any other text: nothing (the calculators then hold 0).
std::optional<SteelGrade> steelGrade(const QString& text);

// The Ⅱ级 strength, 340 MPa: bars of 28 mm and more of it count on the required area
// times 3.4/3.2 (their strength is 320 MPa).
inline constexpr double GradeTwoStrength = 340;

// The design strength of one bar, MPa, of a grade of strength gradeStrength (MPa): the
// grade's own, except Ⅱ级 bars of 28 mm and more, which have 320 MPa. A bar is never credited
// with more than its grade's strength: Ⅰ级, Ⅲ级 and 5号 bars of any diameter keep theirs.
double barStrength(double gradeStrength, double diameterMm);

// The bar diameters of the area table, mm, ascending, and the area of one bar of each, cm²
// (πd²/4 to three decimals, except 28 mm held as 6.157 and 32 mm as 8.043).
inline constexpr std::array<int, 13> BarDiameters = {12, 14, 16, 18, 20, 22, 24, 25, 28, 30, 32, 34, 36};
inline constexpr std::array<double, 13> BarAreas = {1.131, 1.539, 2.011, 2.545, 3.142, 3.801, 4.524,
                                                    4.909, 6.157, 7.069, 8.043, 9.079, 10.179};

// Whether a typed layer of bars is one: none (0) or more bars of a diameter (mm) that is not
// negative, and not 0 where there are bars. A negative count or diameter, or bars of no
// diameter, are not; a diameter typed with no bars is none. Whether the count is whole is
// the caller's to say (a part of a bar may stand for an area).
bool isBarLayer(double count, double diameterMm);

// The area of one bar of a diameter of the table, cm²; 0 for any other diameter.
double barArea(int diameterMm);

// The bar count n = Int(A/a + k), Int the largest whole number not above (so a negative
// area gives a negative count: −2.3 bar areas with k = 0.9 give −2).
//   area: required steel area A, cm², any sign; barArea: a, cm², not 0;
//   addend: k (1: the bars not exceeding A plus one; 0.9: A/a rounded up unless its
//   fraction is below 0.1).
// Throws kc::CalcError when a is 0 or the quotient overflows.
double barCount(double area, double barArea, double addend);

// The fewest whole bars that are not short of `bars` bars: `bars` rounded up, a count within
// the rounding of a whole number (common/limit_compare.h) taken as that number. A count by the
// addend 0.9 may fall short of its area by up to a tenth of a bar; a design lists no fewer
// bars than this. Throws kc::CalcError on a non-finite count.
double fewestBars(double bars);

}  // namespace kc::bridge::design
