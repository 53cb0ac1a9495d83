// Both programs' desktop entries opening a document, with the program in folders whose names
// hold what a desktop entry's command line must escape. Each program (its own main(), built to
// end once its window is shown) runs from such a folder and writes its entry into a private
// data folder; a stand-in put at the program's path records the arguments it is started with;
// the entry is then launched with `gio launch`, as GNOME's file managers open a document. The
// stand-in must be started at its own path with the document as its one argument.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The built program in the folder: a hard link where the folder is on the build's file
// system, else a copy. (A symbolic link would not do: the program finds its folder through
// the file it runs from.)
bool placeProgram(const QString& built, const QString& at)
{
    if (::link(QFile::encodeName(built).constData(), QFile::encodeName(at).constData()) == 0)
        return true;
    return QFile::copy(built, at) && QFile::setPermissions(at, QFile::permissions(built));
}

QProcessEnvironment startEnvironment(const QString& data)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    return env;
}

// Starts the program (built to end once its window is shown) and waits for its end.
bool startAndEnd(const QString& program, const QProcessEnvironment& env)
{
    QProcess start;
    start.setProcessEnvironment(env);
    start.start(program, {});
    if (!start.waitForFinished(240000)) {
        qWarning("the program did not end after its window was shown");
        return false;
    }
    return start.exitStatus() == QProcess::NormalExit && start.exitCode() == 0;
}

}  // namespace

class DesktopEntryTest : public QObject {
    Q_OBJECT
private slots:
    // A folder whose name is not UTF-8 (GBK bytes of 道路) cannot be named in the UTF-8 entry:
    // none is written. (The program is started through a link of a plain name to the folder;
    // it finds its folder by the file it runs from.)
    void aFolderNameThatIsNotUtf8WritesNoEntry()
    {
        const QString built = qEnvironmentVariable("KC_VANTO_PROBE");
        QVERIFY2(QFile::exists(built), "the program built to end when shown is not named by the test's environment");
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QByteArray folder = QFile::encodeName(root.path()) + "/\xb5\xc0\xc2\xb7";
        QVERIFY(::mkdir(folder.constData(), 0755) == 0);
        // Qt cannot name what is in such a folder to remove it: the test does.
        struct Remove {
            QByteArray folder;
            ~Remove()
            {
                ::unlink((folder + "/start-probe").constData());
                ::rmdir(folder.constData());
            }
        } remove{folder};
        QVERIFY(::symlink(folder.constData(), QFile::encodeName(root.filePath(QStringLiteral("plain"))).constData()) == 0);
        QVERIFY(placeProgram(built, root.filePath(QStringLiteral("plain/start-probe"))));
        const QString data = root.filePath(QStringLiteral("data"));
        QVERIFY(startAndEnd(root.filePath(QStringLiteral("plain/start-probe")), startEnvironment(data)));
        QVERIFY(QFile::exists(data + QStringLiteral("/mime/packages/vanto.xml")));  // it did start
        QVERIFY2(!QFile::exists(data + QStringLiteral("/applications/vanto.desktop")),
                 bytesOf(data + QStringLiteral("/applications/vanto.desktop")).constData());
    }

