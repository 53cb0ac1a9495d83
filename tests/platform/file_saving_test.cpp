// Saves cut off by a kill, saves on a medium that keeps no owners and ignores case (a real
// exFAT image), and appends by two processes at once.
#include "platform/text_files.h"
#include "exfat_medium.h"
#include "full_disk.h"
#include "second_user.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kc::platform;

namespace {

constexpr uid_t OtherUser = 12345;
constexpr gid_t OtherGroup = 12345;
constexpr gid_t SharedGroup = 12346;

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray pattern(qsizetype size, char first)
{
    QByteArray b(size, ' ');
    for (qsizetype i = 0; i < size; ++i)
        b[i] = char(first + i % 23);
    return b;
}

struct stat statOf(const QString& path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

bool setOwnerAndMode(const QString& path, uid_t uid, gid_t gid, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return ::chown(name.constData(), uid, gid) == 0 && ::chmod(name.constData(), mode) == 0;
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// How a child process ended: its exit code, or 128 + the signal that ended it.
int endOf(pid_t child)
{
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Starts `step` in a child process, as the colleague (user OtherUser, group OtherGroup, also in
// SharedGroup, without privilege) when asked. The child exits 1 when step returned true, 0
// when false, 3 when it could not become the colleague.
pid_t startChild(bool colleague, const std::function<bool()>& step)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const gid_t groups[] = {SharedGroup};
        if (colleague
            && (::setgroups(1, groups) != 0 || ::setresgid(OtherGroup, OtherGroup, OtherGroup) != 0
                || ::setresuid(OtherUser, OtherUser, OtherUser) != 0))
            ::_exit(3);
        ::_exit(step() ? 1 : 0);
    }
    return child;
}

int inChild(bool colleague, const std::function<bool()>& step)
{
    return endOf(startChild(colleague, step));
}

// "r.kvd" holding `old` in a group's shared folder (set-group-ID) "shared" in dir, the folder
// and the document root's and the group's: a document a colleague saves in place. Its path;
// empty when it could not be made so.
QString sharedDocument(const QTemporaryDir& dir, const QByteArray& old)
{
    const QString folder = dir.filePath(QStringLiteral("shared"));
    const QString path = folder + QStringLiteral("/r.kvd");
    const bool made = ::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0 && QDir().mkpath(folder)
                      && put(path, old) && setOwnerAndMode(path, 0, SharedGroup, 0660)
                      && setOwnerAndMode(folder, 0, SharedGroup, 02770);
    return made ? path : QString();
}

}  // namespace

// ---- a save written in place, killed while it writes ----

// The document's owner in a folder of theirs that takes no new file, a colleague in a group's
// shared folder (set-group-ID), root saving a file with two names (a hard link): each save goes
// in place, and a child process doing it is killed (SIGKILL) right after the first piece of the
// new bytes is written. The document is then a mixture of new and old bytes, and a whole copy
// of the old document is on the disk: "r.kvd.kc-backup" beside it, or in the user's data
// folder where the document's folder takes no new file. A later save leaves that copy alone.
TEST(InPlaceSave, AKillWhileItWritesLeavesAWholeCopyOfTheOldDocument)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "becoming the document's owner and a colleague needs root";
    struct Case {
        const char* name;
        bool colleague;
        const char* folder;
        uid_t folderOwner;
        gid_t folderGroup;
        mode_t folderMode;
        uid_t owner;
        gid_t group;
        mode_t mode;
        qsizetype oldSize;
        qsizetype newSize;
        bool hardLink;
        bool copyBeside;
        // The copy's owner, group and mode.
        uid_t copyOwner;
        gid_t copyGroup;
        mode_t copyMode;
    };
    const Case cases[] = {
        {"owner_folder_takes_no_new_file", true, "mine", OtherUser, OtherGroup, 0555, OtherUser, OtherGroup, 0640,
         50000, 20000, false, false, OtherUser, OtherGroup, 0640},
        {"colleague_in_a_shared_folder", true, "shared", 0, SharedGroup, 02770, 0, SharedGroup, 0660, 50000, 20000,
         false, true, OtherUser, SharedGroup, 0660},
        {"colleague_8_mb_report", true, "shared", 0, SharedGroup, 02770, 0, SharedGroup, 0660, 8 << 20,
         (8 << 20) - 1000, false, true, OtherUser, SharedGroup, 0660},
        {"root_hard_link", false, "links", 0, 0, 0755, OtherUser, SharedGroup, 0640, 50000, 20000, true, true,
         OtherUser, SharedGroup, 0640},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        const QString data = dir.filePath(QStringLiteral("data"));
        ASSERT_TRUE(QDir().mkpath(data));
        ASSERT_TRUE(setOwnerAndMode(data, c.colleague ? OtherUser : 0, c.colleague ? OtherGroup : 0, 0700));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const QString folder = dir.filePath(QLatin1String(c.folder));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/r.kvd");
        const QByteArray old = pattern(c.oldSize, 'a');
        const QByteArray text = pattern(c.newSize, 'A');
        ASSERT_TRUE(put(path, old));
        ASSERT_TRUE(setOwnerAndMode(path, c.owner, c.group, c.mode));
        if (c.hardLink) {
            ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(folder + QStringLiteral("/s.kvd")).constData()), 0);
        }
        ASSERT_TRUE(setOwnerAndMode(folder, c.folderOwner, c.folderGroup, c.folderMode));
        const ino_t inode = statOf(path).st_ino;

        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = startChild(c.colleague, [&] {
            ::close(report[0]);
            writeHooks().inPlaceWritten = [&](const QString& copy, qint64) {
                const QByteArray line = QFile::encodeName(copy);
                if (::write(report[1], line.constData(), size_t(line.size())) == line.size())
                    ::kill(::getpid(), SIGKILL);
                ::_exit(4);
            };
            return writeFileAtomically(path, text);
        });
        ::close(report[1]);
        QByteArray copyPath;
        char buffer[4096];
        for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
            copyPath.append(buffer, n);
        ::close(report[0]);
        ASSERT_EQ(endOf(child), 128 + SIGKILL) << c.name;

