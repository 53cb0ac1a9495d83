#pragma once
// Time parameters of a construction schedule drawn as an activity-on-arrow network: per
// activity its earliest and latest start and finish, total float and free float; the total
// duration; the critical path and the rows it marks.
//
// The network: nodes numbered 1 to N, node 1 the start and node N the end; activity k
// leads from its start node I to its end node J and lasts T (days, any finite number of 0
// or more).
// An extra activity from node N to node N + 1 of duration 1 (the sentinel) follows the
// last real one, and every other node that starts no activity gets the same link to
// N + 1, so the end of the network is node N + 1, the total duration is E(N + 1) − 1 and
// every node without a successor finishes at the total duration.
//
// The nodes are taken in a dependency order (ascending numbers when every activity leads
// to a higher number, else the order that always takes the smallest node whose
// predecessors are all taken) and the activities stably in the order of their start
// nodes; the earliest event times E follow that order forward, the latest event times L
// backward. Free float uses S = the smaller of E(N + 1) and E(J) where node J starts an
// activity, and S = the total duration where it starts none. A list in that order
// already (ascending start nodes, each activity to a higher number) gives the values of a
// single pass over the list as typed. Every time is rounded to 10 significant digits of the
// network's largest time, so that durations typed as decimals give exactly the decimal
// times and a total float is 0 exactly when the decimal float is.
#include "common/outcome.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace kc::highway::tools {

struct NetworkInputs {
    // As typed (LenientNumber), taken to the nearest whole number (a half to the even one).
    // Node count N: 1 to 1000. Activity count A: 0 to 2000.
    double nodeCount = 0;
    double activityCount = 0;
    // Every activity row of the grid in order: the start node, end node and duration texts
    // (LenientNumber). Row k is activity k − 1; there are exactly A rows. Node numbers:
    // whole numbers from 1 to N.
    QList<QStringList> activityRows;
};

struct ActivityTimes {
    double es = 0, ef = 0, ls = 0, lf = 0, tf = 0, ff = 0;
};

struct NetworkSchedule {
    std::vector<ActivityTimes> activities;  // the A real activities, in row order
    double totalDuration = 0;               // E(N + 1) − 1
    // The end node of every activity with a total float of exactly 0, in the order of the
    // activities by their start nodes, as many as the node count (at most 1000 in all).
    std::vector<double> criticalNodes;
    std::vector<int> markedRows;  // indexes into activityRows of the rows on the critical path
};

// Failure CheckInputsText: a count or node number outside its range, a node number not
// whole, a negative duration, activity rows other than A, more than 1000 critical activities, a cycle of
// activities, an overflow, or a text too large to read.
Result<NetworkSchedule> scheduleNetwork(const NetworkInputs& inputs);

// "总工期 T=10天"
QString totalDurationText(double totalDuration);
// "关键线路：1→2→4→6": "1", then every critical node.
QString criticalPathText(const std::vector<double>& criticalNodes);
// The six cell texts of an activity (ES, EF, LS, LF, TF, FF), plain decimal, unrounded.
QStringList activityCells(const ActivityTimes& times);

}  // namespace kc::highway::tools
