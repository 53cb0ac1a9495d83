// Both programs saving a document on a USB stick: a real exFAT image mounted by root without
// uid= (every file shows root and 0777). A user (a child process that leaves root), or root,
// opens the document under another spelling of its name ("report.kvd" for "REPORT.KVD"), changes it and
// saves: the save goes by a new file and a rename (the file's inode changes; a save written in
// place would keep it), and the document keeps the name it has on the stick.
#include "exfat_medium.h"
#include "document_windows.h"
#include "scripted_ui.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <grp.h>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using kc::shell::ReportMainWindow;
using kc::test::ScriptedUi;

class UsbStickSaveTest : public QObject {
    Q_OBJECT
private slots:
    void aSaveReplacesTheFileAndKeepsItsName_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("asUser");
        QTest::newRow("vanto_user") << QStringLiteral("vanto") << QStringLiteral("REPORT.KVD") << QStringLiteral("report.kvd") << true;
        QTest::newRow("berel_user") << QStringLiteral("berel") << QStringLiteral("BRIDGE.PVN") << QStringLiteral("Bridge.pvn") << true;
        QTest::newRow("vanto_root") << QStringLiteral("vanto") << QStringLiteral("REPORT.KVD") << QStringLiteral("report.kvd") << false;
        QTest::newRow("berel_root") << QStringLiteral("berel") << QStringLiteral("BRIDGE.PVN") << QStringLiteral("bridge.pvn") << false;
    }
    void aSaveReplacesTheFileAndKeepsItsName()
    {
        QFETCH(QString, program);
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, asUser);
        kc::test::ExfatMedium stick;
        if (!stick.mounted())
            QSKIP(stick.reason().c_str());
        const QString storedPath = stick.mountPoint() + QLatin1Char('/') + stored;
        const QString typedPath = stick.mountPoint() + QLatin1Char('/') + typed;
        {
            QFile f(storedPath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.write("    R= 500\r\n") > 0);
        }
        struct stat before {};
        QCOMPARE(::stat(QFile::encodeName(storedPath).constData(), &before), 0);
        QCOMPARE(before.st_uid, uid_t(0));

        const pid_t child = ::fork();
        if (child == 0) {
            const uid_t user = 12345;
            if (asUser
                && (::setgroups(0, nullptr) != 0 || ::setresgid(user, user, user) != 0
                    || ::setresuid(user, user, user) != 0))
                ::_exit(3);
            ScriptedUi ui;
            const bool vanto = program == QLatin1String("vanto");
            const std::unique_ptr<ReportMainWindow> window = kc::test::startMainWindow(vanto, typedPath);
            window->setReportText(QStringLiteral("    R= 600"));
            window->findChild<QAction*>(kc::test::saveMenuItem(vanto))->trigger();
            ::_exit(ui.messageTexts().isEmpty() && !window->reportDirty() ? 0 : 4);
        }
        int status = -1;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);

        QCOMPARE(QDir(stick.mountPoint()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{stored});
        QFile saved(storedPath);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("    R= 600\r\n"));
        struct stat after {};
        QCOMPARE(::stat(QFile::encodeName(storedPath).constData(), &after), 0);
        QVERIFY(after.st_ino != before.st_ino);
    }
};

int main(int argc, char* argv[])
{
    // Before any thread starts: a mount namespace of the test's own for the stick.
    if (::geteuid() == 0)
        kc::test::privateMounts();
    QApplication app(argc, argv);
    UsbStickSaveTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "usb_stick_save_test.moc"
