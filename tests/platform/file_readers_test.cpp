// The readers of the programs' text files against files that are not what they seem: named
// pipes, devices, folders, files larger than the program holds, memory that runs out, and
// the DOS end-of-file mark.
#include "platform/text_files.h"
#include "fifo_watchdog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace kc::platform;

namespace {

class FileReaders : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
};

}  // namespace

// A named pipe is refused without waiting for a writer, also behind a symbolic link; a device
// and a folder are refused too. A link to a plain file is read as the file.
TEST_F(FileReaders, OnlyPlainFilesAreRead)
{
    ASSERT_TRUE(dir.isValid());
    const QString fifo = path(QStringLiteral("pipe.kvd"));
    ASSERT_TRUE(kc::test::makeFifo(fifo));
    ASSERT_TRUE(QFile::link(fifo, path(QStringLiteral("to-pipe.kvd"))));
    const QString plain = write(QStringLiteral("plain.kvd"), "line\r\n");
    ASSERT_TRUE(QFile::link(plain, path(QStringLiteral("to-plain.kvd"))));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("folder.kvd"))));
    kc::test::FifoWatchdog watchdog(fifo);
    for (const QString& refused : {fifo, path(QStringLiteral("to-pipe.kvd")), QStringLiteral("/dev/zero"),
                                   QStringLiteral("/dev/urandom"), QStringLiteral("/dev/null"),
                                   path(QStringLiteral("folder.kvd")), path(QStringLiteral("missing.kvd"))}) {
        EXPECT_EQ(readFileBytes(refused), std::nullopt) << refused.toStdString();
        EXPECT_EQ(readReportDocument(refused), std::nullopt) << refused.toStdString();
    }
    EXPECT_FALSE(watchdog.fired()) << "a reader waited for a writer of the pipe";
    EXPECT_EQ(readFileBytes(path(QStringLiteral("to-plain.kvd"))), QByteArray("line\r\n"));
    EXPECT_EQ(readReportDocument(path(QStringLiteral("to-plain.kvd"))), QStringLiteral("line"));
}

// Nothing that is not a plain file is even opened: opening a pipe frees a program waiting on
// its other end, and opening a device can act (a serial line, a tape that rewinds, a watchdog).
// The system reports every opening of the pipe (inotify); the reader, the writer and the sheet
// append refuse it, directly or through a link, without one.
TEST_F(FileReaders, ANamedPipeIsRefusedWithoutBeingOpened)
{
    ASSERT_TRUE(dir.isValid());
    const QString fifo = path(QStringLiteral("pipe.kvd"));
    ASSERT_TRUE(kc::test::makeFifo(fifo));
    const QString link = path(QStringLiteral("to-pipe.kvd"));
    ASSERT_TRUE(QFile::link(fifo, link));
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(fifo).constData(), IN_OPEN), 0);
    for (const QString& refused : {fifo, link}) {
        EXPECT_EQ(readFileBytes(refused), std::nullopt) << refused.toStdString();
        EXPECT_FALSE(writeFileAtomically(refused, "x")) << refused.toStdString();
        EXPECT_FALSE(appendToFile(refused, "x")) << refused.toStdString();
    }
    char events[4096];
    EXPECT_LE(::read(watch, events, sizeof events), 0) << "the pipe was opened";
    ::close(watch);
}

// A file larger than the bound is refused before it is read: a 10 GB file holding no data
// blocks, and the bound itself one byte short.
TEST_F(FileReaders, AFileLargerThanTheBoundIsRefused)
{
    ASSERT_TRUE(dir.isValid());
    const QString huge = path(QStringLiteral("huge.kvd"));
    ASSERT_TRUE(kc::test::makeSparseFile(huge, qint64(10) << 30));
    EXPECT_EQ(readFileBytes(huge), std::nullopt);
    EXPECT_EQ(readReportDocument(huge), std::nullopt);
    const QString above = path(QStringLiteral("above.kvd"));
    ASSERT_TRUE(kc::test::makeSparseFile(above, MaxDocumentFileSize + 1));
    EXPECT_EQ(readFileBytes(above), std::nullopt);
    const QString ten = write(QStringLiteral("ten.gsz"), "0123456789");
    EXPECT_EQ(readFileBytes(ten, 10), QByteArray("0123456789"));
    EXPECT_EQ(readFileBytes(ten, 9), std::nullopt);
}

// Memory that runs out while a file is read is a refusal, not the end of the program: the
// process may map 256 MiB more than it has; the bytes of a 512 MiB file do not fit, and those
// of a 192 MiB document do, but not its text (two bytes a character).
TEST_F(FileReaders, RunningOutOfMemoryIsARefusal)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer's allocator ends the program on a failed allocation";
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator ends the program on a failed allocation";
#endif
    ASSERT_TRUE(dir.isValid());
    const QString big = path(QStringLiteral("big.kvd"));
    ASSERT_TRUE(kc::test::makeSparseFile(big, qint64(512) << 20));
    const QString document = path(QStringLiteral("document.kvd"));
    ASSERT_TRUE(kc::test::makeSparseFile(document, qint64(192) << 20));
    QFile statm(QStringLiteral("/proc/self/statm"));
    ASSERT_TRUE(statm.open(QIODevice::ReadOnly));
    const rlim_t mapped = rlim_t(statm.readAll().split(' ').value(0).toULongLong()) * rlim_t(::sysconf(_SC_PAGESIZE));
    ASSERT_GT(mapped, 0u);
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_AS, &saved), 0);
    rlimit tight = saved;
    tight.rlim_cur = mapped + (rlim_t(256) << 20);
    if (saved.rlim_max != RLIM_INFINITY && tight.rlim_cur > saved.rlim_max)
        GTEST_SKIP() << "the address-space limit is lower than the test needs";
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &tight), 0);
    struct Restore {
        rlimit saved;
        ~Restore() { ::setrlimit(RLIMIT_AS, &saved); }
    } restore{saved};
    EXPECT_EQ(readFileBytes(big, qint64(1) << 30), std::nullopt);
    EXPECT_EQ(readReportDocument(document), std::nullopt);
}

// One Ctrl-Z (0x1A) that ends the file is the DOS end-of-file mark and is dropped; anywhere
// else it stays.
TEST_F(FileReaders, TheEndOfFileMarkThatEndsTheFileIsDropped)
{
    ASSERT_TRUE(dir.isValid());
    struct Case { QByteArray file; QByteArray bytes; };
    const Case cases[] = {
        {QByteArray("a\r\nb\r\n\x1A"), QByteArray("a\r\nb\r\n")},
        {QByteArray("a\x1A"), QByteArray("a")},
        {QByteArray("\x1A"), QByteArray()},
        {QByteArray("a\x1A\x1A"), QByteArray("a\x1A")},
        {QByteArray("a\x1A\r\n"), QByteArray("a\x1A\r\n")},
        {QByteArray("a\x1A" "b"), QByteArray("a\x1A" "b")},
        {QByteArray("\x1A" "a"), QByteArray("\x1A" "a")},
    };
    for (const Case& c : cases) {
        const QString file = write(QStringLiteral("mark.kvd"), c.file);
        EXPECT_EQ(readFileBytes(file), c.bytes) << c.file.toHex().toStdString();
    }
    EXPECT_EQ(readReportDocument(write(QStringLiteral("dos.kvd"), "line1\r\nline2\r\n\x1A")),
              QStringLiteral("line1\r\nline2"));
    EXPECT_EQ(readReportDocument(write(QStringLiteral("inner.kvd"), "line1\x1A\r\nline2\r\n")),
              QStringLiteral("line1\x1A\r\nline2"));
}
