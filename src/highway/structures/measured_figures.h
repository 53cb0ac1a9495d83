#pragma once
// The volumes and areas the wing-wall and cone-slope cores list.
#include <QString>

namespace kc::highway::structures {

// A volume or an area (m³ or m²) rounded half up to three decimals, as NumberText without its
// leading blank. Throws CalcError when the rounded figure is below 0: such a figure comes from
// inputs outside the structure's geometry (a low end higher than the high end, a pitching
// thicker than its cone), and none is listed for it.
QString measuredFigureText(double x);

}  // namespace kc::highway::structures
