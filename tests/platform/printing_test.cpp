// The print dialog with copies (answered through the print hooks) and the plain-text job:
// its pages hold every line once, in order, a new page when one is full.
#include "platform/printing.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace kc::platform;

namespace {

struct HookGuard {
    PrintHooks saved = printHooks();
    ~HookGuard() { printHooks() = saved; }
};

}  // namespace

class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    void dialogCopiesComeFromTheHook()
    {
        HookGuard guard;
        printHooks().printerIsSetUp = [] { return true; };
        printHooks().printDialog = [](QWidget*) -> std::optional<int> { return 3; };
        QCOMPARE(printDialogCopies(nullptr), std::optional<int>(3));
        printHooks().printDialog = [](QWidget*) -> std::optional<int> { return 0; };
        QCOMPARE(printDialogCopies(nullptr), std::optional<int>(1));  // at least one copy
        printHooks().printDialog = [](QWidget*) -> std::optional<int> { return std::nullopt; };
        QCOMPARE(printDialogCopies(nullptr), std::optional<int>());
        // No printer: no dialog, nothing to print.
        int asked = 0;
        printHooks().printerIsSetUp = [] { return false; };
        printHooks().printDialog = [&asked](QWidget*) -> std::optional<int> {
            ++asked;
            return 2;
        };
        QCOMPARE(printDialogCopies(nullptr), std::optional<int>());
        QCOMPARE(asked, 0);
    }

    void textJobBreaksPagesAndKeepsEveryLine()
    {
        QStringList lines;
        for (int i = 0; i < 200; ++i)
            lines << QStringLiteral("第%1行").arg(i);
        const PrintJob job = textLinesJob(QStringLiteral("sheet"), lines, QStringLiteral("宋体"), 10.5);
        QCOMPARE(job.textLines, lines);
        QVERIFY(job.pageCount > 1);
        // Every page draws text, and only inside the one-inch margins (a tenth of a twip a pixel).
        for (int p = 0; p < job.pageCount; ++p) {
            QImage image(1191, 1684, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.scale(0.1, 0.1);
            job.paintPage(painter, p);
            painter.end();
            int inked = 0, outside = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                        ++inked;
                        if (x < 143 || y < 143 || x > 1191 - 143 || y > 1684 - 143)
                            ++outside;
                    }
            QVERIFY(inked > 0);
            QCOMPARE(outside, 0);
        }
        const PrintJob one = textLinesJob(QStringLiteral("sheet"), lines.mid(0, 3), QStringLiteral("宋体"), 10.5);
        QCOMPARE(one.pageCount, 1);
        const PrintJob none = textLinesJob(QStringLiteral("sheet"), {}, QStringLiteral("宋体"), 10.5);
        QCOMPARE(none.pageCount, 1);  // an empty sheet still ends the document on one page
    }

    void textJobPrintsToPdf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.pdf"));
        QVERIFY(printToPdfFile(textLinesJob(QStringLiteral("sheet"), {QStringLiteral("a"), QStringLiteral("－－b")},
                                            QStringLiteral("宋体"), 10.5),
                               path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("%PDF"));
    }
};

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
