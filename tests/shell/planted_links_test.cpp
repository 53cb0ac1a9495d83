// Links another user planted where the user saves, driven through the windows as a user does.
// A second user (a real one, made for the test) works in a sticky folder everyone may write (as
// /tmp) and in a program folder his team may write, and makes the name the user will save under
// a symbolic link: to a file not there yet in his own folder (the user's text would be his to
// read), or to a file of the user's (the shell's aliases, which the save would replace). Saved
// as a report document (vanto's 另存为, berel's 保存 of an unnamed report, after the file
// dialog's replace question answered 是), as the polar setting-out sheet (保  存, an append),
// exported to temp.txt / temp.rtf, or printed to a PDF file, the window says its failure
// message, and the link and what it names stay as they were. The user's own link there is
// followed as before.
#include "calculator_driver.h"
#include "document_windows.h"
#include "printing/print_test_support.h"
#include "second_user.h"

#include "platform/printing.h"
#include "shell/printing/printing_windows.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace kc;
using kc::shell::FrmDyyl;

namespace {

const QString SaveFailed = QStringLiteral("保存文件时出错，数据未能写入文件。");
const QString PrintFailed = QStringLiteral("打印时出错，文件未能打印。");
const QByteArray AliasBytes = "alias ll='ls -l'\n";

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QByteArray linkText(const QString& link)
{
    QByteArray target(4096, '\0');
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), target.data(), size_t(target.size()));
    return n < 0 ? QByteArray("<no link>") : target.left(n);
}

struct stat statOf(const QString& path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Who made the link at the name the user saves under, and where it leads.
enum class Link { HisMissingFile, UsersOwnFile, UsersOwnLink };

// The folders of one test: "shared" (root's, 1777), "team" (the second user's, a program folder
// his team may write: 0777), "his" (the second user's own) and "home" (the user's, with
// .bash_aliases).
struct Scene {
    kc::test::SecondUser planter;
    QTemporaryDir dir;
    QString shared, team, his, home, aliases;

    bool make()
    {
        if (!planter.available() || !dir.isValid() || ::chmod(QFile::encodeName(dir.path()).constData(), 0755) != 0)
            return false;
        shared = folder("shared", 0, 01777);
        team = folder("team", planter.uid(), 0777);
        his = folder("his", planter.uid(), 0755);
        home = folder("home", 0, 0755);
        aliases = home + QStringLiteral("/.bash_aliases");
        QFile f(aliases);
        return !home.isEmpty() && !his.isEmpty() && !team.isEmpty() && !shared.isEmpty()
               && f.open(QIODevice::WriteOnly) && f.write(AliasBytes) == AliasBytes.size();
    }
    QString folder(const char* name, uid_t uid, mode_t mode)
    {
        const QString f = dir.filePath(QLatin1String(name));
        const QByteArray path = QFile::encodeName(f);
        const bool made = QDir().mkpath(f) && ::chown(path.constData(), uid, planter.gid()) == 0
                          && ::chmod(path.constData(), mode) == 0;
        return made ? f : QString();
    }
    // Makes `name` a link of the kind; the file it leads to.
    QString plant(Link kind, const QString& name)
    {
        const QString suffix = QLatin1Char('.') + QFileInfo(name).suffix();
        const QString target = kind == Link::HisMissingFile ? his + QStringLiteral("/stolen") + suffix
                               : kind == Link::UsersOwnFile ? aliases
                                                            : home + QStringLiteral("/mine") + suffix;
        const auto make = [&] {
            return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()) == 0;
        };
        const bool made = kind == Link::UsersOwnLink ? make() : planter.run(make) == 1;
        return made ? target : QString();
    }
    // After a save through the link: refused (the link as planted, the aliases and the folders
    // as they were) or followed (the file it leads to written).
    void check(Link kind, const QString& link, const QString& target) const
    {
        QVERIFY2(S_ISLNK(statOf(link).st_mode), qPrintable(link));
        QCOMPARE(linkText(link), QFile::encodeName(target));
        QCOMPARE(statOf(link).st_uid, kind == Link::UsersOwnLink ? ::geteuid() : planter.uid());
        QCOMPARE(entriesOf(his), QStringList{});
        if (kind == Link::UsersOwnLink) {
            QVERIFY2(QFileInfo(target).size() > 0, qPrintable(target));
            QCOMPARE(bytesOf(aliases), AliasBytes);
            return;
        }
        QCOMPARE(bytesOf(aliases), AliasBytes);
        QCOMPARE(statOf(aliases).st_mode, mode_t(S_IFREG | 0644));
        QCOMPARE(entriesOf(home), QStringList{QStringLiteral(".bash_aliases")});
    }
};

void addLinkRows()
{
    QTest::addColumn<Link>("kind");
    QTest::newRow("his_link_to_a_missing_file_in_his_folder") << Link::HisMissingFile;
    QTest::newRow("his_link_to_the_users_file") << Link::UsersOwnFile;
    QTest::newRow("the_users_own_link") << Link::UsersOwnLink;
}

}  // namespace

Q_DECLARE_METATYPE(Link)

class PlantedLinksTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    PlantedLinksTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    std::unique_ptr<Scene> scene;

    bool setUp()
    {
        scene = std::make_unique<Scene>();
        if (!scene->planter.available())
            return false;
        return scene->make();
    }

    void openPolarSheetWithOnePoint()
    {
        QVERIFY(d->open("hwxjzb"));
        d->type("Text1", QStringLiteral("1000"));
        d->type("Text2", QStringLiteral("2000"));
        d->type("Text3", QStringLiteral("1100"));
        d->type("Text4", QStringLiteral("2000"));
        d->type("Text5", QStringLiteral("1050"));
        d->type("Text6", QStringLiteral("2030"));
        d->click("Command1");
    }

