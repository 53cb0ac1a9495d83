// The windows that read text files, given files that are not what they seem: both main
// windows opening a document (from the command line and from the open dialog), the levelling
// book's 打开 and the polar sheet's save, which reads the sheet file it appends to. A named
// pipe, a device or a file larger than the window holds is refused at once with the window's
// open-failure message (the levelling book leaves the grid as it was, silently), and a DOS
// end-of-file mark that ends a file is not read as text.
#include "calculator_driver.h"
#include "fifo_watchdog.h"

#include "platform/grid.h"
#include "platform/text_files.h"
#include "shell/berel/frm_qljs.h"
#include "shell/frm_main.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using kc::test::CalculatorDriver;
using kc::test::Program;

Q_DECLARE_METATYPE(kc::test::Program)

namespace {

const QString SheetSaveFailed = QStringLiteral("保存文件时出错，数据未能写入文件。");
const QString Grid1 = QStringLiteral("VSFlexGrid1");

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

class FileReadersWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<CalculatorDriver> d;

    QString path(const QString& name) const { return dir->filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write(bytes);
        return f.fileName();
    }
    // A file that is not what it seems, by kind: made in the private folder where it is made.
    QString strangeFile(const QString& kind, qint64 largerThan) const
    {
        if (kind == u"fifo") {
            const QString fifo = path(QStringLiteral("pipe"));
            return kc::test::makeFifo(fifo) ? fifo : QString();
        }
        if (kind == u"link_to_fifo") {
            const QString fifo = path(QStringLiteral("pipe"));
            const QString link = path(QStringLiteral("link"));
            return kc::test::makeFifo(fifo) && QFile::link(fifo, link) ? link : QString();
        }
        if (kind == u"huge") {
            const QString huge = path(QStringLiteral("huge"));
            return kc::test::makeSparseFile(huge, largerThan + 1) ? huge : QString();
        }
        return kind;  // a device named by its path
    }
    // Opens a document in the main window: from the command line or the open dialog.
    void openDocument(Program program, bool fromDialog, const QString& document)
    {
        if (fromDialog) {
            d->answerFile(document);
            d->main->findChild<QAction*>(program == Program::Vanto ? QStringLiteral("dakai") : QStringLiteral("dak"))
                ->trigger();
        } else if (program == Program::Vanto) {
            static_cast<kc::shell::FrmMain&>(*d->main).startUp(document);
        } else {
            static_cast<kc::shell::FrmQljs&>(*d->main).startUp(document);
        }
    }
    static void strangeFiles(bool huge = true)
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"fifo", "link_to_fifo", "/dev/zero", "/dev/urandom", "huge"})
            if (huge || qstrcmp(kind, "huge") != 0)
                QTest::newRow(kind) << QString::fromLatin1(kind);
    }

