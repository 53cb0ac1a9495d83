// The highway standards window, opened from the main window's menu: the full table with its
// merged cells, the picks filling the item grid, the report block, resizing, the double
// click and the time it takes to open.
#include "calculator_driver.h"
#include "time_bounds.h"
#include "common/report_text.h"
#include "framework/form_window.h"
#include "platform/grid.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using kc::test::lines;

namespace {

// The upper left cell of a merged block and its extent, counted in grid cells.
struct Span {
    int row, col, rows, cols;
};

}  // namespace

class StandardsWindowTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    StandardsWindowTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    // The item grid shows the 22 items in two halves of 11 rows, labels in columns 0 and 2 and
    // values in 1 and 3. Item 14, the flood frequency, is thus at row 14 − 11 = 3, column 3.
    QString value(int row, int col) const { return d->cell(QStringLiteral("VSFlexGrid1"), row, col); }
    QStringList items(const char* name) const
    {
        QStringList out;
        auto* combo = d->control<QComboBox>(QString::fromLatin1(name));
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }
    void pickAll(const char* cls, const char* speed, const char* lanes)
    {
        // The order is fixed: the speed list is empty until a class is picked, and the lane list
        // until a speed is picked.
        d->pick("Combo1", QString::fromUtf8(cls));
        d->pick("Combo2", QString::fromUtf8(speed));
        d->pick("Combo3", QString::fromUtf8(lanes));
    }

