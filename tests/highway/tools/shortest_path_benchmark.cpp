// Not a test: times the shortest-path scan over a 20,000-node chain whose links run from
// node 20,000 down to node 1, searched from node 20,000 to node 1. The cyclic scan needs
// about one pass per node here, the slowest case a chain can give it.
#include "highway/tools/shortest_path.h"

#include <QElapsedTimer>

#include <cstdio>

int main()
{
    using namespace kc::highway::tools;
    constexpr int Nodes = 20000;
    ShortestPathInputs in;
    in.nodeCount = Nodes;
    in.linkCount = Nodes - 1;
    in.startNode = Nodes;
    in.endNode = 1;
    for (int from = Nodes; from > 1; --from)
        in.linkRows << QStringList{QString::number(from), QString::number(from - 1), QStringLiteral("1")};

    QElapsedTimer timer;
    timer.start();
    const kc::Result<ShortestPath> path = shortestPath(in);
    const qint64 ms = timer.elapsed();
    if (!path || !path->reached || path->distance != Nodes - 1 || path->route.size() != size_t(Nodes)) {
        std::printf("wrong result\n");
        return 1;
    }
    std::printf("chain of %d nodes from %d to 1: length %.0f, %zu route nodes, %lld ms\n", Nodes, Nodes,
                path->distance, path->route.size(), static_cast<long long>(ms));
    return ms < 2000 ? 0 : 1;
}
