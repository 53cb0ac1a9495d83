// Not a test: times 100,000 pairs fitted by the curve and the degree-5 polynomial fit, and a
// 100,000-vertex polygon, each read from its grid and computed.
#include "highway/tools/curve_fitting.h"
#include "highway/tools/polygon_area.h"
#include "highway/tools/polynomial_fit.h"
#include "highway/tools/tools_grid.h"
#include "platform/grid.h"

#include <QApplication>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>

using namespace kc::highway::tools;

namespace {

kc::platform::Grid* filledGrid(int n, double (*x)(int), double (*y)(int))
{
    auto* grid = makeDataGrid(nullptr, {{QStringLiteral("序号"), 500}, {QStringLiteral("X"), 1000}, {QStringLiteral("Y"), 1000}}, n + 1);
    for (int i = 1; i <= n; ++i) {
        grid->setText(i, 0, QString::number(i));
        grid->setText(i, 1, QString::number(x(i), 'g', 12));
        grid->setText(i, 2, QString::number(y(i), 'g', 12));
    }
    return grid;
}

template <typename F>
double seconds(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int n = 100000;
    kc::platform::Grid* pairs = filledGrid(
        n, [](int i) { return 1 + i * 0.001; }, [](int i) { return 3 + 2 * (1 + i * 0.001) + std::sin(i * 0.37); });
    const double curve = seconds([&] {
        const std::vector<double> x = columnNumbers(*pairs, 1, n), y = columnNumbers(*pairs, 2, n);
        kc::Result<CurveFit> fit = fitCurve(1, x, y, 0);
        curveFitLines(1, fit.value(), x, y);
    });
    const double polynomial = seconds([&] {
        const std::vector<double> x = columnNumbers(*pairs, 1, n), y = columnNumbers(*pairs, 2, n);
        polynomialFitLines(x, y, 5).lines();
    });
    kc::platform::Grid* polygon = filledGrid(
        n, [](int i) { return 100 * std::cos(2 * M_PI * i / 100000); }, [](int i) { return 100 * std::sin(2 * M_PI * i / 100000); });
    const double area = seconds([&] {
        const std::vector<double> x = columnNumbers(*polygon, 1, n), y = columnNumbers(*polygon, 2, n);
        polygonAreaLine(QStringLiteral("K0"), polygonArea(x, y));
    });
    // The largest degree taken, on x in [0, 1] where no power sum overflows: the longest
    // elimination a typed degree can ask for.
    std::vector<double> wx, wy;
    for (int i = 0; i <= MostPolynomialDegree; ++i) {
        wx.push_back(double(i) / MostPolynomialDegree);
        wy.push_back(std::sin(7.0 * i / MostPolynomialDegree));
    }
    const double worst = seconds([&] {
        try {
            polynomialFitLines(wx, wy, MostPolynomialDegree);
        } catch (const std::exception&) {
            // a singular or overflowing system is refused; only the time counts here
        }
    });
    std::printf("curve fit, 100000 pairs (family 1, with the listed lines): %.3f s\n", curve);
    std::printf("polynomial fit, 100000 pairs, degree 5 (with the scan):     %.3f s\n", polynomial);
    std::printf("polygon area, 100000 vertices:                              %.3f s\n", area);
    std::printf("polynomial fit, 1001 pairs, degree 1000 (the limit):         %.3f s\n", worst);
    delete pairs;
    delete polygon;
    return 0;
}