private slots:
    void opensOnTheItemTabWithEmptyPicks()
    {
        QVERIFY(d->open("gljsbz"));
        QCOMPARE(d->window()->objectName(), QStringLiteral("frmgljszz"));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("各级公路技术标准"));
        QCOMPARE(d->control<QTabWidget>("SSTab1")->currentIndex(), 0);
        QCOMPARE(d->control<QTabWidget>("SSTab1")->tabText(1), QStringLiteral("全部标准"));
        QCOMPARE(items("Combo1"), lines({"高速公路", "一级公路", "二级公路", "三级公路", "四级公路"}));
        QCOMPARE(d->text("Combo1"), QString());
        QCOMPARE(items("Combo2"), QStringList());
        QCOMPARE(items("Combo3"), QStringList());
        QCOMPARE(value(0, 0), QStringLiteral("公路等级          ＝"));
        QCOMPARE(value(10, 2), QStringLiteral("竖曲线最小长度    ＝"));
        // Eleven rows with two value columns cover all 22 items, so nothing is filled in before
        // the first pick.
        for (int r = 0; r < 11; ++r)
            QVERIFY(value(r, 1).isEmpty() && value(r, 3).isEmpty());
        const Qt::WindowFlags flags = d->window()->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // With equal limits the window would have a fixed size. It has no maximize button but must
        // stay resizable, which the resizing test relies on.
        QVERIFY(d->window()->minimumSize() != d->window()->maximumSize());
    }

    void fullTableMergesEqualNeighbours()
    {
        d->open("gljsbz");
        kc::platform::Grid* g = d->grid("VSFlexGrid2");
        QCOMPARE(g->rows(), 24);
        QCOMPARE(g->cols(), 23);
        QCOMPARE(g->fixedRows(), 2);
        QCOMPARE(g->fixedCols(), 1);
        QCOMPARE(g->colWidthTwips(0), 1900);
        QCOMPARE(g->colWidthTwips(20), 1200);
        QCOMPARE(g->columnWidth(21), 0);
        QCOMPARE(g->minRowHeightTwips(), 280);
        // Neighbours merge by their text alone. The lane width 3.75 runs over 13 columns, across
        // the border between the first two classes at column 9, and the blanks of rows 14 and 15
        // form one block of 2 × 14. Along row 0 the classes add up to 8 + 6 + 2 + 2 + 2 = 20
        // columns.
        const Span spans[] = {
            {0, 0, 2, 1},                                                              // 项目分类
            {0, 1, 1, 8}, {0, 9, 1, 6}, {0, 15, 1, 2}, {0, 17, 1, 2}, {0, 19, 1, 2},  // classes
            {1, 1, 1, 3}, {1, 4, 1, 3}, {1, 7, 1, 2}, {1, 9, 1, 3}, {1, 12, 1, 2},    // speeds
            {1, 14, 1, 1}, {1, 15, 1, 1}, {1, 16, 1, 1}, {1, 17, 1, 1}, {1, 18, 1, 1},
            {1, 19, 1, 2},
            {7, 1, 1, 13},  // 车道宽度 3.75
            {14, 1, 2, 14}, // the single blanks of 会车视距 and 超车视线
        };
        for (const Span& s : spans) {
            QCOMPARE(g->rowSpan(s.row, s.col), s.rows);
            QCOMPARE(g->columnSpan(s.row, s.col), s.cols);
        }
        QCOMPARE(g->text(1, 1), QStringLiteral(" 120"));
        QCOMPARE(g->text(0, 1), QStringLiteral("高速公路"));
        QCOMPARE(g->text(16, 1), QStringLiteral(" 1 / 100"));
        QCOMPARE(g->text(6, 1), QStringLiteral("42"));
        // These are the columns where the minimum width is empty. The grid shows them empty too,
        // while the item grid puts a dash for such a value.
        for (int col : {2, 5, 7, 10, 12, 17, 18, 19, 20})
            QCOMPARE(g->text(6, col), QString());
        QCOMPARE(g->text(2, 0), QStringLiteral("公路等级          ＝"));
        QCOMPARE(g->cellAlignment(5, 3), Qt::Alignment(Qt::AlignCenter));
    }

    void expresswayAt120WithFourLanesIntoTheReport()
    {
        d->open("gljsbz");
        pickAll("高速公路", "120km/h", "4");
        d->click("Command1");
        // The button both appends the report and closes the window, so the report is read after
        // the window is gone.
        QVERIFY(!d->window()->isLoaded());
        KC_COMPARE_LINES(d->reportLines(), lines({
            "",
            "    《公路技术标准计算结果》",
            "",
            "    公路等级          ＝高速公路",
            "    计算行车速度      ＝120km/h",
            "    车道数            ＝4",
            "    路基宽度（一般值）＝28.00m",
            "    路基宽度（最小值）＝26.00m",
            "    车道宽度          ＝3.75m",
            "    一般最小半径      ＝1000m",
            "    极限最小半径      ＝650m",
            "    不设超高最小半径  ＝5500～7500m",
            "    缓和曲线最小长度  ＝100m",
            "    平曲线最小长度    ＝200m",
            "    停车视距          ＝210m",
            "    会车视距          ＝－－－",
            "    超车视线          ＝－－－",
            "    设计洪水频率      ＝1/100",
            "    最大纵坡（%）     ＝3",
            "    最小坡长（m）     ＝300m",
            "    凸形竖曲线一般半径＝17000m",
            "    凸形竖曲线最小半径＝11000m",
            "    凹形竖曲线一般半径＝6000m",
            "    凹形竖曲线极限半径＝4000m",
            "    竖曲线最小长度    ＝100m",
            "",
            "    --------------------------------------",
        }));
    }

    void fourthClassLaneCases_data()
    {
        // The column names and types must match the QFETCH calls of the test. Unlike the lookup's
        // own test there is no case with 3 lanes, because the list offers just 1 and 2.
        QTest::addColumn<QString>("lanes");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("laneWidth");
        QTest::newRow("one_lane") << "1" << "4.50m" << "3.50m";
        QTest::newRow("two_lanes") << "2" << "6.50m" << "3.00m";
    }

    void fourthClassLaneCases()
    {
        QFETCH(QString, lanes);
        QFETCH(QString, width);
        QFETCH(QString, laneWidth);
        d->open("gljsbz");
        d->pick("Combo1", QStringLiteral("四级公路"));
        QCOMPARE(items("Combo2"), lines({"20km/h"}));
        // Even a list with a single speed is not picked by itself; the user has to choose it.
        QCOMPARE(d->text("Combo2"), QString());
        d->pick("Combo2", QStringLiteral("20km/h"));
        QCOMPARE(items("Combo3"), lines({"1", "2"}));
        QCOMPARE(value(5, 1), QString());  // the speed pick alone leaves the lane width empty
        // The flood frequency of this class is a sentence, not a fraction. It is written by the
        // class pick, and the blank in front of it in the full table is gone here.
        QCOMPARE(value(3, 3), QStringLiteral("按具体情况确定"));
        d->pick("Combo3", lanes);
        QCOMPARE(value(2, 1), lanes);
        QCOMPARE(value(3, 1), width);
        QCOMPARE(value(4, 1), QStringLiteral("－－－"));
        QCOMPARE(value(5, 1), laneWidth);
        QCOMPARE(value(1, 3), QStringLiteral("40m"));
    }

    void newSpeedEmptiesThePreviousLanePick()
    {
        d->open("gljsbz");
        pickAll("高速公路", "120km/h", "8");
        QCOMPARE(value(3, 1), QStringLiteral("45.00m"));
        d->pick("Combo2", QStringLiteral("100km/h"));
        QCOMPARE(items("Combo3"), lines({"4", "6", "8"}));
        QCOMPARE(d->text("Combo3"), QString());
        QCOMPARE(value(1, 1), QStringLiteral("100km/h"));
        QCOMPARE(value(6, 1), QStringLiteral("700m"));
        // These cells are the lane count, both subgrade widths and the three sight distances. They
        // must be empty although the lane list has the same three entries as before, since the old
        // values were for 120km/h.
        for (const auto& [row, col] : {std::pair{2, 1}, {3, 1}, {4, 1}, {0, 3}, {1, 3}, {2, 3}})
            QVERIFY2(value(row, col).isEmpty(), qPrintable(value(row, col)));
        QCOMPARE(value(0, 1), QStringLiteral("高速公路"));
        QCOMPARE(value(3, 3), QStringLiteral("1/100"));
        d->pick("Combo3", QStringLiteral("6"));
        QCOMPARE(value(3, 1), QStringLiteral("33.50m"));
        QCOMPARE(value(0, 3), QStringLiteral("160m"));
    }

    void typedClassIsNoPickButIsReported()
    {
        d->open("gljsbz");
        // Typing the name of a class that exists does not count as picking it: no item is filled
        // and no speeds are listed. The report still appears, because it asks for the text of the
        // box and not for a pick.
        d->type("Combo1", "高速公路");
        QCOMPARE(value(0, 1), QString());
        QCOMPARE(items("Combo2"), QStringList());
        d->click("Command1");
        const QStringList report = d->reportLines();
        // An empty line, the title, another empty line, 22 items, an empty line and the rule make
        // 27, so the items stand at indexes 3 to 24.
        QCOMPARE(report.size(), 27);
        QCOMPARE(report[3], QStringLiteral("    公路等级          ＝"));
        QCOMPARE(report[24], QStringLiteral("    竖曲线最小长度    ＝"));
    }

    void closingWithoutClassAppendsNothing()
    {
        d->open("gljsbz");
        d->type("Combo1", "   ");
        d->click("Command1");
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->report(), QString());
        d->open("gljsbz");
        pickAll("二级公路", "60km/h", "2");
        // Escape leaves without a report even when all three picks are made; the button is what
        // appends it.
        d->key(Qt::Key_Escape);
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->report(), QString());
    }

    void doubleClickOnTheSurfaceOnly()
    {
        d->open("gljsbz");
        QWidget* w = d->window();
        // The clicks below use the positions of the laid out controls, so the window has to be on
        // the screen first.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QWidget* tab = d->control("SSTab1");
        QWidget* table = d->control("VSFlexGrid1");
        // Inside the tab control and inside a grid: nothing.
        QTest::mouseDClick(tab, Qt::LeftButton, {}, QPoint(tab->width() / 2, tab->height() - 5));
        // In a scroll area the viewport lies over the cells and receives the mouse, so the click
        // is sent there and not to the grid itself.
        QTest::mouseDClick(table->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport")), Qt::LeftButton, {},
                           QPoint(10, 10));
        QCOMPARE(d->messages(), QStringList());
        // Below the tab control, left of the close button: the window's own surface.
        QWidget* host = tab->parentWidget();
        const QPoint surface(10, tab->geometry().bottom() + 10);
        // Proves that no child lies at the point; otherwise the click would test a control instead
        // of the surface.
        QVERIFY(!host->childAt(surface));
        QTest::mouseDClick(host, Qt::LeftButton, {}, surface);
        QCOMPARE(d->messages().size(), 1);
        QCOMPARE(d->messageTitles(), lines({"提示"}));
    }

    void resizingMovesTheCloseButtonAndNeverGoesBelowZero()
    {
        d->open("gljsbz");
        QWidget* w = d->window();
        auto* close = d->control<QPushButton>("Command1");
        QWidget* tab = d->control("SSTab1");
        QWidget* table = d->control("VSFlexGrid2");
        // A twip is 1/1440 inch, so at 96 dpi this is 1000 · 96 / 1440 = 66.7, rounded to 67
        // pixels.
        const int px = qRound(1000 * w->logicalDpiX() / 1440.0);  // 1000 twips
        const QRect closeBefore = close->geometry();
        const QSize tabBefore = tab->size();
        // At the design size the tab control keeps its design size, 6765 × 5535 twips, grown
        // alike where the desktop's font needs more room.
        const double g = w->property("designGrowth").toDouble();
        QVERIFY(g >= 1.0);
        // At 96 dpi and a growth of 1 this expects 451 × 369 pixels. One pixel of difference is
        // allowed, since positions and sizes are rounded separately.
        QVERIFY(qAbs(tab->width() - qRound(6765 * g * w->logicalDpiX() / 1440.0)) <= 1);
        QVERIFY(qAbs(tab->height() - qRound(5535 * g * w->logicalDpiY() / 1440.0)) <= 1);
        w->resize(w->width() + px, w->height() + px);
        // The resize may take effect only once events are handled, so this line waits for the
        // button. The sizes below are read after it.
        QTRY_COMPARE(close->x(), closeBefore.x() + px);
        QVERIFY(qAbs(tab->width() - (tabBefore.width() + px)) <= 1);
        QVERIFY(qAbs(tab->height() - (tabBefore.height() + px)) <= 1);
        QVERIFY(qAbs(table->width() - (tab->width() - qRound(270 * g * w->logicalDpiX() / 1440.0))) <= 1);

        const QRect closeLarge = close->geometry();
        const QSize tabLarge = tab->size();
        w->resize(2, 2);  // below every threshold: nothing moves
        // Here the expected result is that nothing changes, which a retrying comparison would
        // accept at once. The pause gives a late move the time to show itself.
        QTest::qWait(20);
        // Makes sure the window really shrank; if it had refused the size, the unchanged controls
        // would prove nothing.
        QVERIFY(w->width() <= 5 && w->height() <= 5);
        QCOMPARE(close->geometry(), closeLarge);
        QCOMPARE(tab->size(), tabLarge);
        QVERIFY(table->width() > 0 && table->height() > 0);
    }

    void opensWithItsFullTableWithinAFifthOfASecond()
    {
        QElapsedTimer timer;
        timer.start();
        QVERIFY(d->open("gljsbz"));
        const qint64 first = timer.elapsed();
        d->key(Qt::Key_Escape);
        // Restarted after the window is closed, so the second time covers the opening alone.
        timer.restart();
        d->open("gljsbz");
        const qint64 again = timer.elapsed();
        // Logged before the checks, so both times are known even when the first check fails.
        qInfo("opened in %lld ms, again in %lld ms", first, again);
        QVERIFY2(first < kc::test::timeBound(200), qPrintable(QString::number(first)));
        QVERIFY2(again < kc::test::timeBound(200), qPrintable(QString::number(again)));
    }
};

QTEST_MAIN(StandardsWindowTest)
#include "standards_window_test.moc"
