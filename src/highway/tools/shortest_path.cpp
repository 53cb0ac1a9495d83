#include "highway/tools/shortest_path.h"

#include "highway/tools/tools_messages.h"
#include "common/calc_error.h"
#include "common/number_rules.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace kc::highway::tools {

namespace {

constexpr double MaxNodeCount = 1000000;

Failure checkFailure() { return computeError(ShortestPathCheckMessage); }

// A whole number from lo to hi, or nothing.
std::optional<int> wholeIn(double v, int lo, int hi)
{
    if (!(v >= lo && v <= hi) || v != std::floor(v))
        return std::nullopt;
    return int(v);
}

// The nodes waiting to be scanned, as a bit set with summary levels above it (a bit of a
// level says that word of the level below is not empty), so that the next waiting node
// after any node is found in a few steps, without walking every node between: a pass over
// a large network with few waiting nodes costs little.
class WaitingNodes {
public:
    static constexpr int None = -1;

    explicit WaitingNodes(int size)
    {
        size_t words = size_t(size) / 64 + 1;
        levels_.emplace_back(words, 0);
        while (words > 1) {
            words = words / 64 + 1;
            levels_.emplace_back(words, 0);
        }
    }
    void add(int n)
    {
        ++count_;
        for (auto& level : levels_) {
            uint64_t& w = level[size_t(n >> 6)];
            const bool wasEmpty = w == 0;
            w |= bit(n);
            if (!wasEmpty)
                return;
            n >>= 6;
        }
    }
    void remove(int n)
    {
        --count_;
        for (auto& level : levels_) {
            uint64_t& w = level[size_t(n >> 6)];
            w &= ~bit(n);
            if (w != 0)
                return;
            n >>= 6;
        }
    }
    bool contains(int n) const { return (levels_[0][size_t(n >> 6)] & bit(n)) != 0; }
    bool empty() const { return count_ == 0; }
    // The smallest waiting node from n on, or None.
    int nextFrom(int n) const { return nextSet(0, n); }

private:
    static uint64_t bit(int n) { return uint64_t(1) << (n & 63); }
    // The smallest set bit from pos on at a level, or None.
    int nextSet(size_t level, int pos) const
    {
        const std::vector<uint64_t>& words = levels_[level];
        const size_t w = size_t(pos >> 6);
        if (w >= words.size())
            return None;
        if (const uint64_t rest = words[w] & (~uint64_t(0) << (pos & 63)))
            return int(w << 6) + std::countr_zero(rest);
        if (level + 1 == levels_.size())
            return None;  // the top level is a single word
        const int next = nextSet(level + 1, int(w) + 1);
        return next == None ? None : (next << 6) + std::countr_zero(words[size_t(next)]);
    }

    std::vector<std::vector<uint64_t>> levels_;
    int count_ = 0;
};

// Whether the predecessors of the nodes reached run round in a cycle: following them from
// every node reached, a walk that meets a node of its own walk has found one. Each node is
// walked once, so the work is bounded by the nodes reached (at most the links + 1).
bool predecessorsFormACycle(const std::vector<int>& reached, const std::vector<int>& predecessor, std::vector<int>& walk)
{
    // walk[v]: 0 not walked yet, w + 1 while walk w passes it, −1 once it leads to no cycle.
    for (int v : reached)
        walk[size_t(v)] = 0;
    int w = 0;
    bool cycle = false;
    for (int v : reached) {
        ++w;
        int u = v;
        while (u != 0 && walk[size_t(u)] == 0) {
            walk[size_t(u)] = w;
            u = predecessor[size_t(u)];
        }
        if (u != 0 && walk[size_t(u)] == w) {
            cycle = true;
            break;
        }
        for (u = v; u != 0 && walk[size_t(u)] == w; u = predecessor[size_t(u)])
            walk[size_t(u)] = -1;
    }
    return cycle;
}

struct Link {
    int next = 0;  // the next link of the same start node, 0 for none
    int to = 0;
    double length = 0;
};

}  // namespace

