#pragma once
// The design tables of the cement-concrete pavement design window, as the window fills its
// boxes from them, and the captions its rows share with the report block.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kc::highway::materials {

// ---- design basis (highway class, variation level, lanes, road type) ----

// What a highway class fills in: safety level, design period (years), target reliability
// (%), target reliability index, the variation levels offered with the one shown (empty:
// none shown), the reliability coefficient γr (a range text; empty: the box is emptied)
// and the comprehensive factor kc.
struct DesignBasis {
    QString safetyLevel;
    QString designPeriod;
    QString targetReliability;
    QString reliabilityIndex;
    QStringList variationLevels;
    QString variationLevel;
    QString reliabilityCoefficient;
    QString comprehensiveFactor;
};

// The five highway classes of the class list, in order.
const QStringList& pavementClassItems();
// The row of a class (the list's text trimmed by the caller); none for another text.
std::optional<DesignBasis> designBasisFor(const QString& highwayClass);

// The reliability coefficient γr (a range text) for a target reliability of exactly 95,
// 90, 85 or 80 % and a variation level "低", "中" or "高"; none where the table has none.
std::optional<QString> reliabilityCoefficientFor(double targetReliability, const QString& variationLevel);

// Lanes in one direction ("1车道" … "4车道") and their lane distribution factor text; the
// text is compared exactly.
const QStringList& laneCountItems();
std::optional<QString> laneDistributionFor(const QString& laneCount);

// Road types for the lateral distribution and their coefficient η text; exact text.
const QStringList& roadTypeItems();
std::optional<QString> lateralDistributionFor(const QString& roadType);

// ---- load stress: longitudinal joints ----

const QStringList& jointTypeItems();
// The stress reduction factor kr text of a joint type (trimmed); exact text.
std::optional<QString> stressReductionFor(const QString& jointType);

// ---- temperature stress: natural zones ----

// The regression constants a, b, c of the temperature fatigue factor kt.
struct ZoneConstants {
    double a = 0;
    double b = 0;
    double c = 0;
};
struct NaturalZone {
    QString gradientText;  // maximum temperature gradient Tg, °C/m, as a range text
    ZoneConstants constants;
};
const QStringList& naturalZoneItems();  // "Ⅱ" … "Ⅶ"
std::optional<NaturalZone> naturalZoneFor(const QString& zone);

// ---- axle loads ----

// The four axle-wheel types, in the order of the grid's drop-down list.
const QStringList& axleTypeItems();
// The drop-down list of the type column: the four types and, from the list text's
// trailing "|", an empty fifth item that clears a type.
QStringList axleTypeDropDown();

// ---- traffic class ----

struct TrafficClass {
    QString name;               // "特重", "重", "中等", "轻"
    QString flexuralStrength;   // the flexural strength standard fr as text, "5.0MPa" …
};
// By x = Ne / 10 000: above 2000 "特重", above 100 "重", from 3 on "中等", else "轻".
TrafficClass trafficClassFor(double x);

// ---- texts the window and the report share ----

// The verdicts of the thickness check.
inline const QString ThicknessPasses = QStringLiteral("通过验算");
inline const QString ThicknessTooSmall = QStringLiteral("需增加板厚");

// The two axle-load methods.
inline const QString AxleLoadMethod = QStringLiteral("轴载当量换算系数法");
inline const QString VehicleMethod = QStringLiteral("车辆当量轴载系数法");

// The headings of the two axle grids, column by column (the vehicle grid has two more,
// unheaded columns).
const QStringList& axleLoadGridHeadings();
const QStringList& vehicleGridHeadings();

// Row captions, in the order of their rows and of the report's value lines.
// Tab 1: the design factors (Combo1, Text1 … Text6) and the distribution factors (Text7,
// Combo3, Text8, Text9, Text10, Combo4, Text11, Text12, Text28).
extern const std::array<QString, 8> DesignFactorCaptions;
extern const std::array<QString, 9> DistributionCaptions;
// Tab 2, left: Text29, Combo5, Text13 … Text17, Combo6, Text18 (the gradient last).
extern const std::array<QString, 9> StressParameterCaptions;
// Tab 2, right: the layers Text19 … Text24 (thickness, modulus for base, subbase,
// cushion), the subgrade Text30, the deflection Text25, the results Text26 and Text31.
extern const std::array<QString, 6> LayerCaptions;
inline const QString SubgradeCaption = QStringLiteral("路床顶回弹模量(MPa)");
inline const QString DeflectionCaption = QStringLiteral("回弹弯沉值(0.01mm)");
inline const QString EquivalentModulusCaption = QStringLiteral("基层顶当量模量(Et)");
inline const QString LoadFatigueStressCaption = QStringLiteral("荷载疲劳应力σpr MPa");
inline const QString NewRoadCaption = QStringLiteral("新建公路");
inline const QString OldPavementCaption = QStringLiteral("旧柔性路面");
// Tab 3: Text32 … Text40.
extern const std::array<QString, 9> TemperatureCaptions;

}  // namespace kc::highway::materials
