// Printing through a real print server, the test's own: both programs' Print, the preview's
// 打印全部 and 打印机设置, and the polar setting-out sheet's print. A server that answers each
// request within ten seconds prints; one silent for ten seconds on a request, or whose answer
// never ends, is a failed print, and no window is frozen meanwhile; a job the server took whole
// is never called failed; nothing of a print keeps running after it; a job the queue
// refuses is said; only whole documents reach the queue; a chosen printer that is gone is
// said and nothing prints elsewhere; the dialog's copies, collation, order and page set are
// kept, and the polar sheet prints on the printer's own paper.
#include "calculator_driver.h"
#include "full_disk.h"
#include "print_server_support.h"
#include "print_test_support.h"
#include "time_bounds.h"

#include "platform/printing.h"

#include <QAbstractButton>
#include <QDialog>
#include <QAction>
#include <QApplication>
#include <QPrintDialog>
#include <QSpinBox>
#include <QTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <memory>
#include <sys/resource.h>

using namespace kc;
using kc::test::CalculatorDriver;
using kc::test::PrivateCupsd;
using kc::test::Program;

namespace {

const QString PrintFailed = QStringLiteral("打印时出错，文件未能打印。");
const QString PrinterGone = QStringLiteral("所选的打印机已不存在或无法连接，文件未能打印。");

// The longest time the window's thread went without running its events while this lives.
class Responsiveness {
public:
    Responsiveness()
    {
        clock_.start();
        QObject::connect(&tick_, &QTimer::timeout, [this] {
            const qint64 gap = clock_.restart();
            if (fromFirstTick_)
                fromFirstTick_ = false;
            else
                longest_ = std::max(longest_, gap);
        });
        tick_.start(20);
    }
    // Measures from now on.
    void restart()
    {
        clock_.restart();
        longest_ = 0;
        fromFirstTick_ = false;
    }
    // Measures from the window's next turn of its events on: what a command does before it
    // first lets the events go on (drawing a long report) is left out.
    void restartAtNextTurn()
    {
        restart();
        fromFirstTick_ = true;
    }
    double longestSeconds()
    {
        longest_ = std::max(longest_, clock_.elapsed());
        return longest_ / 1000.0;
    }

private:
    QTimer tick_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
    bool fromFirstTick_ = false;
};

// The processor time the whole process has used, in seconds.
double processorSeconds()
{
    rusage use{};
    ::getrusage(RUSAGE_SELF, &use);
    return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) + (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

// Runs one print command of a program: "print" (the main window's Print), "printAll" and
// "setup" (the preview's 打印全部 and 打印机设置), "polar" (the polar sheet's print).
// justBefore runs once the command's window is open, just before the command is given.
void run(CalculatorDriver& d, const QString& command, const std::function<void()>& justBefore = {})
{
    const auto before = [&justBefore] {
        if (justBefore)
            justBefore();
    };
    const bool vanto = d.mainWindow().objectName() == QLatin1String("frmMain");
    auto trigger = [](QObject* window, const QString& name) {
        auto* action = window->findChild<QAction*>(name);
        QVERIFY2(action, qPrintable(name));
        action->trigger();
    };
    if (command == QLatin1String("print")) {
        before();
        trigger(&d.mainWindow(), vanto ? QStringLiteral("mnuFilePrint") : QStringLiteral("dayin"));
    } else if (command == QLatin1String("polar")) {
        QVERIFY(d.open(QStringLiteral("hwxjzb")));
        d.typeAll({{QStringLiteral("Text1"), QStringLiteral("1000")},
                   {QStringLiteral("Text2"), QStringLiteral("2000")},
                   {QStringLiteral("Text3"), QStringLiteral("1100")},
                   {QStringLiteral("Text4"), QStringLiteral("2000")}});
        before();
        d.click(QStringLiteral("Command3"));
        d.window()->close();
    } else {
        framework::FormWindow* preview =
            d.mainWindow().openWindow(vanto ? QStringLiteral("mnuFilePrintPreview") : QStringLiteral("yulan"));
        QVERIFY(preview);
        before();
        trigger(preview, command == QLatin1String("printAll") ? QStringLiteral("menudyqd") : QStringLiteral("menudyjsz"));
        preview->close();
    }
}

std::unique_ptr<CalculatorDriver> driver(const QString& program, const QString& report = test::numberedReport(40))
{
    auto d = std::make_unique<CalculatorDriver>(program == QLatin1String("berel") ? Program::Berel : Program::Vanto);
    d->mainWindow().setReportText(report);
    return d;
}

// Both programs, one row each.
void bothPrograms()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("vanto") << QStringLiteral("vanto");
    QTest::newRow("berel") << QStringLiteral("berel");
}

// Every print command of both programs (the polar sheet is vanto's).
void everyPrintCommand()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("command");
    for (const char* program : {"vanto", "berel"})
        for (const char* command : {"print", "printAll", "polar"})
            if (QByteArray(program) == "vanto" || QByteArray(command) != "polar")
                QTest::addRow("%s_%s", program, command) << QString::fromLatin1(program) << QString::fromLatin1(command);
}

