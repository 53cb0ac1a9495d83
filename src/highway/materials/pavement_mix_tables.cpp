/*
 * Looks up the values that a pick in the mix window's lists brings with it. A lookup turns the
 * picked text into its position in an item list and uses that position as the row or column of a
 * constant table, so the items and the table rows must keep the same order. Ranges and limits are
 * kept as box texts, while the guarantee coefficient, flexural strength and minimum cement content
 * are numbers. proportionPavementMix also uses the class and aggregate lists to validate its
 * inputs, and takes the minimum cement content from here directly.
 */
#include "highway/materials/pavement_mix_tables.h"

#include "common/number_rules.h"
#include "common/report_text.h"

#include <array>

namespace kc::highway::materials {

namespace {


// Callers must test the result for a negative value before indexing, because operator[] on the
// std::array tables does not check its bounds.
int indexIn(const QStringList& items, const QString& text)
{
    return int(items.indexOf(text));  // exact comparison; -1 when no item matches
}

// variationLevelByClass: the items of the variation-level list and its text, by class.
// A class without items of its own leaves the list empty (nullptr marks no item).
struct VariationRow {
    std::array<const char16_t*, 2> items;
    const char16_t* text;
};
// Rows follow highwayClassItems. The third class, "二级公路", has two nullptr items, so its list comes
// out empty and only the text "中 0.10～0.15" is set.
const std::array<VariationRow, 4> variationLevelByClass{{
    {{nullptr, nullptr}, u"低 0.05～0.10"},
    {{u"低 0.05～0.10", u"中 0.10～0.15"}, u"低 0.05～0.10"},
    {{nullptr, nullptr}, u"中 0.10～0.15"},
    {{u"中 0.10～0.15", u"高 0.15～0.20"}, u"高 0.15～0.20"},
}};

// maxWaterCementTable: no requirement, frost, salt frost.
const std::array<std::array<const char16_t*, 3>, 4> maxWaterCementTable{{
    {u"0.44", u"0.42", u"0.40"},
    {u"0.44", u"0.42", u"0.40"},
    {u"0.46", u"0.44", u"0.42"},
    {u"0.48", u"0.46", u"0.44"},
}};

// guaranteeCoefficientTable: by class and "3   组", "6   组", "9   组", "15  组", "20  组".
const std::array<std::array<double, 5>, 4> guaranteeCoefficientTable{{
    {1.36, 0.79, 0.61, 0.45, 0.39},
    {0.95, 0.59, 0.46, 0.35, 0.30},
    {0.72, 0.46, 0.37, 0.28, 0.24},
    {0.56, 0.37, 0.29, 0.22, 0.19},
}};

// flexuralStrengthByTraffic, MPa.
const std::array<double, 4> flexuralStrengthByTraffic{5, 5, 4.5, 4};

// pavingMethodTable: the two label captions by method; the slump ranges and maximum water
// by method and aggregate ("1、碎石", "2、卵石", "3、碎卵石").
const std::array<std::array<const char16_t*, 2>, 4> slumpCaptionTable{{
    {u"最佳坍落度SL(mm)", u"波动坍落度SL(mm)"},
    {u"出机坍落度SL(mm)", u"摊铺坍落度SL(mm)"},
    {u"出机坍落度SL(mm)", u"摊铺坍落度SL(mm)"},
    {u"出机坍落度SL(mm)", u"摊铺坍落度SL(mm)"},
}};
// Indexed by method, then aggregate, then value, the values being first slump, second slump and
// maximum water. "2、轨道摊铺机" with "2、卵石" reads [1][1] and gives "40～60", "20～40" and "153".
const std::array<std::array<std::array<const char16_t*, 3>, 3>, 4> pavingValueTable{{
    {{{u"25～50", u"10～65", u"160"}, {u"20～40", u"5～55", u"155"}, {u"20～40", u"5～55", u"158"}}},
    {{{u"40～60", u"20～40", u"156"}, {u"40～60", u"20～40", u"153"}, {u"40～60", u"20～40", u"155"}}},
    {{{u"30～50", u"10～30", u"153"}, {u"30～50", u"10～30", u"148"}, {u"30～50", u"10～30", u"152"}}},
    {{{u"10～40", u"0～20", u"150"}, {u"10～40", u"0～20", u"145"}, {u"10～40", u"0～20", u"148"}}},
}};

// sandRatioByFinenessTable: by fineness band and aggregate.
const std::array<std::array<const char16_t*, 3>, 5> sandRatioByFinenessTable{{
    {u"30～34", u"28～32", u"29～33"},
    {u"32～36", u"30～34", u"31～35"},
    {u"34～38", u"32～36", u"33～37"},
    {u"36～40", u"34～38", u"35～39"},
    {u"38～42", u"36～40", u"37～41"},
}};

// minimumCementContent, kg/m3: no frost requirement, either frost box ticked.
const std::array<std::array<double, 2>, 4> minimumCementTable{{
    {300, 320},
    {300, 320},
    {300, 320},
    {305, 325},
}};

}  // namespace

// The position of a class here is its row in the variation, water-cement, guarantee and cement
// tables; moving an item means moving the row in all four.
QStringList highwayClassItems() { return textList({u"高速公路", u"一级公路", u"二级公路", u"三、四级公路"}); }
// The blanks inside these texts are part of the key: "3   组" with fewer blanks finds no column.
QStringList specimenGroupItems() { return textList({u"3   组", u"6   组", u"9   组", u"15  组", u"20  组"}); }
QStringList variationLevelItems() { return textList({u"低 0.05～0.10", u"中 0.10～0.15", u"高 0.15～0.20"}); }
QStringList trafficClassItems() { return textList({u"1、特重", u"2、重", u"3、中等", u"4、轻"}); }
// Besides choosing table columns, these positions select the strength and water formulas:
// formulasFor in pavement_mix.cpp compares with items 0, 1 and 2, so reordering would change the
// computation too.
QStringList coarseAggregateItems() { return textList({u"1、碎石", u"2、卵石", u"3、碎卵石"}); }
QStringList pavingMethodItems()
{
    return textList({u"1、滑模摊铺机", u"2、轨道摊铺机", u"3、三辊轴机组", u"4、小型机具"});
}
QStringList finenessBandItems() { return textList({u"2.2～2.5", u"2.5～2.8", u"2.8～3.1", u"3.1～3.4", u"3.4～3.7"}); }

std::optional<VariationLevels> variationLevelsForClass(const QString& highwayClass)
{
    const int row = indexIn(highwayClassItems(), highwayClass);
    if (row < 0)
        return std::nullopt;
    const VariationRow& r = variationLevelByClass[row];
    QStringList items;
    // Skips the nullptr places, so a class gets either two items or none.
    for (const char16_t* item : r.items)
        if (item)
            items << QString::fromUtf16(item);
    return VariationLevels{items, QString::fromUtf16(r.text)};
}

std::optional<QString> maxWaterCementText(const QString& highwayClass, FrostRequirement requirement)
{
    const int row = indexIn(highwayClassItems(), highwayClass);
    if (row < 0)
        return std::nullopt;
    // The enumerator's value is the column, so FrostRequirement must keep the order None, Frost,
    // SaltFrost. "二级公路" with SaltFrost reads [2][2], "0.42".
    return QString::fromUtf16(maxWaterCementTable[row][static_cast<int>(requirement)]);
}

FrostRequirement frostRequirementAfterChange(bool changedIsFrostBox, bool frostTicked, bool saltFrostTicked)
{
    // Restates the two boxes as the changed one and the other, so that one rule serves both.
    // Unticking the salt-frost box while the frost box stays ticked gives changedTicked false and
    // otherTicked true, hence Frost.
    const bool changedTicked = changedIsFrostBox ? frostTicked : saltFrostTicked;
    const bool otherTicked = changedIsFrostBox ? saltFrostTicked : frostTicked;
    const FrostRequirement changed = changedIsFrostBox ? FrostRequirement::Frost : FrostRequirement::SaltFrost;
    const FrostRequirement other = changedIsFrostBox ? FrostRequirement::SaltFrost : FrostRequirement::Frost;
    if (changedTicked)
        return changed;
    return otherTicked ? other : FrostRequirement::None;
}

// Both texts must match, otherwise there is no value. "一级公路" with "9   组" reads row 1, column 2,
// which is 0.46.
std::optional<double> guaranteeCoefficientFor(const QString& highwayClass, const QString& specimenGroups)
{
    const int row = indexIn(highwayClassItems(), highwayClass);
    const int column = indexIn(specimenGroupItems(), specimenGroups);
    if (row < 0 || column < 0)
        return std::nullopt;
    return guaranteeCoefficientTable[row][column];
}

std::optional<double> flexuralStrengthForTraffic(const QString& trafficClass)
{
    const int row = indexIn(trafficClassItems(), trafficClass);
    if (row < 0)
        return std::nullopt;
    return flexuralStrengthByTraffic[row];
}

// megapascalValue reads this form back by removing the unit, so 4.5 becomes "4.5  MPa" and then
// 4.5 again; a change of unit text has to be made in both.
QString flexuralStrengthText(double fr)
{
    return numberTextTrimmed(fr) + QStringLiteral("  MPa");
}

std::optional<SlumpCaptions> slumpCaptionsForMethod(const QString& pavingMethod)
{
    const int row = indexIn(pavingMethodItems(), pavingMethod);
    if (row < 0)
        return std::nullopt;
    return SlumpCaptions{QString::fromUtf16(slumpCaptionTable[row][0]),
                         QString::fromUtf16(slumpCaptionTable[row][1])};
}

SlumpCaptions defaultSlumpCaptions()
{
    // Dereferenced without a test because the first item of the list always finds row 0.
    return *slumpCaptionsForMethod(pavingMethodItems().first());
}

std::optional<PavingValues> pavingValues(const QString& pavingMethod, const QString& coarseAggregate)
{
    const int row = indexIn(pavingMethodItems(), pavingMethod);
    const int column = indexIn(coarseAggregateItems(), coarseAggregate);
    if (row < 0 || column < 0)
        return std::nullopt;
    const auto& cell = pavingValueTable[row][column];
    return PavingValues{QString::fromUtf16(cell[0]), QString::fromUtf16(cell[1]), QString::fromUtf16(cell[2])};
}

// The range comes back as text, and pavementRangeValue later takes its middle: "2.8～3.1" with
// "3、碎卵石" gives "33～37", which is read as 35.
std::optional<QString> sandRatioText(const QString& finenessBand, const QString& coarseAggregate)
{
    const int row = indexIn(finenessBandItems(), finenessBand);
    const int column = indexIn(coarseAggregateItems(), coarseAggregate);
    if (row < 0 || column < 0)
        return std::nullopt;
    return QString::fromUtf16(sandRatioByFinenessTable[row][column]);
}

double minimumCementContent(const QString& highwayClass, bool frostRequired)
{
    const int row = indexIn(highwayClassItems(), highwayClass);
    // With a minimum of 0 a positive cement content would never be raised, so
    // proportionPavementMix refuses an unknown class before it calls this.
    if (row < 0)
        return 0;
    return minimumCementTable[row][frostRequired ? 1 : 0];
}

}  // namespace kc::highway::materials
