// Shortest path: the calculator's worked networks, the mended unreachable end and endless
// cycles, the checks on node numbers and counts, and on random networks with positive
// lengths the distances against Dijkstra's algorithm and the routes (ties included)
// against the scan as described, both written here independently.
#include "highway/tools/shortest_path.h"

#include "highway/tools/tools_messages.h"
#include "common/calc_error.h"
#include "time_bounds.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <queue>
#include <random>

using namespace kc::highway::tools;

namespace {

struct Link {
    double from, to;  // node numbers (whole in every case but one)
    double length;
};

ShortestPathInputs network(int nodes, const std::vector<Link>& links, int start, int end)
{
    ShortestPathInputs in;
    in.nodeCount = nodes;
    in.linkCount = double(links.size());
    in.startNode = start;
    in.endNode = end;
    for (const Link& l : links)
        in.linkRows << QStringList{QString::number(l.from), QString::number(l.to), QString::number(l.length, 'g', 17)};
    return in;
}

QString resultText(const ShortestPathInputs& in)
{
    const kc::Result<ShortestPath> p = shortestPath(in);
    return p ? shortestPathText(in.startNode, in.endNode, *p) : p.failure().text;
}

const std::vector<Link> FiveNodes = {{1, 2, 2}, {1, 3, 5}, {2, 3, 1}, {2, 4, 6}, {3, 4, 2}, {4, 5, 1}, {3, 5, 6}};

struct TextCase {
    const char* name;
    int nodes;
    std::vector<Link> links;
    int start, end;
    const char* expected;
};

// The calculator's worked examples, and the mended texts.
const TextCase TextCases[] = {
    {"five_nodes", 5, FiveNodes, 1, 5, "从起点1到终点5的最短路径长度是6最短路径为：5←4←3←2←1"},
    {"tie_route_found_last", 4, {{1, 2, 1}, {1, 3, 1}, {2, 4, 1}, {3, 4, 1}}, 1, 4,
     "从起点1到终点4的最短路径长度是2最短路径为：4←3←1"},
    {"tie_route_links_reversed", 4, {{3, 4, 1}, {2, 4, 1}, {1, 3, 1}, {1, 2, 1}}, 1, 4,
     "从起点1到终点4的最短路径长度是2最短路径为：4←3←1"},
    {"start_node_three", 4, {{3, 4, 2}, {4, 1, 1}, {1, 2, 1}}, 3, 2,
     "从起点3到终点2的最短路径长度是4最短路径为：2←1←4←3"},
    {"start_is_end", 5, FiveNodes, 3, 3, "从起点3到终点3的最短路径长度是0最短路径为：3"},
    {"unreachable_end_has_no_route", 5, {{1, 2, 2}, {2, 3, 1}, {5, 4, 1}}, 1, 5, "从起点1到终点5没有通路"},
    // With a real "not reached" mark a route longer than 1000000 is found.
    {"route_longer_than_a_million", 3, {{1, 2, 800000}, {2, 3, 700000}}, 1, 3,
     "从起点1到终点3的最短路径长度是1500000最短路径为：3←2←1"},
    // A zero-length link out of an unreached node reaches nothing.
    {"unreached_node_relaxes_nothing", 3, {{2, 3, 0}, {1, 2, 5}}, 1, 3,
     "从起点1到终点3的最短路径长度是5最短路径为：3←2←1"},
    {"negative_link_without_cycle", 3, {{1, 2, 5}, {2, 3, -3}, {1, 3, 4}}, 1, 3,
     "从起点1到终点3的最短路径长度是2最短路径为：3←2←1"},
    {"fractional_length", 2, {{1, 2, 0.5}}, 1, 2, "从起点1到终点2的最短路径长度是.5最短路径为：2←1"},
    // Cycles of total length 0 or less reachable from the start never end: refused.
    {"zero_cycle_refused", 3, {{1, 2, 1}, {2, 3, 0}, {3, 2, 0}}, 1, 3, "请检查输入的数据后再计算！"},
    {"negative_cycle_refused", 3, {{1, 2, 1}, {2, 3, 1}, {3, 2, -3}}, 1, 3, "请检查输入的数据后再计算！"},
    // A negative cycle nobody reaches stays harmless.
    {"unreached_negative_cycle", 4, {{1, 2, 1}, {3, 4, -1}, {4, 3, -1}}, 1, 2,
     "从起点1到终点2的最短路径长度是1最短路径为：2←1"},
    // Node numbers outside the node table, or not whole.
    {"link_node_outside_table", 3, {{1, 5, 1}}, 1, 3, "请检查输入的数据后再计算！"},
    {"end_node_outside_table", 3, {{1, 2, 1}}, 1, 5, "请检查输入的数据后再计算！"},
    // Node 0 and node N + 1 are no nodes of the network either.
    {"link_through_node_0", 3, {{1, 0, 1}, {0, 3, 1}, {1, 3, 5}}, 1, 3, "请检查输入的数据后再计算！"},
    {"link_through_node_N_plus_1", 3, {{1, 4, 1}, {4, 3, 1}, {1, 3, 5}}, 1, 3, "请检查输入的数据后再计算！"},
    {"start_node_0", 3, {{1, 3, 5}}, 0, 3, "请检查输入的数据后再计算！"},
    {"end_node_N_plus_1", 3, {{1, 3, 5}}, 1, 4, "请检查输入的数据后再计算！"},
    {"node_not_whole", 3, {{1, 2.5, 1}}, 1, 3, "请检查输入的数据后再计算！"},
    {"no_nodes", 0, {}, 1, 1, "请检查输入的数据后再计算！"},
};

}  // namespace

