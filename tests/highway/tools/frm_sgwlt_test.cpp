// The network-planning window driven as a user does: the grid's headings and count box,
// editing only in the input columns, the seven-activity worked example computed into the
// grid, labels and marks, marks kept across computes, a cycle refused, and the report
// block on closing. Expected texts are the calculator's worked examples, padded by hand.
#include "calculator_driver.h"
#include "time_bounds.h"

#include "platform/grid.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

using kc::test::lines;

namespace {

const QString Grid1 = QStringLiteral("VSFlexGrid1");
const QColor Mark(192, 255, 255);
const char* const Seven[7][3] = {{"1", "2", "3"}, {"1", "3", "2"}, {"2", "4", "4"}, {"3", "4", "3"},
                                 {"3", "5", "2"}, {"4", "6", "3"}, {"5", "6", "1"}};

}  // namespace

class FrmSgwltTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    FrmSgwltTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    kc::platform::Grid* grid() const { return d->grid(Grid1); }
    void typeSeven()
    {
        QVERIFY(d->open(QStringLiteral("sgwltjs")));
        d->type("Text1", "6");
        d->type("Text2", "7");
        for (int k = 0; k < 7; ++k)
            for (int c = 0; c < 3; ++c)
                d->typeIntoCell(Grid1, k + 2, c + 2, QString::fromLatin1(Seven[k][c]));
    }
    QList<int> markedRows() const
    {
        QList<int> rows;
        for (int r = 2; r < grid()->rows(); ++r) {
            // A marked row has all three of its columns marked.
            const bool marked = grid()->cellBackground(r, 1) == Mark && grid()->cellBackground(r, 2) == Mark
                                && grid()->cellBackground(r, 3) == Mark;
            const bool any = grid()->cellBackground(r, 1) == Mark || grid()->cellBackground(r, 2) == Mark
                             || grid()->cellBackground(r, 3) == Mark;
            if (any && !marked)
                rows << -r;
            if (marked)
                rows << r;
        }
        return rows;
    }

    // A network typed whole into a fresh window and computed.
    void typeNetwork(const char* nodes, const QList<QStringList>& acts)
    {
        QVERIFY(d->open(QStringLiteral("sgwltjs")));
        d->type("Text1", nodes);
        d->type("Text2", QByteArray::number(acts.size()).constData());
        for (int k = 0; k < acts.size(); ++k)
            for (int c = 0; c < 3; ++c)
                d->typeIntoCell(Grid1, k + 2, c + 2, acts[k][c]);
        d->click("Command1");
    }
    QStringList resultRows() const
    {
        QStringList rows;
        for (int r = 2; r < grid()->rows(); ++r)
            rows << grid()->rowTexts(r).mid(5, 6).join(QLatin1Char(' '));
        return rows;
    }

