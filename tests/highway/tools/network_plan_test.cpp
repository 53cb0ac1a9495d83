// Network planning: the calculator's worked networks (every value, the labels and the
// marked rows), lists out of order, refused inputs, and random networks against the
// longest path found by enumerating every path (written here independently).
#include "highway/tools/network_plan.h"

#include "common/outcome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

using namespace kc::highway::tools;

namespace {

// Node numbers are doubles, like the durations, so that a case can put a node such as 2.5 in the
// list.
struct Act {
    double from, to, duration;
};

// The activity count is taken from the list, so count and rows agree here; a case that needs them
// to differ overwrites activityCount afterwards.
NetworkInputs network(int nodes, const std::vector<Act>& acts)
{
    NetworkInputs in;
    in.nodeCount = nodes;
    in.activityCount = double(acts.size());
    // Cells are text, as typed in a grid. Seventeen significant digits bring a duration back to
    // the same double; the node numbers used here fit the default six.
    for (const Act& a : acts)
        in.activityRows << QStringList{QString::number(a.from), QString::number(a.to), QString::number(a.duration, 'g', 17)};
    return in;
}

// One string per activity in the order of the schedule, so a comparison checks the row order as
// well as the values.
QStringList allCells(const NetworkSchedule& s)
{
    QStringList cells;
    for (const ActivityTimes& t : s.activities)
        cells << activityCells(t).join(QLatin1Char(' '));
    return cells;
}

// The longest way through is 1→2→4→6, 3 + 4 + 3 = 10; the way by node 3 to node 4 takes 2 + 3 = 5
// against 7.
const std::vector<Act> Seven = {{1, 2, 3}, {1, 3, 2}, {2, 4, 4}, {3, 4, 3}, {3, 5, 2}, {4, 6, 3}, {5, 6, 1}};

}  // namespace

TEST(NetworkPlan, SevenActivities)
{
    const kc::Result<NetworkSchedule> s = scheduleNetwork(network(6, Seven));
    ASSERT_TRUE(s);
    // ES EF LS LF TF FF per activity, as the calculator's worked example gives them.
    EXPECT_EQ(allCells(*s), QStringList({"0 3 0 3 0 0", "0 2 2 4 2 0", "3 7 3 7 0 0", "2 5 4 7 2 2", "2 4 7 9 5 0",
                                         "7 10 7 10 0 0", "4 5 9 10 5 5"}));
    EXPECT_EQ(totalDurationText(s->totalDuration), QStringLiteral("总工期 T=10天"));
    EXPECT_EQ(criticalPathText(s->criticalNodes), QStringLiteral("关键线路：1→2→4→6"));
    // Rows count from 0 in the typed list: 0 is 1→2, 2 is 2→4 and 5 is 4→6.
    EXPECT_EQ(s->markedRows, std::vector<int>({0, 2, 5}));
}

TEST(NetworkPlan, ParallelBranchesAndFractions)
{
    const kc::Result<NetworkSchedule> p = scheduleNetwork(network(4, {{1, 2, 2}, {1, 3, 2}, {2, 4, 2}, {3, 4, 2}}));
    ASSERT_TRUE(p);
    // Both branches take 2 + 2 = 4, so nodes 2 and 3 are both critical and the text lists them one
    // after the other. Only 1→2 and 3→4 are neighbours in it as well as activities, hence the
    // marked rows 0 and 3.
    EXPECT_EQ(criticalPathText(p->criticalNodes), QStringLiteral("关键线路：1→2→3→4→4"));
    EXPECT_EQ(p->markedRows, std::vector<int>({0, 3}));  // nothing leads from 2 to 3 or from 4 to 4

    const kc::Result<NetworkSchedule> f = scheduleNetwork(network(3, {{1, 2, 2.5}, {2, 3, 1.5}}));
    ASSERT_TRUE(f);
    EXPECT_EQ(totalDurationText(f->totalDuration), QStringLiteral("总工期 T=4天"));
    EXPECT_EQ(allCells(*f), QStringList({"0 2.5 0 2.5 0 0", "2.5 4 2.5 4 0 0"}));
    const kc::Result<NetworkSchedule> h = scheduleNetwork(network(3, {{1, 2, 0.5}, {2, 3, 1}, {1, 3, 1}}));
    ASSERT_TRUE(h);
    // The way by node 2 takes 0.5 + 1 = 1.5, so 1→3 with duration 1 can start 0.5 late, and both
    // floats are 0.5.
    EXPECT_EQ(allCells(*h)[2], QStringLiteral("0 1 0.5 1.5 0.5 0.5"));
}

