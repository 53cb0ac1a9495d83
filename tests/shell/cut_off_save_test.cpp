// Both programs' Save, written in place and killed (SIGKILL) while it writes: by the document's
// owner in a folder of theirs that takes no new file, and by a colleague in a group's shared
// folder (set-group-ID) saving a document that is not theirs. Each save runs in a child
// process that becomes that user, opens the document in the main window, shortens the report
// and saves; the child is killed right after the first piece of the new bytes is written. The
// document is then a mixture, and a whole copy of the old document is found where the README
// says: "<name>.kc-backup" beside it, or in the user's data folder.
#include "document_windows.h"
#include "scripted_ui.h"
#include "platform/text_files.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <grp.h>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using kc::shell::ReportMainWindow;
using kc::test::ScriptedUi;

namespace {

constexpr uid_t Engineer = 12345;
constexpr gid_t EngineerGroup = 12345;
constexpr gid_t SharedGroup = 12346;

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool setOwnerAndMode(const QString& path, uid_t uid, gid_t gid, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return ::chown(name.constData(), uid, gid) == 0 && ::chmod(name.constData(), mode) == 0;
}

}  // namespace

class CutOffSaveTest : public QObject {
    Q_OBJECT
private slots:
    void aKilledSaveLeavesAWholeCopyOfTheOldDocument_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("colleague");
        QTest::newRow("vanto_owner") << QStringLiteral("vanto") << false;
        QTest::newRow("vanto_colleague") << QStringLiteral("vanto") << true;
        QTest::newRow("berel_owner") << QStringLiteral("berel") << false;
        QTest::newRow("berel_colleague") << QStringLiteral("berel") << true;
    }
    void aKilledSaveLeavesAWholeCopyOfTheOldDocument()
    {
        if (::geteuid() != 0)
            QSKIP("becoming the document's owner and a colleague needs root");
        QFETCH(QString, program);
        QFETCH(bool, colleague);
        const bool vanto = program == QLatin1String("vanto");
        QTemporaryDir dir;
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        const QString data = dir.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        QVERIFY(setOwnerAndMode(data, Engineer, EngineerGroup, 0700));
        const QString folder = dir.filePath(QStringLiteral("project"));
        QVERIFY(QDir().mkpath(folder));
        const QString name = vanto ? QStringLiteral("报告.kvd") : QStringLiteral("报告.pvn");
        const QString path = folder + QLatin1Char('/') + name;
        // A report of 50 KB (GB18030: 计算 is BC C6 CB E3).
        QByteArray old;
        for (int i = 0; old.size() < 50000; ++i)
            old += "    \xBC\xC6\xCB\xE3 R= " + QByteArray::number(500 + i) + ".456\r\n";
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(old), old.size());
        }
        if (colleague) {
            QVERIFY(setOwnerAndMode(path, 0, SharedGroup, 0660));
            QVERIFY(setOwnerAndMode(folder, 0, SharedGroup, 02770));
        } else {
            QVERIFY(setOwnerAndMode(path, Engineer, EngineerGroup, 0644));
            QVERIFY(setOwnerAndMode(folder, Engineer, EngineerGroup, 0555));
        }
        const QString text = QStringLiteral("    计算 R= 123.45");
        const QByteArray saved = "    \xBC\xC6\xCB\xE3 R= 123.45\r\n";

        const pid_t child = ::fork();
        if (child == 0) {
            const gid_t groups[] = {SharedGroup};
            if (::setgroups(1, groups) != 0 || ::setresgid(EngineerGroup, EngineerGroup, EngineerGroup) != 0
                || ::setresuid(Engineer, Engineer, Engineer) != 0)
                ::_exit(3);
            qputenv("XDG_DATA_HOME", QFile::encodeName(data));
            ScriptedUi ui;
            const std::unique_ptr<ReportMainWindow> window = kc::test::startMainWindow(vanto, path);
            if (!ui.messageTexts().isEmpty())
                ::_exit(4);
            window->setReportText(text);
            kc::platform::writeHooks().inPlaceWritten = [](const QString&, qint64) { ::kill(::getpid(), SIGKILL); };
            window->findChild<QAction*>(kc::test::saveMenuItem(vanto))->trigger();
            ::_exit(5);  // the save ended without being written in place
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
                 qPrintable(QStringLiteral("the child ended with %1").arg(status)));

        // Cut off: the new text over the old document's beginning, its tail behind.
        QVERIFY(bytesOf(path) == saved + old.mid(saved.size()));
        // The whole old document, beside it or in the user's data folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        const QString copy = (colleague ? folder : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                             + QLatin1Char('/') + name + QStringLiteral(".kc-backup");
        QVERIFY2(bytesOf(copy) == old, qPrintable(copy));
        setOwnerAndMode(folder, 0, 0, 0755);
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    CutOffSaveTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "cut_off_save_test.moc"
