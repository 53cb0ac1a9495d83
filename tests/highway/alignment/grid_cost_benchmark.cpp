// Not a test: how the cost of the centre-stake window's grids grows with the table of curves.
// For n = 1,000, 2,000, 4,000 and 8,000 curves it times pasting a block of n curves
// (粘贴原始数据), typing one value into a cell and clicking a cell (which moves the current
// row's colours), and prints each time with the growth exponent between successive n; then
// it times the stake table of one curve of about 85,000 stakes. Sizes given as arguments
// replace the four.
#include "calculator_driver.h"

#include "platform/grid.h"
#include "platform/ui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const QString Input = QStringLiteral("VSFlexGrid2");

// The original-data block of n curves: the heading line, an empty line, 14 row lines.
QString block(int n)
{
    const QStringList column = {"1000", "2000", "1300", "2400", "183.011", "15.2811", "500.004",
                                "40", "30", "10", "右偏", "6.5", "7.25"};
    QStringList lines = {QStringLiteral("        ～～～～～～～原始数据～～～～～～～"), QString()};
    QStringList heading = {QStringLiteral("曲线数据")};
    for (int c = 1; c <= n; ++c)
        heading << QStringLiteral("曲线") + QString::number(c);
    lines << heading.join(QLatin1Char('/'));
    for (int r = 0; r < column.size(); ++r) {
        QStringList fields = {QStringLiteral("label")};
        for (int c = 1; c <= n; ++c)
            fields << column[r];
        lines << fields.join(QLatin1Char('/'));
    }
    return lines.join(QStringLiteral("\r\n"));
}

void clickCell(kc::platform::Grid* g, int row, int col)
{
    const QPoint at = g->visualRect(g->model()->index(row, col)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
}

struct Times {
    double paste = 0, type = 0, click = 0;  // ms
};

Times measure(int n)
{
    kc::test::CalculatorDriver d(kc::test::Program::Vanto);
    d.open(QStringLiteral("zzddzb"));
    kc::platform::Grid* g = d.grid(Input);
    Times t;
    kc::platform::setClipboardText(block(n));
    QElapsedTimer clock;
    clock.start();
    d.click(QStringLiteral("Command8"));
    QCoreApplication::processEvents();
    t.paste = double(clock.nsecsElapsed()) / 1e6;
    if (g->cols() != n + 1 || g->text(13, n) != QStringLiteral("7.25"))
        std::printf("the paste of %d curves went wrong\n", n);

    constexpr int Repeats = 5;
    clock.restart();
    for (int i = 0; i < Repeats; ++i)
        d.typeIntoCell(Input, 1 + i, 2, QStringLiteral("1234.5"));
    t.type = double(clock.nsecsElapsed()) / 1e6 / Repeats;

    clock.restart();
    for (int i = 0; i < Repeats; ++i)
        clickCell(g, 2 + i % 2, 1);
    t.click = double(clock.nsecsElapsed()) / 1e6 / Repeats;
    return t;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The sizes may be given on the command line (for a profile of one of them).
    std::vector<int> sizes = {1000, 2000, 4000, 8000};
    if (argc > 1) {
        sizes.clear();
        for (int i = 1; i < argc; ++i)
            sizes.push_back(std::atoi(argv[i]));
    }
    Times last;
    std::printf("%8s %12s %12s %12s\n", "curves", "paste ms", "type ms", "click ms");
    for (size_t k = 0; k < sizes.size(); ++k) {
        const Times t = measure(sizes[k]);
        std::printf("%8d %12.1f %12.2f %12.2f", sizes[k], t.paste, t.type, t.click);
        if (k > 0) {
            const double step = std::log(double(sizes[k]) / sizes[k - 1]);
            std::printf("   growth n^%.2f n^%.2f n^%.2f", std::log(t.paste / last.paste) / step,
                        std::log(t.type / last.type) / step, std::log(t.click / last.click) / step);
        }
        std::printf("\n");
        std::fflush(stdout);
        last = t;
    }

    // The stake table of one 170 m curve at a 2 mm interval.
    kc::test::CalculatorDriver d(kc::test::Program::Vanto);
    d.open(QStringLiteral("zzddzb"));
    const QStringList column = {"1000", "2000", "1300", "2400", "183.011431457407", "15.2811", "500.004476815918",
                                "40", "30", "0.002", "右偏", "6.5", "7.25"};
    for (int r = 1; r <= column.size(); ++r)
        if (r != 11)
            d.typeIntoCell(Input, r, 1, column[r - 1]);
    d.grid(Input)->setCurrentCell(1, 1);
    QElapsedTimer clock;
    clock.start();
    d.click(QStringLiteral("Command1"));
    app.processEvents();
    std::printf("stake table of %d stakes: %lld ms\n", d.grid(QStringLiteral("VSFlexGrid1"))->rows() - 2,
                static_cast<long long>(clock.elapsed()));
    return d.messages().isEmpty() ? 0 : 1;
}
