#include "platform/text_files.h"
#include "full_disk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kc::platform;

TEST(ReportDocument, BytesAreGbkWithOneTrailingCrLf)
{
    // "计算" in code page 936 is BC C6 CB E3.
    const QByteArray bytes = reportDocumentBytes(QStringLiteral("计算\r\nA"));
    EXPECT_EQ(bytes, QByteArray("\xBC\xC6\xCB\xE3\r\nA\r\n"));
    EXPECT_EQ(reportDocumentBytes(QString()), QByteArray("\r\n"));
    // The euro sign is the single byte 0x80 of code page 936, both ways; 0x80 as the
    // second byte of a character stays part of it.
    EXPECT_EQ(encodeLocal(QStringLiteral("1€计")), QByteArray("1\x80\xBC\xC6"));
    EXPECT_EQ(decodeLocal(QByteArray("1\x80\xBC\xC6\x80")), QStringLiteral("1€计€"));
    EXPECT_EQ(decodeLocal(QByteArray("\x81\x80")), decodeLocal(QByteArray("\x81\x80x")).left(1));
    EXPECT_NE(decodeLocal(QByteArray("\x81\x80")), QStringLiteral("€"));
    // A character code page 936 lacks is kept, not replaced by "?".
    const QString euro = QString(QChar(0x20AC)) + QStringLiteral("😀");
    EXPECT_EQ(decodeLocal(encodeLocal(euro)), euro);
}

TEST(ReportDocument, ReadingRule)
{
    struct Case { const char* name; QByteArray bytes; QString text; };
    const Case cases[] = {
        {"crlf_lines", "a\r\nb\r\n", QStringLiteral("a\r\nb")},
        {"lone_cr_breaks", "a\rb", QStringLiteral("a\r\nb")},
        {"lone_lf_stays_in_line", "a\nb\r\n", QStringLiteral("a\nb")},
        {"last_line_without_break", "a\r\nb", QStringLiteral("a\r\nb")},
        {"empty_file", "", QString()},
        {"empty_lines_kept", "\r\n\r\nx\r\n", QStringLiteral("\r\n\r\nx")},
        {"gbk_text", "\xBC\xC6\xCB\xE3", QStringLiteral("计算")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportTextFromBytes(c.bytes), c.text) << c.name;
}

TEST(ReportDocument, SaveAndOpenRoundTripAddsNoLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.kvd"));
    QString text = QStringLiteral("\r\n    一、外距控制曲线计算结果：\r\n    R= 500\r\n");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(writeReportDocument(path, text));
        const auto back = readReportDocument(path);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, text);
        text = *back;
    }
}

TEST(ReportDocument, FailedWriteLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.kvd"));
    ASSERT_TRUE(writeReportDocument(path, QStringLiteral("old")));
    // A path whose directory does not exist cannot be written; neither can a directory.
    EXPECT_FALSE(writeReportDocument(dir.filePath(QStringLiteral("no/such/dir/r.kvd")), QStringLiteral("x")));
    EXPECT_FALSE(writeReportDocument(dir.path(), QStringLiteral("x")));
    EXPECT_FALSE(writeReportDocument(QString(), QStringLiteral("x")));
    EXPECT_EQ(readReportDocument(path).value_or(QString()), QStringLiteral("old"));
    EXPECT_FALSE(readReportDocument(dir.filePath(QStringLiteral("missing.kvd"))).has_value());
}

