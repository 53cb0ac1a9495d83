// The layout windows frmpqxfs and frmfdcfs driven through the main window: compute, stake
// table, added stakes, refused curves, reopening, and the block on closing.
// Reference script: tests/reference/curves_reference.py (symmetric_layout, asymmetric_layout,
// stake_table, added_stake).
#include "calculator_driver.h"
#include "worked_examples.h"

#include "highway/curves/frm_fdcfs.h"
#include "highway/curves/frm_pqxfs.h"

#include <QLabel>

#include <cmath>

using namespace curves_examples;

namespace {

const QString noCurve = QStringLiteral("请增加半径或减少缓和曲线长度后再计算。");
const QString headingSymmetric = QStringLiteral("    四、对称基本型平曲线计算结果：");
const QString headingAsymmetric = QStringLiteral("    五、非对称基本型平曲线计算结果：");

}  // namespace

class LayoutWindowsTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    LayoutWindowsTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

    void typeSymmetric(const QString& jd, const QString& pj, const QString& r, const QString& ls, const QString& lj)
    {
        d->type("Text1", jd);
        d->type("Text2", pj);
        d->type("Text3", r);
        d->type("Text4", ls);
        d->type("Text5", lj);
    }

private slots:
    void symmetricWorkedExampleWithAddedStakes()
    {
        QVERIFY(d->open("jbxfsh"));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("基本型敷设"));
        QCOMPARE(d->list(), QStringList{hint});
        QVERIFY(d->control<QLineEdit>("Text6")->isHidden());
        QCOMPARE(d->control<QLineEdit>("Text2")->toolTip(), QStringLiteral("如36°15′45″按36.1545输入"));
        QCOMPARE(d->control<QPushButton>("Command1")->text(), QStringLiteral("计算"));
        QCOMPARE(d->control<QPushButton>("Command3")->text(), QStringLiteral("加桩"));
        QCOMPARE(d->control<QPushButton>("Command2")->text(), QStringLiteral("确定"));

        typeSymmetric("2345.678", "36.1545", "500", "80", "20");
        d->click("Command1");
        QStringList expected = symmetricExample + symmetricStakes;
        QCOMPARE(d->list(), expected);
        QVERIFY(!d->control<QLineEdit>("Text6")->isHidden());
        QCOMPARE(d->window()->focusWidget(), d->control<QLineEdit>("Text6"));

        // added stakes accumulate below the table; the box is emptied after each
        d->type("Text6", "2100");
        d->click("Command3");
        expected << QStringLiteral("    JZ= 2100         X= 41.785   Y= 0        Th-X= 162.108");
        d->type("Text6", "2600");
        d->click("Command3");
        expected << QStringLiteral("    JZ= 2600         X= 61.765   Y= 0        Th-X= 142.128");
        QCOMPARE(d->list(), expected);
        QCOMPARE(d->control<QLineEdit>("Text6")->text(), QString());

        // a refused curve leaves the list and the curve that 加桩 reads
        d->type("Text3", "100");
        d->type("Text4", "200");
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{noCurve});
        QCOMPARE(d->list(), expected);
        d->type("Text6", "2300");
        d->click("Command3");
        expected << symmetricStakes[9];
        QCOMPARE(d->list(), expected);

        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->main->reportText(), block(headingSymmetric, expected));
        QVERIFY(d->main->reportDirty());
    }

    void addedStakeNeedsACurveOfThisOpening()
    {
        QVERIFY(d->open("jbxfsh"));
        d->click("Command3");  // before any compute: the message and no row
        QCOMPARE(d->messages(), QStringList{catchAll});
        QCOMPARE(d->list(), QStringList{hint});

        typeSymmetric("2345.678", "36.1545", "500", "80", "0");
        d->click("Command1");
        QCOMPARE(d->list(), symmetricExample);  // Lj 0: no stake table
        d->click("Command2");

        // reopened: the load step's contents, the curve kept by the window object
        QVERIFY(d->open("jbxfsh"));
        QCOMPARE(d->list(), QStringList{hint});
        QVERIFY(d->control<QLineEdit>("Text6")->isHidden());
        QCOMPARE(d->control<QLineEdit>("Text1")->text(), QString());
        auto* w = qobject_cast<kc::highway::curves::FrmPqxfs*>(d->window());
        QVERIFY(w);
        QVERIFY(std::fabs(w->heldCurve().st.ZH - 2141.785) < 1e-3);
        // still no 加桩 before a compute of this opening, also after a refused compute
        d->type("Text1", "1000");
        d->type("Text2", "36.1545");
        d->type("Text3", "100");
        d->type("Text4", "200");
        d->click("Command1");
        d->click("Command3");
        QCOMPARE(d->messages(), (QStringList{catchAll, noCurve, catchAll}));
        QCOMPARE(d->list(), QStringList{hint});
        QVERIFY(std::fabs(w->heldCurve().st.ZH - 2141.785) < 1e-3);
        // Esc closes without appending
        QTest::keyClick(d->control<QLineEdit>("Text1"), Qt::Key_Escape);
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->main->reportText(), block(headingSymmetric, symmetricExample));
    }

    void symmetricEdgeCases_data()
    {
        QTest::addColumn<QString>("pj");
        QTest::addColumn<QString>("radius");
        QTest::addColumn<QString>("lj");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("messages");

        QStringList leftTurn = symmetricExample;
        leftTurn[3] = QStringLiteral("    路线偏角（°′″）PJ＝  -36.1545");
        QTest::newRow("left turn echoes the sign") << "-36.1545" << "500" << "0" << leftTurn << QStringList();
        QTest::newRow("negative interval: headings only") << "36.1545" << "500" << "-20"
            << symmetricExample + symmetricStakes.mid(0, 2) << QStringList();
        QTest::newRow("interval longer than the curve") << "36.1545" << "500" << "5000"
            << symmetricExample + symmetricStakes.mid(0, 2) << QStringList();
        QTest::newRow("empty radius") << "36.1545" << "" << "20" << QStringList{hint} << QStringList{catchAll};
        // parallel tangents: no tangent length
        QTest::newRow("half turn") << "180" << "500" << "20" << QStringList{hint} << QStringList{catchAll};
        QTest::newRow("too many stake rows") << "36.1545" << "500" << "0.001"
            << symmetricExample + symmetricStakes.mid(0, 2) << QStringList{catchAll};
    }

    void symmetricEdgeCases()
    {
        QFETCH(QString, pj);
        QFETCH(QString, radius);
        QFETCH(QString, lj);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, messages);
        QVERIFY(d->open("jbxfsh"));
        typeSymmetric("2345.678", pj, radius, "80", lj);
        d->control<QLineEdit>("Text1")->setFocus();
        d->click("Command1");
        // the focus moves to the added-stake box only after a stake table
        const bool table = expected.size() > symmetricExample.size() && messages.isEmpty();
        QCOMPARE(d->window()->focusWidget() == d->control<QLineEdit>("Text6"), table);
        QVERIFY(!d->control<QLineEdit>("Text6")->isHidden());  // shown even when the compute fails
        QCOMPARE(d->list(), expected);
        QCOMPARE(d->messages(), messages);
    }

    void asymmetricWorkedExample()
    {
        QVERIFY(d->open("fdcxfs"));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("非对称型敷设"));
        QCOMPARE(d->list(), QStringList{hint});
        QVERIFY(d->control<QLineEdit>("Text6")->isHidden());
        QCOMPARE(kc::test::child<QLabel>(d->window(), "Label7")->text(), QStringLiteral("缓和曲线LS2＝"));
        QCOMPARE(d->control<QPushButton>("Command2")->text(), QStringLiteral("加桩"));
        QCOMPARE(d->control<QPushButton>("Command3")->text(), QStringLiteral("关闭"));

        d->click("Command2");  // before any compute
        QCOMPARE(d->messages(), QStringList{catchAll});
        QCOMPARE(d->list(), QStringList{hint});

        d->type("Text1", "2345.678");
        d->type("Text2", "36.1545");
        d->type("Text3", "500");
        d->type("Text4", "80");
        d->type("Text7", "60");
        d->type("Text5", "50");
        d->click("Command1");
        QStringList expected = asymmetricExample;
        QCOMPARE(d->list(), expected);
        d->type("Text6", "2100");
        d->click("Command2");
        d->type("Text6", "2600");
        d->click("Command2");
        expected << QStringLiteral("    JZ= 2100         X= 42.179   Y= 0        Th-X= 161.32")
                 << QStringLiteral("    JZ= 2600         X= 71.371   Y= 0        Th-X= 122.845");
        QCOMPARE(d->list(), expected);

        // no deflection: sin α = 0 in the tangent lengths
        d->type("Text2", "");
        d->click("Command1");
        QCOMPARE(d->messages(), (QStringList{catchAll, catchAll}));
        QCOMPARE(d->list(), expected);

        d->click("Command3");
        QCOMPARE(d->main->reportText(), block(headingAsymmetric, expected));
        auto* w = qobject_cast<kc::highway::curves::FrmFdcfs*>(d->main->existingWindow("frmfdcfs"));
        QVERIFY(w);
        QVERIFY(std::fabs(w->heldCurve().e.Th2 - 194.216) < 1e-3);
    }

    // A route turns by less than a half turn at one point: 180° and every deflection beyond it
    // (where tan(α/2), cos(α/2) and sin α turn negative and the tangent lengths with them) are
    // refused with the window's failure message, whichever way the route turns; the list and
    // the curve that 加桩 reads stay those of the last curve.
    void deflectionsOfAHalfTurnOrMoreAreRefused_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("pj");
        for (const char* menuItem : {"jbxfsh", "fdcxfs"})
            for (const char* pj : {"180", "180.0001", "185.3", "200", "359.5959", "360", "540", "-200"})
                QTest::addRow("%s, %s", menuItem, pj) << menuItem << pj;
    }
    void deflectionsOfAHalfTurnOrMoreAreRefused()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, pj);
        const bool symmetric = menuItem == QStringLiteral("jbxfsh");
        QVERIFY(d->open(menuItem));
        d->type("Text1", "2345.678");
        d->type("Text2", "36.1545");
        d->type("Text3", "500");
        d->type("Text4", "80");
        if (!symmetric) {
            d->type("Text7", "60");
            d->type("Text5", "50");
        }
        d->click("Command1");
        const QStringList example = symmetric ? symmetricExample : asymmetricExample;
        QCOMPARE(d->list(), example);

        d->type("Text2", pj);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{catchAll});
        QCOMPARE(d->list(), example);
        // 加桩 still works on the last curve: 2100 lies before its ZH on the tangent
        d->type("Text6", "2100");
        d->click(symmetric ? "Command3" : "Command2");
        QCOMPARE(d->messages(), QStringList{catchAll});
        QCOMPARE(d->list().last(), symmetric ? QStringLiteral("    JZ= 2100         X= 41.785   Y= 0        Th-X= 162.108")
                                             : QStringLiteral("    JZ= 2100         X= 42.179   Y= 0        Th-X= 161.32"));
    }

    void equalSpiralsAgreeWithTheSymmetricWindow()
    {
        // JD 1234.5, PJ 20°30′, R 1000, Ls 40, Lj 25: the two-term shift of the asymmetric
        // layout differs by 1e-7 m, below the printed decimals.
        QVERIFY(d->open("jbxfsh"));
        typeSymmetric("1234.5", "20.3", "1000", "40", "25");
        d->click("Command1");
        const QStringList symmetric = d->list();
        d->click("Command2");
        QVERIFY(d->open("fdcxfs"));
        d->type("Text1", "1234.5");
        d->type("Text2", "20.3");
        d->type("Text3", "1000");
        d->type("Text4", "40");
        d->type("Text7", "40");
        d->type("Text5", "25");
        d->click("Command1");
        const QStringList asymmetric = d->list();
        QCOMPARE(symmetric.size(), 35);
        QCOMPARE(asymmetric.size(), symmetric.size() + 1);
        auto value = [](const QString& line) { return line.section(QChar(0xFF1D), -1).trimmed(); };
        QCOMPARE(asymmetric.mid(0, 5), symmetric.mid(0, 5));
        QCOMPARE(value(asymmetric[5]), value(symmetric[5]));  // Ls1 and Ls
        QCOMPARE(value(asymmetric[6]), value(symmetric[5]));  // Ls2
        QCOMPARE(value(asymmetric[7]), value(symmetric[6]));  // Th1 and Th
        QCOMPARE(value(asymmetric[8]), value(symmetric[6]));  // Th2
        QCOMPARE(asymmetric.mid(9), symmetric.mid(8));        // Ly on, stakes included
    }
};

QTEST_MAIN(LayoutWindowsTest)
#include "layout_windows_test.moc"
