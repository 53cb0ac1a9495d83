// The spreadsheet writer: a table export read back from the file, its new-file naming and
// its failures.
#include "platform/modules.h"
#include "platform/spreadsheet.h"
#include "platform/text_files.h"
#include "platform/ui.h"
#include "xlsx_reader.h"
#include "full_disk.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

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
    const auto exported = exportTable(fittedTable());
    ASSERT_TRUE(exported.has_value());
    const std::optional<QString> path = exported->path;
    EXPECT_TRUE(exported->opened);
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
    EXPECT_EQ(QFileInfo(second->path).fileName(), QStringLiteral("表 (2).xlsx"));
    EXPECT_TRUE(QFileInfo::exists(first->path));
    // No scratch file stays behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(SpreadsheetTest, AFolderThatCannotBeWrittenFails)
{
    spreadsheetHooks().directory = dir.filePath(QStringLiteral("missing/folder"));
    EXPECT_FALSE(exportTable(fittedTable()).has_value());
    EXPECT_TRUE(opened.isEmpty());
}

// A workbook written but not opened (no program for .xlsx files) is no failure: the caller
// learns where it is.
TEST_F(SpreadsheetTest, ADesktopThatWillNotOpenItStillWritesIt)
{
    desktopAccepts = false;
    const auto exported = exportTable(fittedTable());
    ASSERT_TRUE(exported.has_value());
    EXPECT_FALSE(exported->opened);
    EXPECT_EQ(exported->path, dir.filePath(QStringLiteral("表.xlsx")));
    XlsxFile x;
    EXPECT_TRUE(x.load(exported->path));
    EXPECT_TRUE(exportNotOpenedText(exported->path).contains(exported->path));
}

// An export is readable by others as the user's other files are: under the mask 022 it is
// 0644, under 077 owner-only.
TEST_F(SpreadsheetTest, ExportsGetTheUsualPermissions)
{
    for (const mode_t mask : {mode_t(022), mode_t(077), mode_t(002)}) {
        const mode_t previous = ::umask(mask);
        const auto exported = exportTable(fittedTable());
        ::umask(previous);
        ASSERT_TRUE(exported.has_value());
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(exported->path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask) << std::oct << mask;
    }
}

// Cells holding a plain decimal figure are numbers showing the same digits; every other
// text stays text.
TEST_F(SpreadsheetTest, FiguresAreNumbersShowingTheirDigits)
{
    struct Case { const char* name; QString text; bool number; double value; const char* format; };
    const Case cases[] = {
        {"three_decimals", QStringLiteral("2477.409"), true, 2477.409, "0.000"},
        {"whole_number", QStringLiteral("100"), true, 100, "0"},
        {"trailing_zeros_kept", QStringLiteral("0.500"), true, 0.5, "0.000"},
        {"zero", QStringLiteral("0"), true, 0, "0"},
        {"zero_with_decimals", QStringLiteral("0.000"), true, 0, "0.000"},
        {"negative", QStringLiteral("-12.345"), true, -12.345, "0.000"},
        {"leading_point", QStringLiteral(".5"), true, 0.5, ".0"},
        {"negative_leading_point", QStringLiteral("-.25"), true, -0.25, ".00"},
        {"large_coordinate", QStringLiteral("3456789.123"), true, 3456789.123, "0.000"},
        {"fifteen_digits", QStringLiteral("123456789.012345"), true, 123456789.012345, "0.000000"},
        {"sixteen_digits", QStringLiteral("1234567890.123456"), false, 0, ""},
        {"station", QStringLiteral("K1+234.5"), false, 0, ""},
        {"point_name", QStringLiteral("BM1"), false, 0, ""},
        {"leading_zero_name", QStringLiteral("007"), false, 0, ""},
        {"plus_sign", QStringLiteral("+5"), false, 0, ""},
        {"exponent", QStringLiteral("1e5"), false, 0, ""},
        {"negative_zero", QStringLiteral("-0.000"), false, 0, ""},
        {"point_without_digits", QStringLiteral("12."), false, 0, ""},
        {"blank_before", QStringLiteral(" 12"), false, 0, ""},
        {"comma", QStringLiteral("1,234"), false, 0, ""},
        {"angle", QStringLiteral("36°30′00″"), false, 0, ""},
        {"lone_minus", QStringLiteral("-"), false, 0, ""},
    };
    TableExport t;
    t.title = QStringLiteral("t");
    t.fileName = QStringLiteral("figures");
    t.columns = 2;
    for (const auto& c : cases)
        t.table.push_back({c.text, QString::fromLatin1(c.name)});
    const auto exported = exportTable(t);
    ASSERT_TRUE(exported.has_value());
    XlsxFile x;
    ASSERT_TRUE(x.load(exported->path));
    int row = 3;
    for (const auto& c : cases) {
        const QString ref = kc::testkit::cellName(row++, 1);
        EXPECT_EQ(x.isNumber(ref), c.number) << c.name;
        EXPECT_EQ(x.text(ref), c.text) << c.name;  // what the spreadsheet shows
        if (c.number) {
            EXPECT_EQ(x.number(ref).value_or(-1e300), c.value) << c.name;
            EXPECT_EQ(x.format(ref).numberFormat, QString::fromLatin1(c.format)) << c.name;
            // The cell keeps the table's borders and size.
            EXPECT_TRUE(x.format(ref).thinBorders) << c.name;
            EXPECT_EQ(x.format(ref).fontSize, 10) << c.name;
        }
    }
}