TEST(ReportDocument, BytesThatAreNotTextAreReported)
{
    // U+FFFD in GB18030 is the four bytes 84 31 A4 37.
    const QString r(QChar(0xFFFD));
    struct Case { const char* name; QByteArray bytes; QString text; bool allText; };
    const Case cases[] = {
        {"gbk_text", "\xBC\xC6\xCB\xE3\r\nR= 500", QStringLiteral("计算\r\nR= 500"), true},
        {"euro_byte_and_gb18030_euro", "1\x80 \xA2\xE3", QStringLiteral("1€ €"), true},
        {"four_byte_character", "\x81\x30\x81\x30", QString(QChar(0x80)), true},
        {"encoded_replacement_character", "\x84\x31\xA4\x37", r, true},
        {"empty", "", QString(), true},
        // A UTF-8 line ending in 桥 (E6 A1 A5): A5 before CR is a lead byte without its
        // second byte.
        {"utf8_line", "\xE6\xA1\xA5\r\nx", QString(QChar(0x5997)) + r + QStringLiteral("\r\nx"), false},
        {"byte_ff", "a\xFFz", QStringLiteral("a") + r + QStringLiteral("z"), false},
        {"bad_second_byte", "a\x81\x7Fz", QStringLiteral("a") + r + QStringLiteral("\x7Fz"), false},
        // A character cut off by the end of the file is dropped.
        {"lone_lead_byte_at_end", "ab\r\ncd\x81", QStringLiteral("ab\r\ncd"), false},
        {"cut_four_byte_character", "ab\x81\x30", QStringLiteral("ab"), false},
    };
    for (const auto& c : cases) {
        bool allText = !c.allText;
        EXPECT_EQ(reportTextFromBytes(c.bytes, &allText), c.text) << c.name;
        EXPECT_EQ(allText, c.allText) << c.name;
        // Read as before when nobody asks.
        EXPECT_EQ(reportTextFromBytes(c.bytes), c.text) << c.name;
    }
}

TEST(ReportDocument, ReadingAFileSaysWhetherItWasAllText)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.kvd"));
    const QString bad = dir.filePath(QStringLiteral("bad.kvd"));
    ASSERT_TRUE(writeFileAtomically(good, QByteArray("\xBC\xC6\xCB\xE3\r\n")));
    ASSERT_TRUE(writeFileAtomically(bad, QByteArray("a\xFF\r\n")));
    bool allText = false;
    EXPECT_EQ(readReportDocument(good, &allText).value_or(QString()), QStringLiteral("计算"));
    EXPECT_TRUE(allText);
    EXPECT_EQ(readReportDocument(bad, &allText).value_or(QString()), QStringLiteral("a") + QChar(0xFFFD));
    EXPECT_FALSE(allText);
}

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QByteArray pattern(qsizetype size, char first)
{
    QByteArray b(size, ' ');
    for (qsizetype i = 0; i < size; ++i)
        b[i] = char(first + i % 23);
    return b;
}

}  // namespace

TEST(AtomicWriter, ADeviceThatRefusesEveryWriteIsAFailure)
{
    // /dev/full takes nothing: a small write fails only when Qt's buffer is flushed, a large
    // one at once; both are failures.
    for (const qsizetype size : {qsizetype(10), qsizetype(10400), qsizetype(40000)}) {
        QFile device(QStringLiteral("/dev/full"));
        ASSERT_TRUE(device.open(QIODevice::WriteOnly));
        EXPECT_FALSE(writeWhole(device, pattern(size, 'a'))) << size << " bytes";
    }
    QTemporaryDir dir;
    QFile healthy(dir.filePath(QStringLiteral("ok")));
    ASSERT_TRUE(healthy.open(QIODevice::WriteOnly));
    EXPECT_TRUE(writeWhole(healthy, pattern(10400, 'a')));
    healthy.close();
    EXPECT_EQ(bytesOf(healthy.fileName()), pattern(10400, 'a'));
}

// A disk with only a few bytes free (the process's file-size limit stands in for it): the
// save fails, the old file keeps every byte and no temporary file stays in the folder.
TEST(AtomicWriter, AFullDiskLeavesTheOldFileWhole)
{
    struct Case { const char* name; qsizetype oldSize; qsizetype newSize; rlim_t free; };
    const Case cases[] = {
        {"small_file_cut_at_4k", 300, 10400, 4096},
        {"small_file_nothing_free", 300, 2000, 0},
        {"small_file_over_a_larger_old_one", 12000, 10400, 4096},
        {"large_file", 300, 40000, 4096},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("书.gsz"));
        const QByteArray old = pattern(c.oldSize, 'a');
        ASSERT_TRUE(writeFileAtomically(path, old)) << c.name;
        bool written = true;
        {
            kc::test::FileSizeLimit limit(c.free);
            ASSERT_TRUE(limit.isSet()) << c.name;
            written = writeFileAtomically(path, pattern(c.newSize, 'A'));
        }
        EXPECT_FALSE(written) << c.name;
        EXPECT_EQ(bytesOf(path), old) << c.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("书.gsz")})
            << c.name;
    }
}

