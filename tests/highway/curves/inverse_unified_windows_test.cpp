// The windows frmqxfsu (inverse calculation, five modes) and frmtyzhb (unified coordinates)
// driven through the main window.
// Reference script: tests/reference/curves_reference.py (inverse_mode, inverse_stakes; unified,
// unified_stakes, unified_xy).
#include "calculator_driver.h"
#include "worked_examples.h"

#include "highway/curves/frm_qxfsu.h"
#include "highway/curves/frm_tyzhb.h"

#include <QLabel>

using namespace curves_examples;

namespace {

// Shown on opening and kept until a computation succeeds. Closing with the button before that
// reports these same lines. In the last one, 32.1245 packs degrees before the point, then two
// digits of minutes and two of seconds.
const QStringList inverseHints = {QStringLiteral("单位长度为：m"), QStringLiteral("    角度为：°′″"),
                                  QStringLiteral("如32°12′45″按32.1245输入")};
const QString inverseHeading = QStringLiteral("    《曲线反算计算结果》：");
// The window gives this one text both for a missing mode and for a calculation that fails, so a
// test row expecting it does not tell the two apart. The next text is kept for spirals that
// together turn more than the deflection.
const QString inverseFailure = QStringLiteral("请检查输入的数据后再试试。");
const QString inverseNoCurve = QStringLiteral("请加大曲线半径或减短缓和曲线");
const QString stakeHeading = QStringLiteral("    --------加桩计算--------");

// The empty third entry is a real list line: it counts in the comparison and turns into two spaces
// when the list is reported.
const QStringList unifiedHints = {QStringLiteral("偏角按度分秒输入："), QStringLiteral("如32°23′19″按32.2319输入"),
                                  QString(), QStringLiteral("本程序的X、Y是"),
                                  QStringLiteral("以ZH为原点的统一坐标。")};
const QString unifiedHeading = QStringLiteral("    缓和曲线统一坐标计算结果：");

// The unified window's report carries its list lines two spaces further in. The inverse window's
// lines go into the report as listed, so its tests pass them to block() directly.
QStringList indented(const QStringList& lines)
{
    QStringList out;
    for (const QString& l : lines)
        out << QStringLiteral("  ") + l;
    return out;
}

}  // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first to supply the
// rows. The helpers stay outside that section so that they are not run as tests themselves.
class InverseUnifiedWindowsTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    InverseUnifiedWindowsTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

    // isHidden() reports the box's own hidden state, whereas isVisible() would also be false
    // whenever a parent is not on screen.
    bool shown(const QString& box) const { return !d->control<QLineEdit>(box)->isHidden(); }

    // The symmetric convex curve of the worked example: Option1, JD 1000, PJ 36.1545, R 200,
    // Lj 20, and 计算.
    void computeSymmetricConvex()
    {
        // The inverse window must already be open. The mode is chosen first, and only the boxes
        // this mode shows are filled. Nothing is checked here, so the caller compares the list
        // itself.
        d->choose("Option1");
        d->type("Text1", "1000");
        d->type("Text2", "36.1545");
        d->type("Text3", "200");
        d->type("Text9", "20");
        d->click("Command2");
    }

