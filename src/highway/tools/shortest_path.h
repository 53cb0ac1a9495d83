#pragma once
// Shortest route between two nodes of a directed road network, by a label-correcting scan
// over the nodes in cyclic order.
//
// The network: nodes numbered 1 to N; every link leads one way from its start node to its
// end node; lengths are any finite numbers (0 and negative values are taken as typed).
// The outgoing links of a node are tried newest first (the link typed last comes first).
//
// The scan starts at the start node and then visits the waiting nodes in ascending order,
// wrapping from node N back to node 1 (one wrap ends one pass); every node waits at the
// beginning. Scanning node i relaxes its links: when the end node j is not reached yet, or
// its distance is not smaller than distance(i) + length (a tie counts), j takes that
// distance, i as its predecessor, and waits again. A node not reached relaxes nothing.
// The scan ends when no node waits. Among routes of equal length the one found last is
// kept, so ties follow the scan order.
#include "common/outcome.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace kc::highway::tools {

struct ShortestPathInputs {
    // As read by LenientNumber. The counts are taken to the nearest whole number (a half
    // to the even one). Node count: 1 to 1,000,000. Link count: −1 to the number of link
    // rows (−1 and 0 give no link).
    double nodeCount = 0;
    double linkCount = 0;
    // Start and end node: whole numbers from 1 to N.
    double startNode = 0;
    double endNode = 0;
    // The link table's rows 1, 2, … : start node, end node and length texts, read by
    // LenientNumber for the first linkCount rows only. Node numbers must be whole numbers
    // from 1 to N (an empty cell reads 0 and is refused).
    QList<QStringList> linkRows;
};

struct ShortestPath {
    bool reached = false;       // whether the end node was reached from the start node
    double distance = 0;        // the length of the route (when reached)
    std::vector<int> route;     // the end node, its predecessor, …, back to the start node
};

// Failure (ShortestPathCheckMessage): a count or node number outside its range or not
// whole, more links than rows, a length sum that overflows, or a cycle of links of total
// length 0 or less reachable from the start, on which the scan would never end. Such a
// cycle is found as a loop of the predecessors, looked for after every R changes of a
// distance (R the nodes reached so far, at most the links + 1), and in any case by a scan
// that has not ended after 4·R + 10 passes: the work is bounded by the links reached,
// whatever the node count.
// Throws kc::CalcError when a text overflows a double.
Result<ShortestPath> shortestPath(const ShortestPathInputs& inputs);

// The result line: "从起点1到终点5的最短路径长度是6最短路径为：5←4←3←2←1", or
// "从起点1到终点5没有通路" when the end node was not reached; numbers as NumberText
// without the leading blank.
QString shortestPathText(double startNode, double endNode, const ShortestPath& path);

}  // namespace kc::highway::tools
