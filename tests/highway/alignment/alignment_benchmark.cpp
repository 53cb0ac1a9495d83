// Not a test: times a walk of 10,000 stakes through the centre-stake window (the compute
// button filling the result grid) and the report block its close button writes.
#include "calculator_driver.h"

#include "platform/grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kc::test::CalculatorDriver d(kc::test::Program::Vanto);
    d.open(QStringLiteral("zzddzb"));
    // The 170 m curve of the window test at a 17 mm interval: 10,000 stakes and the main points.
    const QStringList column = {"1000", "2000", "1300", "2400", "183.011431457407", "15.2811", "500.004476815918",
                                "40", "30", "0.017", "右偏", "6.5", "7.25"};
    for (int r = 1; r <= column.size(); ++r)
        if (r != 11)
            d.typeIntoCell(QStringLiteral("VSFlexGrid2"), r, 1, column[r - 1]);
    d.grid(QStringLiteral("VSFlexGrid2"))->setCurrentCell(1, 1);

    QElapsedTimer t;
    t.start();
    d.click(QStringLiteral("Command1"));
    app.processEvents();
    const qint64 walk = t.elapsed();
    const int rows = d.grid(QStringLiteral("VSFlexGrid1"))->rows() - 2;

    t.restart();
    d.click(QStringLiteral("Command6"));
    app.processEvents();
    const qint64 block = t.elapsed();
    std::printf("walk of %d stakes with its grid rows: %lld ms\n", rows, static_cast<long long>(walk));
    std::printf("close block of %lld report lines: %lld ms\n", static_cast<long long>(d.reportLines().size()),
                static_cast<long long>(block));
    return rows >= 10000 && d.messages().isEmpty() ? 0 : 1;
}
