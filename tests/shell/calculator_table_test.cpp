// The two calculator tables against what is built: every menu item of a listed area opens
// its real window (never a stand-in), every other one a stand-in; every factory belongs to
// a row; every listed area has rows.
#include "calculator_driver.h"

#include "framework/stand_in_window.h"
#include "shell/areas.h"
#include "shell/berel/frm_qljs.h"
#include "shell/frm_main.h"

#include <QTest>

using kc::shell::CalculatorRow;
using kc::shell::CalculatorTable;
using kc::test::CalculatorDriver;
using kc::test::Program;

namespace {

// Windows of a built area that are still to come (their issue builds them later): they open
// stand-ins until then. Remove a name here when its window is built.
const QStringList StillToCome = {
};

// Opens every window row through its menu item and checks it against the built areas.
void walkTable(Program program, const CalculatorTable& table, const QStringList& builtAreas,
               const QStringList& factories)
{
    CalculatorDriver d(program);
    QStringList areasWithRows;
    QStringList windows;
    for (const CalculatorRow& row : table) {
        if (row.isSubmenu())
            continue;
        windows << row.windowName;
        areasWithRows << row.area;
        if (StillToCome.contains(row.windowName))
            QVERIFY2(!factories.contains(row.windowName),
                     qPrintable(row.windowName + QStringLiteral(" is built: take it off StillToCome")));
        const bool built = (row.area == kc::shell::ShellArea || builtAreas.contains(row.area))
                           && !StillToCome.contains(row.windowName);
        // A window with a factory belongs to a built area (a row naming the wrong area
        // would otherwise pass as "not built yet").
        if (factories.contains(row.windowName))
            QVERIFY2(built, qPrintable(row.windowName + QStringLiteral(" has a factory; its row names area ")
                                       + row.area + QStringLiteral(", which is not built")));
        kc::framework::FormWindow* w = d.open(row.menuItem);
        QVERIFY2(w, qPrintable(row.menuItem));
        QCOMPARE(w->objectName(), row.windowName);
        QCOMPARE(w->windowTitle(), row.caption);
        const bool standIn = qobject_cast<kc::framework::StandInWindow*>(w) != nullptr;
        QVERIFY2(standIn != built, qPrintable(row.menuItem + (built ? QStringLiteral(" opens a stand-in, but ")
                                                                    : QStringLiteral(" opens a window, but "))
                                              + row.area + (built ? QStringLiteral(" is built")
                                                                  : QStringLiteral(" is not listed"))));
        w->unload();
    }
    for (const QString& name : factories)
        QVERIFY2(windows.contains(name), qPrintable(name + QStringLiteral(" has a factory but no row")));
    for (const QString& area : builtAreas)
        QVERIFY2(areasWithRows.contains(area), qPrintable(area + QStringLiteral(" is built but owns no row")));
    QVERIFY(d.ui->unexpected.isEmpty());
}

}  // namespace

class CalculatorTableTest : public QObject {
    Q_OBJECT
private slots:
    void vantoRowsOfBuiltAreasOpenTheirWindows()
    {
        kc::shell::FrmMain main;
        walkTable(Program::Vanto, kc::shell::FrmMain::calculators(), kc::shell::vantoAreas(),
                  main.catalog().windowNames());
    }
    void berelRowsOfBuiltAreasOpenTheirWindows()
    {
        kc::shell::FrmQljs main;
        walkTable(Program::Berel, kc::shell::FrmQljs::calculators(), kc::shell::berelAreas(),
                  main.catalog().windowNames());
    }
    void oneRowPerMenuItemAndWindow()
    {
        for (const CalculatorTable* table : {&kc::shell::FrmMain::calculators(), &kc::shell::FrmQljs::calculators()}) {
            QStringList items, windows;
            for (const CalculatorRow& row : *table) {
                QVERIFY2(!items.contains(row.menuItem), qPrintable(row.menuItem));
                items << row.menuItem;
                if (row.isSubmenu())
                    continue;
                QVERIFY2(!windows.contains(row.windowName), qPrintable(row.windowName));
                windows << row.windowName;
            }
        }
    }
};

QTEST_MAIN(CalculatorTableTest)
#include "calculator_table_test.moc"
