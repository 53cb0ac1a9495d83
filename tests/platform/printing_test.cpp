// The print dialog with copies (answered through the print hooks) and the plain-text job:
// its pages hold every line once, in order, a new page when one is full.
#include "platform/printing.h"
#include "platform/ui.h"
#include "full_disk.h"
#include "print_server_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPrintDialog>
#include <QScopeGuard>
#include <QSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QImage>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QRegularExpression>
#include <QStandardPaths>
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

// The text of a PDF file as pdftotext reads it (layout kept), or nothing when it cannot
// be read.
std::optional<QString> pdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The PDF file printer stands in for the system's printer, its save dialog answered with
// the given names in turn.
struct PdfFilePrinter : HookGuard {
    QList<std::optional<QString>> answers;
    PdfFilePrinter()
    {
        printHooks().printerIsSetUp = [] { return false; };
        printHooks().pdfFilePrinterAvailable = [] { return true; };
        uiHooks().fileDialog = [this](const FileRequest&) -> std::optional<QString> {
            return answers.isEmpty() ? std::nullopt : answers.takeFirst();
        };
    }
};

// The copies a print with the print dialog drew its job for; nothing when it drew none.
std::optional<int> copiesDrawn()
{
    std::optional<int> drawn;
    printWithDialog([&drawn](int copies, const QPageSize& paper, QPageLayout::Orientation) {
        drawn = copies;
        return textLinesJob(QStringLiteral("sheet"), {QStringLiteral("a")}, QStringLiteral("宋体"), 10.5, paper);
    });
    return drawn;
}

// Acts on the dialog of the type once it is the modal window (looked for at once, then
// every 20 ms), from the event loop of the call that opens it.
template <typename Dialog>
void whenModal(std::function<void(Dialog*)> act, int delay = 0)
{
    QTimer::singleShot(delay, [act = std::move(act)] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget()))
            act(dialog);
        else
            whenModal<Dialog>(act, 20);
    });
}

}  // namespace

