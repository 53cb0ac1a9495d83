#include "highway/tools/simplex.h"

#include "highway/tools/tools_messages.h"
#include "common/calc_error.h"
#include "common/number_rules.h"

#include <cmath>
#include <exception>

namespace kc::highway::tools {

namespace {

constexpr double Eps = 0.0001;
constexpr int CandidateLimit = 20000;
constexpr double MaxTableauCells = 1e7;

// The tableau rows 0 to rows − 1 and columns 0 to cols − 1; any cell outside throws
// CalcError, as a grid that does not match the counts must end the run with the message.
class Tableau {
public:
    Tableau(int rows, int cols) : rows_(rows), cols_(cols), cells_(size_t(rows) * size_t(cols), 0.0) {}
    double& at(int i, int j)
    {
        if (i < 0 || i >= rows_ || j < 0 || j >= cols_)
            throw CalcError("tableau cell outside the tableau");
        return cells_[size_t(i) * size_t(cols_) + size_t(j)];
    }

private:
    int rows_, cols_;
    std::vector<double> cells_;
};

SimplexSolution noSolution() { return SimplexSolution{}; }

SimplexSolution solve(int n, int m, double s, const QList<QStringList>& grid)
{
    Tableau t(m + 3, n + m + 2);
    const int rhs = n + m + 1;
    const int marker = n + m + 1;  // the basis entry of a row whose artificial variable is basic
    std::vector<int> basis(size_t(m) + 2, 0);
    int counter = 1;

    // The tableau from the grid by the grid's own size: grid row i is tableau row i + 1,
    // the last grid row the objective row 1.
    const int rows = int(grid.size());
    auto cell = [&grid](int r, int c) { return c < grid[r].size() ? lenientNumber(grid[r][c]) : 0.0; };
    for (int i = 1; i <= rows - 2; ++i)
        for (int j = 1; j < grid[i].size(); ++j)
            t.at(i + 1, j) = cell(i, j);
    if (rows >= 1)
        for (int j = 1; j < grid[rows - 1].size(); ++j)
            t.at(1, j) = cell(rows - 1, j);

    for (int i = 2; i <= m + 1; ++i)
        if (t.at(i, n + 2) < 0)
            for (int j = 1; j <= n + 2; ++j)
                t.at(i, j) = -t.at(i, j);
    for (int j = 1; j <= n; ++j)
        t.at(1, j) = -s * t.at(1, j);
    if (m != 1) {
        // The right-hand side moves to the last column first, so that row 3's slack
        // coefficient lands in the old right-hand-side column.
        for (int i = 2; i <= m + 1; ++i) {
            t.at(i, rhs) = t.at(i, n + 2);
            t.at(i, n + 2) = 0;
            if (i >= 3) {
                t.at(i, n + i - 1) = t.at(i, n + 1);
                t.at(i, n + 1) = 0;
            }
        }
    }

    int r = 1;
    for (int i = 2; i <= m + 1; ++i) {
        basis[size_t(i)] = n + i - 1;
        if (t.at(i, n + i - 1) != 1) {
            basis[size_t(i)] = marker;
            for (int j = 1; j <= n + m; ++j)  // the right-hand side is left out
                t.at(m + 2, j) -= t.at(i, j);
            r = m + 2;
        }
    }

    // Every pass of the loop examines n + m − 1 candidates, so the candidate limit ends it;
    // the pass bound is only a guard for a tableau of one column.
    for (int pass = 0;; ++pass) {
        if (pass >= CandidateLimit)
            return noSolution();
        int q = 1;
        for (int j = 2; j <= n + m; ++j) {
            if (++counter >= CandidateLimit)
                return noSolution();
            const double d = t.at(r, j) - t.at(r, q);
            if (d < -Eps)
                q = j;
            else if (d <= Eps && r == m + 2 && t.at(1, j) - t.at(1, q) != -Eps)
                q = j;
        }
        if (t.at(r, q) >= -Eps) {
            if (r == m + 2) {
                bool allSmall = true;
                for (int j = 1; j <= n + m; ++j)
                    allSmall = allSmall && t.at(m + 2, j) <= Eps;
                if (allSmall) {
                    r = 1;
                    continue;
                }
            }
            break;
        }
        int p = 0;
        double best = 0;
        for (int i = 2; i <= m + 1; ++i) {
            if (t.at(i, q) > Eps) {
                const double ratio = checkedDiv(t.at(i, rhs), t.at(i, q));
                if (p == 0 || ratio < best) {
                    p = i;
                    best = ratio;
                }
            }
        }
        if (p == 0)
            return noSolution();  // unbounded
        basis[size_t(p)] = q;
        const double pivot = t.at(p, q);
        for (int j = 1; j <= rhs; ++j)
            t.at(p, j) = checkedDiv(t.at(p, j), pivot);
        for (int i = 1; i <= m + 2; ++i) {
            if (i == p)
                continue;
            const double f = t.at(i, q);
            for (int j = 1; j <= rhs; ++j)
                t.at(i, j) = checkedFinite(t.at(i, j) - f * t.at(p, j));
        }
    }

    for (int i = 2; i <= m + 1; ++i)
        if (basis[size_t(i)] == marker && t.at(i, rhs) > Eps)
            return noSolution();  // the constraints have no common solution
    SimplexSolution solution;
    solution.solved = true;
    solution.values.assign(size_t(std::max(n, 0)), 0.0);
    for (int i = 2; i <= m + 1; ++i)
        if (basis[size_t(i)] <= n)
            solution.values[size_t(basis[size_t(i)] - 1)] = t.at(i, rhs);
    solution.optimum = s * t.at(1, rhs);
    return solution;
}

}  // namespace

Result<SimplexSolution> solveSimplex(const SimplexInputs& in)
{
    if (in.sense == Sense::Unchosen)
        return computeError(SimplexSenseMissingMessage);
    const double n = std::nearbyint(in.variableCount);
    const double m = std::nearbyint(in.constraintCount);
    // The tableau's rows 0 to m + 2 and columns 0 to n + m + 1 must exist and fit.
    if (!(m + 3 >= 1 && n + m + 2 >= 1 && (m + 3) * (n + m + 2) <= MaxTableauCells))
        return computeError(CheckInputsText);
    try {
        return solve(int(n), int(m), in.sense == Sense::Maximum ? 1.0 : -1.0, in.grid);
    } catch (const std::exception&) {
        return computeError(CheckInputsText);
    }
}

QStringList simplexLines(const SimplexSolution& solution, Sense sense)
{
    QStringList lines{QStringLiteral("  目标函数的最优解为："),
                      QStringLiteral("  F") + (sense == Sense::Maximum ? QStringLiteral("max") : QStringLiteral("min"))
                          + QStringLiteral("=") + numberText(roundHalfUp(solution.optimum, 3)),
                      QString(), QStringLiteral("  最优解时各变量的数值为：")};
    for (size_t k = 0; k < solution.values.size(); ++k)
        lines << QStringLiteral("  X") + QString::number(k + 1) + QStringLiteral("＝")
                     + numberText(roundHalfUp(solution.values[k], 3));
    return lines;
}

}  // namespace kc::highway::tools
