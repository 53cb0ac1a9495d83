// The joint-plate placement of the standard loads: the deck grid, one beam's influence line
// over it, and each kind of load on straight and constant lines whose coefficients follow
// by hand from where the loads' resultants stand.
#include "bridge/distribution/joint_plate_placement.h"
#include "common/calc_error.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace kc::bridge::distribution;

namespace {

// A deck whose beams carry a straight influence line a + b·x (x in m from the left deck
// edge): the ordinates at the beam centres, N beams C apart, symmetric on the deck.
struct StraightDeck {
    double deckWidth;
    double sidewalk;
    int beams;
    double spacing;
    double a, b;

    std::vector<double> row() const
    {
        std::vector<double> z;
        const double first = (deckWidth - spacing * (beams - 1)) / 2;
        for (int i = 0; i < beams; ++i)
            z.push_back(a + b * (first + spacing * i));
        return z;
    }
    DeckPlacement placement() const
    {
        return {deckWidth, sidewalk, laneCount(deckWidth, sidewalk), int(deckGridPointCount(deckWidth))};
    }
    DeckInfluenceLine line() const { return DeckInfluenceLine(row(), deckWidth, spacing, placement().pointCount); }
    double at(double x) const { return a + b * x; }
};

}  // namespace

TEST(DeckGrid, PointsAndLanes)
{
    EXPECT_EQ(deckGridPointCount(7.5), 151);
    EXPECT_EQ(deckGridPointCount(50.45), 1010);
    EXPECT_EQ(deckGridPointCount(50.5), 1011);
    EXPECT_EQ(laneCount(12, 1), 3);   // Int(10/3.1)
    EXPECT_EQ(laneCount(20, 0), 4);   // 6 capped
    EXPECT_EQ(laneCount(2, 1), 0);
    EXPECT_EQ(laneCount(2, 1.6), -1);  // sidewalks wider than the deck
}

TEST(DeckInfluenceLine, FollowsAStraightRowAndItsExtensions)
{
    const StraightDeck deck{7.5, 0.75, 5, 1.5, 0.4, -0.04};
    const DeckInfluenceLine line = deck.line();
    ASSERT_EQ(line.pointCount(), 151);
    for (int p = 1; p <= 151; ++p)
        EXPECT_NEAR(line.ordinate(p), deck.at(0.05 * (p - 1)), 1e-12) << p;
}

TEST(DeckInfluenceLine, BeamsBeyondTheDeckEdges)
{
    // BB < C·(N − 1): the first beam centre lies left of the deck edge.
    const StraightDeck deck{3.0, 0.5, 3, 2.0, 0.5, -0.1};
    const DeckInfluenceLine line = deck.line();
    for (int p = 1; p <= line.pointCount(); ++p)
        EXPECT_NEAR(line.ordinate(p), deck.at(0.05 * (p - 1)), 1e-12) << p;
}

TEST(DeckInfluenceLine, ReadsOnlyInsideTheDeck)
{
    const DeckInfluenceLine line = StraightDeck{7.5, 0.75, 5, 1.5, 0.4, -0.04}.line();
    EXPECT_NO_THROW(line.at(1));
    EXPECT_NO_THROW(line.at(151.4));
    EXPECT_THROW(line.at(0.4), kc::CalcError);
    EXPECT_THROW(line.at(151.5), kc::CalcError);  // a half goes to the even 152
    EXPECT_NEAR(line.at(2.5), line.ordinate(2), 0);  // a half goes to the even 2
    EXPECT_NEAR(line.at(3.5), line.ordinate(4), 0);
}

TEST(Placement, StraightLinePushesTheLoadsToTheLeftKerb)
{
    // With b < 0 every load stands best against the left kerb: the coefficient is the line's
    // value at the resultant (hand calculation from the layout).
    const StraightDeck deck{7.5, 0.75, 5, 1.5, 0.4, -0.04};  // one lane
    const DeckInfluenceLine line = deck.line();
    const DeckPlacement place = deck.placement();
    ASSERT_EQ(place.lanes, 1);
    EXPECT_NEAR(vehicleCoefficient(line, place), deck.at(0.75 + 1.4), 1e-12);
    EXPECT_NEAR(trailerCoefficient(line, place), deck.at(0.75 + 2.35), 1e-12);
    EXPECT_NEAR(crawlerCoefficient(line, place), deck.at(0.75 + 2.25), 1e-12);
    // Both sidewalks: the mean over each, 0.4 − 0.04·0.375 and 0.4 − 0.04·7.125.
    EXPECT_NEAR(crowdCoefficient(line, place), 2 * 0.4 - 0.04 * 7.5, 1e-12);
}

