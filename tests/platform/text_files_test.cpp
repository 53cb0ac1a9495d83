#include "platform/text_files.h"
#include "full_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
