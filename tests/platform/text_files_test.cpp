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
