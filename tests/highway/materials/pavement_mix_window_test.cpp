// The pavement concrete mix window through the real main window: the design-table picks,
// the compute with its guard and failures, the report block. Expected values: the worked
// examples (mix_examples.h) and the picks' tables.
#include "calculator_driver.h"
#include "common/report_text.h"
#include "framework/form_window.h"
#include "highway/materials/materials_messages.h"
#include "mix_examples.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using kc::test::lines;
namespace msg = kc::highway::materials;

namespace {

const QString MenuItem = QStringLiteral("shntlmphb");

QString u8(const char* s) { return QString::fromUtf8(s); }

}  // namespace

class PavementMixWindowTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    PavementMixWindowTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    // Every input of a worked example set as the user sets it: by the picks that drive the
    // design tables and by typing the rest.
    void enterExample(bool gravel)
    {
        d->pick("Combo1", gravel ? u8("三、四级公路") : u8("高速公路"));
        d->pick("Combo2", gravel ? u8("20  组") : u8("9   组"));
        d->type("Text2", gravel ? "0.15" : "0.10");
        d->type("Text3", "0.4");
        d->pick("Combo4", gravel ? u8("4、轻") : u8("1、特重"));
        d->type("Text10", gravel ? "8" : "7.5");
        d->pick("Combo5", gravel ? u8("2、卵石") : u8("1、碎石"));
        d->pick("Combo6", gravel ? u8("4、小型机具") : u8("1、滑模摊铺机"));
        d->pick("Combo7", u8("2.2～2.5"));
        if (gravel)
            d->tick("Check1", true);
    }

