// The print dialog with copies (answered through the print hooks) and the plain-text job:
// its pages hold every line once, in order, a new page when one is full.
#include "platform/printing.h"
#include "platform/ui.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace kc::platform;

namespace {

struct HookGuard {
    PrintHooks saved = printHooks();
    UiHooks savedUi = uiHooks();
    ~HookGuard()
    {
        printHooks() = saved;
        uiHooks() = savedUi;
    }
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
        // No printer, not even the PDF file printer: no dialog, nothing to print.
        int asked = 0;
        printHooks().printerIsSetUp = [] { return false; };
        printHooks().pdfFilePrinterAvailable = [] { return false; };
        printHooks().printDialog = [&asked](QWidget*) -> std::optional<int> {
            ++asked;
            return 2;
        };
        QCOMPARE(printDialogCopies(nullptr), std::optional<int>());
        QCOMPARE(asked, 0);
        QVERIFY(!printerIsSetUp());
        QCOMPARE(currentPrinterName(), QString());
        QCOMPARE(printerSetupDialog(nullptr), SetupOutcome::NoPrinter);
        QCOMPARE(printWithoutDialog(textLinesJob(QStringLiteral("sheet"), {QStringLiteral("a")}, QStringLiteral("宋体"), 10.5)),
                 PrintOutcome::NoPrinter);
    }

    void pdfFilePrinterStandsInWhereTheSystemHasNone()
    {
        HookGuard guard;
        printHooks().printerIsSetUp = [] { return false; };
        int dialogs = 0, setups = 0, sent = 0;
        printHooks().printDialog = [&dialogs](QWidget*) -> std::optional<int> {
            ++dialogs;
            return 2;
        };
        printHooks().printerSetup = [&setups](QWidget*) {
            ++setups;
            return true;
        };
        printHooks().jobSent = [&sent](const PrintJob&) { ++sent; };
        QList<FileRequest> requests;
        QList<std::optional<QString>> answers;
        uiHooks().fileDialog = [&requests, &answers](const FileRequest& r) -> std::optional<QString> {
            requests << r;
            return answers.isEmpty() ? std::nullopt : answers.takeFirst();
        };
        QVERIFY(printerIsSetUp());
        QVERIFY(printsToPdfFile());
        QCOMPARE(currentPrinterName(), QStringLiteral("PDF"));
        // Neither the print dialog nor the printer setup has anything to choose.
        QCOMPARE(printDialogCopies(nullptr), std::optional<int>(1));
        QCOMPARE(printerSetupDialog(nullptr), SetupOutcome::Accepted);
        QCOMPARE(dialogs, 0);
        QCOMPARE(setups, 0);

        const PrintJob job =
            textLinesJob(QStringLiteral("放样表/1"), {QStringLiteral("a"), QStringLiteral("放样")}, QStringLiteral("宋体"), 10.5);
        // The save dialog asks for the file, proposing the document name; Cancel prints nothing.
        QCOMPARE(printWithoutDialog(job), PrintOutcome::Cancelled);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].kind, FileRequest::Save);
        QCOMPARE(requests[0].filter, QStringLiteral("PDF(*.pdf)|*.pdf"));
        QCOMPARE(requests[0].proposedName, QStringLiteral("放样表_1.pdf"));
        QCOMPARE(sent, 0);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("表.pdf"));
        answers << path;
        QCOMPARE(printWithoutDialog(job), PrintOutcome::Printed);
        QCOMPARE(sent, 1);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("%PDF"));
        // The next print starts in the folder of the last file.
        answers << dir.filePath(QStringLiteral("no/such/folder/x.pdf"));
        QCOMPARE(printWithoutDialog(job), PrintOutcome::Failed);
        QCOMPARE(requests.size(), 3);
        QCOMPARE(QFileInfo(requests[2].initialDirectory), QFileInfo(dir.path()));

        // A system printer, when there is one, is the printer: no PDF file printer.
        printHooks().printerIsSetUp = [] { return true; };
        QVERIFY(!printsToPdfFile());
        QCOMPARE(printDialogCopies(nullptr), std::optional<int>(2));
        QCOMPARE(dialogs, 1);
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
