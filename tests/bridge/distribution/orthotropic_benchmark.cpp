// Times the orthotropic-plate window at its limits: N = 15 beams, 1,950 load points and the
// table of coefficients (about 3,900 table lines), from the compute button to the hidden
// window, and the series alone. Run offscreen: QT_QPA_PLATFORM=offscreen.
#include "calculator_driver.h"

#include "bridge/distribution/orthotropic_plate_core.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace kc::bridge::distribution;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // 15 beams of 6.4993 m: 2B = 97.4895 m, 1950 points at 0.05 m.
    const double beamWidth = 6.4993;
    QElapsedTimer t;
    t.start();
    const OrthotropicPlate plate = orthotropicPlate(15 * beamWidth / 2, 40, 0.02, 0.002, 0.004);
    const InfluenceTable k = influenceCoefficients(plate, beamCoordinates(15, 15 * beamWidth / 2, beamWidth),
                                                   pointCoordinates(1950, 15 * beamWidth / 2, 0.05));
    const qint64 series = t.elapsed();

    kc::test::CalculatorDriver d(kc::test::Program::Berel);
    d.open(QStringLiteral("bnb"));
    const QList<QPair<QString, QString>> boxes{
        {"txtn", "15"},    {"txtl", "40"},      {"txtxb", "90"},     {"txtrb", "1.5"},
        {"txtlb", "6.4993"}, {"txtjx", "0.02"}, {"txtjy", "0.002"}, {"txtjtxy", "0.004"}};
    for (const auto& [box, text] : boxes)
        d.type(box, text);
    d.tick(QStringLiteral("Check1"), true);
    t.restart();
    d.click(QStringLiteral("Command3"));
    const qint64 window = t.elapsed();
    const int lines = int(d.reportLines().size());
    std::printf("series alone (15 beams x 1950 points): %lld ms\n", static_cast<long long>(series));
    std::printf("compute to hidden, %d report lines: %lld ms (hidden: %s)\n", lines, static_cast<long long>(window),
                d.window()->isVisible() ? "no" : "yes");
    return k.points() == 1950 && !d.window()->isVisible() ? 0 : 1;
}