        // The document: the first piece of the new bytes (a mebibyte at most), then the old ones.
        const qsizetype piece = std::min<qsizetype>(text.size(), 1 << 20);
        EXPECT_TRUE(bytesOf(path) == text.left(piece) + old.mid(piece)) << c.name;
        EXPECT_EQ(statOf(path).st_ino, inode) << c.name;
        // The copy: the whole old document, where the README says it is.
        const QString copy = QFile::decodeName(copyPath);
        const QString expectedCopy = (c.copyBeside ? folder : dataFolder) + QStringLiteral("/r.kvd.kc-backup");
        EXPECT_EQ(copy, expectedCopy) << c.name;
        EXPECT_TRUE(bytesOf(expectedCopy) == old) << c.name;
        const struct stat copyStat = statOf(expectedCopy);
        EXPECT_EQ(copyStat.st_uid, c.copyOwner) << c.name;
        EXPECT_EQ(copyStat.st_gid, c.copyGroup) << c.name;
        EXPECT_EQ(copyStat.st_mode & 07777, c.copyMode) << c.name;

        // A save that runs to its end writes the document whole and removes only its own copy:
        // the one the cut-off save left stays as it was.
        const QStringList before = entriesOf(folder);
        EXPECT_EQ(inChild(c.colleague, [&] { return writeFileAtomically(path, "whole at last"); }), 1) << c.name;
        EXPECT_EQ(bytesOf(path), QByteArray("whole at last")) << c.name;
        EXPECT_TRUE(bytesOf(expectedCopy) == old) << c.name;
        EXPECT_EQ(entriesOf(folder), before) << c.name;
        EXPECT_EQ(entriesOf(dataFolder), c.copyBeside ? QStringList() : QStringList{QStringLiteral("r.kvd.kc-backup")})
            << c.name;
        setOwnerAndMode(folder, 0, 0, 0755);
        qunsetenv("XDG_DATA_HOME");
    }
}