TEST(ShortestPath, WorkedAndMendedTexts)
{
    for (const TextCase& c : TextCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(resultText(network(c.nodes, c.links, c.start, c.end)).toStdString(), std::string(c.expected));
    }
}

TEST(ShortestPath, CountsMustFitTheTables)
{
    ShortestPathInputs in = network(5, FiveNodes, 1, 5);
    in.linkCount = 8;  // one link more than the table has rows
    EXPECT_FALSE(shortestPath(in));
    in.linkCount = 3;  // fewer links: the rest of the table is not read
    EXPECT_EQ(shortestPathText(1, 5, *shortestPath(in)), QStringLiteral("从起点1到终点5没有通路"));
    in.nodeCount = 1000001;
    EXPECT_EQ(shortestPath(in).failure().text, ShortestPathCheckMessage);
    in.nodeCount = 4.6;  // taken to the nearest whole number
    in.linkCount = 7;
    EXPECT_EQ(shortestPathText(1, 5, *shortestPath(in)),
              QStringLiteral("从起点1到终点5的最短路径长度是6最短路径为：5←4←3←2←1"));
}

TEST(ShortestPath, OverflowingLengthIsRefused)
{
    ShortestPathInputs in = network(3, {{1, 2, 1e308}, {2, 3, 1e308}}, 1, 3);
    EXPECT_THROW(shortestPath(in), kc::CalcError);
}

namespace {

// The scan exactly as the calculator describes it, with the infinite distance 1000000 and
// the return counter, for networks where that is safe (positive lengths, every route
// short): the route of every reached node, end node first.
std::vector<std::vector<int>> literalScanRoutes(int n, const std::vector<Link>& links, int s)
{
    std::vector<int> state(size_t(n) + 2, 0), pred(size_t(n) + 2, 0), first(size_t(n) + 2, 0);
    std::vector<double> dist(size_t(n) + 2, 0);
    std::vector<int> next(links.size() + 1, 0);
    for (int i = 1; i <= n; ++i) {
        state[size_t(i)] = 1;
        dist[size_t(i)] = 1000000;
    }
    dist[size_t(s)] = 0;
    for (size_t k = 1; k <= links.size(); ++k) {
        next[k] = first[size_t(links[k - 1].from)];
        first[size_t(links[k - 1].from)] = int(k);
    }
    int i = s;
    for (;;) {
        for (int k = first[size_t(i)]; k != 0; k = next[size_t(k)]) {
            const Link& l = links[size_t(k) - 1];
            const double c = dist[size_t(i)] + l.length;
            if (dist[size_t(l.to)] >= c) {
                dist[size_t(l.to)] = c;
                pred[size_t(l.to)] = i;
                state[size_t(l.to)] = 1;
            }
        }
        state[size_t(i)] = 0;
        int counter = 0;
        bool found = false;
        while (!found) {
            if (++i > n) {
                i = 1;
                if (++counter == 2)
                    break;
            }
            found = state[size_t(i)] == 1;
        }
        if (!found)
            break;
    }
    std::vector<std::vector<int>> routes(size_t(n) + 1);
    for (int e = 1; e <= n; ++e)
        if (dist[size_t(e)] < 1000000)
            for (int v = e;; v = pred[size_t(v)]) {
                routes[size_t(e)].push_back(v);
                if (pred[size_t(v)] == 0)
                    break;
            }
    return routes;
}

}  // namespace

