#include "highway/tools/simplex.h"

#include "highway/tools/tools_messages.h"
#include "common/calc_error.h"
#include "common/number_rules.h"

#include <cmath>
#include <exception>

namespace kc::highway::tools {

namespace {

constexpr double Eps = 0.0001;
constexpr double MaxTableauCells = 1e7;
// Two ratios this close count as equal, and a ratio this small as no progress.
constexpr double RatioTie = 1e-11;
// A row, a variable's column or the objective whose largest coefficient lies in this
// range keeps its scale; one outside it is brought into [1, 2) by a power of two.
constexpr double LeastUnscaled = 1.0 / 16;
constexpr double MostUnscaled = 1024;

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

// The power of two that brings a largest magnitude into [1, 2), or 1 when it lies in the
// unscaled range (or is 0). Powers of two scale without rounding.
double scaleFor(double largest)
{
    if (largest == 0 || (largest >= LeastUnscaled && largest <= MostUnscaled))
        return 1;
    int exponent = 0;
    std::frexp(largest, &exponent);  // largest = f·2^exponent, f in [0.5, 1)
    return std::ldexp(1.0, 1 - exponent);
}

// The factors a tableau was scaled by: a variable's value is its column's factor times the
// scaled solution's, the objective's value the scaled one over the objective's factor.
struct Scaling {
    std::vector<double> column;  // indexed by the variable's column 1 to n
    double objective = 1;
};

// Brings the coefficients of every constraint row, then of every variable's column, then
// of the objective row to a magnitude near 1, so that the fixed tolerance means the same
// for a constraint written in thousandths as for one in units. A row's slack column takes
// the inverse of the row's factor, so that the slack coefficients stay as typed. A
// tableau whose magnitudes all lie in the unscaled range is left exactly as it is.
Scaling scaleTableau(Tableau& t, int n, int m)
{
    const int rhs = n + m + 1;
    for (int i = 2; i <= m + 1; ++i) {
        double largest = 0;
        for (int j = 1; j <= n; ++j)
            largest = std::max(largest, std::fabs(t.at(i, j)));
        const double f = scaleFor(largest);
        if (f == 1)
            continue;
        for (int j = 1; j <= rhs; ++j)
            t.at(i, j) *= f;
        for (int k = 1; k <= m + 2; ++k)
            t.at(k, n + i - 1) /= f;  // the slack column of row i
    }
    Scaling scaling;
    scaling.column.assign(size_t(n) + 1, 1.0);
    for (int j = 1; j <= n; ++j) {
        double largest = 0;
        for (int i = 2; i <= m + 1; ++i)
            largest = std::max(largest, std::fabs(t.at(i, j)));
        const double f = scaleFor(largest);
        scaling.column[size_t(j)] = f;
        if (f != 1)
            for (int k = 1; k <= m + 2; ++k)
                t.at(k, j) *= f;
    }
    double largest = 0;
    for (int j = 1; j <= n + m; ++j)
        largest = std::max(largest, std::fabs(t.at(1, j)));
    scaling.objective = scaleFor(largest);
    if (scaling.objective != 1)
        for (int j = 1; j <= rhs; ++j)
            t.at(1, j) *= scaling.objective;
    return scaling;
}

// Pivot on T(p, q): column q's variable becomes basic in row p; row p is divided by the
// pivot, and every other row, the objective and phase-one rows included, loses its
// multiple of row p that clears its entry in column q.
void pivotOn(Tableau& t, std::vector<int>& basis, int p, int q, int n, int m)
{
    const int rhs = n + m + 1;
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

// The end of phase one, every artificial variable at 0: the columns whose phase-one entry
// is positive are barred from entering (their variables are 0 in every solution of the
// constraints), and each artificial variable still basic leaves the basis by a pivot on
// the largest entry of its row among the other columns; its row's value is 0, so the pivot
// moves no value. A row with no such entry is a combination of the other rows and keeps
// its artificial variable, which no later pivot can move.
void endPhaseOne(Tableau& t, std::vector<int>& basis, std::vector<bool>& barred, int n, int m, int marker)
{
    const int rhs = n + m + 1;
    for (int j = 1; j <= n + m; ++j)
        barred[size_t(j)] = t.at(m + 2, j) > Eps;
    for (int p = 2; p <= m + 1; ++p) {
        if (basis[size_t(p)] != marker)
            continue;
        t.at(p, rhs) = 0;
        int q = 0;
        for (int j = 1; j <= n + m; ++j)
            if (!barred[size_t(j)] && std::fabs(t.at(p, j)) > Eps && (q == 0 || std::fabs(t.at(p, j)) > std::fabs(t.at(p, q))))
                q = j;
        if (q != 0)
            pivotOn(t, basis, p, q, n, m);
    }
}

SimplexSolution solve(int n, int m, double s, const QList<QStringList>& grid)
{
    Tableau t(m + 3, n + m + 2);
    const int rhs = n + m + 1;
    const int marker = n + m + 1;  // the basis entry of a row whose artificial variable is basic
    std::vector<int> basis(size_t(m) + 2, 0);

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

    const Scaling scaling = scaleTableau(t, n, m);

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
    // The index of a row's basic variable for the smallest-index rule: an artificial
    // variable ranks after every column, by its row.
    auto basicIndex = [&](int i) { return basis[size_t(i)] == marker ? n + m + i : basis[size_t(i)]; };

    // The pivots follow the most negative entry; a run of pivots that leave the working
    // row's value where it was (a degenerate vertex) may come back to a basis it has had,
    // so after more such pivots than the tableau has columns the smallest-index rule takes
    // over, which never returns to a basis, until a pivot improves the value again.
    const int degenerateRun = n + m;
    const long long passCap = 50LL * (n + m) + 1000;
    int stalled = 0;
    // Columns that may enter: after phase one, a column whose phase-one entry is positive
    // belongs to a variable that is 0 in every solution of the constraints, and stays out.
    std::vector<bool> barred(size_t(n + m) + 1, false);
    for (long long pass = 0;; ++pass) {
        if (pass >= passCap)
            throw CalcError("the simplex passes did not end");
        const bool smallestIndex = stalled >= degenerateRun;
        int q = 0;
        if (smallestIndex) {
            for (int j = 1; j <= n + m; ++j)
                if (!barred[size_t(j)] && t.at(r, j) < -Eps) {
                    q = j;
                    break;
                }
        } else {
            for (int j = 1; j <= n + m; ++j) {
                if (barred[size_t(j)])
                    continue;
                if (q == 0) {
                    q = j;
                    continue;
                }
                const double d = t.at(r, j) - t.at(r, q);
                if (d < -Eps)
                    q = j;
                else if (d <= Eps && r == m + 2 && t.at(1, j) - t.at(1, q) != -Eps)
                    q = j;
            }
        }
        if (q == 0 || t.at(r, q) >= -Eps) {
            if (r == m + 2) {
                // Phase one has reached its minimum: an artificial variable still above 0
                // means the constraints have no common solution.
                for (int i = 2; i <= m + 1; ++i)
                    if (basis[size_t(i)] == marker && t.at(i, rhs) > Eps)
                        return noSolution();
                endPhaseOne(t, basis, barred, n, m, marker);
                r = 1;
                stalled = 0;
                continue;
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
                } else if (smallestIndex && ratio <= best + RatioTie * std::max(1.0, std::fabs(best))
                           && basicIndex(i) < basicIndex(p)) {
                    p = i;  // a tie leaves by the smallest index
                }
            }
        }
        if (p == 0)
            return noSolution();  // unbounded
        // The working row's value moves by −T(r, q) times the ratio: no move, no progress.
        stalled = best > RatioTie ? 0 : stalled + 1;
        pivotOn(t, basis, p, q, n, m);
    }

    // Phase one has shown the constraints consistent (or there was none): the objective
    // phase ended at its optimum.
    SimplexSolution solution;
    solution.solved = true;
    solution.values.assign(size_t(std::max(n, 0)), 0.0);
    for (int i = 2; i <= m + 1; ++i)
        if (basis[size_t(i)] <= n)
            solution.values[size_t(basis[size_t(i)] - 1)] = t.at(i, rhs) * scaling.column[size_t(basis[size_t(i)])];
    solution.optimum = s * t.at(1, rhs) / scaling.objective;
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