struct ConstantCase {
    const char* name;
    double deckWidth;
    double lanes;
    double vehicleFactor;  // of η
};
void PrintTo(const ConstantCase& c, std::ostream* os) { *os << c.name; }

class ConstantLine : public ::testing::TestWithParam<ConstantCase> {};

TEST_P(ConstantLine, GivesTheLaneFactors)
{
    const ConstantCase& c = GetParam();
    const double eta = 0.3;
    const StraightDeck deck{c.deckWidth, 0.5, 8, c.deckWidth / 8, eta, 0};
    const DeckInfluenceLine line = deck.line();
    const DeckPlacement place = deck.placement();
    ASSERT_EQ(place.lanes, c.lanes);
    EXPECT_NEAR(vehicleCoefficient(line, place), c.vehicleFactor * eta, 1e-12);
    EXPECT_NEAR(trailerCoefficient(line, place), eta, 1e-12);
    EXPECT_NEAR(crawlerCoefficient(line, place), eta, 1e-12);
    EXPECT_NEAR(crowdCoefficient(line, place), 2 * eta, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Lanes, ConstantLine,
                         ::testing::Values(ConstantCase{"one_lane", 6, 1, 1}, ConstantCase{"two_lanes", 8, 2, 2},
                                           ConstantCase{"three_lanes", 11, 3, 0.78 * 3},
                                           ConstantCase{"four_lanes", 14, 4, 0.67 * 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Placement, FourLanesFallBackToTwoLanesNotThree)
{
    // η = 1 − 0.065·x; the vehicles' centres stand at 1.9, 5.0, 8.1 and 11.2 m (RB = 0.5),
    // each vehicle's half-sum being η there: 0.8765, 0.675, 0.4735, 0.272.
    const double two = 0.8765 + 0.675;
    const double three = 0.78 * (two + 0.4735);  // 1.5795, above the two-lane 1.5515
    const StraightDeck fourLanes{14, 0.5, 8, 1.75, 1, -0.065};
    EXPECT_NEAR(vehicleCoefficient(fourLanes.line(), fourLanes.placement()), two, 1e-12);  // 0.67·2.297 < 1.5515
    const StraightDeck threeLanes{11, 0.5, 8, 1.375, 1, -0.065};
    EXPECT_NEAR(vehicleCoefficient(threeLanes.line(), threeLanes.placement()), three, 1e-12);
}

TEST(Placement, NarrowCarriageways)
{
    // BB − 2·RB = 3 m: a vehicle fits, but no lane counts; 4.4 m takes no crawler, 4.6 m
    // no trailer.
    const StraightDeck noLane{5, 1, 5, 1, 0.3, 0};
    EXPECT_EQ(noLane.placement().lanes, 0);
    EXPECT_EQ(vehicleCoefficient(noLane.line(), noLane.placement()), 0);
    const StraightDeck narrow{6.4, 1, 5, 1, 0.3, 0};
    EXPECT_EQ(crawlerCoefficient(narrow.line(), narrow.placement()), 0);
    EXPECT_EQ(trailerCoefficient(narrow.line(), narrow.placement()), 0);
    const StraightDeck crawlerOnly{6.6, 1, 5, 1, 0.3, 0};
    EXPECT_NEAR(crawlerCoefficient(crawlerOnly.line(), crawlerOnly.placement()), 0.3, 1e-12);
    EXPECT_EQ(trailerCoefficient(crawlerOnly.line(), crawlerOnly.placement()), 0);
}

TEST(Placement, NegativeLineGivesZero)
{
    const StraightDeck negative{7.5, 0.75, 5, 1.5, -0.1, 0};
    EXPECT_EQ(trailerCoefficient(negative.line(), negative.placement()), 0);
    EXPECT_EQ(crawlerCoefficient(negative.line(), negative.placement()), 0);
    EXPECT_EQ(vehicleCoefficient(negative.line(), negative.placement()), 0);
    EXPECT_EQ(crowdCoefficient(negative.line(), negative.placement()), 0);
}

TEST(Placement, NegativeLaneCountFails)
{
    const StraightDeck deck{2, 1.6, 5, 0.4, 0.3, 0};
    EXPECT_THROW(vehicleCoefficient(deck.line(), deck.placement()), kc::CalcError);
}

TEST(Crowd, NarrowSidewalkCarriesNone)
{
    const StraightDeck narrow{7.5, 0.25, 5, 1.5, 0.3, 0};
    EXPECT_EQ(crowdCoefficient(narrow.line(), narrow.placement()), 0);
    // RB = 0.3: ns = 5.999…, five segments (0.25 m) on the left, six (0.3 m) on the right.
    const StraightDeck wider{7.5, 0.3, 5, 1.5, 0.3, 0};
    EXPECT_NEAR(crowdCoefficient(wider.line(), wider.placement()), 0.3 * (0.25 + 0.3) / 0.3, 1e-12);
}

TEST(Crowd, SegmentsCountByTheirLeftEndAndSum)
{
    // η = 0.05·(x0 − x) changes sign on the right sidewalk (6.75 … 7.5 m). With x0 = 6.98
    // the segment 6.95 … 7.0 has a positive left end and sum and counts whole; with
    // x0 = 6.97 its sum is negative and it is left out (hand integration of the counted
    // segments, divided by RB = 0.75).
    for (const auto& [x0, expected] : {std::pair{6.98, 6.64 * 0.05}, std::pair{6.97, 6.627 * 0.05}}) {
        const StraightDeck deck{7.5, 0.75, 5, 1.5, 0.05 * x0, -0.05};
        EXPECT_NEAR(crowdCoefficient(deck.line(), deck.placement()), expected, 1e-12) << x0;
    }
}

struct OnDeckCase {
    const char* name;
    LoadKind kind;
    double deckWidth;
    double sidewalk;
    bool onDeck;
};
void PrintTo(const OnDeckCase& c, std::ostream* os) { *os << c.name; }

class LoadsOnDeck : public ::testing::TestWithParam<OnDeckCase> {};

TEST_P(LoadsOnDeck, RefusesLoadsBeyondTheEdges)
{
    const OnDeckCase& c = GetParam();
    EXPECT_EQ(placementStaysOnDeck({c.kind}, c.deckWidth, c.sidewalk, laneCount(c.deckWidth, c.sidewalk),
                                   deckGridPointCount(c.deckWidth)),
              c.onDeck);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, LoadsOnDeck,
    ::testing::Values(OnDeckCase{"vehicle_at_the_edge", LoadKind::Vehicle, 7.5, -0.5, true},
                      OnDeckCase{"vehicle_beyond", LoadKind::Vehicle, 7.5, -0.55, false},
                      OnDeckCase{"vehicle_wide_carriageway_beyond", LoadKind::Vehicle, 12, -0.6, false},
                      OnDeckCase{"trailer_at_the_edge", LoadKind::Trailer, 7.5, -1.0, true},
                      OnDeckCase{"trailer_beyond", LoadKind::Trailer, 7.5, -1.05, false},
                      OnDeckCase{"crawler_at_the_edge", LoadKind::Crawler, 7.5, -0.65, true},
                      OnDeckCase{"crawler_beyond", LoadKind::Crawler, 7.5, -0.7, false},
                      OnDeckCase{"crowd_whole_deck", LoadKind::Crowd, 7.5, 7.5, true},
                      OnDeckCase{"crowd_beyond", LoadKind::Crowd, 7.5, 7.55, false},
                      OnDeckCase{"crowd_narrow_sidewalk_on_narrow_deck", LoadKind::Crowd, 0.2, 0.25, true},
                      OnDeckCase{"vehicle_without_room", LoadKind::Vehicle, 2, 1.6, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadsOnDeck, AcceptedPlacementsReadOnlyInside)
{
    // At the edges the check allows, every read lies inside the deck (at() would throw).
    for (double rb : {-0.5, -0.3, 0.0, 0.3, 0.625, 1.0}) {
        const StraightDeck deck{12, rb, 6, 2, 0.3, -0.01};
        const std::vector<LoadKind> all{LoadKind::Crowd, LoadKind::Vehicle, LoadKind::Trailer, LoadKind::Crawler};
        ASSERT_TRUE(placementStaysOnDeck(all, 12, rb, deck.placement().lanes, deck.placement().pointCount)) << rb;
        for (LoadKind kind : all)
            EXPECT_NO_THROW(loadCoefficient(kind, deck.line(), deck.placement())) << rb;
    }
}
