#include "highway/tools/network_plan.h"

#include "common/calc_error.h"
#include "common/number_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <queue>

namespace kc::highway::tools {

namespace {

constexpr int MaxNodeIndex = 1000;      // node numbers 1 to 1001
constexpr int MaxActivityIndex = 2000;  // activities 0 to 2000, the sentinel included
constexpr int MaxCriticalEntries = 1000;

struct Activity {
    int from = 0, to = 0;  // node indexes (number − 1)
    double duration = 0;
};

// The index (number − 1) of a node of the network, numbered 1 to N.
int nodeIndex(double number, int n)
{
    if (!(number >= 1 && number <= n) || number != std::floor(number))
        throw CalcError("node number outside the network");
    return int(number) - 1;
}

// Times rounded to 10 significant digits of the largest magnitude of the network, so that
// durations typed as decimals give exactly the decimal times (no binary residue such as a
// float of 2.7E-15 where the decimal sum gives 0).
class DecimalTimes {
public:
    explicit DecimalTimes(double largest)
    {
        if (largest > 0 && std::isfinite(largest))
            exponent_ = 9 - int(std::floor(std::log10(largest)));
    }
    double operator()(double t) const
    {
        // Powers of ten up to 1e22 are exact doubles, so the quotient is the double nearest
        // to the decimal value.
        if (exponent_ >= 0 && exponent_ <= 22) {
            const double p = std::pow(10.0, exponent_);
            return checkedFinite(std::nearbyint(t * p) / p);
        }
        if (exponent_ < 0 && exponent_ >= -22) {
            const double p = std::pow(10.0, -exponent_);
            return checkedFinite(std::nearbyint(t / p) * p);
        }
        return t;
    }

private:
    int exponent_ = 23;  // no rounding
};

// The position of every node in a dependency order: Kahn's order taking the smallest free
// node first, which is the ascending order whenever every activity leads to a higher
// number. Throws CalcError for a cycle.
std::vector<int> dependencyPositions(const std::vector<Activity>& activities)
{
    std::vector<int> indegree(MaxNodeIndex + 1, 0);
    std::vector<bool> used(MaxNodeIndex + 1, false);
    std::vector<std::vector<int>> successors(MaxNodeIndex + 1);
    for (const Activity& a : activities) {
        used[size_t(a.from)] = used[size_t(a.to)] = true;
        successors[size_t(a.from)].push_back(a.to);
        ++indegree[size_t(a.to)];
    }
    std::priority_queue<int, std::vector<int>, std::greater<>> free;
    for (int v = 0; v <= MaxNodeIndex; ++v)
        if (used[size_t(v)] && indegree[size_t(v)] == 0)
            free.push(v);
    std::vector<int> position(MaxNodeIndex + 1, -1);
    int next = 0;
    while (!free.empty()) {
        const int v = free.top();
        free.pop();
        position[size_t(v)] = next++;
        for (int w : successors[size_t(v)])
            if (--indegree[size_t(w)] == 0)
                free.push(w);
    }
    for (int v = 0; v <= MaxNodeIndex; ++v)
        if (used[size_t(v)] && position[size_t(v)] < 0)
            throw CalcError("the activities form a cycle");
    return position;
}

NetworkSchedule schedule(int n, int a, const QList<QStringList>& rows)
{
    // Every activity row of the grid is an activity of the count, and only those.
    if (rows.size() != a)
        throw CalcError("the grid's activity rows do not match the activity count");
    std::vector<Activity> acts(static_cast<size_t>(a));
    for (int k = 0; k < a; ++k) {
        const QStringList& row = rows[k];
        auto cell = [&row](int c) { return c < row.size() ? lenientNumber(row[c]) : 0.0; };
        acts[size_t(k)] = {nodeIndex(cell(0), n), nodeIndex(cell(1), n), cell(2)};
        // An activity takes time: a negative duration has no meaning in a schedule.
        if (acts[size_t(k)].duration < 0)
            throw CalcError("negative duration");
    }
    // The nodes that start a real activity; every other node finishes at the project's end.
    std::vector<bool> startsActivity(MaxNodeIndex + 1, false);
    for (const Activity& act : acts)
        startsActivity[size_t(act.from)] = true;
    // The sentinel N → N + 1 (index A), then the same link from every other node that
    // starts no activity: every end of the network finishes at the project's end.
    std::vector<bool> starts(MaxNodeIndex + 1, false), used(MaxNodeIndex + 1, false);
    acts.push_back({n - 1, n, 1});
    for (const Activity& act : acts) {
        starts[size_t(act.from)] = true;
        used[size_t(act.from)] = used[size_t(act.to)] = true;
    }
    for (int v = 0; v < n; ++v)
        if (used[size_t(v)] && !starts[size_t(v)]) {
            acts.push_back({v, n, 1});
            starts[size_t(v)] = true;
        }
    const int total = int(acts.size());

    const std::vector<int> position = dependencyPositions(acts);
    std::vector<int> order(static_cast<size_t>(total));
    for (int k = 0; k < total; ++k)
        order[size_t(k)] = k;
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        return position[size_t(acts[size_t(x)].from)] < position[size_t(acts[size_t(y)].from)];
    });

