// Linear programming: the calculator's worked problems (their F and X lines as shown), the
// no-solution cases, the refused inputs, and random bounded problems against the best
// vertex found by enumerating every basis (written here independently).
#include "highway/tools/simplex.h"

#include "highway/tools/tools_messages.h"
#include "gtest_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace kc::highway::tools;
using kc::test::lines;

namespace {

struct Constraint {
    std::vector<double> a;
    double slack;  // 1 for ≤, −1 for ≥, 0 for =
    double rhs;
};

// The grid as the window holds it for these counts: headings, constraint rows, "Ci" row.
SimplexInputs problem(Sense sense, const std::vector<double>& c, const std::vector<Constraint>& rows)
{
    SimplexInputs in;
    in.sense = sense;
    in.variableCount = double(c.size());
    in.constraintCount = double(rows.size());
    QStringList heading{QStringLiteral("序号")};
    for (size_t j = 1; j <= c.size() + 2; ++j)
        heading << QStringLiteral("x%1").arg(j);
    in.grid << heading;
    for (size_t i = 0; i < rows.size(); ++i) {
        QStringList r{QString::number(i + 1)};
        for (double v : rows[i].a)
            r << QString::number(v, 'g', 17);
        r << QString::number(rows[i].slack) << QString::number(rows[i].rhs, 'g', 17);
        in.grid << r;
    }
    QStringList objective{QStringLiteral("Ci")};
    for (double v : c)
        objective << QString::number(v, 'g', 17);
    objective << QString() << QString();
    in.grid << objective;
    return in;
}

QStringList listAfter(const SimplexInputs& in)
{
    const kc::Result<SimplexSolution> s = solveSimplex(in);
    if (!s)
        return {s.failure().text};
    return s->solved ? simplexLines(*s, in.sense) : QStringList{SimplexNoSolutionLine};
}

QStringList solutionLines(const char* f, std::initializer_list<const char*> xs)
{
    QStringList out = lines({"  目标函数的最优解为：", f, "", "  最优解时各变量的数值为："});
    int k = 1;
    for (const char* x : xs)
        out << QStringLiteral("  X%1＝").arg(k++) + QString::fromUtf8(x);
    return out;
}

struct WorkedCase {
    const char* name;
    SimplexInputs in;
    QStringList expected;
};

const Sense Max = Sense::Maximum;
const Sense Min = Sense::Minimum;

}  // namespace

// The calculator's worked problems.
TEST(Simplex, WorkedProblems)
{
    const WorkedCase cases[] = {
        {"max_36", problem(Max, {3, 5}, {{{1, 0}, 1, 4}, {{0, 2}, 1, 12}, {{3, 2}, 1, 18}}),
         solutionLines("  Fmax= 36", {" 2", " 6"})},
        {"min_9_phase_one", problem(Min, {2, 3}, {{{1, 1}, -1, 4}, {{1, 3}, -1, 6}}),
         solutionLines("  Fmin= 9", {" 3", " 1"})},
        {"more_variables_24", problem(Max, {1, 2, 3}, {{{1, 1, 1}, 1, 10}, {{0, 0, 1}, 1, 4}}),
         solutionLines("  Fmax= 24", {" 0", " 6", " 4"})},
        {"equation_3_5", problem(Max, {1, 1}, {{{1, 2}, 0, 4}, {{1, 0}, 1, 3}}),
         solutionLines("  Fmax= 3.5", {" 3", " .5"})},
        {"negative_rhs_negated", problem(Max, {0, 1}, {{{1, -1}, -1, -2}, {{1, 0}, 1, 3}}),
         solutionLines("  Fmax= 5", {" 3", " 5"})},
        {"zero_rhs_kept", problem(Max, {1, 1}, {{{1, -1}, 1, 0}, {{0, 1}, 1, 3}}),
         solutionLines("  Fmax= 6", {" 3", " 3"})},
        {"ties_decide_vertex", problem(Max, {1, 1}, {{{1, 1}, 1, 4}, {{1, 0}, 1, 3}}),
         solutionLines("  Fmax= 4", {" 3", " 1"})},
        {"zero_objective", problem(Max, {0, 0}, {{{1, 0}, 1, 4}, {{3, 2}, 1, 18}}),
         solutionLines("  Fmax= 0", {" 0", " 0"})},
        {"infeasible", problem(Max, {1, 1}, {{{1, 1}, 1, 2}, {{1, 1}, -1, 5}}), lines({"    本题目无解"})},
        {"unbounded", problem(Max, {1, 0}, {{{1, -1}, 1, 1}, {{-1, 1}, 1, 2}}), lines({"    本题目无解"})},
        {"two_thirds_three_decimals", problem(Max, {1, 1}, {{{3, 0}, 1, 2}, {{0, 1}, 1, 1}}),
         solutionLines("  Fmax= 1.667", {" .667", " 1"})},
        // One constraint: nothing moves, the slack column is the right-hand side's neighbour.
        {"one_constraint", problem(Max, {1, 1}, {{{3, 1}, 1, 2}}), solutionLines("  Fmax= 2", {" 0", " 2"})},
        {"no_sense_chosen", problem(Sense::Unchosen, {3, 5}, {{{1, 0}, 1, 4}, {{0, 2}, 1, 12}}),
         lines({"请选定求最大值还是求最小值，然后再计算。"})},
    };
    for (const WorkedCase& c : cases) {
        SCOPED_TRACE(c.name);
        kc::test::expectLines(listAfter(c.in), c.expected);
    }
}