private slots:
    // The inputs are those of modeCases in the calculation's own test, so both levels are held to
    // the same expected lines. A quantity the mode does not take is an empty string, and its box
    // is absent from the visible column.
    void inverseModes_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("radius");
        QTest::addColumn<QString>("spiral");
        QTest::addColumn<QString>("tangent");
        QTest::addColumn<QString>("external");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QStringList>("visible");  // of Text3, Text4, Text6, Text8
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("symmetric convex") << "Option1" << "200" << "" << "" << "" << "20"
            << QStringList{"Text3"} << inverseSymmetricConvex;
        QTest::newRow("asymmetric convex") << "Option2" << "200" << "100" << "" << "" << "25"
            << QStringList{"Text3", "Text4"} << inverseAsymmetricConvex;
        QTest::newRow("spiral from R and Th") << "Option3" << "500" << "" << "200" << "" << "50"
            << QStringList{"Text3", "Text6"} << inverseSpiralFromRadiusTangent;
        QTest::newRow("radius from Ls and Th") << "Option4" << "" << "80" << "200" << "" << "50"
            << QStringList{"Text4", "Text6"} << inverseRadiusFromSpiralTangent;
        QTest::newRow("radius from Ls and Eh") << "Option5" << "" << "80" << "" << "30" << "50"
            << QStringList{"Text4", "Text8"} << inverseRadiusFromSpiralExternal;
    }

    void inverseModes()
    {
        QFETCH(QString, option);
        QFETCH(QString, radius);
        QFETCH(QString, spiral);
        QFETCH(QString, tangent);
        QFETCH(QString, external);
        QFETCH(QString, interval);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, expected);

        QVERIFY(d->open("quxfs"));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("缓和曲线反算"));
        QCOMPARE(d->list(), inverseHints);
        // All four boxes are shown until a mode is chosen, which makes the hiding checked below an
        // effect of the choice.
        for (const char* b : {"Text3", "Text4", "Text6", "Text8"})
            QVERIFY(shown(b));
        d->choose(option);
        for (const char* b : {"Text3", "Text4", "Text6", "Text8"}) {
            QCOMPARE(shown(b), visible.contains(QLatin1String(b)));
            // A box and its label share their number: mid(4) cuts "Text3" down to "3", which gives
            // "Label3". Both must appear and disappear together.
            QCOMPARE(!kc::test::child<QLabel>(d->window(), QStringLiteral("Label") + QString(b).mid(4))->isHidden(),
                     visible.contains(QLatin1String(b)));
        }
        // JD, the deflection and the stake interval are needed in all five modes, so their boxes
        // stay.
        QVERIFY(shown("Text1") && shown("Text2") && shown("Text9"));
        QCOMPARE(d->list(), inverseHints);  // choosing a mode leaves the list
        d->type("Text1", "1000");
        d->type("Text2", "36.1545");
        d->type("Text3", radius);
        d->type("Text4", spiral);
        d->type("Text6", tangent);
        d->type("Text8", external);
        d->type("Text9", interval);
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->list(), expected);
        d->click("Command1");
        // The window object can still be asked after closing; isLoaded() is what tells that it is
        // closed.
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->main->reportText(), block(inverseHeading, expected));
    }

    void inverseWithoutMode()
    {
        // Opened and closed at once: the three hint lines make a block.
        QVERIFY(d->open("quxfs"));
        d->click("Command1");
        QCOMPARE(d->main->reportText(), block(inverseHeading, inverseHints));
        // Reports are appended to the text already there, so it is emptied to let the second half
        // compare a single block.
        d->main->setReportText(QString());

        // No mode chosen: refused with the window's message, nothing listed.
        QVERIFY(d->open("quxfs"));
        // These are complete inputs for the symmetric convex mode, so the missing choice of mode
        // is the only thing that can cause the refusal.
        d->type("Text1", "1000");
        d->type("Text2", "36.1545");
        d->type("Text3", "200");
        d->type("Text9", "20");
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{inverseFailure});
        QCOMPARE(d->list(), inverseHints);
        d->click("Command1");
        QCOMPARE(d->main->reportText(), block(inverseHeading, inverseHints));
    }

    // A curve computed at JD 1000, the window closed (Esc, the close box, or 关闭 with the
    // curve reported) and reopened from the menu: computing at JD 2000 without a mode is
    // refused with the window's message; neither the list nor the report gets the stakes of
    // the earlier curve.
    void inverseReopenedHoldsNoEarlierCurve_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::newRow("esc") << QStringLiteral("esc");
        QTest::newRow("close box") << QStringLiteral("box");
        QTest::newRow("close button") << QStringLiteral("button");
    }
    void inverseReopenedHoldsNoEarlierCurve()
    {
        QFETCH(QString, closing);
        QVERIFY(d->open("quxfs"));
        computeSymmetricConvex();
        QCOMPARE(d->list(), inverseSymmetricConvex);
        // The second argument names the button to press for the "button" row; the other two rows
        // close without it.
        d->closeBy(closing, QStringLiteral("Command1"));
        QVERIFY(!d->window()->isLoaded());
        const QString reportBefore = d->main->reportText();
        // Only the close button writes to the report. After Esc or the close box the computed
        // curve is dropped and the text stays empty.
        QCOMPARE(reportBefore, closing == QStringLiteral("button") ? block(inverseHeading, inverseSymmetricConvex)
                                                                 : QString());

        QVERIFY(d->open("quxfs"));
        QCOMPARE(d->list(), inverseHints);
        d->type("Text1", "2000");
        d->type("Text9", "20");
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{inverseFailure});
        QCOMPARE(d->list(), inverseHints);
        d->click("Command1");  // the hint lines only
        // In the "button" row the earlier curve's block stays in front and the hints follow it; in
        // the other rows reportBefore is empty and the hints stand alone.
        QCOMPARE(d->main->reportText(), reportBefore + block(inverseHeading, inverseHints));
    }

    void inverseFailures_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("pj");
        QTest::addColumn<QString>("radius");
        QTest::addColumn<QString>("spiral");
        QTest::addColumn<QString>("tangent");
        QTest::addColumn<QString>("external");
        QTest::addColumn<QString>("message");

        // Each spiral turns Ls/(2R), here about 0.684 rad, so the two need 1.368 rad while the
        // whole deflection of 36°15′45″ is only 0.633 rad. The iteration does find a radius; it is
        // the finished curve that is refused.
        QTest::newRow("spiral too long for the curve") << "Option4" << "36.1545" << "" << "200" << "150" << ""
            << inverseNoCurve;
        // The two spirals together must measure 2R·α = 400 · 0.6329 = 253.2, so a first spiral of
        // 300 leaves about -46.8 for the second.
        QTest::newRow("negative second spiral") << "Option2" << "36.1545" << "200" << "300" << "" << ""
            << inverseFailure;
        // Without an arc the spiral is R·α, which for the negative deflection gives 200 ·
        // (-0.6329) = -126.6.
        QTest::newRow("left turn convex curve") << "Option1" << "-36.1545" << "200" << "" << "" << ""
            << inverseFailure;
        QTest::newRow("radius never settles") << "Option5" << "36.1545" << "" << "400" << "" << "30"
            << inverseFailure;
        // The empty radius replaces the 200 left by the curve computed first and counts as zero.
        QTest::newRow("zero radius") << "Option3" << "36.1545" << "" << "" << "200" << "" << inverseFailure;
        // parallel tangents: no tangent length
        QTest::newRow("half turn") << "Option4" << "180" << "" << "80" << "200" << "" << inverseFailure;
        // a negative radius and a left turn would multiply to a positive spiral
        QTest::newRow("negative radius, left turn convex") << "Option1" << "-36.1545" << "-200" << "" << "" << ""
            << inverseFailure;
        // The sign of Ls has to be tested in its own right: q = Ls/2 turns negative and the
        // tangent equation still yields a positive radius, about (200 + 40) / tan(α/2) = 733.
        QTest::newRow("negative spiral") << "Option4" << "36.1545" << "" << "-80" << "200" << "" << inverseFailure;
    }

    void inverseFailures()
    {
        QFETCH(QString, option);
        QFETCH(QString, pj);
        QFETCH(QString, radius);
        QFETCH(QString, spiral);
        QFETCH(QString, tangent);
        QFETCH(QString, external);
        QFETCH(QString, message);

        QVERIFY(d->open("quxfs"));
        // a curve first, to see that the list and the kept curve survive the refusal
        computeSymmetricConvex();
        // This curve has to succeed first; otherwise the comparisons after the refusal would prove
        // nothing.
        QCOMPARE(d->list(), inverseSymmetricConvex);
        auto* w = qobject_cast<kc::highway::curves::FrmQxfsu*>(d->window());
        // Taken as a copy, so that the comparisons below do not set the held curve against itself.
        const kc::highway::curves::InverseCurveState before = w->heldCurve();

        // JD 1000 and interval 20 stay from the first curve. The other boxes are all retyped, also
        // with empty text, so that no earlier value slips into the refused case.
        d->choose(option);
        d->type("Text2", pj);
        d->type("Text3", radius);
        d->type("Text4", spiral);
        d->type("Text6", tangent);
        d->type("Text8", external);
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{message});
        QCOMPARE(d->list(), inverseSymmetricConvex);
        // Some rows type R 200 again, where R alone could not reveal an overwritten curve; ZH and
        // beta0 would differ there.
        QCOMPARE(w->heldCurve().R, before.R);
        QCOMPARE(w->heldCurve().ZH, before.ZH);
        QCOMPARE(w->heldCurve().beta0, before.beta0);
    }

    void unifiedWorkedExample()
    {
        QVERIFY(d->open("tyzhb"));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("缓和曲线计算"));
        QCOMPARE(d->list(), unifiedHints);
        // Added stakes need a computed curve, so their button is disabled until a stake table has
        // been run through.
        QVERIFY(!d->control<QPushButton>("Command1")->isEnabled());
        QCOMPARE(d->control<QPushButton>("Command2")->text(), QStringLiteral("曲线要素"));
        QCOMPARE(d->control<QPushButton>("Command1")->text(), QStringLiteral("加桩计算"));
        QCOMPARE(d->control<QPushButton>("Command3")->text(), QStringLiteral("关闭"));

        d->type("Text1", "1000");
        d->type("Text2", "500");
        d->type("Text3", "36.1545");
        d->type("Text4", "80");
        d->type("Text5", "20");
        d->click("Command2");
        QStringList expected = unifiedElementsExample + unifiedStakesExample;
        QCOMPARE(d->list(), expected);
        QVERIFY(d->control<QPushButton>("Command1")->isEnabled());
        QCOMPARE(d->window()->focusWidget(), d->control<QLineEdit>("Text6"));

        // added stakes anywhere on the route
        for (const char* s : {"900", "1250", "950.5", "700"}) {
            // Each click appends one line and empties the box for the next stake. The stakes are
            // out of order on purpose of coverage: lines are expected in the order typed, not
            // sorted by station.
            d->type("Text6", s);
            d->click("Command1");
            QCOMPARE(d->control<QLineEdit>("Text6")->text(), QString());
        }
        // ZH is at 796.107 and HZ near 1192.56, so 900 and 950.5 lie on the arc, 1250 on the exit
        // tangent and 700 before the origin. There X is just the distance 700 - 796.107 = -96.107
        // and Y is 0.
        expected << QStringLiteral("JZ＝900    X＝103.711  Y＝4.61") << QStringLiteral("JZ＝1250   X＝414.613  Y＝154.577")
                 << QStringLiteral("JZ＝950.5  X＝153.389  Y＝13.562") << QStringLiteral("JZ＝700    X＝-96.107  Y＝0");
        QCOMPARE(d->list(), expected);

        // a refused curve: exclamation message, list and kept values unchanged, 加桩 still works
        d->type("Text2", "100");
        // With R 100 each spiral of 200 turns 200/(2 · 100) = 1 rad, 2 rad together against a
        // deflection of 0.633 rad.
        d->type("Text4", "200");
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{QStringLiteral("请增大曲线半径或减少缓和曲线长。")});
        // messages() yields the texts only, so icon and title are read from the recorded message
        // itself.
        QCOMPARE(d->ui->messages[0].icon, kc::platform::Icon::Exclamation);
        QCOMPARE(d->ui->messages[0].title, QStringLiteral("问题提示"));
        QCOMPARE(d->list(), expected);
        // The boxes now hold the refused R 100 and Ls 200, yet stake 900 gives the same
        // coordinates as before: added stakes use the kept curve, not the boxes.
        d->type("Text6", "900");
        d->click("Command1");
        expected << QStringLiteral("JZ＝900    X＝103.711  Y＝4.61");
        QCOMPARE(d->list(), expected);

        d->click("Command3");
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->main->reportText(), block(unifiedHeading, indented(expected)));
    }

    // A deflection of a half turn or more is no curve: the compute's failure message, the
    // list and the kept values unchanged, 加桩 still on the last curve.
    void unifiedHalfTurnOrMoreRefused_data()
    {
        QTest::addColumn<QString>("pj");
        // Values are in degrees, minutes and seconds: 180.0001 is one second past the half turn,
        // 359.5959 one second short of a full one. Many of them give a finite tangent, such as tan
        // 100° = -5.67 for 200, so the range itself must be tested. The last row checks the size
        // of a left turn.
        for (const char* pj : {"180", "180.0001", "185.3", "200", "359.5959", "360", "540", "-200"})
            QTest::newRow(pj) << pj;
    }
    void unifiedHalfTurnOrMoreRefused()
    {
        QFETCH(QString, pj);
        QVERIFY(d->open("tyzhb"));
        d->type("Text1", "1000");
        d->type("Text2", "500");
        d->type("Text3", "36.1545");
        d->type("Text4", "80");
        d->type("Text5", "20");
        d->click("Command2");
        QStringList expected = unifiedElementsExample + unifiedStakesExample;
        QCOMPARE(d->list(), expected);
        d->type("Text3", pj);
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{QStringLiteral("在计算曲线要素时出错，请检查输入的数据。")});
        QCOMPARE(d->list(), expected);
        d->type("Text6", "900");
        d->click("Command1");
        expected << QStringLiteral("JZ＝900    X＝103.711  Y＝4.61");
        QCOMPARE(d->list(), expected);
    }

    void unifiedIntervals_data()
    {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("messages");
        // Needed beside the list, because a missing table and a table without rows list the same
        // lines but leave the button in different states.
        QTest::addColumn<bool>("addedStakeEnabled");

        const QString failure = QStringLiteral("在计算曲线要素时出错，请检查输入的数据。");
        QTest::newRow("no interval: no table") << "" << unifiedElementsExample << QStringList() << false;
        // Unlike a refused curve, a failing table leaves the new elements listed: they are
        // complete before the stakes begin.
        QTest::newRow("negative interval never passes HZ") << "-20" << unifiedElementsExample
            << QStringList{failure} << false;
        // Between 512 and 1024 neighbouring single-precision numbers are about 0.00006 apart, so
        // adding 0.00001 to a station near 796 gives the same station and the table would never
        // advance.
        QTest::newRow("interval below a single-precision step") << "0.00001" << unifiedElementsExample
            << QStringList{failure} << false;
        // The first multiple of 5000 lies far beyond HZ. The table ends without a row, but it has
        // ended properly, so added stakes are allowed.
        QTest::newRow("interval longer than the curve") << "5000" << unifiedElementsExample << QStringList() << true;
    }

    void unifiedIntervals()
    {
        QFETCH(QString, interval);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, messages);
        QFETCH(bool, addedStakeEnabled);
        QVERIFY(d->open("tyzhb"));
        d->type("Text1", "1000");
        d->type("Text2", "500");
        d->type("Text3", "36.1545");
        d->type("Text4", "80");
        d->type("Text5", interval);
        d->click("Command2");
        QCOMPARE(d->list(), expected);
        QCOMPARE(d->messages(), messages);
        QCOMPARE(d->control<QPushButton>("Command1")->isEnabled(), addedStakeEnabled);
        for (const auto& m : d->ui->messages)
            QCOMPARE(m.icon, kc::platform::Icon::Exclamation);
    }

    void unifiedClosing()
    {
        // typed into one box without computing: the hint lines make a block
        QVERIFY(d->open("tyzhb"));
        d->type("Text4", "80");
        d->click("Command3");
        QCOMPARE(d->main->reportText(), block(unifiedHeading, indented(unifiedHints)));
        d->main->setReportText(QString());

        // all four boxes empty: nothing, whatever the list holds
        QVERIFY(d->open("tyzhb"));
        d->type("Text1", "1000");
        d->type("Text2", "500");
        d->type("Text3", "36.1545");
        d->type("Text4", "80");
        d->click("Command2");
        // Shows that the list holds results before the boxes are emptied, so the empty report
        // below can only come from the boxes.
        QCOMPARE(d->list(), unifiedElementsExample);
        for (const char* b : {"Text1", "Text2", "Text3", "Text4"})
            d->type(b, "");
        d->click("Command3");
        QCOMPARE(d->main->reportText(), QString());

        // reopened: hint lines, 加桩计算 disabled again, the values kept by the window object
        QVERIFY(d->open("tyzhb"));
        QCOMPARE(d->list(), unifiedHints);
        QVERIFY(!d->control<QPushButton>("Command1")->isEnabled());
        auto* w = qobject_cast<kc::highway::curves::FrmTyzhb*>(d->window());
        QCOMPARE(w->heldCurve().R, 500.0f);
        // a zero radius fails with the compute message
        d->type("Text3", "36.1545");
        // The radius box is empty after reopening. The 500 still kept by the window object must
        // not stand in for it.
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{QStringLiteral("在计算曲线要素时出错，请检查输入的数据。")});
        QCOMPARE(d->list(), unifiedHints);
    }

    void unifiedLeftTurnTypedMinutes()
    {
        QVERIFY(d->open("tyzhb"));
        d->type("Text1", "2345.678");
        d->type("Text2", "300");
        d->type("Text3", "-30.3");
        d->type("Text4", "60");
        d->type("Text5", "50");
        d->click("Command2");
        const QStringList l = d->list();
        // The listed angle drops the sign of the left turn. value() returns an empty string for a
        // missing line, so a short list fails the comparison instead of stopping the run.
        QCOMPARE(l.value(3), QStringLiteral("偏角角度AL＝ 30.3"));
        // This value proves that .3 is read as 30 minutes: 30°30′ gives 111.916, while 30°03′
        // would give about 110.65.
        QCOMPARE(l.value(9), QStringLiteral("        TH＝ 111.916"));
        // ZH is 2345.678 - 111.916 = 2233.762, so the first multiple of 50 is 2250 with X =
        // 16.238, and 2450 is the last before HZ near 2453.46. Y stays positive although the curve
        // turns left.
        QCOMPARE(l.mid(19), (QStringList{"JZ＝2250   X＝16.238   Y＝.04", "JZ＝2300   X＝66.14    Y＝2.686",
                                          "JZ＝2350   X＝115.045  Y＝12.81", "JZ＝2400   X＝161.594  Y＝30.904",
                                          "JZ＝2450   X＝205.364  Y＝55.046"}));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its .moc file has to be included here,
// after the class.
QTEST_MAIN(InverseUnifiedWindowsTest)
#include "inverse_unified_windows_test.moc"