Result<ShortestPath> shortestPath(const ShortestPathInputs& in)
{
    // The counts convert to whole numbers as the node and link tables are sized by them.
    const double nRounded = std::nearbyint(in.nodeCount);
    const double mRounded = std::nearbyint(in.linkCount);
    if (!(nRounded >= 1 && nRounded <= MaxNodeCount))
        return checkFailure();
    const int n = int(nRounded);
    if (!(mRounded >= -1 && mRounded <= double(in.linkRows.size())))
        return checkFailure();
    const int m = int(mRounded);
    // Nodes are numbered 1 to N: a link or route through any other number (an empty cell
    // reads 0) is refused, never dropped.
    const std::optional<int> start = wholeIn(in.startNode, 1, n);
    const std::optional<int> end = wholeIn(in.endNode, 1, n);
    if (!start || !end)
        return checkFailure();

    // Node table, rows 0 to N + 1 (0 and N + 1 unused): distance (nothing while not reached), predecessor (0 for
    // none), first outgoing link (0 for none).
    std::vector<std::optional<double>> distance(size_t(n) + 2);
    std::vector<int> predecessor(size_t(n) + 2, 0);
    std::vector<int> firstLink(size_t(n) + 2, 0);
    std::vector<Link> links(size_t(std::max(m, 0)) + 1);
    for (int k = 1; k <= m; ++k) {
        const QStringList& row = in.linkRows[k - 1];
        auto cell = [&row](int c) { return c < row.size() ? lenientNumber(row[c]) : 0.0; };
        const std::optional<int> a = wholeIn(cell(0), 1, n);
        const std::optional<int> b = wholeIn(cell(1), 1, n);
        if (!a || !b)
            return checkFailure();
        links[size_t(k)] = {firstLink[size_t(*a)], *b, cell(2)};
        firstLink[size_t(*a)] = k;  // the link entered last comes first
    }

    WaitingNodes waiting(n + 2);
    for (int i = 1; i <= n; ++i)
        waiting.add(i);
    distance[size_t(*start)] = 0.0;
    std::vector<int> reached{*start};
    std::vector<int> walk(size_t(n) + 2, 0);

    // Only reached nodes relax links. A network without a cycle of total length 0 or less
    // settles within about R passes, R the nodes reached (each pass at least one more link
    // of every shortest route); twice that again covers the re-scans that ties cause. A
    // scan still running after the cap never ends. Such a cycle shows sooner: a node
    // taking its distance through the cycle gives its predecessors a loop (every link of
    // which was no longer than the distances it joins), so the predecessors are looked at
    // for a loop after every R new distances, which costs no more than taking them did.
    long long passes = 0;
    long long changes = 0;
    int i = *start;
    for (;;) {
        if (const std::optional<double> di = distance[size_t(i)]) {
            for (int k = firstLink[size_t(i)]; k != 0; k = links[size_t(k)].next) {
                const Link& link = links[size_t(k)];
                const double c = checkedFinite(*di + link.length);
                std::optional<double>& dj = distance[size_t(link.to)];
                if (!dj || *dj >= c) {
                    if (!dj)
                        reached.push_back(link.to);
                    dj = c;
                    predecessor[size_t(link.to)] = i;
                    if (!waiting.contains(link.to))
                        waiting.add(link.to);
                    if (++changes > (long long)reached.size()) {
                        changes = 0;
                        if (predecessorsFormACycle(reached, predecessor, walk))
                            return checkFailure();
                    }
                }
            }
        }
        if (waiting.contains(i))
            waiting.remove(i);
        if (waiting.empty())
            break;
        int next = waiting.nextFrom(i + 1);
        if (next == WaitingNodes::None || next > n) {
            if (++passes > 4LL * (long long)reached.size() + 10)
                return checkFailure();
            next = waiting.nextFrom(1);
        }
        i = next;
    }

    ShortestPath path;
    const std::optional<double> de = distance[size_t(*end)];
    if (!de)
        return path;
    path.reached = true;
    path.distance = *de;
    // Predecessors form no loop once the scan has ended; the bound is a guard only.
    for (int node = *end, steps = 0;; node = predecessor[size_t(node)]) {
        if (++steps > n + 2)
            return checkFailure();
        path.route.push_back(node);
        if (predecessor[size_t(node)] == 0)
            break;
    }
    return path;
}

QString shortestPathText(double startNode, double endNode, const ShortestPath& path)
{
    QString text = QStringLiteral("从起点") + numberTextTrimmed(startNode) + QStringLiteral("到终点")
                   + numberTextTrimmed(endNode);
    if (!path.reached)
        return text + QStringLiteral("没有通路");
    text += QStringLiteral("的最短路径长度是") + numberTextTrimmed(path.distance) + QStringLiteral("最短路径为：");
    for (size_t k = 0; k < path.route.size(); ++k) {
        if (k > 0)
            text += QStringLiteral("←");
        text += numberTextTrimmed(path.route[k]);
    }
    return text;
}

}  // namespace kc::highway::tools
