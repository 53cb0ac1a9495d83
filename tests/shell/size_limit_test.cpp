// Both programs' main windows save under a real file-size limit (the test runs under
// `ulimit -f`, set by its ctest entry). This executable does not ignore the signal the system
// sends at the first write past the limit: the programs' own start-up must, or the process
// ends there. A save past the limit is a failed save like a full disk's: the message, the old
// file byte for byte, the report still modified; both where the document is replaced by a new
// file and where its folder takes no new file and it is written in place.
//
// Run as root, the test first becomes an unprivileged user, so that a folder without write
// permission truly takes no new file.
#include "document_windows.h"
#include "scripted_ui.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <grp.h>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

using kc::shell::ReportMainWindow;
using kc::test::ScriptedUi;

namespace {

const QString SaveFailedText = QStringLiteral("保存文件时出错，数据未能写入文件。");

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The process's file-size limit in bytes; 0 when there is none.
rlim_t fileSizeLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 0;
    return limit.rlim_cur;
}

}  // namespace

class SizeLimitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(fileSizeLimit() > 0 && fileSizeLimit() <= 1 << 20, "run the test under ulimit -f (at most 1 MB)");
        QVERIFY2(::geteuid() != 0, "the test could not leave root");
    }

    void saveBeyondTheLimitFailsAndKeepsTheDocument_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("vanto_replaced_by_a_new_file") << QStringLiteral("vanto") << false;
        QTest::newRow("vanto_written_in_place") << QStringLiteral("vanto") << true;
        QTest::newRow("berel_replaced_by_a_new_file") << QStringLiteral("berel") << false;
        QTest::newRow("berel_written_in_place") << QStringLiteral("berel") << true;
    }
    void saveBeyondTheLimitFailsAndKeepsTheDocument()
    {
        QFETCH(QString, program);
        QFETCH(bool, inPlace);
        QTemporaryDir dir;
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("xdg")).toLocal8Bit());
        const QString folder = dir.filePath(QStringLiteral("docs"));
        QVERIFY(QDir().mkpath(folder));
        const bool vanto = program == QLatin1String("vanto");
        const QString path = folder + (vanto ? QStringLiteral("/报告.kvd") : QStringLiteral("/报告.pvn"));
        // An old document well under the limit (GB18030: 计算 is BC C6 CB E3).
        QByteArray old;
        for (int i = 0; old.size() < 2000; ++i)
            old += "    \xBC\xC6\xCB\xE3 R= " + QByteArray::number(500 + i) + "\r\n";
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(old), old.size());
        }
        const auto unlock = qScopeGuard([&] {
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        if (inPlace)
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

        ScriptedUi ui;
        const std::unique_ptr<ReportMainWindow> window = kc::test::startMainWindow(vanto, path);
        QCOMPARE(ui.messageTexts(), QStringList());
        // A report that grows past the limit.
        const qsizetype wanted = qsizetype(fileSizeLimit()) + 4096;
        for (int i = 0; window->reportText().size() < wanted; ++i)  // at least a byte a character
            window->appendReportLine(QStringLiteral("    加桩 K1+%1  X= 3245678.123  Y= 512345.678").arg(i, 3, 10, QLatin1Char('0')));
        QVERIFY(window->reportDirty());
        window->findChild<QAction*>(kc::test::saveMenuItem(vanto))->trigger();

        QCOMPARE(ui.messageTexts(), QStringList{SaveFailedText});
        QCOMPARE(bytesOf(path), old);
        QVERIFY(window->reportDirty());
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1);

        // What fits is saved, in the same way.
        window->setReportText(QStringLiteral("计算"));
        window->findChild<QAction*>(kc::test::saveMenuItem(vanto))->trigger();
        QCOMPARE(ui.messageTexts(), QStringList{SaveFailedText});
        QCOMPARE(bytesOf(path), QByteArray("\xBC\xC6\xCB\xE3\r\n"));
        QVERIFY(!window->reportDirty());
        QVERIFY(ui.unexpected.isEmpty());
    }
};

int main(int argc, char* argv[])
{
    if (::geteuid() == 0) {
        // An unprivileged user of no name on the machine.
        const gid_t none = 12345;
        if (::setgroups(0, nullptr) != 0 || ::setresgid(none, none, none) != 0 || ::setresuid(none, none, none) != 0)
            return 2;
    }
    // Whatever Qt writes while it starts (font caches) is not what is tested: only there is
    // the signal ignored; the tests run with the system's default for it.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("计算"));
    std::signal(SIGXFSZ, SIG_DFL);
    SizeLimitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "size_limit_test.moc"