TEST(Simplex, GridOutsideTheTableauIsRefused)
{
    // A grid with four constraint rows read against a count of two.
    SimplexInputs in = problem(Max, {1, 1}, {{{1, 0}, 1, 1}, {{0, 1}, 1, 1}, {{1, 1}, 1, 1}, {{1, 2}, 1, 3}});
    in.constraintCount = 2;
    ASSERT_FALSE(solveSimplex(in));
    EXPECT_EQ(solveSimplex(in).failure().text, kc::CheckInputsText);
    // Counts whose tableau passes 10,000,000 cells, or has no rows.
    in.constraintCount = 3000;
    in.variableCount = 1000;
    ASSERT_FALSE(solveSimplex(in));
    EXPECT_EQ(solveSimplex(in).failure().text, kc::CheckInputsText);
    in.constraintCount = -5;
    ASSERT_FALSE(solveSimplex(in));
    EXPECT_EQ(solveSimplex(in).failure().text, kc::CheckInputsText);
    // A cell too large to read, and a pivot that overflows.
    SimplexInputs big = problem(Max, {1, 1}, {{{1, 0}, 1, 4}, {{0, 1}, 1, 4}});
    big.grid[1][1] = QStringLiteral("1e400");
    ASSERT_FALSE(solveSimplex(big));
    EXPECT_EQ(solveSimplex(big).failure().text, kc::CheckInputsText);
    SimplexInputs huge = problem(Max, {1, 1}, {{{0.001, 0}, 1, 1e306}, {{0, 1}, 1, 4}});
    ASSERT_FALSE(solveSimplex(huge));
    EXPECT_EQ(solveSimplex(huge).failure().text, kc::CheckInputsText);
}

namespace {

// The best objective over every vertex of {A x ≤ b, x ≥ 0}: each choice of n tight
// constraints among the m rows and the n bounds, solved by Gaussian elimination.
double bestVertex(const std::vector<std::vector<double>>& a, const std::vector<double>& b, const std::vector<double>& c)
{
    const size_t n = c.size(), m = a.size();
    std::vector<std::vector<double>> all = a;
    std::vector<double> rhs = b;
    for (size_t j = 0; j < n; ++j) {
        std::vector<double> e(n, 0);
        e[j] = -1;
        all.push_back(e);
        rhs.push_back(0);
    }
    double best = -1e300;
    const size_t total = m + n;
    for (unsigned mask = 0; mask < (1u << total); ++mask) {
        if (size_t(__builtin_popcount(mask)) != n)
            continue;
        std::vector<std::vector<double>> sys;
        for (size_t k = 0; k < total; ++k)
            if (mask & (1u << k)) {
                auto row = all[k];
                row.push_back(rhs[k]);
                sys.push_back(row);
            }
        bool singular = false;
        for (size_t col = 0; col < n && !singular; ++col) {
            size_t piv = col;
            for (size_t r = col; r < n; ++r)
                if (std::fabs(sys[r][col]) > std::fabs(sys[piv][col]))
                    piv = r;
            if (std::fabs(sys[piv][col]) < 1e-12) {
                singular = true;
                break;
            }
            std::swap(sys[piv], sys[col]);
            for (size_t r = 0; r < n; ++r)
                if (r != col) {
                    const double f = sys[r][col] / sys[col][col];
                    for (size_t k = col; k <= n; ++k)
                        sys[r][k] -= f * sys[col][k];
                }
        }
        if (singular)
            continue;
        std::vector<double> x(n);
        for (size_t j = 0; j < n; ++j)
            x[j] = sys[j][n] / sys[j][j];
        bool feasible = true;
        for (size_t k = 0; k < total && feasible; ++k) {
            double s = 0;
            for (size_t j = 0; j < n; ++j)
                s += all[k][j] * x[j];
            feasible = s <= rhs[k] + 1e-9;
        }
        if (!feasible)
            continue;
        double f = 0;
        for (size_t j = 0; j < n; ++j)
            f += c[j] * x[j];
        best = std::max(best, f);
    }
    return best;
}

}  // namespace

