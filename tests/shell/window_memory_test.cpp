// Opening, drawing and closing a window again and again holds no more memory than the first
// few times did: the heap in use stays flat over hundreds of cycles.
#include "calculator_driver.h"

#include "framework/form_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <malloc.h>

using namespace kc::test;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool HeapIsCounted = false;  // the sanitizer keeps its own heap
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool HeapIsCounted = false;
#else
constexpr bool HeapIsCounted = true;
#endif
#else
constexpr bool HeapIsCounted = true;
#endif

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

void openAndClose(CalculatorDriver& d, const QString& menuItem)
{
    kc::framework::FormWindow* w = d.open(menuItem);
    QVERIFY(w);
    w->grab();  // drawn as on a screen
    w->close();
    // The controls go once the event loop comes round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace

class WindowMemoryTest : public QObject {
    Q_OBJECT
private slots:
    void openingAgainHoldsNoMoreMemory_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::newRow("stake_coordinates") << "zzddzb";
        QTest::newRow("levelling_book") << "shzcl";
        QTest::newRow("polar_setting_out") << "hwxjzb";
    }
    void openingAgainHoldsNoMoreMemory()
    {
        if (!HeapIsCounted)
            QSKIP("the heap in use is not counted in this build");
        QFETCH(QString, menuItem);
        CalculatorDriver d(Program::Vanto);
        // The first openings fill the caches of fonts, styles and the like.
        for (int i = 0; i < 40; ++i)
            openAndClose(d, menuItem);
        malloc_trim(0);
        const size_t before = heapInUse();
        constexpr int Cycles = 300;
        for (int i = 0; i < Cycles; ++i)
            openAndClose(d, menuItem);
        malloc_trim(0);
        const double perCycle = (double(heapInUse()) - double(before)) / Cycles;
        // A window that loses nothing varies by a few bytes a cycle; the losses seen were
        // kilobytes.
        QVERIFY2(perCycle < 512, qPrintable(QStringLiteral("%1 bytes a cycle").arg(perCycle)));
    }
};

QTEST_MAIN(WindowMemoryTest)
#include "window_memory_test.moc"