// The same without any hook: a colleague's child process saves a 12 MB report over a 16 MB one
// in a shared folder and is killed (SIGKILL) as soon as the document's first bytes change.
// Whenever it dies, the document is whole (old or new), or the whole old one is in its copy.
TEST(InPlaceSave, AKillAtTheFirstChangedByteLosesNothing)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "becoming a colleague needs root";
    QTemporaryDir dir;
    const QByteArray old = pattern(16 << 20, 'a');
    const QByteArray text = pattern(12 << 20, 'A');
    const QString path = sharedDocument(dir, old);
    ASSERT_FALSE(path.isEmpty());
    const QString folder = dir.filePath(QStringLiteral("shared"));
    QFile watched(path);
    ASSERT_TRUE(watched.open(QIODevice::ReadOnly));
    const pid_t child = startChild(true, [&] { return writeFileAtomically(path, text); });
    char first = 'a';
    int status = 0;
    pid_t ended = 0;
    while (first == 'a' && (ended = ::waitpid(child, &status, WNOHANG)) == 0)
        if (::pread(watched.handle(), &first, 1, 0) != 1)
            break;
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    const QByteArray bytes = bytesOf(path);
    const QByteArray copy = bytesOf(folder + QStringLiteral("/r.kvd.kc-backup"));
    EXPECT_TRUE(bytes == old || bytes == text || copy == old)
        << "the document is mixed and no whole copy of the old one is left (" << bytes.size() << " bytes, copy "
        << copy.size() << " bytes)";
}

// A colleague's save in a shared folder killed while it writes the copy of the old bytes, before
// the document is touched: the size limit the system enforces with a signal (SIGXFSZ, left to
// end the process) stops the copy half way. The document is whole, and nothing under the
// copy's name ("r.kvd.kc-backup", ".2", ...) is less than the whole old document: a part copy
// there would be taken for the document and put back over it. The next save, killed after its
// first piece of new bytes, leaves the whole old document under the copy's name.
TEST(InPlaceSave, AKillWhileTheCopyIsWrittenLeavesNoPartCopyUnderItsName)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "becoming a colleague needs root";
    QTemporaryDir dir;
    const QByteArray old = pattern(200000, 'a');
    const QString path = sharedDocument(dir, old);
    ASSERT_FALSE(path.isEmpty());
    const QString folder = dir.filePath(QStringLiteral("shared"));
    const auto copies = [&] {
        QStringList names;
        for (const QString& name : entriesOf(folder))
            if (name.startsWith(QStringLiteral("r.kvd.kc-backup")))
                names << name;
        return names;
    };

    const int ended = inChild(true, [&] {
        ::signal(SIGXFSZ, SIG_DFL);
        const struct rlimit noCore {0, 0};
        const struct rlimit half {rlim_t(old.size() / 2), rlim_t(old.size() / 2)};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &half);
        return writeFileAtomically(path, pattern(50000, 'A'));
    });
    ASSERT_EQ(ended, 128 + SIGXFSZ);
    EXPECT_TRUE(bytesOf(path) == old);
    for (const QString& name : copies())
        EXPECT_TRUE(bytesOf(folder + QLatin1Char('/') + name) == old) << qPrintable(name) << " is a part copy";

    EXPECT_EQ(inChild(true,
                      [&] {
                          writeHooks().inPlaceWritten = [](const QString&, qint64) { ::kill(::getpid(), SIGKILL); };
                          return writeFileAtomically(path, pattern(50000, 'A'));
                      }),
              128 + SIGKILL);
    ASSERT_FALSE(copies().isEmpty());
    for (const QString& name : copies())
        EXPECT_TRUE(bytesOf(folder + QLatin1Char('/') + name) == old) << qPrintable(name) << " is a part copy";
    setOwnerAndMode(folder, 0, 0, 0755);
}