// The same on a real small file system, filled to the last block but for 4 KB.
TEST(AtomicWriter, AFullFileSystemLeavesTheOldFileWhole)
{
    kc::test::SmallFilesystem disk(128);
    if (!disk.mounted())
        GTEST_SKIP() << "this machine does not let the test mount a file system";
    const QString path = disk.filePath(QStringLiteral("r.kvd"));
    const QByteArray old = pattern(3000, 'a');
    ASSERT_TRUE(writeFileAtomically(path, old));
    ASSERT_TRUE(disk.fillLeaving(4096));
    EXPECT_FALSE(writeFileAtomically(path, pattern(10400, 'A')));
    EXPECT_EQ(bytesOf(path), old);
    EXPECT_FALSE(writeFileAtomically(path, pattern(40000, 'A')));
    EXPECT_EQ(bytesOf(path), old);
    EXPECT_EQ(QDir(disk.filePath(QString())).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
    // What fits in the space left is written.
    EXPECT_TRUE(writeFileAtomically(path, pattern(2000, 'B')));
    EXPECT_EQ(bytesOf(path), pattern(2000, 'B'));
}

// Where the folder takes no new file but the file may be written, it is written in place,
// and put back as it was when the write fails.
TEST(AtomicWriter, AFileInAReadOnlyFolderIsWrittenInPlaceAndPutBackOnFailure)
{
    QTemporaryDir dir;
    const QString sub = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(sub));
    const QString path = sub + QStringLiteral("/r.kvd");
    ASSERT_TRUE(writeFileAtomically(path, "old"));
    ASSERT_TRUE(QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    if (QFileInfo(sub).isWritable()) {
        QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "the folder stays writable for this user";
    }
    EXPECT_TRUE(writeFileAtomically(path, "new text"));
    EXPECT_EQ(bytesOf(path), QByteArray("new text"));
    {
        kc::test::FileSizeLimit limit(4096);
        EXPECT_FALSE(writeFileAtomically(path, pattern(10400, 'A')));
    }
    EXPECT_EQ(bytesOf(path), QByteArray("new text"));
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// ---- what a save keeps: name, mode, owner, group, links ----

namespace {

struct stat statOf(const QString& path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// Owner and group of files that belong to neither this process nor anyone on the machine.
constexpr uid_t OtherUser = 12345;
constexpr gid_t OtherGroup = 12345;
constexpr gid_t SharedGroup = 12346;

bool setOwner(const QString& path, uid_t uid, gid_t gid)
{
    return ::chown(QFile::encodeName(path).constData(), uid, gid) == 0;
}

bool setMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Runs `step` in a child process as a colleague: user OtherUser, group OtherGroup, also a
// member of SharedGroup, with no privilege. The child's answer: 1 when step returned true,
// 0 when false, -1 when the child could not become the colleague or ended otherwise.
int asColleague(const std::function<bool()>& step)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const gid_t groups[] = {SharedGroup};
        if (::setgroups(1, groups) != 0 || ::setresgid(OtherGroup, OtherGroup, OtherGroup) != 0
            || ::setresuid(OtherUser, OtherUser, OtherUser) != 0)
            ::_exit(3);
        ::_exit(step() ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return -1;
    return WEXITSTATUS(status);
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

// Any name the system accepts can be saved: the temporary file beside it has a short name of
// its own, so a name of 255 bytes (the system's limit) is written and replaced as any other.
TEST(AtomicWriter, LongNamesSave)
{
    struct Case { const char* name; QString fileName; };
    const Case cases[] = {
        {"ascii_255_bytes", QString(251, QLatin1Char('a')) + QStringLiteral(".kvd")},
        // 83 characters of three UTF-8 bytes each and ".kvd": 253 bytes.
        {"chinese_83_characters", QString(83, QChar(0x8DEF)) + QStringLiteral(".kvd")},
        {"pdf_255_bytes", QString(251, QLatin1Char('b')) + QStringLiteral(".pdf")},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        ASSERT_LE(QFile::encodeName(c.fileName).size(), 255) << c.name;
        const QString path = dir.filePath(c.fileName);
        EXPECT_TRUE(writeFileAtomically(path, "first")) << c.name;
        EXPECT_TRUE(writeFileAtomically(path, "second")) << c.name;
        EXPECT_EQ(bytesOf(path), QByteArray("second")) << c.name;
        EXPECT_EQ(entriesOf(dir.path()), QStringList{c.fileName}) << c.name;
    }
}

// The new file has the old one's mode, owner and group: a user's document saved by root stays
// the user's, a group's shared document stays the group's.
TEST(AtomicWriter, SavingKeepsModeOwnerAndGroup)
{
    struct Case { const char* name; mode_t mode; bool otherOwner; };
    const Case cases[] = {
        {"private_0600", 0600, false},
        {"group_shared_0660", 0660, false},
        {"world_readable_0644", 0644, false},
        {"users_0640_saved_by_root", 0640, true},
        {"users_group_shared_0660_saved_by_root", 0660, true},
        {"executable_0755", 0755, true},
    };
    for (const auto& c : cases) {
        if (c.otherOwner && !runningAsRoot())
            continue;  // only root may give a file to another user
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.kvd"));
        ASSERT_TRUE(writeFileAtomically(path, "old")) << c.name;
        ASSERT_TRUE(setMode(path, c.mode)) << c.name;
        if (c.otherOwner) {
            ASSERT_TRUE(setOwner(path, OtherUser, SharedGroup)) << c.name;
        }
        const struct stat before = statOf(path);
        EXPECT_TRUE(writeFileAtomically(path, "new text")) << c.name;
        const struct stat after = statOf(path);
        EXPECT_EQ(bytesOf(path), QByteArray("new text")) << c.name;
        EXPECT_EQ(after.st_mode & 07777, c.mode) << c.name;
        EXPECT_EQ(after.st_uid, before.st_uid) << c.name;
        EXPECT_EQ(after.st_gid, before.st_gid) << c.name;
        EXPECT_EQ(entriesOf(dir.path()), QStringList{QStringLiteral("r.kvd")}) << c.name;
    }
}

// A file with a second name (a hard link) is written in place: both names show the new bytes
// and stay one file.
TEST(AtomicWriter, AHardLinkedFileStaysOneFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.kvd"));
    const QString other = dir.filePath(QStringLiteral("copy of r.kvd"));
    ASSERT_TRUE(writeFileAtomically(path, pattern(3000, 'a')));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    EXPECT_TRUE(writeFileAtomically(path, "short"));
    EXPECT_EQ(bytesOf(path), QByteArray("short"));
    EXPECT_EQ(bytesOf(other), QByteArray("short"));
    EXPECT_EQ(statOf(path).st_ino, statOf(other).st_ino);
    EXPECT_EQ(statOf(path).st_nlink, nlink_t(2));
    // A failed write puts the old bytes back under both names.
    {
        kc::test::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.isSet());
        EXPECT_FALSE(writeFileAtomically(other, pattern(10400, 'A')));
    }
    EXPECT_EQ(bytesOf(path), QByteArray("short"));
    EXPECT_EQ(entriesOf(dir.path()), (QStringList{QStringLiteral("copy of r.kvd"), QStringLiteral("r.kvd")}));
}

// A document nobody may write (0444) is refused, also when the process could override the
// mode (root): it stays as it was.
TEST(AtomicWriter, AReadOnlyFileIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.kvd"));
    ASSERT_TRUE(writeFileAtomically(path, "old"));
    ASSERT_TRUE(setMode(path, 0444));
    EXPECT_FALSE(writeFileAtomically(path, "new text"));
    EXPECT_EQ(bytesOf(path), QByteArray("old"));
    EXPECT_EQ(statOf(path).st_mode & 07777, mode_t(0444));
    EXPECT_EQ(entriesOf(dir.path()), QStringList{QStringLiteral("r.kvd")});
}

// A document reached through a symbolic link is written at the file the link names; the link
// stays a link. Relative links and a chain of links are followed; a link to a file not yet
// there creates it.
TEST(AtomicWriter, ASymbolicLinkIsWrittenAtItsTarget)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("docs")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("links")));
    const QString target = dir.filePath(QStringLiteral("docs/r.kvd"));
    ASSERT_TRUE(writeFileAtomically(target, "old"));
    const QString relative = dir.filePath(QStringLiteral("links/relative.kvd"));
    const QString chained = dir.filePath(QStringLiteral("links/chained.kvd"));
    const QString dangling = dir.filePath(QStringLiteral("links/dangling.kvd"));
    ASSERT_EQ(::symlink("../docs/r.kvd", QFile::encodeName(relative).constData()), 0);
    ASSERT_EQ(::symlink("relative.kvd", QFile::encodeName(chained).constData()), 0);
    ASSERT_EQ(::symlink("../docs/new.kvd", QFile::encodeName(dangling).constData()), 0);
    struct Case { const char* name; QString link; QString file; };
    const Case cases[] = {
        {"relative_link", relative, target},
        {"link_to_a_link", chained, target},
        {"link_to_no_file_yet", dangling, dir.filePath(QStringLiteral("docs/new.kvd"))},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = QByteArray("saved through ") + c.name;
        EXPECT_TRUE(writeFileAtomically(c.link, bytes)) << c.name;
        EXPECT_EQ(bytesOf(c.file), bytes) << c.name;
        EXPECT_TRUE(S_ISLNK(statOf(c.link).st_mode)) << c.name;
    }
    EXPECT_EQ(entriesOf(dir.filePath(QStringLiteral("docs"))), (QStringList{QStringLiteral("new.kvd"), QStringLiteral("r.kvd")}));
    EXPECT_EQ(entriesOf(dir.filePath(QStringLiteral("links"))),
              (QStringList{QStringLiteral("chained.kvd"), QStringLiteral("dangling.kvd"), QStringLiteral("relative.kvd")}));
}

// A colleague (another user, without privilege; the test forks a child that becomes that
// user) saves a document that is not theirs, or in a folder that takes no new file: the file
// is written in place and keeps its owner, group and mode, so its owner can still open it.
// Written in place, it is never left cut short: a write that fails puts every old byte back,
// also where the old file is larger than the process may write (the file-size limit).
TEST(AtomicWriter, AColleaguesSaveKeepsTheFileWhereItCannotBeReplaced)
{
    if (!runningAsRoot())
        GTEST_SKIP() << "becoming another user needs root";
    QTemporaryDir dir;
    ASSERT_TRUE(setMode(dir.path(), 0755));
    const auto folder = [&](const char* name, uid_t uid, gid_t gid, mode_t mode) {
        const QString f = dir.filePath(QLatin1String(name));
        QDir().mkpath(f);
        setOwner(f, uid, gid);
        setMode(f, mode);
        return f;
    };
    const auto file = [&](const QString& path, const QByteArray& bytes, uid_t uid, gid_t gid, mode_t mode) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
        setOwner(path, uid, gid);
        setMode(path, mode);
    };
    // A group's shared folder (set-group-ID) and a document of root's in it, writable by the group.
    const QString shared = folder("shared", 0, SharedGroup, 02770);
    const QString sharedDoc = shared + QStringLiteral("/r.kvd");
    file(sharedDoc, "old shared", 0, SharedGroup, 0660);
    // A sticky folder everyone may write, as /tmp, with root's document that everyone may write.
    const QString sticky = folder("sticky", 0, 0, 01777);
    const QString stickyDoc = sticky + QStringLiteral("/r.kvd");
    file(stickyDoc, "old sticky", 0, 0, 0666);
    // The colleague's own folder that takes no new file, reached through a link from a
    // folder that does.
    const QString locked = folder("locked", OtherUser, OtherGroup, 0555);
    const QString lockedDoc = locked + QStringLiteral("/r.kvd");
    file(lockedDoc, "old locked", OtherUser, OtherGroup, 0644);
    const QString linkDir = folder("links", OtherUser, OtherGroup, 0755);
    const QString link = linkDir + QStringLiteral("/r.kvd");
    ASSERT_EQ(::symlink(QFile::encodeName(lockedDoc).constData(), QFile::encodeName(link).constData()), 0);
    // In the locked folder, a document larger than the colleague's file-size limit.
    const QString largeDoc = locked + QStringLiteral("/large.kvd");
    file(largeDoc, pattern(9000, 'a'), OtherUser, OtherGroup, 0644);
    // The colleague's data folder, where the copy of the old bytes goes when the document's
    // folder takes no new file.
    const QString data = folder("data", OtherUser, OtherGroup, 0700);
    const QByteArray previousData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));

    struct Case { const char* name; QString path; QString file; QByteArray bytes; rlim_t limit; bool written; };
    const Case cases[] = {
        {"group_folder_document_of_another_user", sharedDoc, sharedDoc, "new shared text", RLIM_INFINITY, true},
        {"sticky_folder_document_of_another_user", stickyDoc, stickyDoc, "new sticky text", RLIM_INFINITY, true},
        {"link_into_a_folder_that_takes_no_new_file", link, lockedDoc, "new locked text", RLIM_INFINITY, true},
        {"shared_document_past_the_size_limit", sharedDoc, sharedDoc, pattern(10400, 'A'), 4096, false},
        {"old_file_larger_than_the_size_limit", largeDoc, largeDoc, pattern(10400, 'A'), 4096, false},
        {"shorter_text_over_a_larger_file", largeDoc, largeDoc, pattern(700, 'B'), RLIM_INFINITY, true},
    };
    for (const auto& c : cases) {
        const QByteArray old = bytesOf(c.file);
        const struct stat before = statOf(c.file);
        const QStringList entries = entriesOf(QFileInfo(c.file).absolutePath());
        const int answer = asColleague([&] {
            if (c.limit != RLIM_INFINITY) {
                kc::test::FileSizeLimit limit(c.limit);
                return limit.isSet() && writeFileAtomically(c.path, c.bytes);
            }
            return writeFileAtomically(c.path, c.bytes);
        });
        EXPECT_EQ(answer, c.written ? 1 : 0) << c.name;
        const struct stat after = statOf(c.file);
        EXPECT_EQ(bytesOf(c.file), c.written ? c.bytes : old) << c.name;
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name;
        EXPECT_EQ(after.st_uid, before.st_uid) << c.name;
        EXPECT_EQ(after.st_gid, before.st_gid) << c.name;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
        EXPECT_EQ(entriesOf(QFileInfo(c.file).absolutePath()), entries) << c.name;
        EXPECT_TRUE(S_ISLNK(statOf(link).st_mode)) << c.name;
    }
    // No copy of old bytes stays once a save has ended, written or not.
    QDirIterator copies(data, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    EXPECT_FALSE(copies.hasNext()) << copies.next().toStdString();
    if (previousData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", previousData);
}

// ---- the file-size limit ----

// The programs catch the signal a write past the file-size limit sends rather than ignore it:
// the write fails and is counted, the program goes on, and a program it starts (a viewer
// opening an export) has the system's default for the signal again, as a caught signal is
// reset when another program starts and an ignored one is not.
TEST(FileSizeLimit, AWritePastItFailsAndIsCountedAndStartedProgramsGetTheDefault)
{
    struct sigaction previous {};
    ::sigaction(SIGXFSZ, nullptr, &previous);
    treatFileSizeLimitAsWriteFailure();

    QProcess child;
    child.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("grep SigIgn: /proc/self/status")});
    ASSERT_TRUE(child.waitForFinished(30000));
    const QString line = QString::fromLatin1(child.readAllStandardOutput()).trimmed();
    bool read = false;
    const qulonglong ignored = line.section(QLatin1Char(':'), 1).trimmed().toULongLong(&read, 16);
    ASSERT_TRUE(read) << line.toStdString();
    EXPECT_EQ(ignored & (1ULL << (SIGXFSZ - 1)), 0U) << line.toStdString();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("past")));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const unsigned before = fileSizeLimitWrites();
    const QByteArray bytes(8192, 'x');
    ssize_t first = 0, second = 0;
    {
        kc::test::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.isSet());
        treatFileSizeLimitAsWriteFailure();  // the limit's own set-up ignores the signal
        first = ::write(fd, bytes.constData(), size_t(bytes.size()));
        second = ::write(fd, bytes.constData(), size_t(bytes.size()));
    }
    ::close(fd);
    ::sigaction(SIGXFSZ, &previous, nullptr);
    EXPECT_EQ(first, 4096);  // up to the limit
    EXPECT_EQ(second, -1);   // past it
    EXPECT_EQ(fileSizeLimitWrites(), before + 1);
}
