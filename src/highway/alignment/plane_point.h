#pragma once
// A point of the plane, x and y in metres, in whatever frame its user states.

namespace kc::highway::alignment {

struct PlanePoint {
    double x = 0, y = 0;
};

}  // namespace kc::highway::alignment
