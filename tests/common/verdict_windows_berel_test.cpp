// A circular member designed in the window passes the window's own check: the area shown
// by "配筋计算", typed as the given area of "强度校核", gives "通过验算！"; the area the
// design iteration finds before it is raised (0.02 % short of N) still gives "重新配筋！"
// (tests/reference/verdict_limits_reference.py).
#include "calculator_driver.h"

#include <QTest>

// Drives the window from input to displayed verdict, so the rounding of the shown area is part of
// what is checked. Qt Test runs the private slots and takes the rows of a test from the slot of
// the same name ending in _data.
class VerdictWindowsBerelTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    VerdictWindowsBerelTest() : CalculatorTestCase(kc::test::Program::Berel) {}

private:
    // The 0.05 typed for txtbc is the same for every member; only the other four figures vary.
    void typeMember(const QString& N, const QString& M, const QString& d0, const QString& l0)
    {
        d->typeAll({{"txtnj", N}, {"txtmj", M}, {"txtzd", d0}, {"txtbc", "0.05"}, {"txtlj", l0}});
    }

private slots:
    void designPassesItsOwnCheck_data()
    {
        // The column names have to match the variable names given to QFETCH, which looks the
        // values up by name.
        QTest::addColumn<QString>("N");
        QTest::addColumn<QString>("M");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("length");
        QTest::newRow("design_example") << "5000" << "1500" << "1.0" << "5";
        QTest::newRow("a_tenth_of_a_percent_short_before") << "4000" << "1500" << "1.0" << "5";
        QTest::newRow("slender_member") << "6000" << "1500" << "1.0" << "12";
    }

    void designPassesItsOwnCheck()
    {
        QFETCH(QString, N);
        QFETCH(QString, M);
        QFETCH(QString, diameter);
        QFETCH(QString, length);
        QVERIFY(d->open(QStringLiteral("yxpxsj")));
        d->pick(QStringLiteral("cbohnt"), QStringLiteral("25号"));
        d->pick(QStringLiteral("cbogj"), QStringLiteral("Ⅱ级"));
        d->choose("optpj");
        typeMember(N, M, diameter, length);
        d->click("cmdrun");
        QCOMPARE(d->messages(), QStringList());
        // The printed text may carry a leading blank, so it is trimmed before being typed back.
        // The check therefore gets the displayed digits, not an unrounded value.
        const QString area = d->text("txtag2").trimmed();
        // Without an area the second run would have nothing to verify.
        QVERIFY(!area.isEmpty());
        d->choose("optqd");
        d->type("txtag1", area);
        d->click("cmdrun");
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->text("txtjg"), QStringLiteral("通过验算！"));
    }

    // The counterpart of the test above: it shows that the check can still refuse, since 4999.185
    // is below the typed 5000.
    void areaJustShortStillFails()
    {
        QVERIFY(d->open(QStringLiteral("yxpxsj")));
        d->pick(QStringLiteral("cbohnt"), QStringLiteral("25号"));
        d->pick(QStringLiteral("cbogj"), QStringLiteral("Ⅱ级"));
        d->choose("optqd");
        typeMember("5000", "1500", "1.0", "5");
        d->type("txtag1", "95.709");
        d->click("cmdrun");
        // The leading blank is the sign place of a non-negative number and belongs to the expected
        // text.
        QCOMPARE(d->text("txtnq"), QStringLiteral(" 4999.185"));
        QCOMPARE(d->text("txtjg"), QStringLiteral("重新配筋！"));
    }
};

QTEST_MAIN(VerdictWindowsBerelTest)
#include "verdict_windows_berel_test.moc"
