/*
 * Looks up steel grades and bar areas by exact match, and turns a required steel area into a bar
 * count. A text or diameter that matches no row gives nothing or 0, while breakdowns of the
 * arithmetic throw.
 */
#include "bridge/design/reinforcement_tables.h"

#include "common/calc_error.h"
#include "common/limit_compare.h"

#include <cmath>

namespace kc::bridge::design {

std::optional<SteelGrade> steelGrade(const QString& text)
{
    // Rows pair with SteelGradeTexts by index alone, so the two arrays must keep the same order.
    static const std::array<SteelGrade, 4> grades = {{
        {240, 240, 0.65, 210000},
        {340, 340, 0.55, 200000},
        {380, 380, 0.55, 200000},
        {280, 280, 0.6, 200000},
    }};
    for (size_t i = 0; i < SteelGradeTexts.size(); ++i)
        if (text == SteelGradeTexts[i])
            return grades[i];
    return std::nullopt;
}

bool isBarLayer(double count, double diameterMm)
{
    return count >= 0 && std::isfinite(count) && diameterMm >= 0 && std::isfinite(diameterMm)
           && (count == 0 || diameterMm > 0);
}

double barArea(int diameterMm)
{
    for (size_t i = 0; i < BarDiameters.size(); ++i)
        if (BarDiameters[i] == diameterMm)
            return BarAreas[i];
    return 0;
}

double barStrength(double gradeStrength, double diameterMm)
{
    return gradeStrength == GradeTwoStrength && diameterMm >= 28 ? 320 : gradeStrength;
}

double barCount(double area, double barArea, double addend)
{
    return std::floor(checkedFinite(checkedDiv(area, barArea) + addend));
}

double fewestBars(double bars)
{
    // Noise just above 12 makes ceil give 13; the test of 12 against the raw count takes that bar
    // back.
    double enough = std::ceil(checkedFinite(bars));
    if (reachesLimit(enough - 1, bars))  // a whole number of bars but for the rounding
        enough -= 1;
    return enough;
}

}  // namespace kc::bridge::design