TEST(NetworkPlan, ListOutOfOrderGivesTheValuesOfTheSortedList)
{
    // Reversed, and numbered against the order (node 3 before node 2).
    std::vector<Act> reversed(Seven.rbegin(), Seven.rend());
    const kc::Result<NetworkSchedule> r = scheduleNetwork(network(6, reversed));
    ASSERT_TRUE(r);
    QStringList expected = allCells(*scheduleNetwork(network(6, Seven)));
    // Results keep the order of the typed rows, so the expected lines are turned round too.
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(allCells(*r), expected);
    EXPECT_EQ(criticalPathText(r->criticalNodes), QStringLiteral("关键线路：1→2→4→6"));
    // Row i of seven becomes row 6 − i, so 0, 2, 5 turn into 6, 4, 1: the rows stay in path order,
    // not ascending.
    EXPECT_EQ(r->markedRows, std::vector<int>({6, 4, 1}));

    const kc::Result<NetworkSchedule> against = scheduleNetwork(network(4, {{1, 3, 2}, {3, 2, 4}, {2, 4, 1}, {1, 2, 1}}));
    ASSERT_TRUE(against);
    // 1→3→2→4 takes 2 + 4 + 1 = 7. The direct 1→2 finishes at 1, while node 2 is reached only at
    // 6, so both its floats are 5.
    EXPECT_EQ(allCells(*against), QStringList({"0 2 0 2 0 0", "2 6 2 6 0 0", "6 7 6 7 0 0", "0 1 5 6 5 5"}));
    EXPECT_EQ(criticalPathText(against->criticalNodes), QStringLiteral("关键线路：1→3→2→4"));
}