// A document whose old bytes cannot be copied anywhere (its folder and the data folder take no
// new file) is not written in place: the save fails and the document stays as it was.
TEST(InPlaceSave, NoCopyOfTheOldBytesNoSave)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "becoming another user needs root";
    QTemporaryDir dir;
    ASSERT_TRUE(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    const QString folder = dir.filePath(QStringLiteral("locked"));
    const QString data = dir.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(data));
    const QString path = folder + QStringLiteral("/r.kvd");
    ASSERT_TRUE(put(path, "old"));
    ASSERT_TRUE(setOwnerAndMode(path, OtherUser, OtherGroup, 0644));
    ASSERT_TRUE(setOwnerAndMode(folder, OtherUser, OtherGroup, 0555));
    ASSERT_TRUE(setOwnerAndMode(data, 0, 0, 0755));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data + QStringLiteral("/none")));
    EXPECT_EQ(inChild(true, [&] { return writeFileAtomically(path, "new text"); }), 0);
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(bytesOf(path), QByteArray("old"));
    EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("r.kvd")});
}

// ---- a real exFAT medium ----

// On exFAT a user's save of root's file (0777, as every file there shows) goes by a new file
// and a rename: nothing the new file lacks is set, so nothing fails, and the save is never
// written in place (the inode changes, the in-place writer is never reached). Saved under
// another spelling of its name, the document keeps the name it has on the medium.
TEST(Exfat, SavesByRenamingAndKeepTheNameOnTheMedium)
{
    kc::test::ExfatMedium stick;
    if (!stick.mounted())
        GTEST_SKIP() << stick.reason();
    struct Case { const char* name; bool colleague; const char* typed; };
    const Case cases[] = {
        {"root_as_stored", false, "REPORT.KVD"},
        {"root_in_lower_case", false, "report.kvd"},
        {"user_as_stored", true, "REPORT.KVD"},
        {"user_in_lower_case", true, "report.kvd"},
        {"user_in_mixed_case", true, "Report.kvd"},
    };
    const QString stored = stick.mountPoint() + QStringLiteral("/REPORT.KVD");
    for (const auto& c : cases) {
        ASSERT_TRUE(put(stored, pattern(50000, 'a'))) << c.name;
        const struct stat before = statOf(stored);
        ASSERT_EQ(before.st_uid, uid_t(0)) << c.name;
        ASSERT_EQ(before.st_mode & 0777, mode_t(0777)) << c.name;
        const QByteArray text = QByteArray("saved as ") + c.typed;
        const QString typed = stick.mountPoint() + QLatin1Char('/') + QLatin1String(c.typed);
        EXPECT_EQ(inChild(c.colleague,
                          [&] {
                              writeHooks().inPlaceWritten = [](const QString&, qint64) { ::_exit(4); };
                              return writeFileAtomically(typed, text);
                          }),
                  1)
            << c.name;
        EXPECT_EQ(entriesOf(stick.mountPoint()).join(QLatin1Char('|')).toStdString(), "REPORT.KVD") << c.name;
        EXPECT_EQ(bytesOf(stored), text) << c.name;
        EXPECT_NE(statOf(stored).st_ino, before.st_ino) << c.name;
    }
}

// ---- appending ----

namespace {

// One sheet of an appender: a head line naming it, a body, an end line.
QByteArray sheet(char who, int round, qsizetype size)
{
    const QByteArray head = QByteArray("sheet ") + who + ' ' + QByteArray::number(round).rightJustified(3, '0') + "\r\n";
    return head + pattern(size, char(who == 'A' ? 'a' : 'A')) + "\r\nend\r\n";
}

}  // namespace

