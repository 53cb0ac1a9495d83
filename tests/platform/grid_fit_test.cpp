// The grid sizes its columns and rows from its font, so no text is cut in any face or size,
// and keeps its fixed colours in readable pairs under any palette.
#include "platform/colours.h"
#include "platform/grid.h"
#include "time_bounds.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPalette>
#include <QStyle>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

using kc::platform::Grid;

namespace {

// The room a cell's text has: the cell less the style's text margins and the grid line.
int textRoom(const Grid& g, int width)
{
    return width - 2 * (g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1) - 1;
}

// Whether the text, wrapped as the cells wrap it, fits a cell of the given size.
bool fitsCell(const Grid& g, const QString& text, int width, int height)
{
    const QFontMetrics fm(g.font());
    const int room = textRoom(g, width);
    const QRect used = fm.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, text);
    return used.width() <= room && used.height() <= height - 1;
}

// The number of lines the text takes wrapped in a cell of the given width.
int linesAt(const Grid& g, const QString& text, int width)
{
    const QFontMetrics fm(g.font());
    const QRect one = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, QStringLiteral("国"));
    const QRect used = fm.boundingRect(QRect(0, 0, textRoom(g, width), 1 << 20), Qt::TextWordWrap, text);
    return (used.height() + one.height() / 2) / one.height();
}

std::unique_ptr<Grid> gridWithFont(int rows, int cols, int pointSize)
{
    auto g = std::make_unique<Grid>();
    QFont f = g->font();
    f.setPointSize(pointSize);
    g->setFont(f);
    g->setCols(cols);
    g->setRows(rows);
    return g;
}

int px(const Grid& g, int twips) { return qRound(twips * g.logicalDpiX() / 1440.0); }

// What a small grid ends with: the texts (empty where none), the merged rows and columns,
// and each row's height and column's width in twips.
struct GridState {
    std::vector<QStringList> texts;
    std::vector<int> rowTwips, colTwips;
    std::vector<int> mergedRows, mergedCols;
};

// A grid built from the final state at once and fitted whole: the widths and heights a
// grid given the same state in any order must come to.
std::unique_ptr<Grid> freshlyFitted(const GridState& s)
{
    auto g = gridWithFont(int(s.rowTwips.size()), int(s.colTwips.size()), 9);
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c)
            if (!s.texts[size_t(r)][c].isEmpty())
                g->setText(r, c, s.texts[size_t(r)][c]);
    for (int r : s.mergedRows)
        g->setMergeRow(r, true);
    for (int c : s.mergedCols)
        g->setMergeCol(c, true);
    for (int c = 0; c < g->columnCount(); ++c)
        g->setColWidthTwips(c, s.colTwips[size_t(c)]);
    for (int r = 0; r < g->rowCount(); ++r)
        g->setRowHeightTwips(r, s.rowTwips[size_t(r)]);
    g->fitToText();
    return g;
}

}  // namespace