private slots:
    void reportDocumentSavedAs_data()
    {
        QTest::addColumn<bool>("vanto");
        QTest::addColumn<Link>("kind");
        for (const bool vanto : {true, false}) {
            const char* program = vanto ? "vanto_" : "berel_";
            QTest::newRow(QByteArray(program).append("his_link_to_a_missing_file").constData()) << vanto << Link::HisMissingFile;
            QTest::newRow(QByteArray(program).append("his_link_to_the_users_file").constData()) << vanto << Link::UsersOwnFile;
            QTest::newRow(QByteArray(program).append("the_users_own_link").constData()) << vanto << Link::UsersOwnLink;
        }
    }
    void reportDocumentSavedAs()
    {
        QFETCH(bool, vanto);
        QFETCH(Link, kind);
        if (!setUp())
            QSKIP(qPrintable(scene->planter.reason()));
        const QString link = scene->shared + (vanto ? QStringLiteral("/minutes.kvd") : QStringLiteral("/minutes.pvn"));
        const QString target = scene->plant(kind, link);
        QVERIFY(!target.isEmpty());
        const std::unique_ptr<shell::ReportMainWindow> window = kc::test::startMainWindow(vanto, QString());
        window->setReportText(QStringLiteral("    会议纪要 R= 123.45"));
        // The file dialog asked whether to replace the name and was answered 是.
        d->answerFile(link);
        window->findChild<QAction*>(vanto ? QStringLiteral("mnuFileSaveAs") : kc::test::saveMenuItem(false))->trigger();
        QCOMPARE(d->messages(), kind == Link::UsersOwnLink ? QStringList{} : QStringList{SaveFailed});
        QCOMPARE(window->reportDirty(), kind != Link::UsersOwnLink);
        scene->check(kind, link, target);
    }

    void polarSheetSaved_data() { addLinkRows(); }
    void polarSheetSaved()
    {
        QFETCH(Link, kind);
        if (!setUp())
            QSKIP(qPrintable(scene->planter.reason()));
        const QString link = scene->shared + QStringLiteral("/放样.txt");
        const QString target = scene->plant(kind, link);
        QVERIFY(!target.isEmpty());
        openPolarSheetWithOnePoint();
        d->answerFile(link);
        d->click("Command2");
        QCOMPARE(d->messages(), kind == Link::UsersOwnLink ? QStringList{} : QStringList{SaveFailed});
        scene->check(kind, link, target);
    }

    void polarSheetPrintedToAPdfFile_data() { addLinkRows(); }
    void polarSheetPrintedToAPdfFile()
    {
        QFETCH(Link, kind);
        if (!setUp())
            QSKIP(qPrintable(scene->planter.reason()));
        kc::test::PrintHookGuard guard;
        platform::printHooks().printerIsSetUp = [] { return false; };
        platform::printHooks().pdfFilePrinterAvailable = [] { return true; };
        const QString link = scene->shared + QStringLiteral("/放样表.pdf");
        const QString target = scene->plant(kind, link);
        QVERIFY(!target.isEmpty());
        openPolarSheetWithOnePoint();
        d->answerFile(link);
        d->click("Command3");
        QCOMPARE(d->messages(), kind == Link::UsersOwnLink ? QStringList{} : QStringList{PrintFailed});
        scene->check(kind, link, target);
        if (kind == Link::UsersOwnLink)
            QVERIFY(bytesOf(target).startsWith("%PDF-"));
    }

    void previewExported_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("file");
        QTest::addColumn<Link>("kind");
        const QList<QPair<QString, QString>> exports = {{QStringLiteral("menudtxt"), QStringLiteral("temp.txt")},
                                                        {QStringLiteral("menudrtf"), QStringLiteral("temp.rtf")}};
        for (const auto& e : exports) {
            const QByteArray prefix = e.second.toLatin1() + '_';
            QTest::newRow(prefix + "his_link_to_a_missing_file") << e.first << e.second << Link::HisMissingFile;
            QTest::newRow(prefix + "his_link_to_the_users_file") << e.first << e.second << Link::UsersOwnFile;
            QTest::newRow(prefix + "the_users_own_link") << e.first << e.second << Link::UsersOwnLink;
        }
    }
    void previewExported()
    {
        QFETCH(QString, item);
        QFETCH(QString, file);
        QFETCH(Link, kind);
        if (!setUp())
            QSKIP(qPrintable(scene->planter.reason()));
        const QString link = scene->team + QLatin1Char('/') + file;
        const QString target = scene->plant(kind, link);
        QVERIFY(!target.isEmpty());
        kc::test::ExportDirectoryGuard directory(scene->team);
        QWidget owner;
        kc::test::FakeReport report;
        report.text = QStringLiteral("\r\n    会议纪要\r\n    R= 123.45");
        const shell::PrintProfile profile = shell::PrintProfile::vanto();
        shell::PageSettings settings = profile.defaultSettings();
        FrmDyyl* preview = shell::createPreviewWindow(&owner, report, settings, profile);
        preview->showModal();
        kc::test::child<QAction>(preview, item)->trigger();
        QCOMPARE(d->messages(), QStringList{kind == Link::UsersOwnLink ? FrmDyyl::exportedText(scene->team, file)
                                                                         : FrmDyyl::exportFailedText(file)});
        preview->unload();
        scene->check(kind, link, target);
    }
};

QTEST_MAIN(PlantedLinksTest)
#include "planted_links_test.moc"