// Two processes append sheets of 300 KB to one file of 5 MB at the same moment, many rounds:
// every sheet of both is in the file, whole, one after the other, behind the old bytes.
TEST(Append, TwoProcessesAtOnceKeepEverySheetWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("放样.txt"));
    const QByteArray old = pattern(5 << 20, '0');
    ASSERT_TRUE(put(path, old));
    constexpr int Rounds = 25;
    constexpr qsizetype Size = 300000;
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    const auto appender = [&](char who) {
        return startChild(false, [&, who] {
            ::close(gate[1]);
            char go;
            if (::read(gate[0], &go, 1) != 0)
                return false;
            for (int round = 0; round < Rounds; ++round)
                if (!appendToFile(path, sheet(who, round, Size)))
                    return false;
            return true;
        });
    };
    const pid_t a = appender('A');
    const pid_t b = appender('B');
    ::close(gate[0]);
    ::close(gate[1]);  // both start now
    EXPECT_EQ(endOf(a), 1);
    EXPECT_EQ(endOf(b), 1);

    const QByteArray bytes = bytesOf(path);
    ASSERT_TRUE(bytes.startsWith(old));
    qsizetype at = old.size();
    int next[2] = {0, 0};
    bool interleaved = false;
    char last = 0;
    while (at < bytes.size()) {
        const char who = bytes.mid(at, 7) == "sheet A" ? 'A' : bytes.mid(at, 7) == "sheet B" ? 'B' : 0;
        ASSERT_NE(who, 0) << "no sheet begins at " << at;
        const QByteArray expected = sheet(who, next[who - 'A']++, Size);
        ASSERT_TRUE(bytes.mid(at, expected.size()) == expected) << "sheet " << who << " at " << at << " is cut";
        at += expected.size();
        interleaved = interleaved || (last && last != who);
        last = who;
    }
    EXPECT_EQ(next[0], Rounds);
    EXPECT_EQ(next[1], Rounds);
    EXPECT_TRUE(interleaved) << "the two appenders never met";
}

// What an append refuses or fails at leaves the file as it was: a file another program holds
// locked past the wait, a write past the file-size limit, a file nobody may write, a named
// pipe (at once, without waiting for a reader), a folder. A missing file is created; one
// whose append failed is not left behind.
TEST(Append, AFailedAppendLeavesTheFileAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.txt"));
    ASSERT_TRUE(appendToFile(path, "first\r\n"));
    ASSERT_TRUE(appendToFile(path, "second\r\n"));
    EXPECT_EQ(bytesOf(path), QByteArray("first\r\nsecond\r\n"));

    {
        // Locked by another process for longer than the wait.
        QFile other(path);
        ASSERT_TRUE(other.open(QIODevice::ReadOnly));
        ASSERT_EQ(::flock(other.handle(), LOCK_EX), 0);
        const int answer = inChild(false, [&] { return appendToFile(path, "third\r\n", 300); });
        EXPECT_EQ(answer, 0);
    }
    {
        kc::test::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.isSet());
        EXPECT_FALSE(appendToFile(path, pattern(10000, 'x')));
        EXPECT_FALSE(appendToFile(dir.filePath(QStringLiteral("new.txt")), pattern(10000, 'x')));
    }
    EXPECT_EQ(bytesOf(path), QByteArray("first\r\nsecond\r\n"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("new.txt"))));

    const QString readOnly = dir.filePath(QStringLiteral("read-only.txt"));
    ASSERT_TRUE(put(readOnly, "kept\r\n"));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    EXPECT_FALSE(appendToFile(readOnly, "x"));
    EXPECT_EQ(bytesOf(readOnly), QByteArray("kept\r\n"));

    // A link to a sheet file not there yet creates the file it names; the link stays.
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    ASSERT_EQ(::symlink("linked.txt", QFile::encodeName(link).constData()), 0);
    EXPECT_TRUE(appendToFile(link, "a\r\n"));
    EXPECT_TRUE(appendToFile(link, "b\r\n"));
    EXPECT_EQ(bytesOf(dir.filePath(QStringLiteral("linked.txt"))), QByteArray("a\r\nb\r\n"));
    EXPECT_TRUE(S_ISLNK(statOf(link).st_mode));

    const QString fifo = dir.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(appendToFile(fifo, "x"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(appendToFile(dir.path(), "x"));
    EXPECT_EQ(entriesOf(dir.path()), (QStringList{QStringLiteral("link.txt"), QStringLiteral("linked.txt"),
                                                   QStringLiteral("pipe.txt"), QStringLiteral("read-only.txt"),
                                                   QStringLiteral("sheet.txt")}));
}

// ---- links another user planted, and files others may not read ----

namespace {

QByteArray linkText(const QString& link)
{
    QByteArray target(4096, '\0');
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), target.data(), size_t(target.size()));
    return n < 0 ? QByteArray("<no link>") : target.left(n);
}

