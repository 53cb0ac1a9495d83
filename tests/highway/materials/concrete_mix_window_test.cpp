// The ordinary concrete mix window through the real main window: the defaults, both
// methods with the site mix, the values carried in the boxes, the failures and what they
// leave, the reference tables and their double-click picks, the report block. Expected
// values: the worked example (mix_examples.h) and tests/reference/concrete_mix_reference.py.
#include "calculator_driver.h"
#include "common/report_text.h"
#include "framework/form_window.h"
#include "highway/materials/materials_messages.h"
#include "mix_examples.h"
#include "platform/grid.h"

#include <QTest>

using kc::test::lines;
namespace msg = kc::highway::materials;

namespace {

const QString MenuItem = QStringLiteral("hntphb");

QString u8(const char* s) { return QString::fromUtf8(s); }

}  // namespace

class ConcreteMixWindowTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    ConcreteMixWindowTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    // A double click on a cell as the user gives it: press, release, the double click and
    // its release.
    void doubleClick(const char* gridName, int row, int col)
    {
        kc::platform::Grid* g = d->grid(gridName);
        QVERIFY(g);
        const QPoint at = g->visualRect(g->model()->index(row, col)).center();
        QTest::mousePress(g->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    void computeDefaults(bool volume)
    {
        d->type("Text1", "30");
        d->type("Text5", "33");
        d->choose(volume ? "Option1" : "Option2");
        d->click("Command1");
    }

private slots:
    void opensWithTheDefaults()
    {
        QVERIFY(d->open(MenuItem));
        QCOMPARE(d->text("Combo1"), u8("30号"));
        QCOMPARE(d->text("Combo2"), u8("碎石"));
        QCOMPARE(d->text("Combo4"), u8("40"));
        QCOMPARE(d->text("Combo3"), u8("425号"));
        for (const char* box : {"Text1", "Text2", "Text3", "Text4", "Text5"})
            QCOMPARE(d->text(box), QString());
        QCOMPARE(QStringList({d->text("Text6"), d->text("Text7"), d->text("Text8"), d->text("Text9"),
                              d->text("Text10")}),
                 lines({"3.15", "2.7", "3.0", "2.65", "5.0"}));
        QVERIFY(d->isChecked("Option1"));
        QVERIFY(d->list().isEmpty());

        const kc::platform::Grid* water = d->grid("VSFlexGrid1");
        QCOMPARE(water->rows(), 6);
        QCOMPARE(water->cols(), 7);
        QCOMPARE(water->fixedRows(), 2);
        QCOMPARE(water->fixedCols(), 0);
        QVERIFY(!water->editable());
        QCOMPARE(water->colWidthTwips(0), 1100);
        QCOMPARE(water->rowTexts(1), lines({"坍落度(mm)", "10", "20", "40", "10", "20", "40"}));
        QCOMPARE(water->rowTexts(5), lines({"70～90", "215", "195", "185", "235", "215", "200"}));
        QCOMPARE(water->rowSpan(0, 0), 2);     // "坍落度(mm)" over both heading rows
        QCOMPARE(water->columnSpan(0, 1), 3);  // "卵石最大粒径(mm)"
        QCOMPARE(water->columnSpan(0, 4), 3);
        const kc::platform::Grid* sand = d->grid("VSFlexGrid2");
        QCOMPARE(sand->rowTexts(1), lines({"水灰比(W/C)", "10", "20", "40", "15", "20", "40"}));
        QCOMPARE(sand->rowTexts(3), lines({"0.50", "30～35", "29～34", "28～33", "33～38", "32～37", "30～35"}));
        QCOMPARE(sand->toolTip(), u8("双击为选定砂率"));
    }

    void defaultsByBothMethods_data()
    {
        QTest::addColumn<bool>("volume");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("volume_method") << true << mix_examples::concreteVolumeExample();
        QTest::newRow("mass_method") << false << mix_examples::concreteMassExample();
    }
    void defaultsByBothMethods()
    {
        QFETCH(bool, volume);
        QFETCH(QStringList, expected);
        d->open(MenuItem);
        computeDefaults(volume);
        QCOMPARE(d->messages(), QStringList());
        KC_COMPARE_LINES(d->list(), expected);
        QCOMPARE(d->text("Text2"), u8(".444"));
        QCOMPARE(d->text("Text3"), u8("172"));
        QCOMPARE(d->text("Text4"), u8("387"));
    }

    // W/C and W0 are read back from their boxes: a new grade changes only its echo; the
    // close appends the block.
    void secondComputeThenClose()
    {
        d->open(MenuItem);
        computeDefaults(true);
        d->pick("Combo1", u8("50号"));
        d->click("Command1");
        const QStringList expected = mix_examples::concreteVolumeExample("50号");
        KC_COMPARE_LINES(d->list(), expected);
        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        KC_COMPARE_LINES(d->reportLines(), QStringList{QString(), u8("    混凝土配合比设计计算结果：")} + expected
                                               + QStringList{kc::ReportSeparator});
    }

    void closingRightAfterOpeningAppendsNothing()
    {
        d->open(MenuItem);
        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->report(), QString());
    }

    // A failure on a fresh window writes nothing: no box, no line; closing appends nothing.
    void failureWritesNothing_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("aggregate_neither_kind") << "Combo2" << u8("砾石");
        QTest::newRow("cement_density_0") << "Text6" << "0";
        QTest::newRow("sand_ratio_100") << "Text5" << "100";
        QTest::newRow("sand_moisture_1e308") << "Text10" << "1e308";
    }
    void failureWritesNothing()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        d->open(MenuItem);
        d->type("Text1", "30");
        d->type("Text5", "33");
        d->type(box, text);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{msg::ConcreteMixFailed});
        QCOMPARE(d->messageTitles(), QStringList{u8("问题提示")});
        for (const char* written : {"Text2", "Text3", "Text4"})
            QCOMPARE(d->text(written), QString());
        QVERIFY(d->list().isEmpty());
        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->report(), QString());
    }

    // A failure late in the computation after a complete one (sand ratio 100, a sand
    // moisture of 1e308): the earlier result stays whole, with its own input echo and its
    // boxes, and closing reports it, never a half-built block.
    void lateFailureKeepsTheEarlierResult_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("sand_ratio_100") << "Text5" << "100";
        QTest::newRow("sand_moisture_1e308") << "Text10" << "1e308";
    }
    void lateFailureKeepsTheEarlierResult()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        d->open(MenuItem);
        computeDefaults(true);
        const QStringList earlier = mix_examples::concreteVolumeExample();
        KC_COMPARE_LINES(d->list(), earlier);
        d->type(box, text);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{msg::ConcreteMixFailed});
        KC_COMPARE_LINES(d->list(), earlier);
        QCOMPARE(d->texts({"Text2", "Text3", "Text4"}), (QStringList{".444", "172", "387"}));
        d->click("Command2");
        KC_COMPARE_LINES(d->reportLines(), QStringList{QString(), u8("    混凝土配合比设计计算结果：")} + earlier
                                               + QStringList{kc::ReportSeparator});
    }

    // Values never given are refused, not taken as 0: an empty slump where W0 is computed,
    // an empty sand ratio, an empty moisture; a size outside the table (no water constant).
    void valuesNeverGivenAreRefused_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("no_slump") << "Text1" << "";
        QTest::newRow("no_sand_ratio") << "Text5" << "";
        QTest::newRow("no_coarse_moisture") << "Text8" << "";
        QTest::newRow("size_outside_the_table") << "Combo4" << "15";
    }
    void valuesNeverGivenAreRefused()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        d->open(MenuItem);
        d->type("Text1", "30");
        d->type("Text5", "33");
        d->type(box, text);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{msg::ConcreteMixFailed});
        QVERIFY(d->list().isEmpty());
        QCOMPARE(d->text("Text4"), QString());
    }

    void doubleClickPicks()
    {
        d->open(MenuItem);
        doubleClick("VSFlexGrid1", 2, 4);  // "205"
        QCOMPARE(d->text("Text3"), u8("205"));
        doubleClick("VSFlexGrid2", 3, 1);  // "30～35"
        QCOMPARE(d->text("Text5"), u8("33"));

        // The cell double-clicked is read, not the one that was current: headings, bands,
        // sizes and ratios pick nothing.
        d->grid("VSFlexGrid1")->setCurrentCell(3, 1);
        d->grid("VSFlexGrid2")->setCurrentCell(2, 2);
        doubleClick("VSFlexGrid1", 0, 0);
        doubleClick("VSFlexGrid1", 1, 1);
        doubleClick("VSFlexGrid1", 2, 0);
        QCOMPARE(d->text("Text3"), u8("205"));
        doubleClick("VSFlexGrid2", 1, 6);  // the size "40"
        doubleClick("VSFlexGrid2", 2, 0);  // "0.45"
        QCOMPARE(d->text("Text5"), u8("33"));
        doubleClick("VSFlexGrid1", 4, 3);  // "180"
        QCOMPARE(d->text("Text3"), u8("180"));
    }
};

QTEST_MAIN(ConcreteMixWindowTest)
#include "concrete_mix_window_test.moc"
