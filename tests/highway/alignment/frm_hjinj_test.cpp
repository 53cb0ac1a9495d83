// The lateral sight clearance window driven as a user does. The circular bend's values
// come from tests/reference/sight_clearance_reference.py.
#include "calculator_driver.h"

#include "common/report_text.h"

#include <QLineEdit>
#include <QTest>

using kc::test::lines;

// Types a bend into the window's boxes, presses Command1 to compute, and checks the list, the
// messages and the report that Command2 writes on closing. A first press lays out the bend in 19
// lines; a station in Text7 adds three more, and further stations append to the same layout until
// an input changes. A failed calculation must leave the last good list in place. The slots share
// the driver d, whose messages accumulate within a test, so later checks look at the last one or
// the count.
class FrmHjinjTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    FrmHjinjTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    // Value i goes into box Text(i+1), and boxes past the end of the list are left untouched: six
    // values describe the bend alone, a seventh also sets the station in Text7.
    void typeBend(const QStringList& values)
    {
        for (int i = 0; i < values.size(); ++i)
            d->type(QStringLiteral("Text%1").arg(i + 1), values[i]);
    }
    void open() { QVERIFY(d->open(QStringLiteral("hjinj"))); }

private slots:
    void hintLinesAtLoad()
    {
        open();
        QCOMPARE(d->list(), lines({"偏角角度按度分秒输入：", "    如32°23′45″按32.2345输入"}));
    }

    void pressesAddClearances()
    {
        open();
        typeBend({"40", "200", "0", "1000", "7", "75"});
        d->click(QStringLiteral("Command1"));
        // Text7 is still empty, so only the layout is listed, without a clearance.
        QCOMPARE(d->list().size(), 19);
        // The tangent is 200·tan 20° = 72.794, so the curve starts at 1000 - 72.794 = 927.206;
        // half its length of 139.626 is 69.813, which puts the middle at 997.019.
        QCOMPARE(d->list()[7], QStringLiteral("             QZ＝ 997.019"));
        d->type(QStringLiteral("Text7"), QStringLiteral("997.019"));
        d->click(QStringLiteral("Command1"));
        QCOMPARE(d->list().size(), 22);
        QCOMPARE(d->list().mid(19), lines({"", "    中桩桩号JZ＝997.019", "    横净距   W＝ 3.54"}));
        // The box is emptied and keeps the focus, so the next station can be typed at once.
        QCOMPARE(d->text(QStringLiteral("Text7")), QString());
        QCOMPARE(d->window()->focusWidget(), d->control(QStringLiteral("Text7")));
        d->type(QStringLiteral("Text7"), QStringLiteral("1000"));
        d->click(QStringLiteral("Command1"));
        QCOMPARE(d->list().size(), 25);
        QCOMPARE(d->list()[23], QStringLiteral("    中桩桩号JZ＝1000"));
        QCOMPARE(d->messages(), QStringList());
        // New inputs lay out anew, as a first press.
        d->type(QStringLiteral("Text2"), QStringLiteral("300"));
        d->type(QStringLiteral("Text7"), QStringLiteral("1000"));
        d->click(QStringLiteral("Command1"));
        // 19 layout lines plus 3 for the station: the 25 old lines are replaced, not extended to
        // 28.
        QCOMPARE(d->list().size(), 22);
        QCOMPARE(d->list()[3], QStringLiteral("路中线半径   R ＝ 300"));
    }

    void messages()
    {
        open();
        typeBend({"40", "200", "0", "1000", "7", "75"});
        // Station 800 lies before the curve's start at 927.206.
        d->type(QStringLiteral("Text7"), QStringLiteral("800"));
        d->click(QStringLiteral("Command1"));
        QCOMPARE(d->messages(), lines({"中桩超出曲线范围，请重新输入。"}));
        QCOMPARE(d->ui->messages.last().icon, kc::platform::Icon::Information);
        // Only the clearance is withheld; the bend itself is valid, so its layout is still listed.
        QCOMPARE(d->list().size(), 19);
        // A zero radius fails the calculation itself, which is told apart from a station out of
        // range by the Exclamation icon.
        d->type(QStringLiteral("Text2"), QStringLiteral("0"));
        d->click(QStringLiteral("Command1"));
        QCOMPARE(d->messages().last(), QStringLiteral("在计算时出错，请检查输入的数据。"));
        QCOMPARE(d->ui->messages.last().icon, kc::platform::Icon::Exclamation);
        QCOMPARE(d->messageTitles().last(), QStringLiteral("问题提示"));
        QCOMPARE(d->list().size(), 19);  // the previous list stays
    }

    // A layout that fails after the centre line's elements (here the driving path's spiral never
    // settles) leaves the earlier result whole, and closing reports that result with its inputs.
    void lateFailureKeepsTheEarlierResult()
    {
        open();
        typeBend({"40", "200", "0", "1000", "7", "75"});
        d->click(QStringLiteral("Command1"));
        const QStringList earlier = d->list();
        QCOMPARE(earlier.size(), 19);
        typeBend({"40", "10", "1000", "1000", "7", "75"});
        d->click(QStringLiteral("Command1"));
        QCOMPARE(d->messages(), lines({"在计算时出错，请检查输入的数据。"}));
        QCOMPARE(d->list(), earlier);
        // a half turn is refused the same way
        typeBend({"180", "200", "0", "1000", "7", "75"});
        d->click(QStringLiteral("Command1"));
        QCOMPARE(d->messages().size(), 2);
        QCOMPARE(d->list(), earlier);
        // The boxes now hold the refused half turn, so the report has to come from the stored
        // result and not from what is typed.
        d->click(QStringLiteral("Command2"));
        const QStringList report = d->reportLines();
        QCOMPARE(report.size(), 2 + 19 + 1);
        QCOMPARE(report[3], QStringLiteral("  交点桩号     JD＝ 1000"));
        QCOMPARE(report[5], QStringLiteral("  路中线半径   R ＝ 200"));
    }

    // A deflection of a half turn or more, or one typed negative (its sign is kept, so the
    // tangent length would come out negative: ZH 1072.794 beyond JD 1000 for −40), is no
    // bend: the failure message and the earlier list kept.
    void noBendRefused_data()
    {
        QTest::addColumn<QString>("pj");
        // The rows sit close to both limits: 180.0001 is one second past a half turn and -0.0001
        // is one second below zero. Exactly 180 is covered by the test above.
        for (const char* pj : {"180.0001", "185.3", "200", "359.5959", "360", "-200", "-40", "-0.0001"})
            QTest::newRow(pj) << pj;
    }
    void noBendRefused()
    {
        QFETCH(QString, pj);
        open();
        typeBend({"40", "200", "0", "1000", "7", "75"});
        d->click(QStringLiteral("Command1"));
        const QStringList earlier = d->list();
        QCOMPARE(earlier.size(), 19);
        typeBend({pj, "200", "0", "1000", "7", "75"});
        d->click(QStringLiteral("Command1"));
        QCOMPARE(d->messages(), lines({"在计算时出错，请检查输入的数据。"}));
        QCOMPARE(d->list(), earlier);
    }

    void closingWritesTheList()
    {
        open();
        typeBend({"40", "200", "0", "1000", "7", "75", "997.019"});
        d->click(QStringLiteral("Command1"));
        d->click(QStringLiteral("Command2"));
        const QStringList report = d->reportLines();
        // Two heading lines, the 22 list lines and the separator. Each list line is indented by
        // two spaces, so report[i + 2] holds list line i, and report[2] is the list's empty first
        // line.
        QCOMPARE(report.size(), 2 + 22 + 1);
        QCOMPARE(report[0], QString());
        QCOMPARE(report[1], QStringLiteral("    《横净距计算结果》："));
        QCOMPARE(report[2], QStringLiteral("  "));
        QCOMPARE(report[3], QStringLiteral("  交点桩号     JD＝ 1000"));
        QCOMPARE(report[23], QStringLiteral("      横净距   W＝ 3.54"));
        QCOMPARE(report[24], kc::ReportSeparator);
    }

    void closingWithoutResults()
    {
        open();
        d->type(QStringLiteral("Text6"), QStringLiteral("75"));
        d->click(QStringLiteral("Command2"));
        QCOMPARE(d->report(), QString());  // Text6 does not count
        open();
        d->type(QStringLiteral("Text1"), QStringLiteral("40"));
        d->click(QStringLiteral("Command2"));
        // Text1 alone is enough for a report, and with nothing computed the list still holds the
        // two hint lines, which are written out.
        QCOMPARE(d->reportLines(), lines({"", "    《横净距计算结果》：", "  偏角角度按度分秒输入：",
                                          "      如32°23′45″按32.2345输入", "    --------------------------------------"}));
        open();
        typeBend({"40", "200", "0", "1000", "7", "75"});
        d->click(QStringLiteral("Command1"));
        d->key(Qt::Key_Escape);
        // Escape adds nothing even with a result listed: the five lines are those of the previous
        // closing.
        QCOMPARE(d->reportLines().size(), 5);
    }
};

// The Q_OBJECT class is defined in this .cpp, so the moc output has to be included here, after the
// class.
QTEST_MAIN(FrmHjinjTest)
#include "frm_hjinj_test.moc"