TEST(ShortestPath, DistancesAgreeWithDijkstra)
{
    std::mt19937 rng(19);
    for (int trial = 0; trial < 300; ++trial) {
        const int n = std::uniform_int_distribution<int>(2, 30)(rng);
        const int m = std::uniform_int_distribution<int>(0, 4 * n)(rng);
        std::vector<Link> links;
        std::uniform_int_distribution<int> node(1, n);
        for (int k = 0; k < m; ++k)
            links.push_back({double(node(rng)), double(node(rng)), double(std::uniform_int_distribution<int>(1, 5)(rng))});
        const int start = node(rng);
        // Dijkstra over the same links.
        std::vector<double> dist(size_t(n) + 1, -1);
        using Item = std::pair<double, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
        queue.push({0, start});
        while (!queue.empty()) {
            const auto [d, u] = queue.top();
            queue.pop();
            if (dist[size_t(u)] >= 0)
                continue;
            dist[size_t(u)] = d;
            for (const Link& l : links)
                if (l.from == u && dist[size_t(l.to)] < 0)
                    queue.push({d + l.length, int(l.to)});
        }
        const std::vector<std::vector<int>> literal = literalScanRoutes(n, links, start);
        for (int end = 1; end <= n; ++end) {
            SCOPED_TRACE(testing::Message() << "trial " << trial << " end " << end);
            const kc::Result<ShortestPath> p = shortestPath(network(n, links, start, end));
            ASSERT_TRUE(p);
            ASSERT_EQ(p->reached, dist[size_t(end)] >= 0);
            if (!p->reached)
                continue;
            EXPECT_EQ(p->distance, dist[size_t(end)]);
            // The route runs from the end back to the start over real links summing to it.
            ASSERT_EQ(p->route.front(), end);
            ASSERT_EQ(p->route.back(), start);
            // Of equal routes, the one the described scan keeps.
            EXPECT_EQ(p->route, literal[size_t(end)]);
            double sum = 0;
            for (size_t k = 0; k + 1 < p->route.size(); ++k) {
                double best = -1;
                for (const Link& l : links)
                    if (l.from == p->route[k + 1] && l.to == p->route[k] && (best < 0 || l.length < best))
                        best = l.length;
                ASSERT_GE(best, 0);
                sum += best;
            }
            EXPECT_EQ(sum, p->distance);
        }
    }
}

TEST(ShortestPath, LargestNetworkEndsQuickly)
{
    // A zero cycle in a network of a million nodes reaches the pass cap in millions of
    // passes; each pass costs only the nodes it scans.
    const kc::Result<ShortestPath> cycle = shortestPath(network(1000000, {{1, 2, 0}, {2, 1, 0}}, 1, 2));
    ASSERT_FALSE(cycle);
    EXPECT_EQ(cycle.failure().text, ShortestPathCheckMessage);
    const kc::Result<ShortestPath> wrap = shortestPath(network(1000000, {{1000000, 1, 5}, {1, 999999, 2}}, 1000000, 999999));
    ASSERT_TRUE(wrap);
    EXPECT_EQ(shortestPathText(1000000, 999999, *wrap),
              QStringLiteral("从起点1000000到终点999999的最短路径长度是7最短路径为：999999←1←1000000"));
}

// A cycle of total length 0 or less reachable from the start is refused at once, with work
// bounded by the links whatever the node count (was a minute for a million nodes and a
// thousand links, hours at the most links the window takes). The totals are hand sums:
// 0 + 0, and a ring of 49,999 links of length 1 closed by one of −50,000 (total −1).
TEST(ShortestPath, CycleOfLengthZeroOrLessIsRefusedAtOnce)
{
    std::vector<Link> links = {{1, 2, 0}, {2, 1, 0}};
    for (int k = 3; k <= 1000; ++k)
        links.push_back({double(k), double(k + 1), 1});
    QElapsedTimer timer;
    timer.start();
    const kc::Result<ShortestPath> zero = shortestPath(network(1000000, links, 1, 5));
    ASSERT_FALSE(zero);
    EXPECT_EQ(zero.failure().text, ShortestPathCheckMessage);

    std::vector<Link> ring;
    for (int k = 1; k < 50000; ++k)
        ring.push_back({double(k), double(k + 1), 1});
    ring.push_back({50000, 1, -50000});
    const kc::Result<ShortestPath> negative = shortestPath(network(1000000, ring, 1, 7));
    ASSERT_FALSE(negative);
    EXPECT_EQ(negative.failure().text, ShortestPathCheckMessage);
    EXPECT_LT(timer.elapsed(), kc::test::timeBound(1.0) * 1000);
}