class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    void dialogCopiesComeFromTheHook()
    {
        HookGuard guard;
        QTemporaryDir dir;
        printHooks().pdfPrinterFile = dir.filePath(QStringLiteral("printed.pdf"));
        printHooks().printDialog = [](QWidget*) -> std::optional<int> { return 3; };
        QCOMPARE(copiesDrawn(), std::optional<int>(3));
        printHooks().printDialog = [](QWidget*) -> std::optional<int> { return 0; };
        QCOMPARE(copiesDrawn(), std::optional<int>(1));  // at least one copy
        printHooks().printDialog = [](QWidget*) -> std::optional<int> { return std::nullopt; };
        QCOMPARE(copiesDrawn(), std::optional<int>());
        printHooks().pdfPrinterFile.clear();
        // No printer, not even the PDF file printer: no dialog, nothing to print.
        int asked = 0;
        printHooks().printerIsSetUp = [] { return false; };
        printHooks().pdfFilePrinterAvailable = [] { return false; };
        printHooks().printDialog = [&asked](QWidget*) -> std::optional<int> {
            ++asked;
            return 2;
        };
        QCOMPARE(copiesDrawn(), std::optional<int>());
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
        // Neither the print dialog nor the printer setup has anything to choose: one copy,
        // and the save dialog asks for the file.
        QCOMPARE(copiesDrawn(), std::optional<int>(1));
        QCOMPARE(printerSetupDialog(nullptr), SetupOutcome::Accepted);
        QCOMPARE(dialogs, 0);
        QCOMPARE(setups, 0);
        QCOMPARE(requests.size(), 1);
        requests.clear();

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
        printHooks().pdfPrinterFile = dir.filePath(QStringLiteral("system.pdf"));
        QCOMPARE(copiesDrawn(), std::optional<int>(2));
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

    // A line wider than the page wraps at the right margin: every character reaches the
    // page, in order.
    void textJobWrapsLongLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("words") << QStringLiteral("K1+234.567 K1+250.000 K1+275.125 ").repeated(8);
        QTest::newRow("one_long_word") << QStringLiteral("K1+234.567").repeated(20);
        QTest::newRow("wide_characters") << QStringLiteral("中桩放样").repeated(30);
    }
    void textJobWrapsLongLines()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        QFETCH(QString, line);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("w.pdf"));
        const PrintJob job =
            textLinesJob(QStringLiteral("sheet"), {QStringLiteral("head"), line, QStringLiteral("tail")},
                         QStringLiteral("宋体"), 10.5);
        QVERIFY(printToPdfFile(job, path));
        const std::optional<QString> text = pdfText(path);
        QVERIFY(text.has_value());
        const QStringList printed = text->split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const auto bare = [](QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); };
        QCOMPARE(bare(*text), bare(QStringLiteral("head") + line + QStringLiteral("tail")));
        QVERIFY2(printed.size() >= 4, qPrintable(*text));  // the long line took two lines or more
    }

    void pdfNameTypedWithoutItsSuffixGetsIt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no_suffix") << "放样表" << "放样表.pdf";
        QTest::newRow("other_suffix") << "sheet.v2" << "sheet.v2.pdf";
        QTest::newRow("pdf_suffix") << "sheet.pdf" << "sheet.pdf";
        QTest::newRow("upper_case_suffix") << "sheet.PDF" << "sheet.PDF";
    }
    void pdfNameTypedWithoutItsSuffixGetsIt()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        QFETCH(QString, typed);
        QFETCH(QString, written);
        PdfFilePrinter printer;
        QTemporaryDir dir;
        printer.answers << dir.filePath(typed);
        QCOMPARE(printWithoutDialog(textLinesJob(QStringLiteral("sheet"), {QStringLiteral("K1+234.5")},
                                                 QStringLiteral("宋体"), 10.5)),
                 PrintOutcome::Printed);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{written});
        QVERIFY(pdfText(dir.filePath(written)).value_or(QString()).contains(QStringLiteral("K1+234.5")));
    }

    // The PDF file printer's own save dialog (the platform's, answered by no hook): a name
    // typed without ".pdf" and confirmed by Enter in the name box meets an existing PDF of
    // that name. The dialog asks before replacing it, naming it; No keeps the file whole.
    void enterOnANameWithoutItsSuffixAsksBeforeReplacingAPdf()
    {
        HookGuard guard;
        uiHooks() = UiHooks{};
        printHooks().printerIsSetUp = [] { return false; };
        printHooks().pdfFilePrinterAvailable = [] { return true; };
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("放样表.pdf"));
        QVERIFY(printToPdfFile(textLinesJob(QStringLiteral("sheet"), {QStringLiteral("earlier sheet")},
                                            QStringLiteral("宋体"), 10.5),
                               path));
        const QByteArray earlier = bytesOf(path);
        QString question;
        const auto answer = [&](QMessageBox* box) {
            question = box->text();
            box->button(QMessageBox::No)->click();
        };
        bool focused = false;
        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            dialog->setDirectory(dir.path());
            dialog->activateWindow();
            (void)QTest::qWaitForWindowActive(dialog);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setFocus();
            name->setText(QStringLiteral("放样表"));
            focused = name->hasFocus();
            whenModal<QMessageBox>(answer);
            QTest::keyClick(name, Qt::Key_Return);
            if (dialog->isVisible())  // the question was answered No
                dialog->reject();
        });
        const PrintOutcome outcome =
            printWithoutDialog(textLinesJob(QStringLiteral("sheet"), {QStringLiteral("later sheet")}, QStringLiteral("宋体"), 10.5));
        QVERIFY2(focused, "the name box did not have the focus");
        QVERIFY2(question.contains(QStringLiteral("放样表.pdf")), qPrintable(question));
        QCOMPARE(outcome, PrintOutcome::Cancelled);
        QCOMPARE(bytesOf(path), earlier);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("放样表.pdf")});
    }

    // A print to a PDF file on a disk that fills up is a failure, and the good file printed
    // earlier under the name stays as it was; no other file is left in the folder.
    void failedPdfPrintLeavesTheEarlierFileWhole()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        PdfFilePrinter printer;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("表.pdf"));
        printer.answers << path << path;
        QCOMPARE(printWithoutDialog(textLinesJob(QStringLiteral("sheet"), {QStringLiteral("earlier sheet")},
                                                 QStringLiteral("宋体"), 10.5)),
                 PrintOutcome::Printed);
        const QByteArray earlier = bytesOf(path);
        QVERIFY(pdfText(path).value_or(QString()).contains(QStringLiteral("earlier sheet")));
        QStringList many;
        for (int i = 0; i < 300; ++i)
            many << QStringLiteral("later sheet line %1").arg(i);
        PrintOutcome outcome;
        {
            kc::test::FileSizeLimit limit(4096);
            QVERIFY(limit.isSet());
            outcome = printWithoutDialog(textLinesJob(QStringLiteral("sheet"), many, QStringLiteral("宋体"), 10.5));
        }
        QCOMPARE(outcome, PrintOutcome::Failed);
        QCOMPARE(bytesOf(path), earlier);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("表.pdf")});
        QVERIFY(pdfText(path).value_or(QString()).contains(QStringLiteral("earlier sheet")));
    }

    // Qt's own print dialog as 打印机设置 shows it (no hook), on a print server of the test's
    // own: two copies, 逐份打印 off, 反向打印 on and the odd pages of 页面组 reach the printer,
    // which prints the odd pages, last first, each page twice. (Last: the printer chosen stays
    // chosen for the rest of the process.)
    void setupDialogChoicesReachThePrinter()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        HookGuard guard;
        printHooks() = PrintHooks{};
        kc::test::PrivateCupsd server;
        if (!server.isRunning())
            QSKIP(qPrintable(QStringLiteral("a private print server could not be started: ") + server.whyNot()));
        const QByteArray savedServer = qgetenv("CUPS_SERVER");
        const auto restore = qScopeGuard([&savedServer] { qputenv("CUPS_SERVER", savedServer); });
        server.use();
        QVERIFY(server.addQueue(QStringLiteral("kcq")));
        QVERIFY(server.admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("kcq")}));

        bool answered = false;
        whenModal<QPrintDialog>([&](QPrintDialog* dialog) {
            auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
            auto* collate = dialog->findChild<QCheckBox*>(QStringLiteral("collate"));
            auto* reverse = dialog->findChild<QCheckBox*>(QStringLiteral("reverse"));
            auto* pageSet = dialog->findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
            if (copies && collate && reverse && pageSet) {
                copies->setValue(2);
                collate->setChecked(false);
                reverse->setChecked(true);
                pageSet->setCurrentIndex(1);  // odd pages
                answered = true;
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
        QCOMPARE(printerSetupDialog(nullptr), SetupOutcome::Accepted);
        QVERIFY2(answered, "the dialog lacks its copies, collation, order or page set");

        QStringList lines;
        for (int i = 1; i <= 150; ++i)
            lines << QStringLiteral("第%1行").arg(i);
        const PrintJob job = textLinesJob(QStringLiteral("sheet"), lines, QStringLiteral("宋体"), 10.5);
        QVERIFY(job.pageCount >= 3);
        QCOMPARE(printWithoutDialog(job), PrintOutcome::Printed);
        const QStringList jobs = server.jobs(1, 20000);
        QCOMPARE(jobs.size(), 1);
        // Each page by the first line on it: the job's own pages, and those printed.
        const auto firstLines = [](const QString& pdf) {
            QList<int> numbers;
            static const QRegularExpression first(QStringLiteral("第(\\d+)行"));
            for (const QString& page : pdfText(pdf).value_or(QString()).split(QLatin1Char('\f')))
                if (const QRegularExpressionMatch m = first.match(page); m.hasMatch())
                    numbers << m.captured(1).toInt();
            return numbers;
        };
        QTemporaryDir dir;
        QVERIFY(printToPdfFile(job, dir.filePath(QStringLiteral("job.pdf"))));
        const QList<int> pages = firstLines(dir.filePath(QStringLiteral("job.pdf")));
        QCOMPARE(pages.size(), job.pageCount);
        const QList<int> printed = firstLines(jobs[0]);
        QList<int> expected;
        for (qsizetype p = (pages.size() - 1) / 2 * 2; p >= 0; p -= 2)
            expected << pages[p] << pages[p];
        QCOMPARE(printed, expected);
    }
};

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