private slots:
    // Node 4 starts no activity: it finishes at the end of the 7-day project (LF 7, never
    // 8), and so do the floats of the activities before it: the free float of 3→4 is the
    // duration less its earliest finish, 7 − 3 (was 0 beside a total float of 4). Expected
    // values: tests/reference/planning_reference.py.
    void nodeWithoutSuccessorFinishesAtTheProjectsEnd()
    {
        typeNetwork("5", {{"1", "2", "3"}, {"1", "3", "2"}, {"2", "5", "4"}, {"3", "4", "1"}});
        QVERIFY(d->messages().isEmpty());
        QCOMPARE(resultRows(), QStringList({"0 3 0 3 0 0", "0 2 4 6 4 0", "3 7 3 7 0 0", "2 3 6 7 4 4"}));
        QCOMPARE(d->text("Label3"), QStringLiteral("总工期 T=7天"));
        QCOMPARE(d->text("Label4"), QStringLiteral("关键线路：1→2→5"));
    }

    // Durations in tenths of a day give exactly the decimal times: no binary residue in the
    // grid, and every activity of float 0 on the critical path (was "关键线路：1→6→8").
    void tenthsOfADayGiveExactDecimalTimes()
    {
        typeNetwork("8", {{"1", "2", "2.9"}, {"1", "6", "7.1"}, {"1", "5", "5.9"}, {"2", "3", "3.7"},
                          {"2", "5", "3.3"}, {"3", "4", "3.7"}, {"4", "6", "5.9"}, {"4", "7", "3.3"},
                          {"5", "7", "3.3"}, {"6", "8", "6.3"}, {"7", "8", "3.7"}});
        QVERIFY(d->messages().isEmpty());
        QCOMPARE(resultRows(), QStringList({"0 2.9 0 2.9 0 0", "0 7.1 9.1 16.2 9.1 9.1", "0 5.9 9.6 15.5 9.6 0.3",
                                            "2.9 6.6 2.9 6.6 0 0", "2.9 6.2 12.2 15.5 9.3 0",
                                            "6.6 10.3 6.6 10.3 0 0", "10.3 16.2 10.3 16.2 0 0",
                                            "10.3 13.6 15.5 18.8 5.2 0", "6.2 9.5 15.5 18.8 9.3 4.1",
                                            "16.2 22.5 16.2 22.5 0 0", "13.6 17.3 18.8 22.5 5.2 5.2"}));
        QCOMPARE(d->text("Label3"), QStringLiteral("总工期 T=22.5天"));
        QCOMPARE(d->text("Label4"), QStringLiteral("关键线路：1→2→3→4→6→8"));
        QCOMPARE(markedRows(), QList<int>({2, 5, 7, 8, 11}));
    }

    // A negative duration is refused with the window's message (was "总工期 T=0天" with
    // negative floats); a duration of 0 (a dummy activity) is taken.
    void negativeDurationIsRefused()
    {
        typeNetwork("3", {{"1", "2", "3"}, {"2", "3", "-5"}});
        QCOMPARE(d->messages(), QStringList{QStringLiteral("请检查输入的数据后再计算。")});
        QCOMPARE(resultRows(), QStringList({"     ", "     "}));
        QCOMPARE(d->text("Label3"), QString());
        d->clearMessages();
        d->typeIntoCell(Grid1, 3, 4, QStringLiteral("0"));
        d->click("Command1");
        QVERIFY(d->messages().isEmpty());
        QCOMPARE(resultRows(), QStringList({"0 3 0 3 0 0", "3 3 3 3 0 0"}));
        QCOMPARE(d->text("Label3"), QStringLiteral("总工期 T=3天"));
    }

    // A node numbered outside 1 … N (here N + 1 = 6, and 0) is refused with the window's
    // message; the result cells and both result lines of the earlier compute are emptied.
    void nodeOutsideTheNetworkIsRefused()
    {
        typeNetwork("5", {{"1", "2", "3"}, {"1", "3", "2"}, {"2", "5", "4"}, {"3", "4", "1"}});
        QCOMPARE(d->text("Label3"), QStringLiteral("总工期 T=7天"));
        QStringList messages;
        for (const char* node : {"6", "0"}) {
            d->typeIntoCell(Grid1, 5, 3, QString::fromLatin1(node));
            d->click("Command1");
            messages << QStringLiteral("请检查输入的数据后再计算。");
            QCOMPARE(d->messages(), messages);
            QCOMPARE(resultRows(), QStringList({"     ", "     ", "     ", "     "}));
            QCOMPARE(d->text("Label3"), QString());
            QCOMPARE(d->text("Label4"), QString());
        }
        // Closing then reports the input rows with empty results and empty result lines.
        d->click("Command2");
        QCOMPARE(d->reportLines().mid(12, 2), QStringList({"    总工期  T     ＝  ", "    关键线路：    ＝  "}));
    }

    // Results belong to the network computed: changing a duration, a node or a count
    // empties them (and the report then carries no old figure beside new data); a name
    // changes nothing.
    void changedDataEmptyTheResults()
    {
        typeNetwork("5", {{"1", "2", "3"}, {"1", "3", "2"}, {"2", "5", "4"}, {"3", "4", "1"}});
        d->typeIntoCell(Grid1, 2, 1, "Excavation");
        QCOMPARE(resultRows().first(), QStringLiteral("0 3 0 3 0 0"));
        QCOMPARE(d->text("Label3"), QStringLiteral("总工期 T=7天"));
        d->typeIntoCell(Grid1, 2, 4, "5");
        QCOMPARE(resultRows(), QStringList({"     ", "     ", "     ", "     "}));
        QCOMPARE(d->text("Label3"), QString());
        QCOMPARE(d->text("Label4"), QString());
        d->click("Command1");
        QCOMPARE(d->text("Label3"), QStringLiteral("总工期 T=9天"));
        d->type("Text1", "6");
        QCOMPARE(resultRows().first(), QStringLiteral("     "));
        QCOMPARE(d->text("Label4"), QString());
    }

    // The grid follows an activity count of 10,000, and one at the grid's cap, at once.
    void largeCountsShapeTheGridAtOnce()
    {
        QVERIFY(d->open(QStringLiteral("sgwltjs")));
        for (const int count : {10000, 99998}) {
            QElapsedTimer timer;
            timer.start();
            d->type("Text2", QByteArray::number(count).constData());
            const qint64 ms = timer.elapsed();
            qInfo("activity count %d: grid of %d rows in %lld ms", count, grid()->rows(), ms);
            QCOMPARE(grid()->rows(), count + 2);
            QCOMPARE(grid()->text(count + 1, 0), QString::number(count));
            QVERIFY2(ms < kc::test::timeBound(5000), "the grid must follow the count at once");
        }
        QVERIFY(grid()->mergeCol(0));
        QCOMPARE(grid()->rowSpan(0, 0), 2);  // "序号" still stands over both heading rows
    }

    void headingsAndEditableColumns()
    {
        QVERIFY(d->open(QStringLiteral("sgwltjs")));
        kc::platform::Grid* g = grid();
        QCOMPARE(g->rows(), 3);
        QCOMPARE(g->cols(), 12);
        QCOMPARE(g->text(0, 5), QStringLiteral("各工序时间参数计算结果"));
        QCOMPARE(g->text(1, 10), QStringLiteral("自由时差FF"));
        QVERIFY(g->mergeRow(0) && g->mergeCol(0) && g->mergeCol(11));
        QCOMPARE(g->colWidthTwips(11), 0);
        QVERIFY(g->isColumnHidden(11) || g->columnWidth(11) == 0);  // the column is not seen
        QCOMPARE(g->rowHeightTwips(1), 500);
        d->type("Text2", "1");  // below two activities: nothing changes
        QCOMPARE(g->rows(), 3);
        d->type("Text2", "3");
        QCOMPARE(g->rows(), 5);
        QCOMPARE(g->text(4, 0), QStringLiteral("3"));
        g->setCurrentCell(2, 6);
        QVERIFY(!g->editable());
        QVERIFY(g->colReadOnly(6));
        g->setCurrentCell(2, 3);
        QVERIFY(g->editable());
        d->typeIntoCell(Grid1, 2, 4, "2.5");
        QCOMPARE(g->text(2, 4), QStringLiteral("2.5"));
    }

    void sevenActivitiesIntoGridLabelsMarksAndReport()
    {
        typeSeven();
        // A name of exactly 13 characters takes no blanks; a longer one takes as many as the
        // cell written before it (the last cell of the row above).
        d->typeIntoCell(Grid1, 2, 1, "Excavation-K1");
        d->typeIntoCell(Grid1, 3, 1, "Foundation-work");
        d->click("Command1");
        QVERIFY(d->messages().isEmpty());
        const char* const values[7] = {"0 3 0 3 0 0", "0 2 2 4 2 0", "3 7 3 7 0 0", "2 5 4 7 2 2",
                                       "2 4 7 9 5 0", "7 10 7 10 0 0", "4 5 9 10 5 5"};
        for (int k = 0; k < 7; ++k)
            QCOMPARE(grid()->rowTexts(k + 2).mid(5, 6).join(QLatin1Char(' ')), QString::fromLatin1(values[k]));
        QCOMPARE(d->text("Label3"), QStringLiteral("总工期 T=10天"));
        QCOMPARE(d->text("Label4"), QStringLiteral("关键线路：1→2→4→6"));
        QCOMPARE(markedRows(), QList<int>({2, 4, 7}));
        d->click("Command2");
        KC_COMPARE_LINES(
            d->reportLines(),
            lines({"",
                   "    《施工网络图计算结果》",
                   "",
                   "    网络图节点数目＝  6",
                   "    网络图工序数目＝  7",
                   "",
                   "    序号    工序名称    始节点I    终节点J    持续时间T    最早开始ES    最早结束EF    最迟开始LS    "
                   "最迟结束LF    总时差TF    自由时差FF    ",
                   "    1       Excavation-K11            2            3            0            3            0            3            0            0            ",
                   "    2       Foundation-work            1            3            2            0            2            2            4            2            0            ",
                   "    3                    2            4            4            3            7            3            7            0            0            ",
                   "    4                    3            4            3            2            5            4            7            2            2            ",
                   "    5                    3            5            2            2            4            7            9            5            0            ",
                   "    6                    4            6            3            7            10           7            10           0            0            ",
                   "    7                    5            6            1            4            5            9            10           5            5            ",
                   "",
                   "    总工期  T     ＝  总工期 T=10天",
                   "    关键线路：    ＝  关键线路：1→2→4→6",
                   "    --------------------------------------"}));
    }

    void marksStayAcrossComputesAndACycleIsRefused()
    {
        typeSeven();
        d->click("Command1");
        // 1→2 now lasts 0.5: the critical path runs 1→3→4→6, the old marks stay.
        d->typeIntoCell(Grid1, 2, 4, "0.5");
        d->click("Command1");
        QCOMPARE(d->text("Label4"), QStringLiteral("关键线路：1→3→4→6"));
        QCOMPARE(d->text("Label3"), QStringLiteral("总工期 T=8天"));
        QCOMPARE(markedRows(), QList<int>({2, 3, 4, 5, 7}));
        // 4→6 turned into 4→3 closes a cycle: the message, the result cells and lines emptied.
        d->typeIntoCell(Grid1, 7, 3, "3");
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList({"请检查输入的数据后再计算。"}));
        QCOMPARE(grid()->text(2, 5), QString());
        QCOMPARE(d->text("Label3"), QString());
        QCOMPARE(d->text("Label4"), QString());
    }

    void blockWithoutComputeAndNoneForThreeRows()
    {
        QVERIFY(d->open(QStringLiteral("sgwltjs")));
        d->type("Text1", "2");
        d->click("Command2");
        QVERIFY(d->reportLines().isEmpty());
        QVERIFY(d->open(QStringLiteral("sgwltjs")));
        d->type("Text1", "3");
        d->type("Text2", "2");
        d->typeIntoCell(Grid1, 2, 2, "1");
        d->click("Command2");
        KC_COMPARE_LINES(d->reportLines().mid(6, 3),
                         lines({"    序号    工序名称    始节点I    终节点J    持续时间T    最早开始ES    最早结束EF    "
                                "最迟开始LS    最迟结束LF    总时差TF    自由时差FF    ",
                                "    1                    1                                            "
                                "                                                                        ",
                                "    2                                                                 "
                                "                                                                        "}));
        QCOMPARE(d->reportLines().mid(10, 2),
                 QStringList({"    总工期  T     ＝  ", "    关键线路：    ＝  "}));
    }
};

QTEST_MAIN(FrmSgwltTest)
#include "frm_sgwlt_test.moc"