private slots:
    void init() { dir = std::make_unique<QTemporaryDir>(); }
    void cleanup()
    {
        if (d) {
            const QStringList unexpected = d->ui->unexpected;
            d.reset();
            QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
        }
    }

    void aDocumentThatIsNoPlainFileOrTooLargeIsRefused_data()
    {
        QTest::addColumn<Program>("program");
        QTest::addColumn<bool>("fromDialog");
        QTest::addColumn<QString>("kind");
        for (Program program : {Program::Vanto, Program::Berel})
            for (bool fromDialog : {false, true})
                for (const char* kind : {"fifo", "link_to_fifo", "/dev/zero", "/dev/urandom", "huge"})
                    QTest::addRow("%s_%s_%s", program == Program::Vanto ? "vanto" : "berel",
                                  fromDialog ? "dialog" : "command_line", kind)
                        << program << fromDialog << QString::fromLatin1(kind);
    }
    void aDocumentThatIsNoPlainFileOrTooLargeIsRefused()
    {
        QFETCH(Program, program);
        QFETCH(bool, fromDialog);
        QFETCH(QString, kind);
        d = std::make_unique<CalculatorDriver>(program);
        const QString document = strangeFile(kind, kc::platform::MaxDocumentFileSize);
        QVERIFY(!document.isEmpty());
        const QString caption = d->main->windowTitle();
        std::unique_ptr<kc::test::FifoWatchdog> watchdog;
        if (kind.contains(u"fifo"))
            watchdog = std::make_unique<kc::test::FifoWatchdog>(path(QStringLiteral("pipe")));
        openDocument(program, fromDialog, document);
        if (watchdog)
            QVERIFY2(!watchdog->fired(), "the window waited for a writer of the pipe");
        QCOMPARE(d->messages(), QStringList{kc::shell::ReportMainWindow::openFailedText(document)});
        QCOMPARE(d->main->reportText(), QString());
        QCOMPARE(d->main->reportFileName(), QString());
        QCOMPARE(d->main->windowTitle(), caption);
    }

    void aDocumentEndingInTheEndOfFileMarkOpensWithoutIt_data()
    {
        QTest::addColumn<Program>("program");
        QTest::addColumn<bool>("fromDialog");
        QTest::newRow("vanto_command_line") << Program::Vanto << false;
        QTest::newRow("vanto_dialog") << Program::Vanto << true;
        QTest::newRow("berel_command_line") << Program::Berel << false;
        QTest::newRow("berel_dialog") << Program::Berel << true;
    }
    void aDocumentEndingInTheEndOfFileMarkOpensWithoutIt()
    {
        QFETCH(Program, program);
        QFETCH(bool, fromDialog);
        d = std::make_unique<CalculatorDriver>(program);
        const QString document = write(QStringLiteral("dos.kvd"), "line1\r\nline2\x1A" "3\r\n\x1A");
        openDocument(program, fromDialog, document);
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->main->reportText(), QStringLiteral("line1\r\nline2\x1A" "3"));
        QCOMPARE(d->main->reportFileName(), document);
    }

    // A document the report box has not the memory for is refused like one too large to read,
    // and the program goes on: a child process that may map 40 MB more than it has opens a
    // 3.6 MB report of 400,000 short lines (reading it takes less, the box some 200 MB: each
    // line is a block of the editor's document), then a short report, which opens.
    void aDocumentTheBoxHasNoMemoryForIsRefused_data()
    {
        QTest::addColumn<Program>("program");
        QTest::newRow("vanto") << Program::Vanto;
        QTest::newRow("berel") << Program::Berel;
    }
    void aDocumentTheBoxHasNoMemoryForIsRefused()
    {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
        QSKIP("the address sanitizer's allocator ends the program on a failed allocation");
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer's allocator ends the program on a failed allocation");
#endif
        QFETCH(Program, program);
        QByteArray lines;
        for (int i = 0; i < 400000; ++i)
            lines += QByteArray::number(1000000 + i) + "\r\n";
        const QString large = write(QStringLiteral("lines.kvd"), lines);
        const QString small = write(QStringLiteral("small.kvd"), "    R= 123.456\r\n");
        QVERIFY(!large.isEmpty() && !small.isEmpty());
        const pid_t child = ::fork();
        if (child == 0) {
            CalculatorDriver driver(program);
            QFile statm(QStringLiteral("/proc/self/statm"));
            if (!statm.open(QIODevice::ReadOnly))
                ::_exit(3);
            const rlim_t mapped = rlim_t(statm.readAll().split(' ').value(0).toULongLong()) * rlim_t(::sysconf(_SC_PAGESIZE));
            rlimit limit {};
            if (::getrlimit(RLIMIT_AS, &limit) != 0)
                ::_exit(3);
            limit.rlim_cur = mapped + (rlim_t(40) << 20);
            if (::setrlimit(RLIMIT_AS, &limit) != 0)
                ::_exit(3);
            const auto open = [&](const QString& document) {
                if (program == Program::Vanto)
                    static_cast<kc::shell::FrmMain&>(*driver.main).startUp(document);
                else
                    static_cast<kc::shell::FrmQljs&>(*driver.main).startUp(document);
            };
            open(large);
            if (driver.messages() != QStringList{kc::shell::ReportMainWindow::openFailedText(large)}
                || !driver.main->reportText().isEmpty() || !driver.main->reportFileName().isEmpty())
                ::_exit(1);
            open(small);
            ::_exit(driver.messages().size() == 1 && driver.main->reportText() == QStringLiteral("    R= 123.456")
                        ? 0
                        : 2);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status), qPrintable(QStringLiteral("the program ended with signal %1").arg(WTERMSIG(status))));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    void aBookThatIsNoPlainFileOrTooLargeLeavesTheGrid_data()
    {
        // Larger than the window takes: the 300 MB book.
        strangeFiles();
    }
    void aBookThatIsNoPlainFileOrTooLargeLeavesTheGrid()
    {
        QFETCH(QString, kind);
        d = std::make_unique<CalculatorDriver>(Program::Vanto);
        QVERIFY(d->open(QStringLiteral("shzcl")));
        d->typeIntoCell(Grid1, 1, 1, QStringLiteral("BM1"));
        const int rows = d->grid(Grid1)->rows();
        const QString book = strangeFile(kind, qint64(300) << 20);
        QVERIFY(!book.isEmpty());
        std::unique_ptr<kc::test::FifoWatchdog> watchdog;
        if (kind.contains(u"fifo"))
            watchdog = std::make_unique<kc::test::FifoWatchdog>(path(QStringLiteral("pipe")));
        d->answerFile(book);
        d->window()->findChild<QAction*>(QStringLiteral("打开"))->trigger();
        if (watchdog)
            QVERIFY2(!watchdog->fired(), "the window waited for a writer of the pipe");
        QCOMPARE(d->grid(Grid1)->rows(), rows);
        QCOMPARE(d->cell(Grid1, 1, 1), QStringLiteral("BM1"));
        QCOMPARE(d->messages(), QStringList());
    }

    void aBookEndingInTheEndOfFileMarkOpensWithoutIt()
    {
        d = std::make_unique<CalculatorDriver>(Program::Vanto);
        QVERIFY(d->open(QStringLiteral("shzcl")));
        d->answerFile(write(QStringLiteral("dos.gsz"), "1,BM1,1.5,,,101.5,100\r\n2,A\x1A,,,,,\r\n\x1A"));
        d->window()->findChild<QAction*>(QStringLiteral("打开"))->trigger();
        // The header, the two lines of the book and one spare row; the mark inside a cell stays.
        QCOMPARE(d->grid(Grid1)->rows(), 4);
        QCOMPARE(d->cell(Grid1, 2, 1), QStringLiteral("A\x1A"));
        QCOMPARE(d->cell(Grid1, 3, 0), QString());
    }

    // An append reads nothing of the old sheet, so only its kind matters, not its size.
    void aSheetFileThatIsNoPlainFileIsASaveFailure_data() { strangeFiles(false); }
    void aSheetFileThatIsNoPlainFileIsASaveFailure()
    {
        QFETCH(QString, kind);
        d = std::make_unique<CalculatorDriver>(Program::Vanto);
        QVERIFY(d->open(QStringLiteral("hwxjzb")));
        d->typeAll({{"Text1", "1000"}, {"Text2", "2000"}, {"Text3", "1100"}, {"Text4", "2000"}});
        const QString sheet = strangeFile(kind, kc::platform::MaxDocumentFileSize);
        QVERIFY(!sheet.isEmpty());
        const qint64 size = QFileInfo(sheet).size();
        std::unique_ptr<kc::test::FifoWatchdog> watchdog;
        if (kind.contains(u"fifo"))
            watchdog = std::make_unique<kc::test::FifoWatchdog>(path(QStringLiteral("pipe")));
        d->answerFile(sheet);
        d->click(QStringLiteral("Command2"));
        if (watchdog)
            QVERIFY2(!watchdog->fired(), "the window waited for a writer of the pipe");
        QCOMPARE(d->messages(), QStringList{SheetSaveFailed});
        QCOMPARE(QFileInfo(sheet).size(), size);
    }

    void aSheetFileEndingInTheEndOfFileMarkIsAppendedToWithoutIt()
    {
        d = std::make_unique<CalculatorDriver>(Program::Vanto);
        QVERIFY(d->open(QStringLiteral("hwxjzb")));
        d->typeAll({{"Text1", "1000"}, {"Text2", "2000"}, {"Text3", "1100"}, {"Text4", "2000"}});
        // The sheet as a save writes it to a new file.
        const QString fresh = path(QStringLiteral("fresh.txt"));
        d->answerFile(fresh);
        d->click(QStringLiteral("Command2"));
        const QByteArray added = fileBytes(fresh);
        QVERIFY(added.startsWith("\r\n"));
        const QString dos = write(QStringLiteral("dos.txt"), "old\x1A sheet\r\n\x1A");
        d->answerFile(dos);
        d->click(QStringLiteral("Command2"));
        QCOMPARE(fileBytes(dos), QByteArray("old\x1A sheet\r\n") + added);
        QCOMPARE(d->messages(), QStringList());
    }
};

QTEST_MAIN(FileReadersWindowsTest)
#include "file_readers_windows_test.moc"
