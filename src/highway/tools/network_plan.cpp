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

int nodeIndex(double number)
{
    if (!(number >= 1 && number <= MaxNodeIndex + 1) || number != std::floor(number))
        throw CalcError("node number outside the node table");
    return int(number) - 1;
}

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
    if (int(rows.size()) - 1 > MaxActivityIndex)
        throw CalcError("more activity rows than the activity table holds");
    // Activities 0 to A: the sentinel at A unless a row takes its place; every row is read.
    std::vector<std::array<double, 3>> read(size_t(std::max<qsizetype>(rows.size(), a + 1)), {0, 0, 0});
    read[size_t(a)] = {double(n), double(n + 1), 1};
    for (qsizetype r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 3; ++c)
            read[size_t(r)][size_t(c)] = c < rows[r].size() ? lenientNumber(rows[r][c]) : 0.0;
    std::vector<Activity> acts(size_t(a) + 1);
    for (int k = 0; k <= a; ++k)
        acts[size_t(k)] = {nodeIndex(read[size_t(k)][0]), nodeIndex(read[size_t(k)][1]), read[size_t(k)][2]};

    const std::vector<int> position = dependencyPositions(acts);
    std::vector<int> order(size_t(a) + 1);
    for (int k = 0; k <= a; ++k)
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
    // The longest distance to the end becomes the latest event time, nodes 1 to N + 1.
    const double end = e[size_t(n)];
    for (int v = 0; v <= n; ++v)
        l[size_t(v)] = checkedFinite(end - l[size_t(v)]);

    std::vector<bool> starts(MaxNodeIndex + 1, false);
    for (const Activity& act : acts)
        starts[size_t(act.from)] = true;

    NetworkSchedule out;
    out.activities.resize(size_t(a));
    std::vector<double> critical;
    for (int k : order) {
        if (k == a)
            continue;  // the sentinel has no row of its own
        const Activity& act = acts[size_t(k)];
        const double successorStart = starts[size_t(act.to)] ? std::min(end, e[size_t(act.to)]) : end;
        ActivityTimes& t = out.activities[size_t(k)];
        t.es = e[size_t(act.from)];
        t.ef = checkedFinite(t.es + act.duration);
        t.lf = l[size_t(act.to)];
        t.ls = checkedFinite(t.lf - act.duration);
        t.tf = checkedFinite(t.lf - t.ef);
        t.ff = checkedFinite(successorStart - t.ef);
        if (t.tf == 0) {
            if (int(critical.size()) >= MaxCriticalEntries)
                throw CalcError("more critical activities than the list holds");
            critical.push_back(act.to + 1);
        }
    }
    out.totalDuration = checkedFinite(end - 1);
    // The line shows as many critical nodes as the network has nodes.
    if (int(critical.size()) > n)
        critical.resize(size_t(n));
    out.criticalNodes = critical;

    // Marks: every row from the previous node to the next one shown, from node 1 on.
    double previous = 1;
    for (double node : out.criticalNodes) {
        for (qsizetype r = 0; r < rows.size(); ++r)
            if (read[size_t(r)][0] == previous && read[size_t(r)][1] == node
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
