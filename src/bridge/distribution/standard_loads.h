#pragma once
// The standard loads of the transverse distribution calculators: the load classes with
// their codes, names, kinds and groups; where each kind of load stands across the deck;
// and the reduction of the vehicle coefficient for three and four loaded lanes.
//
// Every distribution method of the program places its loads by these facts; each method
// states in its own core how it walks them over its influence line.
//
// Positions across the deck are in metres. The deck carries a sidewalk on each side; the
// kerb is the inner edge of a sidewalk, and the carriageway lies between the two kerbs.
#include <QString>

#include <array>

namespace kc::bridge::distribution {

// How a class stands on the deck. Only the kind enters the placement: the four vehicle
// classes give identical coefficients, and so do the three trailer classes.
enum class LoadKind {
    Crowd,    // both sidewalks, over their whole width
    Vehicle,  // two wheel lines per vehicle, one vehicle per lane
    Crawler,  // two tracks
    Trailer,  // four wheel lines
};

// Which largest coefficient a class feeds.
enum class LoadGroup {
    Crowd,     // 人群荷载, the crowd coefficient
    Design,    // 计算荷载, the vehicles
    Checking,  // 验算荷载, the crawler and the trailers
};

struct LoadClass {
    int code;           // 0 … 8, the code a calculator stores for a chosen class
    QString checkBox;   // the joint-plate window's check box ("chkrq", …)
    QString caption;    // the check box's caption ("人群荷载", "汽车-10", …)
    QString shortName;  // the name of the coefficient table's legend ("人群", "汽-10", …)
    LoadKind kind;
    LoadGroup group;
};

inline constexpr int LoadClassCount = 9;

// The nine classes, element i holding code i: 0 crowd, 1 汽车-10, 2 汽车-15, 3 汽车-20,
// 4 履带车－50, 5 挂车-80, 6 挂车-100, 7 挂车-120, 8 汽车-超20. Ascending codes are also
// the order of the joint-plate window's check boxes.
const std::array<LoadClass, LoadClassCount>& loadClasses();

// The class of a code; nullptr for a code outside 0 … 8.
const LoadClass* loadClassByCode(int code);

// Where the loads stand across the deck (all lengths in m).
namespace load_layout {

// Lanes: one lane per 3.1 m of carriageway, at most four lanes loaded.
inline constexpr double LaneWidth = 3.1;
inline constexpr int MaxLanes = 4;

// A vehicle: two wheel lines 1.8 m apart, the outer wheel at least 0.5 m from the kerb.
// Side by side, each further vehicle's first wheel line stands 1.3 m beyond the previous
// vehicle's second, so corresponding wheel lines are one lane (3.1 m) apart. One vehicle
// needs a carriageway of 2.8 m.
inline constexpr double VehicleWheelSpacing = 1.8;
inline constexpr double VehicleGap = 1.3;
inline constexpr double VehicleKerbClearance = 0.5;
inline constexpr double VehicleCarriageway = 2.8;

// A trailer: four wheel lines 0.9 m apart (2.7 m in all), 1.0 m from the kerb; it needs
// 4.7 m of carriageway.
inline constexpr int TrailerWheelLines = 4;
inline constexpr double TrailerWheelSpacing = 0.9;
inline constexpr double TrailerKerbClearance = 1.0;
inline constexpr double TrailerCarriageway = 4.7;

// A crawler: two tracks 0.7 m wide whose left edges are 2.5 m apart (1.8 m clear between
// them, 3.2 m outer width), 0.65 m from the kerb; it needs 4.5 m of carriageway.
inline constexpr double CrawlerTrackWidth = 0.7;
inline constexpr double CrawlerTrackPitch = 2.5;
inline constexpr double CrawlerKerbClearance = 0.65;
inline constexpr double CrawlerCarriageway = 4.5;

// The crowd covers both sidewalks; a sidewalk no wider than 0.25 m carries none.
inline constexpr double CrowdMinimumSidewalk = 0.25;

}  // namespace load_layout

// The reduction of the best vehicle sum with a number of loaded lanes, and the result
// with fewer lanes below which it may not fall.
struct LaneReduction {
    double factor;    // 1.0 for one and two lanes, 0.78 for three, 0.67 for four
    int floorLanes;   // 0: no floor (one lane); 1 for two lanes; 2 for three and four lanes
};

// The reduction for 1 … 4 loaded lanes; lanes outside that range have none (factor 1,
// no floor) — no method of the program loads more than four lanes.
LaneReduction laneReduction(int lanes);

}  // namespace kc::bridge::distribution
