// The shortest-path window driven as a user does: the link table from the count box, the
// worked five-node network computed into the result box, failures, and the report block on
// closing (inputs and table, not the result). Expected texts are the calculator's worked
// examples and hand-padded table lines.
#include "calculator_driver.h"

#include "platform/grid.h"

#include "time_bounds.h"

#include <QElapsedTimer>
#include <QTest>

using kc::test::lines;

namespace {

const QString Grid1 = QStringLiteral("VSFlexGrid1");
const char* const FiveNodeLinks[7][3] = {{"1", "2", "2"}, {"1", "3", "5"}, {"2", "3", "1"}, {"2", "4", "6"},
                                         {"3", "4", "2"}, {"4", "5", "1"}, {"3", "5", "6"}};

}  // namespace

class FrmZdljjsTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    FrmZdljjsTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    void typeFiveNodes(const QString& start, const QString& end)
    {
        QVERIFY(d->open(QStringLiteral("zdljjs")));
        d->type("Text1", "5");
        d->type("Text2", "7");
        d->type("Text3", start);
        d->type("Text4", end);
        for (int k = 0; k < 7; ++k)
            for (int c = 0; c < 3; ++c)
                d->typeIntoCell(Grid1, k + 1, c + 1, QString::fromLatin1(FiveNodeLinks[k][c]));
    }