private slots:
    void opensWithEmptyInputs()
    {
        QVERIFY(d->open(MenuItem));
        for (const char* combo : {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Combo6", "Combo7"})
            QCOMPARE(d->text(combo), QString());
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(d->text(QStringLiteral("Text%1").arg(i)), QString());
        QCOMPARE(d->text("Label11"), u8("最佳坍落度SL(mm)"));
        QCOMPARE(d->text("Label12"), u8("波动坍落度SL(mm)"));
        QVERIFY(d->control<QLineEdit>("Text7")->isReadOnly());
        QVERIFY(d->control<QLineEdit>("Text8")->isReadOnly());
        QVERIFY(d->list().isEmpty());
    }

    void workedExamples_data()
    {
        QTest::addColumn<bool>("gravel");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("crushed_stone") << false << mix_examples::crushedStoneExample;
        QTest::newRow("gravel_caps_and_minimum_cement_govern") << true << mix_examples::gravelExample;
    }
    void workedExamples()
    {
        QFETCH(bool, gravel);
        QFETCH(QStringList, expected);
        d->open(MenuItem);
        enterExample(gravel);
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList());
        KC_COMPARE_LINES(d->list(), expected);

        d->click("Command1");
        QVERIFY(!d->window()->isLoaded());
        QStringList block{QString()};
        for (const QString& line : expected)
            block << QStringLiteral("    ") + line;
        block << kc::ReportSeparator;
        KC_COMPARE_LINES(d->reportLines(), block);
    }

    // For 高速公路: the box ticked last decides while both are ticked; picking the class
    // again unticks both and leaves the no-requirement ratio.
    void frostBoxSequences()
    {
        d->open(MenuItem);
        d->pick("Combo1", u8("高速公路"));
        QCOMPARE(d->control<QComboBox>("Combo3")->count(), 0);
        QCOMPARE(d->text("Combo3"), u8("低 0.05～0.10"));
        QCOMPARE(d->text("Text8"), u8("0.44"));
        d->tick("Check2", true);
        d->tick("Check1", true);
        QCOMPARE(d->text("Text8"), u8("0.42"));
        d->tick("Check1", false);
        d->tick("Check2", false);
        d->tick("Check1", true);
        d->tick("Check2", true);
        QCOMPARE(d->text("Text8"), u8("0.40"));
        d->tick("Check2", false);
        QCOMPARE(d->text("Text8"), u8("0.42"));
        d->tick("Check1", false);
        QCOMPARE(d->text("Text8"), u8("0.44"));
        d->tick("Check1", true);
        d->tick("Check2", true);
        d->pick("Combo1", u8("高速公路"));
        QVERIFY(!d->isChecked("Check1") && !d->isChecked("Check2"));
        QCOMPARE(d->text("Text8"), u8("0.44"));
        QCOMPARE(d->messages(), QStringList());
    }

    void groupsBeforeAClass()
    {
        d->open(MenuItem);
        d->pick("Combo2", u8("3   组"));
        QCOMPARE(d->messages(), QStringList{msg::PickClassBeforeGroups});
        QCOMPARE(d->text("Combo2"), QString());
        QCOMPARE(d->text("Text1"), QString());
        d->pick("Combo1", u8("一级公路"));
        QCOMPARE(d->control<QComboBox>("Combo3")->count(), 2);
        d->pick("Combo2", u8("20  组"));
        QCOMPARE(d->text("Text1"), u8(".3"));
        // A new class brings its own coefficient for the groups shown at once.
        d->pick("Combo1", u8("高速公路"));
        QCOMPARE(d->text("Text1"), u8(".39"));
        d->pick("Combo2", u8("20  组"));
        QCOMPARE(d->text("Text1"), u8(".39"));
        d->pick("Combo1", u8("三、四级公路"));
        QCOMPARE(d->text("Text1"), u8(".19"));
    }

    // A typed class runs no handler and selects no row: the coefficient box keeps what it
    // holds (never "0", never the coefficient of another class); the field keeps the
    // coefficient last looked up or read across closing.
    void typedClassAndTheKeptCoefficient()
    {
        d->open(MenuItem);
        d->type("Combo1", u8("五级公路"));
        QCOMPARE(d->text("Text8"), QString());
        d->pick("Combo2", u8("3   组"));
        QCOMPARE(d->text("Text1"), QString());
        d->pick("Combo1", u8("高速公路"));
        d->pick("Combo2", u8("3   组"));
        QCOMPARE(d->text("Text1"), u8("1.36"));
        d->key(Qt::Key_Escape);
        QVERIFY(!d->window()->isLoaded());

        d->open(MenuItem);
        QCOMPARE(d->text("Text1"), QString());
        d->type("Combo1", u8("五级公路"));
        d->pick("Combo2", u8("3   组"));
        QCOMPARE(d->text("Text1"), QString());
        // A compute that passes the guard and fails (a cement of 30 MPa turns the ratio's
        // denominator negative) leaves the typed coefficient; a typed class then picks no
        // other one into the box.
        enterExample(false);
        d->type("Text1", "0.7");
        d->type("Text10", "30");
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{msg::PavementMixFailed});
        d->type("Combo1", u8("五级公路"));
        d->pick("Combo2", u8("6   组"));
        QCOMPARE(d->text("Text1"), u8("0.7"));
    }

    void aggregateAndMethodPicks()
    {
        d->open(MenuItem);
        d->pick("Combo7", u8("2.2～2.5"));  // before an aggregate: nothing
        QCOMPARE(d->text("Text9"), QString());
        d->pick("Combo6", u8("1、滑模摊铺机"));
        QCOMPARE(d->messages(), QStringList{msg::PickAggregateBeforeMethod});
        QCOMPARE(d->text("Combo6"), QString());

        d->pick("Combo5", u8("3、碎卵石"));
        d->pick("Combo6", u8("1、滑模摊铺机"));
        QCOMPARE(d->text("Text5"), u8("20～40"));
        QCOMPARE(d->text("Text6"), u8("5～55"));
        QCOMPARE(d->text("Text7"), u8("158"));
        d->pick("Combo7", u8("2.2～2.5"));
        QCOMPARE(d->text("Text9"), u8("29～33"));

        // Another aggregate empties the method, the slumps and the maximum water, and the
        // sand ratio of the band shown follows it ("28～32" for gravel); the captions stay.
        d->pick("Combo5", u8("2、卵石"));
        QCOMPARE(d->text("Combo6"), QString());
        for (const char* box : {"Text5", "Text6", "Text7"})
            QCOMPARE(d->text(box), QString());
        QCOMPARE(d->text("Text9"), u8("28～32"));
        d->pick("Combo6", u8("4、小型机具"));
        QCOMPARE(d->text("Label11"), u8("出机坍落度SL(mm)"));
        QCOMPARE(d->text("Label12"), u8("摊铺坍落度SL(mm)"));
        QCOMPARE(d->text("Text5"), u8("10～40"));
        QCOMPARE(d->text("Text6"), u8("0～20"));
        QCOMPARE(d->text("Text7"), u8("145"));
        d->pick("Combo4", u8("3、中等"));
        QCOMPARE(d->text("Text4"), u8("4.5  MPa"));
    }

    // The guard, the failures (the list stays as it was), and the empty maximum water.
    void failuresLeaveTheList()
    {
        d->open(MenuItem);
        d->click("Command1");  // closing right after opening appends nothing
        QCOMPARE(d->report(), QString());

        d->open(MenuItem);
        enterExample(false);
        d->type("Text3", "");
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{msg::PavementMixMissingInput});
        QVERIFY(d->list().isEmpty());
        d->clearMessages();

        d->type("Text3", " ");  // a blank is no value either
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{msg::PavementMixMissingInput});
        QVERIFY(d->list().isEmpty());
        d->clearMessages();
        d->type("Text3", "0.4");
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList());
        const QStringList listed = d->list();
        KC_COMPARE_LINES(listed, mix_examples::crushedStoneExample);

        // A new aggregate empties the maximum water: no mix without a water content.
        d->pick("Combo5", u8("1、碎石"));
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{msg::PavementMixMissingInput});
        QCOMPARE(d->messageTitles(), QStringList{u8("问题提示")});
        QCOMPARE(d->list(), listed);
        d->clearMessages();

        d->pick("Combo6", u8("1、滑模摊铺机"));
        d->type("Combo5", u8("碎石"));  // no aggregate of the three: no formulas
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{msg::PavementMixFailed});
        QCOMPARE(d->list(), listed);
    }
};

QTEST_MAIN(PavementMixWindowTest)
#include "pavement_mix_window_test.moc"