class GridFitTest : public QObject {
    Q_OBJECT

private slots:
    // A column narrower than a figure or heading widens to show it whole, in a small and a
    // large font; a wider column keeps its width, a hidden one stays hidden.
    void columnsWidenToTheirTexts_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fixedRows");
        QTest::newRow("figure_9pt") << 9 << QStringLiteral("3486597.127") << 0;
        QTest::newRow("figure_16pt") << 16 << QStringLiteral("-8888888888.") << 0;
        QTest::newRow("heading_9pt") << 9 << QStringLiteral("待放点X坐标") << 1;
        QTest::newRow("heading_16pt") << 16 << QStringLiteral("最早开始ES") << 1;
    }
    void columnsWidenToTheirTexts()
    {
        QFETCH(int, points);
        QFETCH(QString, text);
        QFETCH(int, fixedRows);
        auto g = gridWithFont(2, 4, points);
        g->setFixedRows(fixedRows);
        g->setColWidthTwips(0, 300);
        g->setColWidthTwips(1, 300);
        g->setColWidthTwips(2, 9000);
        g->setColWidthTwips(3, 0);
        for (int c = 0; c < 4; ++c)
            g->setText(0, c, text);
        QVERIFY(fitsCell(*g, text, g->columnWidth(0), g->rowHeight(0)));
        QVERIFY(fitsCell(*g, text, g->columnWidth(1), g->rowHeight(0)));
        QCOMPARE(g->columnWidth(2), px(*g, 9000));
        QCOMPARE(g->columnWidth(3), 0);
        QCOMPARE(g->colWidthTwips(0), 300);  // the width given is read back as given
        // Given its width again, the column still fits what it holds.
        g->setColWidthTwips(1, 300);
        QVERIFY(fitsCell(*g, text, g->columnWidth(1), g->rowHeight(0)));
        // A text typed or written later widens it too.
        g->setText(1, 1, text + text);
        QVERIFY(fitsCell(*g, text + text, g->columnWidth(1), g->rowHeight(1)));
    }

    // A heading row given the height of two lines (400 twips) keeps its heading in two lines:
    // the row grows to two lines of a taller face and the column to the width that wraps the
    // heading into two lines, not one.
    void headingsWrapIntoTheLinesOfTheirRow_data()
    {
        QTest::addColumn<int>("points");
        QTest::newRow("9pt") << 9;
        QTest::newRow("12pt") << 12;
        QTest::newRow("18pt") << 18;
    }
    void headingsWrapIntoTheLinesOfTheirRow()
    {
        QFETCH(int, points);
        const QString heading = QStringLiteral("钢筋直径(mm)");
        auto g = gridWithFont(3, 2, points);
        g->setFixedRows(1);
        g->setText(0, 1, heading);
        g->setColWidthTwips(1, 800);
        g->setRowHeightTwips(0, 400);
        g->setRowHeightTwips(1, 250);
        QCOMPARE(g->rowLines(0), 2);
        QCOMPARE(g->rowLines(1), 1);
        QVERIFY(fitsCell(*g, heading, g->columnWidth(1), g->rowHeight(0)));
        QVERIFY(g->rowHeight(0) >= px(*g, 400));
        const QFontMetrics fm(g->font());
        if (g->columnWidth(1) > px(*g, 800))  // widened: only as far as two lines need
            QCOMPARE(linesAt(*g, heading, g->columnWidth(1)), 2);
        QVERIFY(g->columnWidth(1) < fm.horizontalAdvance(heading));
        // A row of one line is as tall as a line of the face.
        g->setText(1, 1, QStringLiteral("国"));
        QVERIFY(fitsCell(*g, QStringLiteral("国"), g->columnWidth(1), g->rowHeight(1)));
    }

    // A merged heading fits its whole span; its last column widens.
    void mergedTextFitsItsSpan()
    {
        auto g = gridWithFont(2, 3, 12);
        g->setFixedRows(1);
        for (int c = 0; c < 3; ++c)
            g->setColWidthTwips(c, 300);
        const QString heading = QStringLiteral("各工序时间参数计算结果");
        g->setText(0, 1, heading);
        g->setText(0, 2, heading);
        g->setMergeRow(0, true);
        QCOMPARE(g->columnSpan(0, 1), 2);
        QVERIFY(fitsCell(*g, heading, g->columnWidth(1) + g->columnWidth(2), g->rowHeight(0)));
        QCOMPARE(g->columnWidth(1), px(*g, 300));
    }

    // A larger font measures the grid afresh.
    void aLargerFontWidensAndHeightens()
    {
        auto g = gridWithFont(2, 2, 9);
        g->setColWidthTwips(1, 1100);
        g->setRowHeightTwips(1, 250);
        g->setText(1, 1, QStringLiteral("3486120.456"));
        QFont big = g->font();
        big.setPointSize(20);
        g->setFont(big);
        QVERIFY(fitsCell(*g, QStringLiteral("3486120.456"), g->columnWidth(1), g->rowHeight(1)));
    }

    // A long grid given its row heights one row at a time (before and after its texts are
    // written), and its column widths, is measured row by row, not afresh for each row:
    // measuring every cell again for each row given a height would take some 24 million
    // measures for 2000 rows, far beyond the bound; row by row takes about half a second.
    // Every figure still fits its cell.
    void aLongGridSetRowByRowStaysFast()
    {
        constexpr int Rows = 2000, Cols = 6;
        auto g = gridWithFont(Rows, Cols, 9);
        g->setFixedRows(1);
        QElapsedTimer clock;
        clock.start();
        for (int r = 0; r < Rows; ++r)
            g->setRowHeightTwips(r, 250);
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < Cols; ++c)
                g->setText(r, c, QString::number(3486120.0 + r * 7.125 + c, 'f', 3));
        for (int c = 0; c < Cols; ++c)
            g->setColWidthTwips(c, 600);
        for (int r = 0; r < Rows; ++r)
            g->setRowHeightTwips(r, 300);
        QVERIFY2(clock.elapsed() < kc::test::timeBound(4) * 1000,
                 qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
        for (int c = 0; c < Cols; ++c)
            QVERIFY(fitsCell(*g, g->text(Rows - 1, c), g->columnWidth(c), g->rowHeight(Rows - 1)));
        // A heading row given two lines still wraps its heading and narrows its column.
        const QString heading = QStringLiteral("钢筋直径(mm)");
        g->setText(0, 0, heading);
        const int oneLine = g->columnWidth(0);
        g->setRowHeightTwips(0, 400);
        QVERIFY(g->columnWidth(0) < oneLine);
        QVERIFY(fitsCell(*g, heading, g->columnWidth(0), g->rowHeight(0)));
    }

    // A table written within a Batch is measured once, when the Batch ends: each column
    // widens once, to the widest of its texts, where written cell by cell it widens with
    // every longer text; both come to the same widths. The table is long enough (2,400
    // figures) to be measured by the patterns of its figures where the font allows.
    void aBatchWidensEachColumnOnce()
    {
        constexpr int Rows = 800, Cols = 3;
        auto oneByOne = gridWithFont(Rows, Cols, 9);
        auto batched = gridWithFont(Rows, Cols, 9);
        for (int c = 0; c < Cols; ++c) {
            oneByOne->setColWidthTwips(c, 150);
            batched->setColWidthTwips(c, 150);
        }
        QSignalSpy cellByCell(oneByOne->horizontalHeader(), &QHeaderView::sectionResized);
        QSignalSpy once(batched->horizontalHeader(), &QHeaderView::sectionResized);
        {
            const Grid::Batch batch(batched.get());
            for (int r = 0; r < Rows; ++r) {
                const QStringList figures = {QString::number(r * 4321.0987 / 7.0, 'f', 3),
                                             QStringLiteral("-") + QString::number(r * r * 13 + 1),
                                             QStringLiteral("%1°%2′%3″").arg(r % 360).arg(r % 60).arg(r * 0.7, 0, 'f', 1)};
                for (int c = 0; c < Cols; ++c) {
                    oneByOne->setText(r, c, figures[c]);
                    batched->setText(r, c, figures[c]);
                }
            }
            QCOMPARE(once.size(), 0);
        }
        QCOMPARE(once.size(), Cols);
        QVERIFY(cellByCell.size() > Cols);
        for (int c = 0; c < Cols; ++c)
            QCOMPARE(batched->columnWidth(c), oneByOne->columnWidth(c));
    }

    // A long table written within a Batch comes to the widths its texts need measured one by
    // one, in the faces of Chinese desktops and the default one, at 9 to 12 points and at a
    // larger desktop size: figures with signs, points, degrees, minutes and seconds, an
    // exponent, full-width digits, a unit after them; no figure is cut, none given room it
    // does not need.
    void aLongBatchNeedsWhatItsTextsNeed_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pointSize");
        for (const char* family : {"", "Noto Sans CJK SC", "WenQuanYi Zen Hei", "AR PL UMing CN", "DejaVu Sans"})
            for (int size : {9, 10, 11, 12, 15})
                QTest::addRow("%s %d pt", *family ? family : "default", size) << QString::fromLatin1(family) << size;
    }
    void aLongBatchNeedsWhatItsTextsNeed()
    {
        QFETCH(QString, family);
        QFETCH(int, pointSize);
        if (!family.isEmpty() && !QFontInfo(QFont(family)).exactMatch())
            QSKIP("the face is not installed");
        constexpr int Rows = 1000, Cols = 3;
        auto g = gridWithFont(Rows, Cols, pointSize);
        if (!family.isEmpty()) {
            QFont f = g->font();
            f.setFamily(family);
            g->setFont(f);
        }
        for (int c = 0; c < Cols; ++c)
            g->setColWidthTwips(c, 15);
        std::mt19937 random(7);
        std::uniform_int_distribution<int> digit(0, 9);
        const auto digits = [&](int n) {
            QString d;
            for (int i = 0; i < n; ++i)
                d += QChar(u'0' + digit(random));
            return d;
        };
        const auto fullWidth = [](QString t) {
            for (QChar& c : t)
                if (c.isDigit())
                    c = QChar(c.unicode() - u'0' + 0xFF10);
            return t;
        };
        std::vector<int> need(Cols, px(*g, 15));
        {
            const Grid::Batch batch(g.get());
            for (int r = 0; r < Rows; ++r) {
                const QString figure = digits(1 + r % 7) + u'.' + digits(3);
                const QStringList texts = {
                    r % 3 == 0 ? u'-' + figure : r % 3 == 1 ? u'+' + figure : figure,
                    QStringLiteral("%1°%2′%3″").arg(digits(1 + r % 3), digits(2), digits(2) + u'.' + digits(1)),
                    r % 4 == 0 ? figure + QStringLiteral("E-0") + digits(1)
                    : r % 4 == 1 ? fullWidth(figure)
                    : r % 4 == 2 ? QStringLiteral("−") + figure
                                 : figure + QStringLiteral("米")};
                for (int c = 0; c < Cols; ++c) {
                    g->setText(r, c, texts[c]);
                    need[size_t(c)] = std::max(need[size_t(c)], g->textWidthNeeded(texts[c], g->font(), 1));
                }
            }
        }
        for (int c = 0; c < Cols; ++c)
            QCOMPARE(g->columnWidth(c), need[size_t(c)]);
    }

    // Texts written within nested Batches are measured when the outer one ends, also where an
    // exception leaves them early; a grid deleted within a Batch leaves it nothing to do.
    void aBatchIsMeasuredHoweverItEnds()
    {
        auto g = gridWithFont(3, 2, 9);
        g->setColWidthTwips(1, 15);
        const QString figure = QStringLiteral("-3486597.127");
        const int need = g->textWidthNeeded(figure, g->font(), 1);
        try {
            const Grid::Batch outer(g.get());
            {
                const Grid::Batch inner(g.get());
                g->setText(1, 1, figure);
            }
            QVERIFY(g->columnWidth(1) < need);
            throw std::runtime_error("the computation failed");
        } catch (const std::runtime_error&) {
        }
        QCOMPARE(g->columnWidth(1), need);

        auto* gone = new Grid;
        {
            const Grid::Batch batch(gone);
            gone->setRows(1);
            gone->setCols(1);
            gone->setText(0, 0, figure);
            delete gone;
        }
    }

    // Heights, widths and texts given in random orders, heights of one line and of several,
    // hidden columns and rows, merged spans: the columns come to exactly the widths of a grid
    // given the final state at once and fitted whole, and every row is at least as tall as
    // there (a text written after its row was fitted may leave it taller, never cut). Given
    // the texts first, the rows come to exactly its heights too. The same holds for everything
    // given within one Batch.
    void sizesInAnyOrderFitAsAFreshGrid_data()
    {
        QTest::addColumn<bool>("textsFirst");
        QTest::addColumn<bool>("merged");
        QTest::addColumn<bool>("batch");  // everything given within one Batch
        QTest::newRow("texts among the sizes") << false << false << false;
        QTest::newRow("texts first") << true << false << false;
        QTest::newRow("texts first, merged") << true << true << false;
        QTest::newRow("texts among the sizes, batch") << false << false << true;
        QTest::newRow("texts first, batch") << true << false << true;
        QTest::newRow("texts first, merged, batch") << true << true << true;
    }
    void sizesInAnyOrderFitAsAFreshGrid()
    {
        QFETCH(bool, textsFirst);
        QFETCH(bool, merged);
        QFETCH(bool, batch);
        constexpr int Rows = 5, Cols = 4;
        const QStringList pool{QStringLiteral("3486120.456"), QStringLiteral("钢筋直径(mm)"),
                               QStringLiteral("最早 开始 时间 ES"), QStringLiteral("a b c d e f g h"),
                               QStringLiteral("-8.5"), QStringLiteral("待放点X坐标 及 Y坐标")};
        const int heights[] = {0, 200, 250, 380, 400, 600, 900};
        const int widths[] = {0, 300, 700, 1200};
        // A text for a cell, a height for a row (col -1) or a width for a column (row -1).
        struct Step {
            int row, col, twips;
            QString text;
        };
        for (unsigned seed = 1; seed <= 40; ++seed) {
            std::mt19937 random(seed);
            const auto pick = [&](int n) { return int(random() % unsigned(n)); };
            GridState s;
            s.texts.assign(Rows, QStringList(Cols, QString()));
            s.rowTwips.assign(Rows, 0);
            s.colTwips.assign(Cols, 0);
            if (merged) {
                s.mergedRows = {0, 2};
                s.mergedCols = {1, 2};
            }
            // Each cell written once (some never), neighbours often alike so that merged
            // cells span; each row and column sized once or more.
            std::vector<Step> texts, sizes;
            for (int r = 0; r < Rows; ++r)
                for (int c = 0; c < Cols; ++c)
                    if (pick(4) != 0) {
                        const QString left = c > 0 ? s.texts[size_t(r)][c - 1] : QString();
                        const QString above = r > 0 ? s.texts[size_t(r) - 1][c] : QString();
                        const int way = pick(4);
                        s.texts[size_t(r)][c] = way == 0 && !left.isEmpty()    ? left
                                                : way == 1 && !above.isEmpty() ? above
                                                                               : pool[pick(int(pool.size()))];
                        texts.push_back({r, c, 0, s.texts[size_t(r)][c]});
                    }
            for (int r = 0; r < Rows; ++r)
                for (int k = 0, n = 1 + pick(3); k < n; ++k)
                    sizes.push_back({r, -1, heights[pick(int(std::size(heights)))], {}});
            for (int c = 0; c < Cols; ++c)
                for (int k = 0, n = 1 + pick(3); k < n; ++k)
                    sizes.push_back({-1, c, widths[pick(int(std::size(widths)))], {}});
            std::vector<Step> steps;
            std::shuffle(sizes.begin(), sizes.end(), random);
            if (textsFirst)
                std::shuffle(texts.begin(), texts.end(), random);
            steps = texts;
            steps.insert(steps.end(), sizes.begin(), sizes.end());
            if (!textsFirst)
                std::shuffle(steps.begin(), steps.end(), random);
            auto g = gridWithFont(Rows, Cols, 9);
            for (int r : s.mergedRows)
                g->setMergeRow(r, true);
            for (int c : s.mergedCols)
                g->setMergeCol(c, true);
            std::optional<Grid::Batch> written;
            if (batch)
                written.emplace(g.get());
            for (const Step& step : steps) {
                if (step.col < 0) {
                    g->setRowHeightTwips(step.row, step.twips);
                    s.rowTwips[size_t(step.row)] = step.twips;
                } else if (step.row < 0) {
                    g->setColWidthTwips(step.col, step.twips);
                    s.colTwips[size_t(step.col)] = step.twips;
                } else {
                    g->setText(step.row, step.col, step.text);
                }
            }
            written.reset();
            const auto fresh = freshlyFitted(s);
            const QString where = QStringLiteral("seed %1").arg(seed);
            for (int c = 0; c < Cols; ++c)
                QVERIFY2(g->columnWidth(c) == fresh->columnWidth(c),
                         qPrintable(where + QStringLiteral(" column %1: %2, fresh %3")
                                               .arg(c)
                                               .arg(g->columnWidth(c))
                                               .arg(fresh->columnWidth(c))));
            for (int r = 0; r < Rows; ++r)
                QVERIFY2(textsFirst ? g->rowHeight(r) == fresh->rowHeight(r) : g->rowHeight(r) >= fresh->rowHeight(r),
                         qPrintable(where + QStringLiteral(" row %1: %2, fresh %3")
                                               .arg(r)
                                               .arg(g->rowHeight(r))
                                               .arg(fresh->rowHeight(r))));
        }
    }

    // The contrast ratio of the relative luminances: black on white 21, a colour on itself 1,
    // pure blue on white 8.59 (0.0722 luminance: 1.05 / 0.1222).
    void contrastRatios_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black_on_white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same") << QColor(148, 184, 220) << QColor(148, 184, 220) << 1.0;
        QTest::newRow("blue_on_white") << QColor(0, 0, 255) << QColor(Qt::white) << 1.05 / 0.1222;
        QTest::newRow("mid_grey_on_black") << QColor(119, 119, 119) << QColor(Qt::black) << (0.18447 + 0.05) / 0.05;
    }
    void contrastRatios()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(kc::platform::contrastRatio(a, b) - ratio) < 0.01,
                 qPrintable(QString::number(kc::platform::contrastRatio(a, b))));
        QVERIFY(std::abs(kc::platform::contrastRatio(b, a) - ratio) < 0.01);
    }

    // A colour fixed alone brings the black or white that contrasts with it, under a light
    // and under a dark palette: the light blue fixed cells and row marks take black text,
    // pure blue text stands on white; colours fixed in pairs stay as given.
    void fixedColoursComeInPairs_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light_palette") << false;
        QTest::newRow("dark_palette") << true;
    }
    void fixedColoursComeInPairs()
    {
        QFETCH(bool, dark);
        Grid g;
        if (dark) {
            QPalette p = g.palette();
            p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
            p.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
            p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
            p.setColor(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
            g.setPalette(p);
        }
        g.setCols(3);
        g.setRows(3);
        g.setFixedRows(1);
        g.setFixedCols(1);
        g.setFixedCellBackground(QColor(148, 184, 220));
        g.setCellBackground(1, 1, QColor(218, 239, 254));
        g.setCellForeground(2, 1, QColor(0, 0, 255));
        g.setCellForeground(2, 2, QColor(0, 0, 255));
        g.setCellBackground(2, 2, QColor(218, 239, 254));
        QCOMPARE(g.cellForeground(0, 1), QColor(Qt::black));
        QCOMPARE(g.cellForeground(1, 0), QColor(Qt::black));
        QCOMPARE(g.cellForeground(1, 1), QColor(Qt::black));
        QCOMPARE(g.cellBackground(2, 1), QColor(Qt::white));
        QCOMPARE(g.cellForeground(2, 2), QColor(0, 0, 255));
        QCOMPARE(g.cellBackground(2, 2), QColor(218, 239, 254));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                QVERIFY2(kc::platform::contrastRatio(g.cellForeground(r, c), g.cellBackground(r, c)) >= 4.5,
                         qPrintable(QStringLiteral("(%1,%2)").arg(r).arg(c)));
        // Returned to the default, a cell takes the palette's pair again.
        g.setCellBackground(1, 1, QColor());
        QCOMPARE(g.cellForeground(1, 1), g.palette().color(QPalette::Text));
    }
};

QTEST_MAIN(GridFitTest)
#include "grid_fit_test.moc"