TEST(Simplex, RandomBoundedProblemsReachTheBestVertex)
{
    std::mt19937 rng(103);
    std::uniform_int_distribution<int> coef(0, 9), rhs(1, 40), count(2, 4);
    for (int trial = 0; trial < 300; ++trial) {
        const int n = count(rng), m = count(rng);
        std::vector<double> c(static_cast<size_t>(n));
        for (double& v : c)
            v = coef(rng);
        std::vector<std::vector<double>> a(static_cast<size_t>(m), std::vector<double>(static_cast<size_t>(n)));
        std::vector<double> b(static_cast<size_t>(m));
        std::vector<Constraint> rows;
        for (int i = 0; i < m; ++i) {
            for (double& v : a[size_t(i)])
                v = coef(rng);
            b[size_t(i)] = rhs(rng);
            rows.push_back({a[size_t(i)], 1, b[size_t(i)]});
        }
        // Bounded: every variable has a positive coefficient in the last row.
        for (int j = 0; j < n; ++j)
            if (a[size_t(m - 1)][size_t(j)] == 0)
                a[size_t(m - 1)][size_t(j)] = rows[size_t(m - 1)].a[size_t(j)] = 1;
        SCOPED_TRACE(testing::Message() << "trial " << trial);
        const kc::Result<SimplexSolution> s = solveSimplex(problem(Max, c, rows));
        ASSERT_TRUE(s);
        ASSERT_TRUE(s->solved);
        EXPECT_NEAR(s->optimum, bestVertex(a, b, c), 1e-7);
        // The values shown are feasible and give F.
        double f = 0;
        for (int j = 0; j < n; ++j) {
            EXPECT_GE(s->values[size_t(j)], -1e-9);
            f += c[size_t(j)] * s->values[size_t(j)];
        }
        EXPECT_NEAR(f, s->optimum, 1e-7);
        for (int i = 0; i < m; ++i) {
            double lhs = 0;
            for (int j = 0; j < n; ++j)
                lhs += a[size_t(i)][size_t(j)] * s->values[size_t(j)];
            EXPECT_LE(lhs, b[size_t(i)] + 1e-7);
        }
    }
}

// The same kind of problems with one constraint written in ten-thousandths, and with
// right-hand sides of 0 (degenerate vertices): the optimum is that of the rows as written.
TEST(Simplex, RandomScaledAndDegenerateProblemsReachTheBestVertex)
{
    std::mt19937 rng(315);
    std::uniform_int_distribution<int> coef(0, 9), rhs(0, 40), count(2, 4);
    for (int trial = 0; trial < 300; ++trial) {
        const int n = count(rng), m = count(rng);
        std::vector<double> c(static_cast<size_t>(n));
        for (double& v : c)
            v = coef(rng) - 2;
        std::vector<std::vector<double>> a(static_cast<size_t>(m), std::vector<double>(static_cast<size_t>(n)));
        std::vector<double> b(static_cast<size_t>(m));
        for (int i = 0; i < m; ++i) {
            for (double& v : a[size_t(i)])
                v = coef(rng) - 3;
            b[size_t(i)] = trial % 2 ? rhs(rng) : (rhs(rng) < 20 ? 0 : rhs(rng));
        }
        for (int j = 0; j < n; ++j)
            a[size_t(m - 1)][size_t(j)] = 1 + coef(rng);  // bounded
        b[size_t(m - 1)] = 1 + rhs(rng);
        // The first row in ten-thousandths: the same constraint.
        std::vector<Constraint> rows;
        for (int i = 0; i < m; ++i) {
            const double k = i == 0 ? 1e-4 : 1;
            std::vector<double> scaled = a[size_t(i)];
            for (double& v : scaled)
                v *= k;
            rows.push_back({scaled, 1, b[size_t(i)] * k});
        }
        SCOPED_TRACE(testing::Message() << "trial " << trial);
        const kc::Result<SimplexSolution> s = solveSimplex(problem(Max, c, rows));
        ASSERT_TRUE(s);
        ASSERT_TRUE(s->solved);
        EXPECT_NEAR(s->optimum, bestVertex(a, b, c), 1e-6);
        for (int i = 0; i < m; ++i) {
            double lhs = 0;
            for (int j = 0; j < n; ++j)
                lhs += a[size_t(i)][size_t(j)] * s->values[size_t(j)];
            EXPECT_LE(lhs, b[size_t(i)] + 1e-6);
        }
    }
}

// Random problems with the rows that stopped the method early before (right-hand sides of 0
// in rows without a positive coefficient, negative right-hand sides, equations, >= rows),
// and three problems it stopped early on: every bounded feasible one reaches scipy's
// optimum, every infeasible or unbounded one has no solution. Reference:
// tests/reference/simplex_batch_reference.py.
TEST(Simplex, RandomBatchAgainstReference)
{
    struct Case {
        int sense;
        std::vector<double> c;
        std::vector<Constraint> rows;
        int status;
        double f;
    };
    const std::vector<Case> cases = {
#include "simplex_batch_cases.inc"
    };
    int index = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "case " << index++);
        const kc::Result<SimplexSolution> s =
            solveSimplex(problem(k.sense > 0 ? Sense::Maximum : Sense::Minimum, k.c, k.rows));
        ASSERT_TRUE(s.ok());
        ASSERT_EQ(s->solved, k.status == 0);
        if (k.status == 0) {
            EXPECT_NEAR(s->optimum, k.f, 1e-6 * std::max(1.0, std::fabs(k.f)));
        }
    }
}
