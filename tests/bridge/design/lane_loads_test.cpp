// The lane loads: the printed cases, the bounds of Pk and qr, the class and crowd texts,
// the impact factor's bounds, and the report block.
#include "bridge/design/lane_loads.h"
#include "common/calc_error.h"
#include "gtest_lines.h"

#include <gtest/gtest.h>

using namespace kc::bridge::design;

namespace {

const QString ClassI = QStringLiteral("公路－Ⅰ级");
const QString ClassII = QStringLiteral("公路－Ⅱ级");
const QString General = QStringLiteral("一般人群荷载");

}  // namespace

TEST(LaneLoads, TwentyMetresClassI)
{
    const LaneLoadValues v = laneLoads(20, ClassI, General);
    EXPECT_EQ(v.pk, 240);
    EXPECT_EQ(v.qk, 10.5);
    EXPECT_EQ(v.qr, 3);
    const LaneLoadEffects e = laneLoadEffects(20, v, 0.5, 0.3);
    EXPECT_DOUBLE_EQ(e.midSpan, 1725);
    EXPECT_DOUBLE_EQ(e.quarterSpan, 1293.75);
    EXPECT_DOUBLE_EQ(e.shear, 414);
    EXPECT_DOUBLE_EQ(e.crowdMidSpan, 150);
    EXPECT_DOUBLE_EQ(e.crowdQuarterSpan, 112.5);
    EXPECT_DOUBLE_EQ(e.crowdShear, 30);
    EXPECT_DOUBLE_EQ(e.impactFactor, 1.188);  // 1.1875 rounded half up
    EXPECT_DOUBLE_EQ(e.multiLane, 862.5);
    EXPECT_DOUBLE_EQ(e.crowdMultiLane, 45);
}

TEST(LaneLoads, ClassII)
{
    const LaneLoadValues v = laneLoads(20, ClassII, General);
    EXPECT_EQ(v.pk, 180);
    EXPECT_EQ(v.qk, 7.875);
    const LaneLoadEffects e = laneLoadEffects(20, v, 0.5, 0.3);
    EXPECT_DOUBLE_EQ(e.midSpan, 1293.75);
    EXPECT_DOUBLE_EQ(e.quarterSpan, 970.313);  // 970.3125
    EXPECT_DOUBLE_EQ(e.shear, 310.5);
    EXPECT_DOUBLE_EQ(e.crowdMidSpan, 150);
    // The class text is compared without its leading and trailing blanks; a text matching
    // neither class is refused rather than taken as class Ⅰ.
    EXPECT_EQ(laneLoads(20, QStringLiteral("  公路－Ⅱ级 "), General).pk, 180);
    EXPECT_EQ(laneLoads(20, QStringLiteral(" 公路－Ⅰ级"), General).pk, 240);
    EXPECT_THROW(laneLoads(20, QStringLiteral("公路-Ⅱ级"), General), kc::CalcError);
    EXPECT_THROW(laneLoads(20, QString(), General), kc::CalcError);
}

TEST(LaneLoads, BoundsOfPkAndQr)
{
    EXPECT_EQ(laneLoads(5, ClassI, General).pk, 180);
    EXPECT_EQ(laneLoads(5.5, ClassI, General).pk, 182);
    EXPECT_EQ(laneLoads(50, ClassI, General).pk, 360);
    EXPECT_EQ(laneLoads(-10, ClassI, General).pk, 180);
    EXPECT_EQ(laneLoads(50, ClassI, General).qr, 3.0);
    EXPECT_DOUBLE_EQ(laneLoads(100, ClassI, General).qr, 2.75);
    EXPECT_EQ(laneLoads(150, ClassI, General).qr, 2.5);
    EXPECT_DOUBLE_EQ(laneLoads(100, ClassI, QStringLiteral("城镇郊区密集")).qr, 3.1625);
    EXPECT_EQ(laneLoads(4, ClassI, QStringLiteral("专用人行桥梁")).qr, 3.5);
    EXPECT_EQ(laneLoads(20, ClassI, QStringLiteral("不计算人群荷载")).qr, 0);
    // The crowd text is compared exactly: a text matching no kind (a trailing blank, a part
    // of a kind, nothing) is refused instead of counting no crowd at all.
    for (const char* text : {"一般人群荷载 ", "人群", ""})
        EXPECT_THROW(laneLoads(20, ClassI, QString::fromUtf8(text)), kc::CalcError) << text;
    const LaneLoadEffects none = laneLoadEffects(20, laneLoads(20, ClassI, QStringLiteral("不计算人群荷载")), 1, 1);
    EXPECT_EQ(none.crowdMidSpan, 0);
    EXPECT_EQ(none.crowdMultiLane, 0);
}

TEST(LaneLoads, ImpactFactorHeldInItsBounds)
{
    const LaneLoadValues v = laneLoads(4, ClassI, General);
    EXPECT_EQ(laneLoadEffects(4, v, 0, 0).impactFactor, 1.3);
    EXPECT_EQ(laneLoadEffects(60, laneLoads(60, ClassI, General), 0, 0).impactFactor, 1.0);  // 0.8875 raised
    EXPECT_DOUBLE_EQ(laneLoadEffects(13.33, v, 0, 0).impactFactor, 1.238);                    // 1.237525
    const LaneLoadEffects empty = laneLoadEffects(20, laneLoads(20, ClassI, General), 0, 0);
    EXPECT_EQ(empty.multiLane, 0);
    EXPECT_EQ(empty.crowdMultiLane, 0);
}

TEST(LaneLoads, MultiLaneFromUnroundedMoments)
{
    // L = 10.0001, class Ⅰ: M½ = 10.5·L²/8 + 200.0004·L/4 = 631.2637… (hand calculation);
    // × 1000 from the unrounded value gives 631263.8, not 631264 from the rounded 631.264.
    const double span = 10.0001;
    const LaneLoadValues v = laneLoads(span, ClassI, QStringLiteral("不计算人群荷载"));
    const double mid = v.qk * span * span / 8 + v.pk * span / 4;
    const LaneLoadEffects e = laneLoadEffects(span, v, 1000, 0);
    EXPECT_DOUBLE_EQ(e.multiLane, std::floor(mid * 1000 * 1000 + 0.5) / 1000);
    EXPECT_NE(e.multiLane, e.midSpan * 1000);
}

TEST(LaneLoads, OverflowIsAFailure)
{
    EXPECT_THROW(laneLoadEffects(1e200, laneLoads(1e200, ClassI, General), 0, 0), kc::CalcError);
    EXPECT_THROW(laneLoadEffects(20, laneLoads(20, ClassI, General), 1e306, 0), kc::CalcError);
}

TEST(LaneLoads, SheetShape)
{
    const QStringList sheet = laneLoadSheet([](const QString& name) { return QStringLiteral("<%1>").arg(name); });
    ASSERT_EQ(sheet.size(), 36);
    EXPECT_EQ(sheet[5], QStringLiteral("       车道荷载等级     ＝<Combo1>"));
    EXPECT_EQ(sheet[15], QStringLiteral("       人群均布qk(KN/m2)＝<Text4>"));
    EXPECT_EQ(sheet[30], QStringLiteral("       "));
    EXPECT_EQ(sheet[35], QStringLiteral("       "));
}