    std::vector<double> e(MaxNodeIndex + 1, 0.0), l(MaxNodeIndex + 1, 0.0);
    for (int k : order) {
        const Activity& act = acts[size_t(k)];
        const double t = checkedFinite(e[size_t(act.from)] + act.duration);
        if (t > e[size_t(act.to)])
            e[size_t(act.to)] = t;
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const Activity& act = acts[size_t(*it)];
        const double t = checkedFinite(l[size_t(act.to)] + act.duration);
        if (t > l[size_t(act.from)])
            l[size_t(act.from)] = t;
    }
    double largest = 0;
    for (int v = 0; v <= n; ++v)
        largest = std::max({largest, std::fabs(e[size_t(v)]), std::fabs(l[size_t(v)])});
    for (const Activity& act : acts)
        largest = std::max(largest, std::fabs(act.duration));
    const DecimalTimes decimal(largest);
    // The longest distance to the end becomes the latest event time, nodes 1 to N + 1.
    const double end = decimal(e[size_t(n)]);
    for (int v = 0; v <= n; ++v) {
        e[size_t(v)] = decimal(e[size_t(v)]);
        l[size_t(v)] = decimal(checkedFinite(end - decimal(l[size_t(v)])));
    }

    const double projectDuration = decimal(checkedFinite(end - 1));
    NetworkSchedule out;
    out.activities.resize(size_t(a));
    std::vector<double> critical;
    for (int k : order) {
        if (k >= a)
            continue;  // the sentinel and the links to the end have no row of their own
        const Activity& act = acts[size_t(k)];
        // The successors of a node that starts an activity start at its earliest time; a
        // node without a successor finishes at the project's duration.
        const double successorStart = startsActivity[size_t(act.to)] ? std::min(end, e[size_t(act.to)]) : projectDuration;
        ActivityTimes& t = out.activities[size_t(k)];
        t.es = e[size_t(act.from)];
        t.ef = decimal(checkedFinite(t.es + act.duration));
        t.lf = l[size_t(act.to)];
        t.ls = decimal(checkedFinite(t.lf - act.duration));
        t.tf = decimal(checkedFinite(t.lf - t.ef));
        t.ff = decimal(checkedFinite(successorStart - t.ef));
        if (t.tf == 0) {
            if (int(critical.size()) >= MaxCriticalEntries)
                throw CalcError("more critical activities than the list holds");
            critical.push_back(act.to + 1);
        }
    }
    out.totalDuration = projectDuration;
    // The line shows as many critical nodes as the network has nodes.
    if (int(critical.size()) > n)
        critical.resize(size_t(n));
    out.criticalNodes = critical;

    // Marks: every row from the previous node to the next one shown, from node 1 on.
    double previous = 1;
    for (double node : out.criticalNodes) {
        for (int r = 0; r < a; ++r)
            if (acts[size_t(r)].from + 1 == previous && acts[size_t(r)].to + 1 == node
                && std::find(out.markedRows.begin(), out.markedRows.end(), int(r)) == out.markedRows.end())
                out.markedRows.push_back(int(r));
        previous = node;
    }
    return out;
}

}  // namespace

Result<NetworkSchedule> scheduleNetwork(const NetworkInputs& in)
{
    const double n = std::nearbyint(in.nodeCount);
    const double a = std::nearbyint(in.activityCount);
    // The sentinel leads from node N to node N + 1 and sits at index A.
    if (!(n >= 1 && n <= MaxNodeIndex) || !(a >= 0 && a <= MaxActivityIndex))
        return computeError(CheckInputsText);
    try {
        return schedule(int(n), int(a), in.activityRows);
    } catch (const std::exception&) {
        return computeError(CheckInputsText);
    }
}

QString totalDurationText(double totalDuration)
{
    return QStringLiteral("总工期 T=") + numberTextTrimmed(totalDuration) + QStringLiteral("天");
}

QString criticalPathText(const std::vector<double>& criticalNodes)
{
    QString text = QStringLiteral("关键线路：1");
    for (double node : criticalNodes)
        text += QStringLiteral("→") + numberTextTrimmed(node);
    return text;
}

QStringList activityCells(const ActivityTimes& t)
{
    return {plainNumberText(t.es), plainNumberText(t.ef), plainNumberText(t.ls),
            plainNumberText(t.lf), plainNumberText(t.tf), plainNumberText(t.ff)};
}

}  // namespace kc::highway::tools