    void aDocumentOpensWhateverTheProgramFolderIsNamed_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("folder");
        const QString vanto = QStringLiteral("vanto");
        QTest::newRow("percent sign") << vanto << QStringLiteral("Kelvra 100%");
        QTest::newRow("percent before a field code letter") << vanto << QStringLiteral("100%f %u %%");
        QTest::newRow("double quote") << vanto << QStringLiteral("a\"b");
        QTest::newRow("dollar sign") << vanto << QStringLiteral("x$y $HOME");
        QTest::newRow("backslash") << vanto << QStringLiteral("back\\slash\\n\\\\");
        QTest::newRow("backtick") << vanto << QStringLiteral("tick`id`");
        QTest::newRow("blanks and Chinese") << vanto << QStringLiteral("道路  设计 ");
        QTest::newRow("leading blank") << vanto << QStringLiteral(" lead");
        QTest::newRow("equals sign") << vanto << QStringLiteral("a=b");
        QTest::newRow("shell characters") << vanto << QStringLiteral("it's (a;b)&|<>*?#~[x]");
        QTest::newRow("line break and tab") << vanto << QStringLiteral("line\nbreak\ttab");
        QTest::newRow("berel, every kind") << QStringLiteral("berel")
                                          << QStringLiteral("Kelvra 100% a\"b x$y \\z `q` 桥梁");
    }

    void aDocumentOpensWhateverTheProgramFolderIsNamed()
    {
        QFETCH(QString, program);
        QFETCH(QString, folder);
        const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
        QVERIFY2(!gio.isEmpty(), "gio (package libglib2.0-bin) is not installed");
        const QString built = qEnvironmentVariable(program == QLatin1String("vanto") ? "KC_VANTO_PROBE" : "KC_BEREL_PROBE");
        QVERIFY2(QFile::exists(built), "the program built to end when shown is not named by the test's environment");

        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString dir = root.filePath(folder);
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(placeProgram(built, dir + QStringLiteral("/start-probe")));

        // The program writes its entry at its start.
        const QString data = root.filePath(QStringLiteral("data"));
        QProcessEnvironment env = startEnvironment(data);
        QVERIFY(startAndEnd(dir + QStringLiteral("/start-probe"), env));
        const QString entry = data + QStringLiteral("/applications/") + program + QStringLiteral(".desktop");
        QVERIFY2(QFile::exists(entry), qPrintable(entry));

        // The stand-in at the program's path: records its own path and its arguments, each
        // ended by a NUL, and puts the record in place whole.
        const QString record = root.filePath(QStringLiteral("record"));
        {
            QFile standIn(dir + QLatin1Char('/') + program);
            QVERIFY(standIn.open(QIODevice::WriteOnly));
            standIn.write("#!/bin/sh\n"
                          "printf '%s\\0' \"$0\" \"$@\" > \"$KC_RECORD.part\" && mv \"$KC_RECORD.part\" \"$KC_RECORD\"\n");
            standIn.close();
            QVERIFY(standIn.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                           | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        }
        const QString document = root.filePath(QStringLiteral("报告 \"1\" 100%.") + (program == QLatin1String("vanto") ? QStringLiteral("kvd") : QStringLiteral("pvn")));
        {
            QFile doc(document);
            QVERIFY(doc.open(QIODevice::WriteOnly));
        }

        QProcess launch;
        env.insert(QStringLiteral("KC_RECORD"), record);
        // No session bus: gio need not tell a desktop of the start.
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        launch.setProcessEnvironment(env);
        launch.setProcessChannelMode(QProcess::MergedChannels);
        launch.start(gio, {QStringLiteral("launch"), entry, document});
        QVERIFY(launch.waitForFinished(120000));
        const QByteArray said = launch.readAll();
        QVERIFY2(launch.exitStatus() == QProcess::NormalExit && launch.exitCode() == 0,
                 qPrintable(QStringLiteral("gio launch refused the entry: ") + QString::fromLocal8Bit(said)
                            + QStringLiteral("\n") + QString::fromUtf8(bytesOf(entry))));
        // The program is started apart from gio: its record comes when it has run.
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(record) && waited.elapsed() < 30000)
            QTest::qWait(50);
        QVERIFY2(QFile::exists(record), qPrintable(QStringLiteral("nothing was started by the entry:\n")
                                                       + QString::fromUtf8(bytesOf(entry))));
        const QList<QByteArray> started = bytesOf(record).split('\0');
        QCOMPARE(started.size(), 3);  // the path, the document and what follows the last NUL
        QCOMPARE(QFile::decodeName(started[0]), dir + QLatin1Char('/') + program);
        QCOMPARE(QFile::decodeName(started[1]), document);
        QCOMPARE(started[2], QByteArray());
    }
};

QTEST_GUILESS_MAIN(DesktopEntryTest)
#include "desktop_entry_test.moc"
