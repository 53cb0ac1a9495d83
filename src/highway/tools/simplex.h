#pragma once
// Linear programming by the two-phase simplex method on a full tableau: the maximum or the
// minimum of c1·x1 + … + cn·xn over x ≥ 0 under m constraints, each ≤, ≥ or =.
//
// The problem is typed as a grid of n + 3 columns and m + 2 rows (row 0 and column 0 are
// headings): row i (1 to m) holds the coefficients of constraint i in columns 1 to n, its
// slack coefficient in column n + 1 (1 for ≤, −1 for ≥, 0 for an equation) and its
// right-hand side in column n + 2; the last row holds the objective coefficients in columns
// 1 to n (columns n + 1 and n + 2 are taken into the objective row as typed, empty in
// normal use). Every cell is read by LenientNumber.
//
// Method: a row with a negative right-hand side is negated (coefficients, slack
// coefficient, right-hand side); each row whose slack coefficient is not exactly 1 starts
// with an artificial variable, and phase one minimises the sum of those variables. At its
// minimum, an artificial variable above eps means no solution; otherwise every column
// whose phase-one entry is positive stays out of the basis from then on (its variable is
// 0 in every solution of the constraints), each artificial variable still basic (at 0)
// leaves by a pivot on its row's largest entry, and the objective phase follows. Before
// that, a constraint row, a variable's column or the objective
// whose largest coefficient lies outside 1/16 … 1024 is scaled by a power of two into
// [1, 2) (a row's slack column by the inverse), so that the tolerance below is relative to
// the problem's own magnitudes; a problem written in ordinary magnitudes is solved as
// typed. The entering column is the most negative entry of the working row (tolerance
// eps = 0.0001; ties keep the earlier column in the objective phase and pass to the later
// one in phase one, unless the objective entries differ by exactly −eps); the leaving row
// has the smallest ratio, the earlier row kept on a tie. When more pivots than the
// tableau has columns in a row leave the working row's value unchanged (a degenerate
// vertex, where that rule can cycle), the smallest-index rule takes over (the first
// negative column enters; a tie leaves by the smallest basic index) until a pivot makes
// progress again, so every bounded feasible problem reaches its optimum.
#include "common/outcome.h"

#include <QList>
#include <QStringList>
#include <vector>

namespace kc::highway::tools {

enum class Sense { Unchosen, Maximum, Minimum };

struct SimplexInputs {
    // The variable count n and the constraint count m as typed (LenientNumber), taken to
    // the nearest whole number (a half to the even one). The tableau has (m + 3) rows and
    // (n + m + 2) columns; one of more than 10,000,000 cells, or a negative size, is refused.
    double variableCount = 0;
    double constraintCount = 0;
    Sense sense = Sense::Unchosen;
    // Every row of the grid from row 0, every column from column 0, as the cells hold them.
    // The tableau is filled by the grid's own size; a cell that falls outside it (a grid
    // that does not match the counts) is refused.
    QList<QStringList> grid;
};

struct SimplexSolution {
    bool solved = false;          // false: no solution (unbounded or infeasible)
    double optimum = 0;           // F
    std::vector<double> values;   // X1 … Xn (0 for a variable that is not basic at the end)
};

// Failures: SimplexSenseMissingMessage when no sense is chosen; CheckInputsText when the
// tableau cannot be built from the grid and counts, a value overflows, a cell is too
// large to read, or the pivots have not ended after 50·(n + m) + 1000 passes.
Result<SimplexSolution> solveSimplex(const SimplexInputs& inputs);

// The result list of a solution: "  目标函数的最优解为：", "  Fmax= 36" (or "Fmin"), an
// empty line, "  最优解时各变量的数值为：" and "  X1＝ 2" for every variable, each value as
// NumberText after RoundHalfUp to 3 decimals. Throws kc::CalcError when a value is too large
// to round.
QStringList simplexLines(const SimplexSolution& solution, Sense sense);

}  // namespace kc::highway::tools