// The pages of a PDF file as pdftotext reads them, each reduced to the numbers of the report
// lines on it ("第k行").
QList<QList<int>> pageLines(const QString& pdf)
{
    QList<QList<int>> pages;
    const QStringList texts = test::pdfText(pdf).split(QLatin1Char('\f'));
    static const QRegularExpression line(QStringLiteral("第(\\d+)行"));
    for (const QString& text : texts) {
        QList<int> numbers;
        for (const QRegularExpressionMatch& m : line.globalMatch(text))
            numbers << m.captured(1).toInt();
        if (!numbers.isEmpty())
            pages << numbers;
    }
    return pages;
}

bool wholePdf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    return bytes.startsWith("%PDF") && bytes.trimmed().endsWith("%%EOF")
           && !test::runTool(QStringLiteral("pdfinfo"), {path}).isEmpty();
}

}  // namespace

class PrintServerTest : public QObject {
    Q_OBJECT
private:
    test::PrintHookGuard hooks_;
    QByteArray savedServer_ = qgetenv("CUPS_SERVER");

    // Makes a fresh private server the process's, with the queue "kcq" as its default.
    static bool prepare(PrivateCupsd& s, bool raw = false)
    {
        s.use();
        return s.addQueue(QStringLiteral("kcq"), raw)
               && s.admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("kcq")});
    }
    // Makes the printer-setup dialog choose a printer and how it prints.
    static void setUp(CalculatorDriver& d, const platform::PrintChoice& choice)
    {
        hooksSetupAnswer() = choice;
        run(d, QStringLiteral("setup"));
    }
    static std::optional<platform::PrintChoice>& hooksSetupAnswer()
    {
        static std::optional<platform::PrintChoice> answer;
        return answer;
    }