private slots:
    void opensWithCaptionsAndTwoRows()
    {
        QVERIFY(d->open(QStringLiteral("zdljjs")));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("最短路径计算"));
        kc::platform::Grid* g = d->grid(Grid1);
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->cols(), 4);
        QCOMPARE(g->rowTexts(0), QStringList({"路段序号", "起 点 号", "终 点 号", "路 段 长"}));
        QCOMPARE(g->colWidthTwips(0), 1400);
        QCOMPARE(g->colWidthTwips(3), 1680);
        // A link count of 1 or less changes nothing; more numbers the rows.
        d->type("Text2", "1");
        QCOMPARE(g->rows(), 2);
        d->type("Text2", "3");
        QCOMPARE(g->rows(), 4);
        QCOMPARE(g->text(3, 0), QStringLiteral("3"));
    }

    void fiveNodesIntoTheBoxAndTheReport()
    {
        typeFiveNodes("1", "5");
        d->click("Command1");
        QCOMPARE(d->text("Text5"), QStringLiteral("从起点1到终点5的最短路径长度是6最短路径为：5←4←3←2←1"));
        QVERIFY(d->messages().isEmpty());
        d->click("Command2");
        KC_COMPARE_LINES(d->reportLines(),
                         lines({"    《最短路径计算》：",
                                "",
                                "    节点数目＝5",
                                "    路段数目＝7",
                                "    始节点号＝1",
                                "    终节点号＝5",
                                "    路段序号    起 点 号    终 点 号    路 段 长",
                                "    1            1            2            2            ",
                                "    2            1            3            5            ",
                                "    3            2            3            1            ",
                                "    4            2            4            6            ",
                                "    5            3            4            2            ",
                                "    6            4            5            1            ",
                                "    7            3            5            6            ",
                                "    --------------------------------------"}));
        QVERIFY(!d->window()->isLoaded());
    }

    void unreachableEndAndBadNodeEmptyTheBox()
    {
        typeFiveNodes("5", "1");
        d->click("Command1");
        QCOMPARE(d->text("Text5"), QStringLiteral("从起点5到终点1没有通路"));
        d->type("Text4", "7");  // outside the network: refused, no earlier route left standing
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList({"请检查输入的数据后再计算！"}));
        QCOMPARE(d->text("Text5"), QString());
        d->type("Text4", "3");
        d->click("Command1");
        QCOMPARE(d->text("Text5"), QStringLiteral("从起点5到终点3没有通路"));
        d->type("Text2", "9");  // empty rows read as links from node 0: refused
        d->click("Command1");
        QCOMPARE(d->messages().size(), 2);
        QCOMPARE(d->text("Text5"), QString());
    }

    // A link through node 0 or node N + 1 was dropped, so that the route 1→2→4 of length 10
    // was listed while the links typed give 2: every node number outside 1 … N is refused.
    void linkThroughANodeOutsideTheNetworkIsRefused_data()
    {
        QTest::addColumn<QString>("via");
        QTest::newRow("node_0") << "0";
        QTest::newRow("node_N_plus_1") << "5";
    }
    void linkThroughANodeOutsideTheNetworkIsRefused()
    {
        QFETCH(QString, via);
        QVERIFY(d->open(QStringLiteral("zdljjs")));
        d->type("Text1", "4");
        d->type("Text2", "4");
        d->type("Text3", "1");
        d->type("Text4", "4");
        const QList<QStringList> links{{"1", "2", "5"}, {"2", "4", "5"}, {"1", via, "1"}, {via, "4", "1"}};
        for (int k = 0; k < links.size(); ++k)
            for (int c = 0; c < 3; ++c)
                d->typeIntoCell(Grid1, k + 1, c + 1, links[k][c]);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList({"请检查输入的数据后再计算！"}));
        QCOMPARE(d->text("Text5"), QString());
        // Within the network the same links give the short route.
        d->type("Text1", "5");
        d->typeIntoCell(Grid1, 3, 2, "3");
        d->typeIntoCell(Grid1, 4, 1, "3");
        d->click("Command1");
        QCOMPARE(d->messages().size(), 1);
        QCOMPARE(d->text("Text5"), QStringLiteral("从起点1到终点4的最短路径长度是2最短路径为：4←3←1"));
    }

    // Two links 1→2 and 2→1 of length 0 among a thousand, in a million nodes: the cycle is
    // refused at once with the window's message (the window froze for a minute before),
    // and the box shows no route.
    void cycleOfLengthZeroIsRefusedAtOnce()
    {
        QVERIFY(d->open(QStringLiteral("zdljjs")));
        d->typeAll({{"Text1", "1000000"}, {"Text2", "1000"}, {"Text3", "1"}, {"Text4", "5"}});
        d->typeIntoCell(Grid1, 1, 1, QStringLiteral("1"));
        d->typeIntoCell(Grid1, 1, 2, QStringLiteral("2"));
        d->typeIntoCell(Grid1, 1, 3, QStringLiteral("0"));
        d->typeIntoCell(Grid1, 2, 1, QStringLiteral("2"));
        d->typeIntoCell(Grid1, 2, 2, QStringLiteral("1"));
        d->typeIntoCell(Grid1, 2, 3, QStringLiteral("0"));
        kc::platform::Grid* g = d->grid(Grid1);
        for (int k = 3; k <= 1000; ++k) {
            g->setText(k, 1, QString::number(k));
            g->setText(k, 2, QString::number(k + 1));
            g->setText(k, 3, QStringLiteral("1"));
        }
        QElapsedTimer timer;
        timer.start();
        d->click("Command1");
        QVERIFY(timer.elapsed() < kc::test::timeBound(2.0) * 1000);
        QCOMPARE(d->messages(), QStringList{QStringLiteral("请检查输入的数据后再计算！")});
        QCOMPARE(d->text("Text5"), QString());
    }

    void oneLinkWritesNoBlockAndEscWritesNothing()
    {
        QVERIFY(d->open(QStringLiteral("zdljjs")));
        d->type("Text1", "2");
        d->click("Command2");
        QVERIFY(d->reportLines().isEmpty());
        typeFiveNodes("1", "5");
        d->key(Qt::Key_Escape);
        QVERIFY(!d->window()->isLoaded());
        QVERIFY(d->reportLines().isEmpty());
    }
};

QTEST_MAIN(FrmZdljjsTest)
#include "frm_zdljjs_test.moc"
