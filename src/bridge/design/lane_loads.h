#pragma once
// The lane-load calculator's computation (frmchdwj): the lane load of a highway load class
// (uniform qk and concentrated Pk) and the crowd load per unit width on a simply supported
// span, the mid-span moment, quarter-span moment and support shear of each in one lane,
// the impact factor of the span (shown only: it multiplies nothing), the multi-lane
// mid-span moments, and the report block.
//
// Span L in m (any value but 0; a negative span enters the formulas as it is); qk in kN/m,
// Pk in kN, qr in kN/m²; moments in kN·m (crowd: per metre of width), shears in kN.
#include "bridge/design/design_sheet.h"

#include <QString>
#include <QStringList>

namespace kc::bridge::design {

struct LaneLoadValues {
    double qk = 0;  // lane uniform load, kN/m
    double pk = 0;  // lane concentrated load, kN
    double qr = 0;  // crowd load, kN/m²
};

// Pk = 180 for L ≤ 5, 360 for L ≥ 50, 4·L + 160 between; qk = 10.5. Both × 0.75 when the
// class text, without leading and trailing blanks, is "公路－Ⅱ级"; "公路－Ⅰ级" as it is.
// qr by the crowd text compared exactly, blanks included: "不计算人群荷载" 0; "一般人群荷载"
// 3.0 up to 50 m, 3.25 − 0.005·L below 150 m, 2.5 from 150 m; "城镇郊区密集" 1.15 times that;
// "专用人行桥梁" 3.5. Throws kc::CalcError for a class or crowd text that matches no item.
LaneLoadValues laneLoads(double span, const QString& loadClassText, const QString& crowdText);

// The results as the boxes show them, each RoundHalfUp to 3 decimals:
//   lane:  M½ = qk·L²/8 + Pk·L/4, M¼ = 3·qk·L²/32 + 3·Pk·L/16, Q = 1.2·(qk·L/2 + Pk)
//   crowd: M½r = qr·L²/8, M¼r = 3·qr·L²/32, Qr = qr·L/2
//   impact factor 1 + 0.3·(45 − L)/40 held in [1, 1.3]
//   multi-lane M½·mq and M½r·mg, from the unrounded M½ and M½r.
// Throws kc::CalcError on an overflow (an enormous span).
struct LaneLoadEffects {
    double midSpan = 0, quarterSpan = 0, shear = 0;
    double crowdMidSpan = 0, crowdQuarterSpan = 0, crowdShear = 0;
    double impactFactor = 0;
    double multiLane = 0, crowdMultiLane = 0;
};
LaneLoadEffects laneLoadEffects(double span, const LaneLoadValues& loads, double mq, double mg);

// The 36 lines of the report block, echoing Combo1, Combo2 and Text1 … Text15 as they stand.
QStringList laneLoadSheet(const BoxText& boxText);

}  // namespace kc::bridge::design
