// Times the levelling field book's reduction pass over a 2,000-row book (it runs on every
// move of the current cell; aim: under 20 ms) and the reading of a 10,000-line data file
// (aim: under 0.5 s).
#include "highway/testing/levelling_book.h"

#include <QElapsedTimer>
#include <cstdio>

using namespace kc::highway::testing;

int main()
{
    BookRows book(2001);
    book[0] = fieldBookHeader();
    for (int r = 1; r < 2000; ++r) {
        BookRow& row = book[size_t(r)];
        row[PointColumn] = QStringLiteral("P%1").arg(r);
        row[BackSightColumn] = QStringLiteral("1.%1").arg(r % 1000, 3, 10, QLatin1Char('0'));
        if (r > 1)
            row[ForeSightColumn] = QStringLiteral("1.%1").arg((r * 7) % 1000, 3, 10, QLatin1Char('0'));
    }
    book[1][ElevationColumn] = QStringLiteral("100");
    ReductionPass pass = reduceFieldBook(book, 0);  // once to settle the size
    QElapsedTimer t;
    t.start();
    const int passes = 20;
    for (int i = 0; i < passes; ++i)
        pass = reduceFieldBook(pass.rows, pass.instrumentHeight);
    std::printf("reduction pass over %zu rows: %.2f ms\n", pass.rows.size(), double(t.nsecsElapsed()) / 1e6 / passes);

    BookRows lines(10001);
    for (int i = 1; i <= 10000; ++i)
        lines[size_t(i)] = {QString::number(i), QStringLiteral("点%1").arg(i), QStringLiteral("1.234"), QString(),
                            QStringLiteral("0.567"), QStringLiteral("101.234"), QStringLiteral("100.667")};
    const QByteArray gsz = levelDataFileBytes(lines);
    t.restart();
    const auto opened = fieldBookFromFile(gsz);
    std::printf("reading a %d-line data file: %.1f ms\n", opened ? int(opened->size()) - 2 : 0,
                double(t.nsecsElapsed()) / 1e6);
    return opened && opened->size() == 10002 ? 0 : 1;
}
