// The count boxes that shape a grid, driven as a user types: a count past the grid's cap is
// refused at the keystroke that passes it, with the window's bad-input message, and the box
// goes back to the count the grid has, so that a compute never sees a grid beside a count
// it does not match. The caps are the windows' own: a million cells of the linear
// programming grid, 100,000 grid rows, 100,000 strength groups or histogram values, 32,767
// compaction measurements.
#include "calculator_driver.h"

#include "platform/grid.h"

#include <QTest>

namespace {

const QString Grid1 = QStringLiteral("VSFlexGrid1");
const QString CheckInputs = QStringLiteral("请检查输入的数据后再计算。");

}  // namespace

class CountCapsTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    CountCapsTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private slots:
    void pastTheCap_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("before");  // a box typed first ("name=text"), or ""
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");  // the box's text once the count was refused
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("message");
        // 997 variables give 1,000 columns: 99 constraints make 101,000 cells, 999 would
        // make 1,001,000.
        QTest::newRow("linear_programming_constraints") << "xxghqj" << "Text1=997" << "Text2" << "999" << "99" << 101
                                                        << CheckInputs;
        QTest::newRow("network_activities") << "sgwltjs" << "" << "Text2" << "100000" << "10000" << 10002 << CheckInputs;
        QTest::newRow("shortest_path_links") << "zdljjs" << "" << "Text2" << "100000" << "10000" << 10001
                                             << QStringLiteral("请检查输入的数据后再计算！");
        QTest::newRow("polynomial_pairs") << "dcxnh" << "" << "Text1" << "100000" << "10000" << 10001 << CheckInputs;
        QTest::newRow("curve_fitting_pairs") << "yyqxnh" << "" << "Text1" << "100000" << "10000" << 10001 << CheckInputs;
        QTest::newRow("histogram_values") << "plfbzft" << "" << "Text1" << "100001" << "10000" << 10001
                                          << QStringLiteral("在计算时出错，请检查数据后再试试。");
        QTest::newRow("strength_groups") << "tqdpd" << "" << "Text1" << "100001" << "10000" << 10001
                                         << QStringLiteral("请检查输入的数据后再试试。");
        QTest::newRow("compaction_measurements") << "menuysdhd" << "" << "Text1" << "40000" << "4000" << 4001
                                                 << QStringLiteral("在计算代表值时出错，请再试试。");
    }
    void pastTheCap()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, before);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, rows);
        QFETCH(QString, message);
        QVERIFY(d->open(menuItem));
        if (!before.isEmpty())
            d->type(before.section(QLatin1Char('='), 0, 0), before.section(QLatin1Char('='), 1));
        d->type(box, typed);
        QCOMPARE(d->messages(), QStringList{message});
        QCOMPARE(d->text(box), shown);
        QCOMPARE(d->grid(Grid1)->rows(), rows);
        // A count within the cap is taken again at once, without a message.
        d->clearMessages();
        d->type(box, QStringLiteral("5"));
        QVERIFY(d->messages().isEmpty());
        QCOMPARE(d->grid(Grid1)->rows(), rows - shown.toInt() + 5);
    }

    // The variable count shapes the columns: 99 variables beside 9,000 constraints make
    // 918,204 cells, 999 would make 9,020,004.
    void linearProgrammingVariables()
    {
        QVERIFY(d->open(QStringLiteral("xxghqj")));
        d->type(QStringLiteral("Text2"), QStringLiteral("9000"));
        d->type(QStringLiteral("Text1"), QStringLiteral("999"));
        QCOMPARE(d->messages(), QStringList{CheckInputs});
        QCOMPARE(d->text(QStringLiteral("Text1")), QStringLiteral("99"));
        QCOMPARE(d->grid(Grid1)->cols(), 102);
        QCOMPARE(d->grid(Grid1)->rows(), 9002);
    }

    // The polygon window takes its count on Enter: a count past the cap is refused there
    // and the box shows the rows the grid has.
    void polygonCountOnEnter()
    {
        QVERIFY(d->open(QStringLiteral("dbxmj")));
        d->type(QStringLiteral("Text2"), QStringLiteral("100000"));
        d->key(Qt::Key_Return, QStringLiteral("Text2"));
        QCOMPARE(d->messages(), QStringList{QStringLiteral("请检查输入的数据后，再计算试试。")});
        QCOMPARE(d->text(QStringLiteral("Text2")), QStringLiteral("3"));
        QCOMPARE(d->grid(Grid1)->rows(), 4);
    }
};

QTEST_MAIN(CountCapsTest)
#include "count_caps_test.moc"
