// Polar setting-out: the azimuth rule against atan2, the worked directions and distances,
// the setting-out sheet and the report block. Rows marked "reference" come from
// tests/reference/alignment_reference.py.
#include "highway/alignment/polar_setting_out.h"
#include "alignment_examples.h"
#include "gtest_lines.h"

#include "common/angles_and_lists.h"
#include "platform/text_files.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kc::highway::alignment;

namespace {

struct PolarCase {
    const char* name;
    double sx, sy, bx, by, px, py;
    const char* direction;
    double distance;
};

const PolarCase PolarCases[] = {
    // The worked examples of the calculator.
    {"quarter_turn_left", 0, 0, 100, 0, 0, 100, "90°0′0″", 100},
    {"negative_quarter_not_reduced", 0, 0, 0, 100, 100, 0, "-90°0′0″", 100},
    {"negative_three_quarters", 0, 0, 0, -100, 100, 0, "-270°0′0″", 100},
    {"half_turn", 0, 0, 100, 0, -100, 0, "180°0′0″", 100},
    {"first_quadrant_45", 0, 0, 100, 0, 100, 100, "45°0′0″", 141.421},
    {"fourth_quadrant_cut_to_314_59_59", 0, 0, 100, 0, 100, -100, "314°59′59″", 141.421},
    {"offset_station", 1000, 2000, 1100, 2000, 1050, 2030, "30°57′49″", 58.31},
    {"third_quadrant", 500, 500, 600, 600, 400, 300, "198°26′5″", 223.607},
    // Below one degree the sign stays (reference).
    {"minus_zero_degrees", 0, 0, 100, 1, 100, 0, "-0°34′22″", 100},
    // A whole direction that the ShortPi constants put a few ulps below 270°: whole seconds
    // snap (hand calculation: 3 × 1.5707963 · 180 / 3.1415926 = 270).
    {"whole_270_not_269_59_59", 0, 0, 100, 0, 0, -100, "270°0′0″", 100},
    // Empty point boxes read 0: the point (0, 0) from station (10, 0), backsight (20, 0).
    {"empty_point_is_origin", 10, 0, 20, 0, 0, 0, "180°0′0″", 10},
};

}  // namespace

TEST(PolarSettingOut, WorkedDirectionsAndDistances)
{
    for (const PolarCase& c : PolarCases) {
        SCOPED_TRACE(c.name);
        const std::optional<PolarRow> row = polarRow(c.sx, c.sy, c.bx, c.by, c.px, c.py);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->direction, QString::fromUtf8(c.direction));
        EXPECT_EQ(row->distance, c.distance);
    }
}

TEST(PolarSettingOut, CoincidentPointsGiveNoRow)
{
    EXPECT_FALSE(polarRow(5, 5, 5, 5, 10, 10).has_value());  // backsight on the station
    EXPECT_FALSE(polarRow(5, 5, 10, 10, 5, 5).has_value());  // point on the station
    const Line line = fwj(1, 2, 1, 2);
    EXPECT_FALSE(line.azimuth.has_value());
    EXPECT_EQ(line.length, 0);
}

TEST(PolarSettingOut, AzimuthFollowsAtan2WithinTheShortPiConstants)
{
    // Every quadrant, the axes and steep and flat lines: fwj equals atan2 folded into
    // [0, 2π) within 2e-7 (the ShortPi constants are up to 2.1e-7 short).
    const double pi = std::acos(-1.0);
    for (double angleDeg = 0; angleDeg < 360; angleDeg += 7.5) {
        for (double r : {0.001, 1.0, 12345.6}) {
            const double a = angleDeg * pi / 180;
            const double dx = r * std::cos(a), dy = r * std::sin(a);
            const Line line = fwj(100, -50, 100 + dx, -50 + dy);
            ASSERT_TRUE(line.azimuth.has_value());
            double expected = std::atan2(dy, dx);
            if (expected < 0)
                expected += 2 * pi;
            double diff = std::fabs(*line.azimuth - expected);
            diff = std::min(diff, std::fabs(diff - 2 * pi));  // 0 and 2π are the same direction
            EXPECT_LT(diff, 2e-7) << angleDeg << " " << r;
            EXPECT_GE(*line.azimuth, 0);
            EXPECT_LT(*line.azimuth, 6.2831852);
            EXPECT_NEAR(line.length, std::hypot(dx, dy), 1e-9 * r);
        }
    }
    // The axes take the constants themselves.
    EXPECT_EQ(*fwj(0, 0, 0, 5).azimuth, 1.5707963);
    EXPECT_EQ(*fwj(0, 0, 0, -5).azimuth, 3 * 1.5707963);
    EXPECT_EQ(*fwj(0, 0, -5, 0).azimuth, kc::ShortPi);
    EXPECT_EQ(*fwj(0, 0, 5, 0).azimuth, 0.0);
}

TEST(PolarSettingOut, GridCellsArePlainNumbers)
{
    const std::optional<PolarRow> row = polarRow(0, 0, 100, 0, 0.5, -12.25);
    ASSERT_TRUE(row.has_value());
    const QStringList cells = polarGridCells(3, *row);
    EXPECT_EQ(cells[0], "3");
    EXPECT_EQ(cells[1], "0.5");
    EXPECT_EQ(cells[2], "-12.25");
    EXPECT_EQ(cells[4], "12.26");  // √(0.25 + 150.0625) = 12.2602…
}

