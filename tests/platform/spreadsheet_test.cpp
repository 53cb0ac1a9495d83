// The spreadsheet writer: a table export read back from the file, its new-file naming and
// its failures.
#include "platform/spreadsheet.h"
#include "platform/ui.h"
#include "xlsx_reader.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace kc::platform;
using kc::testkit::XlsxFile;

namespace {

class SpreadsheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        spreadsheetHooks().directory = dir.path();
        uiHooks().openUrl = [this](const QUrl& url) {
            opened << url.toLocalFile();
            return desktopAccepts;
        };
    }
    void TearDown() override
    {
        spreadsheetHooks().directory.clear();
        uiHooks().openUrl = nullptr;
    }

    // A stake-table-like export: landscape, widths fitted to the contents.
    static TableExport fittedTable()
    {
        TableExport t;
        t.title = QStringLiteral("中  桩  大  地  坐  标");
        t.fileName = QStringLiteral("表");
        t.columns = 3;
        t.landscape = true;
        t.table = {{QStringLiteral("桩号"), QStringLiteral("X"), QStringLiteral("Y")},
                   {QStringLiteral("K1+234.5"), QStringLiteral("3456789.123"), QString()}};
        return t;
    }

    QTemporaryDir dir;
    QStringList opened;
    bool desktopAccepts = true;
};

TEST_F(SpreadsheetTest, FittedLandscapeTableReadsBack)
{
    const auto path = exportTable(fittedTable());
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(QFileInfo(*path).fileName(), QStringLiteral("表.xlsx"));
    EXPECT_EQ(opened, QStringList{*path});

    XlsxFile x;
    ASSERT_TRUE(x.load(*path));
    EXPECT_EQ(x.text("A1"), QStringLiteral("中  桩  大  地  坐  标"));
    EXPECT_EQ(x.merges(), QStringList{"A1:C1"});
    EXPECT_EQ(x.text("A3"), QStringLiteral("桩号"));
    EXPECT_EQ(x.text("B4"), QStringLiteral("3456789.123"));
    EXPECT_EQ(x.orientation(), QStringLiteral("landscape"));
    EXPECT_EQ(x.printTitles(), QStringLiteral("Sheet1!$1:$3"));
    // Borders stop at the last copied cell, font size 10 two rows further.
    EXPECT_TRUE(x.format("C4").thinBorders);
    EXPECT_FALSE(x.format("C5").thinBorders);
    EXPECT_EQ(x.format("C6").fontSize, 10);
    EXPECT_FALSE(x.hasCell("C7"));
    // Widths follow the contents: 11 characters at size 10, plus one (the stored width
    // carries the spreadsheet's padding of under one character).
    const double b = x.columnWidth(2).value_or(0);
    EXPECT_GE(b, 11.0 * 10 / 11 + 1);
    EXPECT_LT(b, 11.0 * 10 / 11 + 2);
    // "桩号" counts four (two wide characters) but "K1+234.5" eight.
    const double a = x.columnWidth(1).value_or(0);
    EXPECT_GE(a, 8.0 * 10 / 11 + 1);
    EXPECT_LT(a, 8.0 * 10 / 11 + 2);
}

TEST_F(SpreadsheetTest, ANewFileEveryTimeNeverReplacing)
{
    const auto first = exportTable(fittedTable());
    const auto second = exportTable(fittedTable());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(QFileInfo(*second).fileName(), QStringLiteral("表 (2).xlsx"));
    EXPECT_TRUE(QFileInfo::exists(*first));
    // No scratch file stays behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(SpreadsheetTest, AFolderThatCannotBeWrittenFails)
{
    spreadsheetHooks().directory = dir.filePath(QStringLiteral("missing/folder"));
    EXPECT_FALSE(exportTable(fittedTable()).has_value());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(SpreadsheetTest, ADesktopThatWillNotOpenItFails)
{
    desktopAccepts = false;
    EXPECT_FALSE(exportTable(fittedTable()).has_value());
}

}  // namespace