// Under the process's file-size limit (the programs treat a write past it as a failed write),
// a workbook whose parts exceed the limit is a failed export, though packed it would fit: no
// file is left and nothing is opened. A table that fits is exported whole.
TEST_F(SpreadsheetTest, AWorkbookPastTheFileSizeLimitIsAFailedExport)
{
    const auto table = [](int rows) {
        TableExport t;
        t.title = QStringLiteral("中桩坐标");
        t.fileName = QStringLiteral("坐标");
        t.columns = 3;
        for (int i = 0; i < rows; ++i)
            t.table.push_back({QStringLiteral("加桩"), QStringLiteral("3245678.123"), QStringLiteral("512345.678")});
        return t;
    };
    kc::test::FileSizeLimit limit(64 * 1024);
    ASSERT_TRUE(limit.isSet());
    kc::platform::treatFileSizeLimitAsWriteFailure();
    // 4000 rows of three cells: the worksheet part alone is far over 64 KiB.
    EXPECT_FALSE(exportTable(table(4000)).has_value());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    const auto exported = exportTable(table(20));
    ASSERT_TRUE(exported.has_value());
    XlsxFile x;
    ASSERT_TRUE(x.load(exported->path));
    EXPECT_EQ(x.text("A22"), QStringLiteral("加桩"));
    EXPECT_EQ(x.text("C22"), QStringLiteral("512345.678"));
}

// The workbook library keeps a workbook's parts in temporary files until it packs them, and
// does not check those writes: with the system's temporary folder full, the parts were cut
// and the export looked whole. They are kept beside the workbook instead, so a full
// temporary folder does not matter, and a full export folder fails the export.
TEST_F(SpreadsheetTest, AFullSystemTemporaryFolderDoesNotCutTheWorkbook)
{
    QTemporaryDir out(QDir::current().filePath(QStringLiteral("spreadsheet-XXXXXX")));
    ASSERT_TRUE(out.isValid());
    spreadsheetHooks().directory = out.path();
    TableExport t;
    t.title = QStringLiteral("中桩坐标");
    t.fileName = QStringLiteral("坐标");
    t.columns = 3;
    for (int i = 0; i < 400; ++i)
        t.table.push_back({QStringLiteral("加桩"), QStringLiteral("3245678.123"), QStringLiteral("512345.678")});
    // The spreadsheet writer's module lies in the build, which the covered /tmp hides when
    // the build lies under it: it is loaded first (it stays loaded), and the export folder is
    // kept reachable.
    ASSERT_NE(kc::platform::moduleFunction("kc_xlsx_writer", "kc_write_workbook"), nullptr);
    std::optional<ExportedFile> exported;
    {
        kc::test::FullSystemTemporaryFolder tmp(out.path());
        if (!tmp.full())
            GTEST_SKIP() << "no privilege to mount a file system";
        exported = exportTable(t);
    }
    ASSERT_TRUE(exported.has_value());
    XlsxFile x;
    ASSERT_TRUE(x.load(exported->path));
    EXPECT_EQ(x.text("A1"), QStringLiteral("中桩坐标"));
    EXPECT_EQ(x.text("A402"), QStringLiteral("加桩"));
    EXPECT_EQ(x.text("C402"), QStringLiteral("512345.678"));
}

// An export folder too full for the workbook (its parts kept there too) is a failed export:
// nothing is left in it and nothing is opened.
TEST_F(SpreadsheetTest, AFullExportFolderIsAFailedExport)
{
    kc::test::SmallFilesystem disk(256);
    if (!disk.mounted())
        GTEST_SKIP() << "no privilege to mount a file system";
    ASSERT_TRUE(disk.fillLeaving(8 * 1024));
    spreadsheetHooks().directory = QFileInfo(disk.filePath(QStringLiteral(".filler"))).absolutePath();
    TableExport t;
    t.title = QStringLiteral("中桩坐标");
    t.fileName = QStringLiteral("坐标");
    t.columns = 3;
    for (int i = 0; i < 4000; ++i)
        t.table.push_back({QStringLiteral("加桩"), QStringLiteral("3245678.123"), QStringLiteral("512345.678")});
    EXPECT_FALSE(exportTable(t).has_value());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(QDir(spreadsheetHooks().directory).entryList(QDir::Files | QDir::Hidden), QStringList{".filler"});
}

}  // namespace
