// The test kit on a highway calculator: the external-distance design window opened by its
// menu item, typed into, computed, read and closed into the report. Expected values: the
// design windows' worked example (design_windows_test.cpp).
#include "calculator_driver.h"

#include "common/report_text.h"
#include "framework/form_window.h"

#include <QTest>

// The two cases drive the same window to its two endings: Command2 unloads it and writes the
// listed result to the report, Escape leaves the report empty.
class KitHighwayTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    KitHighwayTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private slots:
    void computeAndCloseIntoTheReport()
    {
        QVERIFY(d->open("wjkzh"));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("外距控制"));
        // Typed as degrees, minutes and seconds run together: 36.1545 is 36°15′45″, or 36.2625°,
        // about 0.6329 rad. With R 564.672 and Ls 80 the middle arc is 564.672 × 0.6329 − 80 =
        // 277.381, and two transitions of 80 make the whole curve 437.381.
        d->type("Text1", "36.1545");
        d->type("Text2", "30");
        d->type("Text3", "80");
        d->tick("Check1", false);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList());
        const QStringList expected = kc::test::lines({
            "",
            "    路线偏角（°′″）PJ＝   36.1545",
            "    圆曲线半径   （m）R ＝   564.672",
            "    缓和曲线长度 （m）Ls＝   80",
            "    切线长度     （m）Th＝   225.059",
            "    外距长度     （m）Eh＝   30",
            "    中间圆曲线长 （m）Ly＝   277.381",
            "    平曲线全长   （m）Lh＝   437.381",
        });
        // The list is read before Command2, which unloads the window; the report then repeats the
        // same lines under its heading.
        KC_COMPARE_LINES(d->list(), expected);
        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        KC_COMPARE_LINES(d->reportLines(), QStringList{QString(), QStringLiteral("    一、外距控制曲线计算结果：")}
                                               + expected + QStringList{kc::ReportSeparator});
    }

    void failureShowsTheNotice()
    {
        d->open("wjkzh");
        d->type("Text1", "36.1545");
        // A negative external distance is refused with a notice, and the Escape below leaves
        // nothing in the report.
        d->type("Text2", "-30");
        d->type("Text3", "80");
        d->click("Command1");
        QCOMPARE(d->messages(), kc::test::lines({"请检查输入的数据后再计算。"}));
        QCOMPARE(d->messageTitles(), kc::test::lines({"问题提示"}));
        d->key(Qt::Key_Escape);
        QCOMPARE(d->report(), QString());
    }
};

QTEST_MAIN(KitHighwayTest)
#include "kit_highway_test.moc"