namespace {

const StationTexts Station{QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("1100"),
                           QStringLiteral("2000")};

QList<QStringList> gridWithOnePoint()
{
    const std::optional<PolarRow> row = polarRow(1000, 2000, 1100, 2000, 1050, 2030);
    return {polarGridHeadings(), polarGridCells(1, *row), QStringList(5, QString())};
}

}  // namespace

TEST(PolarSettingOut, SheetBeforeAnyComputeAndWithOnePoint)
{
    using namespace kc::test::alignment;
    QStringList empty = sheetHead();
    empty << Blank23;
    kc::test::expectLines(settingOutSheet(Station, {polarGridHeadings(), QStringList(5, QString())}), empty);

    const QStringList one = sheetWithOnePoint();
    const QStringList sheet = settingOutSheet(Station, gridWithOnePoint());
    kc::test::expectLines(sheet, one);

    // The file: a leading empty line, CR LF after every line, GB18030.
    const QByteArray bytes = settingOutFileBytes(sheet);
    EXPECT_TRUE(bytes.startsWith("\r\n"));
    EXPECT_TRUE(bytes.endsWith(QByteArray(23, ' ') + "\r\n"));
    EXPECT_EQ(kc::platform::decodeLocal(bytes), QStringLiteral("\r\n") + one.join(QStringLiteral("\r\n")) + "\r\n");
    // The full-width hyphen and ＝ are the double-byte characters of the local code page.
    EXPECT_TRUE(bytes.contains(QByteArray("\xA3\xAD")));  // －
    EXPECT_TRUE(bytes.contains(QByteArray("\xA3\xBD")));  // ＝
}

TEST(PolarSettingOut, ReportBlock)
{
    EXPECT_TRUE(polarReportBlock(Station, {polarGridHeadings(), QStringList(5, QString())}).isEmpty());
    kc::test::expectLines(polarReportBlock(Station, gridWithOnePoint()), kc::test::alignment::reportBlockWithOnePoint());
}

TEST(PolarSettingOut, LongCellReusesThePadBeforeIt)
{
    // 14 characters: followed by the 9 blanks of "1050" before it.
    const QList<QStringList> rows{polarGridHeadings(),
                                  {"1", "1050", "12345678901234", "30°57′49″", "58.31"},
                                  QStringList(5, QString())};
    const QStringList block = polarReportBlock(Station, rows);
    EXPECT_EQ(block[9], QStringLiteral("    1            1050         12345678901234         30°57′49″    58.31        "));
}

TEST(PolarSettingOut, RowsStandUnderTheStationTextsTheyCameFrom)
{
    // Rows 1 and 3 of the station typed "1000", row 2 of the same point typed "1000.0" (a
    // text of its own, so a group of its own); row 4 has no record and goes with row 3.
    StationTexts typedAgain = Station;
    typedAgain.stationX = QStringLiteral("1000.0");
    const QStringList a = {"1", "1050", "2030", "30°57′49″", "58.31"};
    const QStringList b = {"2", "1050", "2030", "30°57′49″", "58.31"};
    const QStringList c = {"3", "1100", "2000", "0°0′0″", "100"};
    const QStringList e = {"4", "", "", "", ""};
    const QList<QStringList> rows{polarGridHeadings(), a, b, c, e, QStringList(5, QString())};
    const StationTexts boxes{"7", "8", "9", "10"};
    const RowStations stations{Station, typedAgain, Station, std::nullopt};
    kc::test::expectLines(polarReportBlock(boxes, rows, stations),
                          kc::test::alignment::reportHeadOfExample() + kc::test::lines({
                              "    1            1050         2030         30°57′49″    58.31        ",
                              "",
                              "    测点X坐标 ＝1000.0",
                              "    测点Y坐标 ＝2000",
                              "    后视点X坐标＝1100",
                              "    后视点Y坐标＝2000",
                              "    序号    待放点X坐标    待放点Y坐标    待放点方向(°′″) 待放点距离(m)",
                              "    ",
                              "    2            1050         2030         30°57′49″    58.31        ",
                              "",
                              "    测点X坐标 ＝1000",
                              "    测点Y坐标 ＝2000",
                              "    后视点X坐标＝1100",
                              "    后视点Y坐标＝2000",
                              "    序号    待放点X坐标    待放点Y坐标    待放点方向(°′″) 待放点距离(m)",
                              "    ",
                              "    3            1100         2000         0°0′0″       100          ",
                              "    4                                                                ",
                              "    --------------------------------------",
                          }));
    // No record at all: every row under the boxes as typed, the single block of before.
    const QList<QStringList> one = gridWithOnePoint();
    kc::test::expectLines(polarReportBlock(Station, one, RowStations{std::nullopt}),
                          kc::test::alignment::reportBlockWithOnePoint());
    kc::test::expectLines(settingOutSheet(Station, one, RowStations{std::nullopt}),
                          kc::test::alignment::sheetWithOnePoint());
}
