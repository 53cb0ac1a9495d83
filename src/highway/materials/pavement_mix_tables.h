#pragma once
// The design tables of the pavement concrete mix window: what the drop-down lists and the
// frost boxes write into the other inputs. Rows and columns are chosen by exact comparison
// with the item texts below; a text that is no item selects nothing (std::nullopt).
#include <QString>
#include <QStringList>

#include <optional>

namespace kc::highway::materials {

// The items of the window's drop-down lists, in list order.
QStringList highwayClassItems();      // "高速公路", "一级公路", "二级公路", "三、四级公路"
QStringList specimenGroupItems();     // "3   组" … "20  组"
QStringList variationLevelItems();    // "低 0.05～0.10", "中 0.10～0.15", "高 0.15～0.20"
QStringList trafficClassItems();      // "1、特重" … "4、轻"
QStringList coarseAggregateItems();   // "1、碎石", "2、卵石", "3、碎卵石"
QStringList pavingMethodItems();      // "1、滑模摊铺机" … "4、小型机具"
QStringList finenessBandItems();      // "2.2～2.5" … "3.4～3.7"

// Variation levels offered for a highway class, and the level shown after the pick.
struct VariationLevels {
    QStringList items;  // may be empty: the list then only shows its text
    QString text;
};
std::optional<VariationLevels> variationLevelsForClass(const QString& highwayClass);

// The frost requirement that selects the column of the maximum water-cement ratio.
enum class FrostRequirement { None, Frost, SaltFrost };

// Maximum water-cement ratio as the box shows it ("0.44"), by class and requirement.
std::optional<QString> maxWaterCementText(const QString& highwayClass, FrostRequirement requirement);

// The requirement a frost box's change writes, from the states of both boxes after the
// change: the changed box decides while ticked; with both unticked none; the other box
// decides while it alone is ticked. changedIsFrostBox: the frost box ("抗冰冻") changed,
// else the salt-frost box ("抗盐冻").
FrostRequirement frostRequirementAfterChange(bool changedIsFrostBox, bool frostTicked, bool saltFrostTicked);

// Guarantee coefficient t by class and number of specimen groups (dimensionless).
std::optional<double> guaranteeCoefficientFor(const QString& highwayClass, const QString& specimenGroups);

// Design flexural strength fr, MPa, by traffic class.
std::optional<double> flexuralStrengthForTraffic(const QString& trafficClass);
// The text the design flexural strength box receives: the number trimmed, then "  MPa".
QString flexuralStrengthText(double fr);

// Captions of the two slump labels for a paving method.
struct SlumpCaptions {
    QString first;   // "最佳坍落度SL(mm)" or "出机坍落度SL(mm)"
    QString second;  // "波动坍落度SL(mm)" or "摊铺坍落度SL(mm)"
};
std::optional<SlumpCaptions> slumpCaptionsForMethod(const QString& pavingMethod);
// The captions the window starts with.
SlumpCaptions defaultSlumpCaptions();

// The two slump ranges (mm) and the maximum unit water content (kg/m3) as box texts, by
// paving method and coarse aggregate.
struct PavingValues {
    QString slump;          // "25～50"
    QString secondSlump;    // "10～65"
    QString maximumWater;   // "160"
};
std::optional<PavingValues> pavingValues(const QString& pavingMethod, const QString& coarseAggregate);

// Sand ratio range in % as the box shows it, by fineness band and coarse aggregate.
std::optional<QString> sandRatioText(const QString& finenessBand, const QString& coarseAggregate);

// Minimum cement content, kg/m3, by class and whether either frost box is ticked;
// 0 for a class that is none of the four.
double minimumCementContent(const QString& highwayClass, bool frostRequired);

}  // namespace kc::highway::materials