TEST(NetworkPlan, RefusedInputs)
{
    // The two lambdas change the count after network() has set it from the list. In the overflow
    // case each duration is finite, but their sum passes the largest double, about 1.8e308.
    const struct {
        const char* name;
        NetworkInputs in;
    } cases[] = {
        {"cycle", network(3, {{1, 2, 1}, {2, 3, 1}, {3, 2, 1}})},
        {"empty_node_cell", network(3, {{1, 2, 1}, {0, 3, 1}})},
        {"node_past_the_table", network(3, {{1, 2, 1}, {2, 1002, 1}})},
        {"node_past_the_network", network(3, {{1, 2, 1}, {2, 4, 1}})},
        {"node_zero", network(3, {{1, 2, 1}, {0, 3, 1}, {2, 3, 1}})},
        {"node_not_whole", network(3, {{1, 2.5, 1}, {2.5, 3, 1}})},
        {"node_count_past_the_table", network(1001, {{1, 2, 1}})},
        {"activity_count_past_the_table", [] { NetworkInputs in = network(3, {{1, 2, 1}}); in.activityCount = 2001; return in; }()},
        {"fewer_rows_than_activities", [] { NetworkInputs in = network(3, {{1, 2, 1}}); in.activityCount = 2; return in; }()},
        {"overflow", network(3, {{1, 2, 1e308}, {2, 3, 1e308}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const kc::Result<NetworkSchedule> s = scheduleNetwork(c.in);
        ASSERT_FALSE(s);
        EXPECT_EQ(s.failure().text, kc::CheckInputsText);
    }
}

TEST(NetworkPlan, RowsOtherThanTheCountAreRefused)
{
    // Two activities counted, three typed: the grid and the count disagree.
    NetworkInputs in = network(3, {{1, 2, 1}, {2, 3, 1}, {1, 3, 5}});
    // Reading just the two counted rows would give a duration of 2, while the third row alone
    // takes 5.
    in.activityCount = 2;
    const kc::Result<NetworkSchedule> s = scheduleNetwork(in);
    ASSERT_FALSE(s);
    EXPECT_EQ(s.failure().text, kc::CheckInputsText);
}

TEST(NetworkPlan, RandomNetworksAgainstEveryPath)
{
    // The fixed seed repeats the same engine sequence on every run; the networks drawn from it can
    // still differ between standard libraries.
    std::mt19937 rng(104);
    for (int trial = 0; trial < 300; ++trial) {
        const int n = std::uniform_int_distribution<int>(2, 8)(rng);
        std::vector<Act> acts;
        // Whole durations add up exactly, so lengths can be compared with ==. Zero is allowed and
        // makes ties more frequent.
        std::uniform_int_distribution<int> duration(0, 9);
        // Every node but the last leads on; a few more activities forward.
        for (int i = 1; i < n; ++i)
            acts.push_back({double(i), double(std::uniform_int_distribution<int>(i + 1, n)(rng)), double(duration(rng))});
        // Extra activities may repeat a pair of nodes, which is why paths are kept as activity
        // indexes and not as nodes.
        const int extra = std::uniform_int_distribution<int>(0, n)(rng);
        for (int k = 0; k < extra; ++k) {
            const int i = std::uniform_int_distribution<int>(1, n - 1)(rng);
            acts.push_back({double(i), double(std::uniform_int_distribution<int>(i + 1, n)(rng)), double(duration(rng))});
        }
        // Activities run from a lower to a higher node, so after this sort those entering a node
        // stand before those leaving it.
        std::stable_sort(acts.begin(), acts.end(), [](const Act& x, const Act& y) { return x.from < y.from; });
        SCOPED_TRACE(testing::Message() << "trial " << trial);

        // Every path ending at node n, from any node: the longest, and the activities on one.
        double longest = 0;
        std::vector<std::vector<size_t>> longestPaths;
        std::vector<size_t> path;
        // The recursion ends because each step goes to a higher node. The activity index is pushed
        // before the step and popped after it, so path holds just the current branch.
        std::function<void(int, double)> walk = [&](int node, double length) {
            if (node == n) {
                if (length > longest) {
                    longest = length;
                    longestPaths.clear();
                }
                // This also takes the path that has just set a new longest, since the list was
                // cleared above. With all durations 0 each path ties at 0 and is kept.
                if (length == longest)
                    longestPaths.push_back(path);
            }
            for (size_t k = 0; k < acts.size(); ++k)
                if (acts[k].from == node) {
                    path.push_back(k);
                    walk(int(acts[k].to), length + acts[k].duration);
                    path.pop_back();
                }
        };
        // Node 1 need not lead to every node: if it goes straight to 3, node 2 has nothing before
        // it and is a start of its own.
        for (int start = 1; start <= n; ++start)
            walk(start, 0);
        // Union of all tied longest paths: an activity must have zero total float exactly when it
        // lies on at least one of them.
        std::vector<bool> onLongest(acts.size(), false);
        for (const auto& p : longestPaths)
            for (size_t k : p)
                onLongest[k] = true;

        const kc::Result<NetworkSchedule> s = scheduleNetwork(network(n, acts));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->totalDuration, longest);
        for (size_t k = 0; k < acts.size(); ++k)
            EXPECT_EQ(s->activities[k].tf == 0, bool(onLongest[k])) << "activity " << k;

        // The same list shuffled gives every activity the same values.
        std::vector<size_t> perm(acts.size());
        // perm[k] is the old index of the activity now at place k, which pairs the two schedules
        // below.
        for (size_t k = 0; k < perm.size(); ++k)
            perm[k] = k;
        std::shuffle(perm.begin(), perm.end(), rng);
        std::vector<Act> shuffled;
        for (size_t k : perm)
            shuffled.push_back(acts[k]);
        const kc::Result<NetworkSchedule> t = scheduleNetwork(network(n, shuffled));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->totalDuration, s->totalDuration);
        for (size_t k = 0; k < perm.size(); ++k)
            EXPECT_EQ(activityCells(t->activities[k]), activityCells(s->activities[perm[k]]));
        // The order of critical nodes may depend on the list order, so sorted copies are compared:
        // same nodes, each as often.
        std::vector<double> a = s->criticalNodes, b = t->criticalNodes;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b);
    }
}

// Node 4 starts no activity and finishes at the project's duration: the free float of 3→4
// is 7 − 3, as for an activity ending at the last node; a negative duration is refused.
// Expected values: tests/reference/planning_reference.py ("dead end").
TEST(NetworkPlan, DeadEndFreeFloatAndNegativeDuration)
{
    const kc::Result<NetworkSchedule> s = scheduleNetwork(network(5, {{1, 2, 3}, {1, 3, 2}, {2, 5, 4}, {3, 4, 1}}));
    ASSERT_TRUE(s);
    // The project takes 3 + 4 = 7. 3→4 finishes at 3 and may finish at 7, so both floats are 4;
    // 1→3 has total float 4 but free float 0, as 3→4 starts at 2.
    EXPECT_EQ(allCells(*s), QStringList({"0 3 0 3 0 0", "0 2 4 6 4 0", "3 7 3 7 0 0", "2 3 6 7 4 4"}));
    const kc::Result<NetworkSchedule> negative = scheduleNetwork(network(3, {{1, 2, 3}, {2, 3, -5}}));
    ASSERT_FALSE(negative);
    EXPECT_EQ(negative.failure().text, kc::CheckInputsText);
}