bool plantLink(const QString& target, const QString& link)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

}  // namespace

// Another user (a real one, made for the test) plants links in folders the user saves into: a
// sticky folder everyone may write (as /tmp, root's), and a folder of his that the user's team
// may write. The links lead to a file not there yet in his own folder, to a file of the user's
// (the shell's aliases), and, at a folder on the way, to the user's own folder. No save and no
// append goes through any of them: each fails, the link stays as it was, the file it names is
// neither made nor changed, and no other file appears. The user's own link in the same sticky
// folder is followed, and the file it names is written; the user's own link that leads on to
// one of his is refused.
TEST(PlantedLinks, AnotherUsersLinkIsNeverWrittenThrough)
{
    const kc::test::SecondUser planter;
    if (!planter.available())
        GTEST_SKIP() << qPrintable(planter.reason());
    QTemporaryDir dir;
    ASSERT_TRUE(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    const auto folder = [&](const char* name, uid_t uid, mode_t mode) {
        const QString f = dir.filePath(QLatin1String(name));
        EXPECT_TRUE(QDir().mkpath(f) && setOwnerAndMode(f, uid, planter.gid(), mode)) << name;
        return f;
    };
    const QString shared = folder("shared", 0, 01777);
    const QString team = folder("team", planter.uid(), 0777);
    const QString his = folder("his", planter.uid(), 0755);
    const QString home = folder("home", 0, 0755);
    const QString aliases = home + QStringLiteral("/.bash_aliases");
    const QByteArray aliasBytes = "alias ll='ls -l'\n";
    ASSERT_TRUE(put(aliases, aliasBytes) && setOwnerAndMode(aliases, 0, 0, 0644));
    const QString stolen = his + QStringLiteral("/stolen.kvd");

    struct Case { const char* name; QString path; QString link; QString target; };
    const Case cases[] = {
        {"sticky_link_to_a_missing_file_of_his", shared + QStringLiteral("/minutes.kvd"), {}, stolen},
        {"sticky_link_to_the_users_file", shared + QStringLiteral("/aliases.kvd"), {}, aliases},
        {"team_folder_link_to_the_users_file", team + QStringLiteral("/temp.txt"), {}, aliases},
        {"team_folder_link_to_a_missing_file_of_his", team + QStringLiteral("/temp.rtf"), {}, stolen},
        {"sticky_link_to_the_users_folder", shared + QStringLiteral("/docs/.bash_aliases"),
         shared + QStringLiteral("/docs"), home},
    };
    for (const auto& c : cases) {
        const QString link = c.link.isEmpty() ? c.path : c.link;
        ASSERT_EQ(planter.run([&] { return plantLink(c.target, link); }), 1) << c.name;
        ASSERT_EQ(statOf(link).st_uid, planter.uid()) << c.name;
    }
    const auto unchanged = [&](const char* step) {
        for (const auto& c : cases) {
            const QString link = c.link.isEmpty() ? c.path : c.link;
            EXPECT_TRUE(S_ISLNK(statOf(link).st_mode)) << step << ' ' << c.name;
            EXPECT_EQ(linkText(link), QFile::encodeName(c.target)) << step << ' ' << c.name;
            EXPECT_EQ(statOf(link).st_uid, planter.uid()) << step << ' ' << c.name;
        }
        EXPECT_EQ(bytesOf(aliases), aliasBytes) << step;
        EXPECT_EQ(statOf(aliases).st_mode, mode_t(S_IFREG | 0644)) << step;
        EXPECT_EQ(entriesOf(his), QStringList{}) << step;
        EXPECT_EQ(entriesOf(home), QStringList{QStringLiteral(".bash_aliases")}) << step;
        EXPECT_EQ(entriesOf(shared), (QStringList{QStringLiteral("aliases.kvd"), QStringLiteral("docs"),
                                                  QStringLiteral("minutes.kvd")}))
            << step;
        EXPECT_EQ(entriesOf(team), (QStringList{QStringLiteral("temp.rtf"), QStringLiteral("temp.txt")})) << step;
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(writeFileAtomically(c.path, "the minutes\r\n")) << c.name;
        EXPECT_FALSE(appendToFile(c.path, "a sheet\r\n")) << c.name;
    }
    unchanged("after the saves");

    // The user's own link in the sticky folder, to the user's own file: followed.
    const QString own = shared + QStringLiteral("/mine.kvd");
    ASSERT_TRUE(plantLink(aliases, own));
    EXPECT_TRUE(writeFileAtomically(own, "saved through my own link\r\n"));
    EXPECT_EQ(bytesOf(aliases), QByteArray("saved through my own link\r\n"));
    EXPECT_TRUE(appendToFile(own, "and a sheet\r\n"));
    EXPECT_EQ(bytesOf(aliases), QByteArray("saved through my own link\r\nand a sheet\r\n"));
    EXPECT_EQ(linkText(own), QFile::encodeName(aliases));
    // The user's own link that leads on to his: refused where his link is met.
    const QString chained = home + QStringLiteral("/chained.kvd");
    ASSERT_TRUE(plantLink(QStringLiteral("../shared/aliases.kvd"), chained));
    const QByteArray saved = bytesOf(aliases);
    EXPECT_FALSE(writeFileAtomically(chained, "through both links\r\n"));
    EXPECT_FALSE(appendToFile(chained, "through both links\r\n"));
    EXPECT_EQ(bytesOf(aliases), saved);
}

// The system's own rule for links in a sticky folder everyone may write: a link there is
// followed only when it is the follower's own or that of the folder's owner. Root's link in
// another user's sticky folder is not followed by the second user; root's link in root's sticky
// folder, and the second user's own link there, are.
TEST(PlantedLinks, TheSystemsRuleForStickyFoldersHolds)
{
    const kc::test::SecondUser user;
    if (!user.available())
        GTEST_SKIP() << qPrintable(user.reason());
    QTemporaryDir dir;
    ASSERT_TRUE(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    const QString rootsSticky = dir.filePath(QStringLiteral("roots"));
    const QString othersSticky = dir.filePath(QStringLiteral("others"));
    const QString hers = dir.filePath(QStringLiteral("hers"));
    ASSERT_TRUE(QDir().mkpath(rootsSticky) && setOwnerAndMode(rootsSticky, 0, 0, 01777));
    ASSERT_TRUE(QDir().mkpath(othersSticky) && setOwnerAndMode(othersSticky, OtherUser, OtherGroup, 01777));
    ASSERT_TRUE(QDir().mkpath(hers) && setOwnerAndMode(hers, user.uid(), user.gid(), 0755));
    struct Case { const char* name; QString link; bool rootMakesIt; bool followed; };
    const Case cases[] = {
        {"roots_link_in_roots_sticky_folder", rootsSticky + QStringLiteral("/a.kvd"), true, true},
        {"roots_link_in_another_users_sticky_folder", othersSticky + QStringLiteral("/b.kvd"), true, false},
        {"her_own_link_in_another_users_sticky_folder", othersSticky + QStringLiteral("/c.kvd"), false, true},
    };
    for (const auto& c : cases) {
        const QString target = hers + QLatin1Char('/') + QLatin1String(c.name);
        if (c.rootMakesIt)
            ASSERT_TRUE(plantLink(target, c.link)) << c.name;
        else
            ASSERT_EQ(user.run([&] { return plantLink(target, c.link); }), 1) << c.name;
        EXPECT_EQ(user.run([&] { return writeFileAtomically(c.link, "saved"); }), c.followed ? 1 : 0) << c.name;
        EXPECT_EQ(user.run([&] { return appendToFile(c.link, " and appended"); }), c.followed ? 1 : 0) << c.name;
        EXPECT_EQ(bytesOf(target), c.followed ? QByteArray("saved and appended") : QByteArray("<missing>")) << c.name;
        EXPECT_TRUE(S_ISLNK(statOf(c.link).st_mode)) << c.name;
    }
}

// A private document (0600, and 0640 of a group the second user is not in) saved 200 times in a
// folder the second user may read, in a sticky folder everyone may write and in a group's
// shared folder: he watches the folder and opens every file as soon as it appears there (the
// new file, the temporary, the copy of the old bytes), then reads what he opened until the
// saves end. He never reads a byte of it.
TEST(PrivateDocument, NoOtherUserReadsItsNewTextWhileItIsSaved)
{
    const kc::test::SecondUser reader;
    if (!reader.available())
        GTEST_SKIP() << qPrintable(reader.reason());
    QTemporaryDir dir;
    ASSERT_TRUE(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    const mode_t previousMask = ::umask(022);
    struct Case { const char* name; mode_t folderMode; mode_t mode; bool inPlace; };
    const Case cases[] = {
        {"sticky_folder_0600", 01777, 0600, false},
        {"group_folder_0640", 02775, 0640, false},
        {"sticky_folder_0600_written_in_place", 01777, 0600, true},
    };
    for (const auto& c : cases) {
        const QString folder = dir.filePath(QLatin1String(c.name));
        ASSERT_TRUE(QDir().mkpath(folder) && setOwnerAndMode(folder, 0, SharedGroup, c.folderMode));
        const QString path = folder + QStringLiteral("/private.kvd");
        ASSERT_TRUE(put(path, "old secret\r\n") && setOwnerAndMode(path, 0, SharedGroup, c.mode));
        if (c.inPlace)  // a second name makes every save go in place
            ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(path + QStringLiteral(".2")).constData()), 0);
        int ready[2];
        int done[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(done), 0);
        const pid_t watcher = reader.start([&] {
            ::close(ready[0]);
            ::close(done[1]);
            const int watch = ::inotify_init1(IN_CLOEXEC);
            if (watch < 0 || ::inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO) < 0)
                return false;
            if (::write(ready[1], "r", 1) != 1)
                return false;
            std::vector<int> opened;
            qint64 read = 0;
            const auto readAll = [&] {
                for (const int fd : opened) {
                    char buffer[256];
                    const ssize_t n = ::pread(fd, buffer, sizeof buffer, 0);
                    read += std::max<ssize_t>(n, 0);
                }
            };
            pollfd waits[2] = {{watch, POLLIN, 0}, {done[0], POLLIN, 0}};
            for (;;) {
                if (::poll(waits, 2, -1) < 0 && errno != EINTR)
                    return false;
                if (waits[0].revents & POLLIN) {
                    alignas(inotify_event) char events[16384];
                    const ssize_t n = ::read(watch, events, sizeof events);
                    for (ssize_t at = 0; at < n;) {
                        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                        if (event->len > 0) {
                            const QByteArray name = QFile::encodeName(folder) + '/' + event->name;
                            const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                            if (fd >= 0)
                                opened.push_back(fd);
                        }
                        at += ssize_t(sizeof(inotify_event) + event->len);
                    }
                    readAll();
                }
                if (waits[1].revents)
                    break;
            }
            readAll();
            return read == 0;
        });
        ::close(ready[1]);
        ::close(done[0]);
        char go = 0;
        ASSERT_EQ(::read(ready[0], &go, 1), 1) << c.name;
        ::close(ready[0]);
        int saved = 0;
        for (int i = 0; i < 200; ++i)
            saved += writeFileAtomically(path, "new secret " + QByteArray::number(i) + "\r\n");
        ::close(done[1]);
        EXPECT_EQ(saved, 200) << c.name;
        EXPECT_EQ(kc::test::SecondUser::endOf(watcher), 1) << c.name << ": the second user read the new text";
        EXPECT_EQ(statOf(path).st_mode, S_IFREG | c.mode) << c.name;
    }
    ::umask(previousMask);
}
