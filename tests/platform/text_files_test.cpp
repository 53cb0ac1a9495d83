#include "platform/text_files.h"

#include <QFile>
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