private slots:
    void initTestCase()
    {
        if (!test::havePdfTools())
            QSKIP("pdftotext (poppler-utils) is not installed");
        // The dialogs answer as told; a test that reaches one it did not tell cancels it.
        platform::printHooks().printerSetupChoice = [](QWidget*, const platform::PrintChoice& shown) {
            std::optional<platform::PrintChoice> answer = hooksSetupAnswer();
            if (answer && answer->printer.isEmpty())
                answer->printer = shown.printer;
            return answer;
        };
        platform::printHooks().printDialog = [](QWidget*) -> std::optional<int> { return 1; };
    }
    void cleanupTestCase() { qputenv("CUPS_SERVER", savedServer_); }
    void init() { hooksSetupAnswer() = platform::PrintChoice{}; }

    // A server that takes the connection and never answers, and one that is configured but
    // does not run: every command gives up with the print-failed message (on the silent one
    // after its ten seconds for the request, not before), and no PDF save dialog comes up
    // instead. The window's events go on meanwhile.
    void silentServerIsAFailedPrintWithinSeconds_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("stuck");
        for (const char* program : {"vanto", "berel"})
            for (const char* command : {"print", "printAll", "setup", "polar"})
                for (const bool stuck : {true, false})
                    if (QByteArray(program) == "vanto" || QByteArray(command) != "polar")
                        QTest::addRow("%s_%s_%s", program, command, stuck ? "stuck" : "not_running")
                            << QString::fromLatin1(program) << QString::fromLatin1(command) << stuck;
    }
    void silentServerIsAFailedPrintWithinSeconds()
    {
        QFETCH(QString, program);
        QFETCH(QString, command);
        QFETCH(bool, stuck);
        // Not running: its socket is there and nothing listens on it.
        test::StuckServer server(stuck ? 25 : 0);
        QVERIFY(server.isListening());
        server.use();
        auto d = driver(program);
        QElapsedTimer t;
        Responsiveness window;
        run(*d, command, [&] {
            t.start();
            window.restart();
        });
        const double seconds = t.elapsed() / 1000.0;
        QVERIFY2(seconds < (stuck ? 10 : 0) + test::timeBound(6), qPrintable(QString::number(seconds)));
        QVERIFY2(!stuck || seconds > 9.5, qPrintable(QString::number(seconds)));
        QVERIFY2(window.longestSeconds() < test::timeBound(0.5), qPrintable(QString::number(window.longestSeconds())));
        QCOMPARE(d->messages(), QStringList{PrintFailed});
        QVERIFY(d->ui->fileRequests.isEmpty());
    }

    // A sound server behind a stand-in that holds each request a while before passing it on,
    // up to 1.5 s: however many requests a print takes, it prints the whole document, and the
    // window's events go on meanwhile.
    void slowButWorkingServerPrints_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("delayMs");
        QTest::newRow("vanto_print_1500") << QStringLiteral("vanto") << QStringLiteral("print") << 1500;
        QTest::newRow("berel_print_1500") << QStringLiteral("berel") << QStringLiteral("print") << 1500;
        QTest::newRow("vanto_printAll_700") << QStringLiteral("vanto") << QStringLiteral("printAll") << 700;
    }
    void slowButWorkingServerPrints()
    {
        QFETCH(QString, program);
        QFETCH(QString, command);
        QFETCH(int, delayMs);
        PrivateCupsd s;
        if (!s.isRunning())
            QSKIP(qPrintable(s.whyNot()));
        QVERIFY(prepare(s, true));
        test::SlowReadingServer slow(s.socket(), delayMs);
        QVERIFY(slow.isListening());
        slow.use();
        auto d = driver(program);
        Responsiveness window;
        run(*d, command, [&] { window.restart(); });
        QVERIFY2(window.longestSeconds() < test::timeBound(0.5), qPrintable(QString::number(window.longestSeconds())));
        QCOMPARE(d->messages(), QStringList());
        const QStringList jobs = s.jobs(1, 20000);
        QCOMPARE(jobs.size(), 1);
        QVERIFY(wholePdf(jobs[0]));
    }

    // The server takes the whole document and answers for it only after 12 s, past the ten
    // seconds a request has: the print cancels the job and asks what became of it. A job that
    // printed meanwhile is no failure; one held on a stopped queue is cancelled and gone
    // before the print-failed message; where the server then says nothing, the print says that
    // it cannot tell, not that the file was not printed.
    void documentAnsweredLateIsNotCalledFailed_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("manner");
        QTest::newRow("vanto_printed") << QStringLiteral("vanto") << QStringLiteral("printed");
        QTest::newRow("berel_printed") << QStringLiteral("berel") << QStringLiteral("printed");
        QTest::newRow("vanto_held") << QStringLiteral("vanto") << QStringLiteral("held");
        QTest::newRow("berel_silent_after") << QStringLiteral("berel") << QStringLiteral("silent_after");
    }
    void documentAnsweredLateIsNotCalledFailed()
    {
        QFETCH(QString, program);
        QFETCH(QString, manner);
        PrivateCupsd s;
        if (!s.isRunning())
            QSKIP(qPrintable(s.whyNot()));
        QVERIFY(prepare(s, true));
        if (manner == QLatin1String("held"))
            QVERIFY(s.admin(QStringLiteral("cupsdisable"), {QStringLiteral("kcq")}));
        test::SlowReadingServer late(s.socket());
        QVERIFY(late.isListening());
        late.holdDocumentAnswers(12000, manner == QLatin1String("silent_after"));
        late.use();
        auto d = driver(program);
        Responsiveness window;
        run(*d, QStringLiteral("print"), [&] { window.restart(); });
        QVERIFY2(window.longestSeconds() < test::timeBound(0.5), qPrintable(QString::number(window.longestSeconds())));
        for (const QString& message : d->messages())
            QVERIFY2(message != PrintFailed || s.jobs().isEmpty(), "a job printed and the print was called failed");
        if (manner == QLatin1String("printed")) {
            QVERIFY2(d->messages().isEmpty(), qPrintable(d->messages().join(u'|')));
            QCOMPARE(s.jobs(1, 20000).size(), 1);
            QVERIFY(wholePdf(s.jobs()[0]));
        } else if (manner == QLatin1String("held")) {
            QCOMPARE(d->messages(), QStringList{PrintFailed});
            QCOMPARE(s.unfinishedJobs(), QString());
            QVERIFY(s.admin(QStringLiteral("cupsenable"), {QStringLiteral("kcq")}));
            QVERIFY(s.jobs(1, 3000).isEmpty());
        } else {
            QCOMPARE(d->messages(), QStringList{platform::PrintUnsureText});
            QVERIFY(!platform::PrintUnsureText.contains(QStringLiteral("文件未能打印")));
        }
    }

    // A stand-in whose answers never end (an endless chunked body, endless header lines,
    // "100 Continue" for ever): each of ten prints fails with the message, and afterwards the
    // prints' connections are closed and nothing of them works on: the idle process uses next
    // to no processor time.
    void endlessAnswersLeaveNothingRunning_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("manner");
        QTest::newRow("vanto_print_chunked") << QStringLiteral("vanto") << QStringLiteral("print")
                                             << int(test::EndlessServer::ChunkedBody);
        QTest::newRow("berel_print_chunked") << QStringLiteral("berel") << QStringLiteral("print")
                                             << int(test::EndlessServer::ChunkedBody);
        QTest::newRow("vanto_setup_chunked") << QStringLiteral("vanto") << QStringLiteral("setup")
                                             << int(test::EndlessServer::ChunkedBody);
        QTest::newRow("vanto_print_headers") << QStringLiteral("vanto") << QStringLiteral("print")
                                             << int(test::EndlessServer::HeaderLines);
        QTest::newRow("berel_print_continue") << QStringLiteral("berel") << QStringLiteral("print")
                                              << int(test::EndlessServer::Continues);
    }
    void endlessAnswersLeaveNothingRunning()
    {
        QFETCH(QString, program);
        QFETCH(QString, command);
        QFETCH(int, manner);
        test::EndlessServer server{test::EndlessServer::Manner(manner)};
        QVERIFY(server.isListening());
        server.use();
        auto d = driver(program);
        for (int i = 0; i < 10; ++i) {
            run(*d, command);
            QCOMPARE(d->messages().size(), i + 1);
            QCOMPARE(d->messages().last(), PrintFailed);
        }
        QTest::qWait(500);
        const double before = processorSeconds();
        QTest::qWait(5000);
        const double used = processorSeconds() - before;
        QVERIFY2(used < 0.5, qPrintable(QStringLiteral("%1 s of processor time in 5 s idle").arg(used)));
        QCOMPARE(server.openConnections(), 0);
    }

    // A server that takes the document slowly (a long report, far more than a socket holds,
    // read at 32 KB a second after its first 64 KB, at 4 KB where it is given up): it is never silent for ten seconds, so the
    // print waits for it, the window's events going on, and the whole document prints. Given
    // up in the waiting dialog midway, the print fails with the print-failed message, and the
    // job it had begun is not left on the server nor printed whole.
    void slowServerHoldsNoWindowLong_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("givenUp");
        QTest::addColumn<int>("lines");
        QTest::newRow("vanto_waited") << QStringLiteral("vanto") << false << 3000;
        QTest::newRow("vanto_given_up") << QStringLiteral("vanto") << true << 20000;
        QTest::newRow("berel_given_up") << QStringLiteral("berel") << true << 20000;
    }
    void slowServerHoldsNoWindowLong()
    {
        QFETCH(QString, program);
        QFETCH(bool, givenUp);
        QFETCH(int, lines);
        PrivateCupsd s;
        if (!s.isRunning())
            QSKIP(qPrintable(s.whyNot()));
        QVERIFY(prepare(s, true));
        test::SlowReadingServer slow(s.socket());
        QVERIFY(slow.isListening());
        // Given up, the document is read so slowly that it is still going over when the
        // waiting dialog's 放弃 is pressed, whatever the size of either program's document.
        if (givenUp)
            slow.readPerSecond(4 * 1024);
        slow.use();
        auto d = driver(program, test::numberedReport(lines));
        // The waiting dialog's 放弃, pressed once it has shown a while.
        QElapsedTimer waiting;
        QTimer giveUp;
        bool dialogShown = false;
        QObject::connect(&giveUp, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != QLatin1String("printWaiting"))
                return;
            dialogShown = true;
            if (!waiting.isValid())
                waiting.start();
            if (givenUp && waiting.elapsed() > 1500)
                if (auto* button = dialog->findChild<QAbstractButton*>(QStringLiteral("giveUp")); button && button->isEnabled())
                    button->click();
        });
        giveUp.start(50);
        Responsiveness window;
        // A long report is drawn whole before it goes to the server, on the window's thread:
        // the window is measured from its first turn of events after that, while it waits.
        run(*d, QStringLiteral("print"), [&] { window.restartAtNextTurn(); });
        giveUp.stop();
        if (!givenUp)
            QVERIFY2(window.longestSeconds() < test::timeBound(0.5), qPrintable(QString::number(window.longestSeconds())));
        QVERIFY(dialogShown);
        if (!givenUp) {
            QCOMPARE(d->messages(), QStringList());
            const QStringList jobs = s.jobs(1, 20000);
            QCOMPARE(jobs.size(), 1);
            QVERIFY(wholePdf(jobs[0]));
            QCOMPARE(pageLines(jobs[0]).last().last(), lines);
            return;
        }
        QCOMPARE(d->messages(), QStringList{PrintFailed});
        QTRY_COMPARE_WITH_TIMEOUT(s.unfinishedJobs(), QString(), 10000);
        // The job is cancelled; a server that later takes the end of the cut-off connection
        // for the end of the document may still pass on the part that came, never the whole.
        for (const QString& job : s.jobs(1, 2000))
            QVERIFY2(!wholePdf(job), qPrintable(job));
    }

    // The connection the document goes on is cut off half way (after its first piece, after
    // 96 KB, after 160 KB), the server then free to print what came: the print fails with the
    // message, never said to have printed, and the whole document never prints.
    void aDocumentCutOffHalfWayIsNoPrint_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("cutAfter");
        QTest::newRow("vanto_first_piece") << QStringLiteral("vanto") << 1;
        QTest::newRow("vanto_96k") << QStringLiteral("vanto") << 96 * 1024;
        QTest::newRow("berel_96k") << QStringLiteral("berel") << 96 * 1024;
        QTest::newRow("vanto_160k") << QStringLiteral("vanto") << 160 * 1024;
    }
    void aDocumentCutOffHalfWayIsNoPrint()
    {
        QFETCH(QString, program);
        QFETCH(int, cutAfter);
        PrivateCupsd s;
        if (!s.isRunning())
            QSKIP(qPrintable(s.whyNot()));
        QVERIFY(prepare(s, true));
        test::SlowReadingServer cutting(s.socket());
        QVERIFY(cutting.isListening());
        cutting.cutDocumentAfter(cutAfter);
        cutting.use();
        auto d = driver(program, test::numberedReport(3000));
        run(*d, QStringLiteral("print"));
        QCOMPARE(d->messages(), QStringList{PrintFailed});
        QTRY_COMPARE_WITH_TIMEOUT(s.unfinishedJobs(), QString(), 10000);
        for (const QString& job : s.jobs(0, 2000))
            QVERIFY2(!wholePdf(job), qPrintable(job));
    }

    // Qt's own print dialog (打印机设置, the polar sheet's 打  印) on a server that answers every
    // request slowly, on one that answers the look-up of its printers and then stops
    // answering, on one that stops answering while the dialog is open, and on one that stops
    // in the middle of an answer to the dialog: the window is held no longer than the ten
    // seconds of the request the server did not answer, and a little more (the dialog's buttons
    // are pressed at once: its printer's properties, then OK). The slow server gets the print;
    // the silent and stalled ones' prints fail with the message, nothing queued. A healthy server with the dialog left open
    // a while before OK gets the print: time the dialog sits idle is not waiting on it.
    void dialogOnASlowOrSilentServerHoldsNoWindowLong_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("manner");
        for (const char* manner :
             {"slow", "silent_after_lookup", "silent_in_dialog", "stalled_in_dialog", "idle_in_dialog"}) {
            const QString m = QString::fromLatin1(manner);
            QTest::addRow("vanto_setup_%s", manner) << QStringLiteral("vanto") << QStringLiteral("setup") << m;
            QTest::addRow("berel_setup_%s", manner) << QStringLiteral("berel") << QStringLiteral("setup") << m;
            QTest::addRow("vanto_polar_%s", manner) << QStringLiteral("vanto") << QStringLiteral("polar") << m;
        }
    }
    void dialogOnASlowOrSilentServerHoldsNoWindowLong()
    {
        QFETCH(QString, program);
        QFETCH(QString, command);
        QFETCH(QString, manner);
        const bool silent = manner != QLatin1String("slow") && manner != QLatin1String("idle_in_dialog");
        constexpr int IdleMs = 5000;
        PrivateCupsd s;
        if (!s.isRunning())
            QSKIP(qPrintable(s.whyNot()));
        QVERIFY(prepare(s));
        test::SlowReadingServer server(s.socket(), manner == QLatin1String("slow") ? 700 : 0);
        QVERIFY(server.isListening());
        server.use();
        auto& hooks = platform::printHooks();
        const auto savedDialog = hooks.printDialog;
        const auto savedSetup = hooks.printerSetupChoice;
        hooks.printDialog = nullptr;
        hooks.printerSetupChoice = nullptr;
        // Qt's dialog and its printer's properties are answered as soon as they show (each by
        // a timer of its own: a timer does not fire again while its handler runs).
        int dialogs = 0;
        QTimer answer;
        QElapsedTimer shown;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                if (manner == QLatin1String("idle_in_dialog")) {
                    if (!shown.isValid())
                        shown.start();
                    if (shown.elapsed() < IdleMs)
                        return;
                    shown.invalidate();
                }
                ++dialogs;
                if (manner == QLatin1String("silent_in_dialog"))
                    server.answerOnly(0);
                if (manner == QLatin1String("stalled_in_dialog"))
                    server.stallNextAnswer();
                if (auto* button = dialog->findChild<QAbstractButton*>(QStringLiteral("properties")))
                    button->click();
                dialog->accept();
            }
        });
        QTimer answerProperties;
        QObject::connect(&answerProperties, &QTimer::timeout, [] {
            auto* properties = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (properties && properties->findChild<QAbstractButton*>(QStringLiteral("landscape")))
                properties->accept();
        });
        answer.start(20);
        answerProperties.start(20);
        auto d = driver(program);
        QElapsedTimer t;
        run(*d, command, [&] {
            if (manner == QLatin1String("silent_after_lookup"))
                server.answerOnly(1);  // the look-up before the dialog
            t.start();
        });
        const double seconds = t.elapsed() / 1000.0;
        answer.stop();
        answerProperties.stop();
        hooks.printDialog = savedDialog;
        hooks.printerSetupChoice = savedSetup;
        const double idle = manner == QLatin1String("idle_in_dialog") ? IdleMs / 1000.0 : 0;
        // The slow server answers every request in time, however many the dialog asks.
        const double slowness = manner == QLatin1String("slow") ? 30 : silent ? 10 : 0;
        QVERIFY2(seconds < idle + slowness + test::timeBound(8), qPrintable(QString::number(seconds)));
        QVERIFY(d->ui->fileRequests.isEmpty());
        // A healthy server prints however long the dialog was open, a slow one too.
        if (!silent)
            QCOMPARE(d->messages(), QStringList{});
        if (!silent && command == QLatin1String("setup") && d->messages().isEmpty() && dialogs > 0)
            return;  // the printer chosen; nothing to print
        if (silent || !d->messages().isEmpty()) {
            QCOMPARE(d->messages(), QStringList{PrintFailed});
            QVERIFY(s.receivedNoJob());
        } else {
            const QStringList jobs = s.jobs(1, 20000);
            QCOMPARE(jobs.size(), 1);
            QVERIFY(wholePdf(jobs[0]));
        }
    }

    // A queue that refuses jobs: the print-failed message, nothing printed.
    void refusedJobIsSaid_data() { everyPrintCommand(); }
    void refusedJobIsSaid()
    {
        QFETCH(QString, program);
        QFETCH(QString, command);
        PrivateCupsd s;
        if (!s.isRunning())
            QSKIP(qPrintable(s.whyNot()));
        QVERIFY(prepare(s));
        QVERIFY(s.admin(QStringLiteral("cupsreject"), {QStringLiteral("kcq")}));
        auto d = driver(program);
        run(*d, command);
        QCOMPARE(d->messages(), QStringList{PrintFailed});
        QVERIFY(d->ui->fileRequests.isEmpty());
        QVERIFY(s.receivedNoJob());
    }

    // Under a file-size limit far below the document's size: the queue gets the whole
    // document, or nothing and the print-failed message; never a cut document.
    void onlyWholeDocumentsAreQueued_data() { bothPrograms(); }
    void onlyWholeDocumentsAreQueued()
    {
        QFETCH(QString, program);
        PrivateCupsd s;
        if (!s.isRunning())
            QSKIP(qPrintable(s.whyNot()));
        QVERIFY(prepare(s, true));
        auto d = driver(program, test::numberedReport(3000));
        {
            test::FileSizeLimit limit(64 * 1024);
            QVERIFY(limit.isSet());
            run(*d, QStringLiteral("print"));
        }
        const QStringList jobs = s.jobs(d->messages().isEmpty() ? 1 : 0, 20000);
        if (d->messages().isEmpty()) {
            QCOMPARE(jobs.size(), 1);
            QVERIFY(QFileInfo(jobs[0]).size() > 64 * 1024);  // the limit did stand in its way
            QVERIFY(wholePdf(jobs[0]));
            const QList<QList<int>> pages = pageLines(jobs[0]);
            QVERIFY(!pages.isEmpty());
            QCOMPARE(pages.last().last(), 3000);
            // On the paper of the page setup, A4.
            const QStringList args = PrivateCupsd::jobArgs(jobs[0]);
            QVERIFY2(args.value(1).contains(QStringLiteral("media=iso_a4_210x297mm")), qPrintable(args.join(u'|')));
        } else {
            QCOMPARE(d->messages(), QStringList{PrintFailed});
            QVERIFY(s.receivedNoJob());
        }
    }

    // The printer chosen in the setup dialog, then removed or its server stopped: the report's
    // prints say so and print nothing anywhere. The polar sheet's own dialog: its printer
    // removed while the dialog is open.
    void chosenPrinterGoneIsSaid_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("serverStopped");
        for (const char* program : {"vanto", "berel"})
            for (const char* command : {"print", "printAll"})
                for (const bool stopped : {false, true})
                    QTest::addRow("%s_%s_%s", program, command, stopped ? "server_stopped" : "removed")
                        << QString::fromLatin1(program) << QString::fromLatin1(command) << stopped;
        QTest::newRow("vanto_polar_removed") << QStringLiteral("vanto") << QStringLiteral("polar") << false;
    }
    void chosenPrinterGoneIsSaid()
    {
        QFETCH(QString, program);
        QFETCH(QString, command);
        QFETCH(bool, serverStopped);
        PrivateCupsd s;
        if (!s.isRunning())
            QSKIP(qPrintable(s.whyNot()));
        QVERIFY(prepare(s, true));
        QVERIFY(s.addQueue(QStringLiteral("kcq2"), true));
        auto d = driver(program);
        auto saved = platform::printHooks().printDialogChoice;
        if (command == QLatin1String("polar")) {
            platform::printHooks().printDialogChoice = [&s](QWidget*, platform::PrintChoice shown) {
                shown.printer = QStringLiteral("kcq2");
                s.admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QStringLiteral("kcq2")});
                return std::optional(shown);
            };
        } else {
            platform::PrintChoice choice;
            choice.printer = QStringLiteral("kcq2");
            setUp(*d, choice);
            if (serverStopped)
                s.stop();
            else
                QVERIFY(s.admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QStringLiteral("kcq2")}));
        }
        run(*d, command);
        platform::printHooks().printDialogChoice = saved;
        QCOMPARE(d->messages(), QStringList{PrinterGone});
        QVERIFY(d->ui->fileRequests.isEmpty());
        QVERIFY(s.receivedNoJob());
    }

    // 逐份打印 off, 反向打印 and 页面组 odd, two copies, chosen in 打印机设置: the report's
    // odd pages, last first, each page twice. A polar sheet printed in between leaves the
    // setup's copies to the report.
    void setupOptionsAreHonoured_data() { bothPrograms(); }
    void setupOptionsAreHonoured()
    {
        QFETCH(QString, program);
        PrivateCupsd s;
        if (!s.isRunning())
            QSKIP(qPrintable(s.whyNot()));
        QVERIFY(prepare(s));
        auto d = driver(program, test::numberedReport(150));
        // The report's own pages, as the PDF file printer prints them.
        QTemporaryDir dir;
        platform::printHooks().pdfPrinterFile = dir.filePath(QStringLiteral("report.pdf"));
        run(*d, QStringLiteral("print"));
        platform::printHooks().pdfPrinterFile.clear();
        const QList<QList<int>> pages = pageLines(dir.filePath(QStringLiteral("report.pdf")));
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));

        platform::PrintChoice choice;
        choice.copies = 2;
        choice.collate = false;
        choice.reverse = true;
        choice.pageSet = platform::PrintChoice::OddPages;
        setUp(*d, choice);
        if (program == QLatin1String("vanto")) {
            run(*d, QStringLiteral("polar"));
            QCOMPARE(s.jobs(1, 20000).size(), 1);
        }
        const qsizetype before = s.jobs().size();
        run(*d, QStringLiteral("print"));
        QCOMPARE(d->messages(), QStringList());
        const QStringList jobs = s.jobs(int(before) + 1, 20000);
        QCOMPARE(jobs.size(), before + 1);
        QList<QList<int>> expected;
        for (qsizetype i = (pages.size() - 1) / 2 * 2; i >= 0; i -= 2)
            expected << pages[i] << pages[i];
        QCOMPARE(pageLines(jobs.last()), expected);
    }

    // The polar sheet through Qt's own print dialog: landscape chosen in the printer's
    // properties and two copies print the two sheets on landscape pages. The copies follow
    // one another in one document, so the dialog offers no collation.
    void polarSheetPrintsInTheOrientationChosen()
    {
        PrivateCupsd s;
        if (!s.isRunning())
            QSKIP(qPrintable(s.whyNot()));
        QVERIFY(prepare(s, true));
        auto& hooks = platform::printHooks();
        const auto savedDialog = hooks.printDialog;
        hooks.printDialog = nullptr;
        bool answered = false;
        bool collateOffered = false;
        // The dialog's buttons are pressed as a user presses them: its printer's properties,
        // landscape there, two copies, Print.
        QTimer::singleShot(200, [&answered, &collateOffered] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            QTimer::singleShot(200, [] {
                QWidget* properties = QApplication::activeModalWidget();
                if (auto* landscape = properties ? properties->findChild<QAbstractButton*>(QStringLiteral("landscape")) : nullptr)
                    landscape->click();
                if (auto* d = qobject_cast<QDialog*>(properties))
                    d->accept();
            });
            if (auto* button = dialog->findChild<QAbstractButton*>(QStringLiteral("properties")))
                button->click();
            if (auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies")))
                copies->setValue(2);
            auto* collate = dialog->findChild<QAbstractButton*>(QStringLiteral("collate"));
            collateOffered = !collate || !collate->isHidden();
            answered = true;
            dialog->accept();
        });
        auto d = driver(QStringLiteral("vanto"));
        run(*d, QStringLiteral("polar"));
        hooks.printDialog = savedDialog;
        QVERIFY(answered);
        QVERIFY(!collateOffered);
        QCOMPARE(d->messages(), QStringList());
        const QStringList jobs = s.jobs(1, 20000);
        QCOMPARE(jobs.size(), 1);
        const QString info = test::runTool(QStringLiteral("pdfinfo"), {jobs[0]});
        QVERIFY2(info.contains(QStringLiteral("842 x 595 pts")), qPrintable(info));
        QCOMPARE(test::pdfText(jobs[0]).count(QStringLiteral("初始数据")), 2);
    }

    // The polar sheet on a queue whose paper is Letter is printed on Letter (the queue passes
    // the document on as it came).
    void polarSheetPrintsOnThePrintersPaper()
    {
        PrivateCupsd s;
        if (!s.isRunning())
            QSKIP(qPrintable(s.whyNot()));
        QVERIFY(prepare(s, true));
        QVERIFY(s.admin(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QStringLiteral("kcq"), QStringLiteral("-o"),
                                                     QStringLiteral("media-default=Letter")}));
        auto d = driver(QStringLiteral("vanto"));
        run(*d, QStringLiteral("polar"));
        QCOMPARE(d->messages(), QStringList());
        const QStringList jobs = s.jobs(1, 20000);
        QCOMPARE(jobs.size(), 1);
        const QString info = test::runTool(QStringLiteral("pdfinfo"), {jobs[0]});
        QVERIFY2(info.contains(QStringLiteral("612 x 792 pts")), qPrintable(info));
        const QStringList args = PrivateCupsd::jobArgs(jobs[0]);
        QVERIFY2(args.value(1).contains(QStringLiteral("media=na_letter_8.5x11in")), qPrintable(args.join(u'|')));
    }
};

QTEST_MAIN(PrintServerTest)
#include "print_server_test.moc"
