/*
 * Holds the fixed choices and lookup tables behind the pavement design, keyed by the exact Chinese
 * texts that the item lists offer. A picked text goes into a matching lookup, which gives back the
 * value as text, often a range such as "0.8～1.0", or nothing when no key matches. The traffic
 * class is the exception: it comes from numeric bounds and always has a result. Nothing here
 * changes after it is built, so the lookups can be called in any order.
 */
#include "highway/materials/pavement_design_tables.h"

#include "common/limit_compare.h"

#include <utility>

namespace kc::highway::materials {

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Scans in table order and compares whole strings, so a key with an extra space or a different
// dash finds nothing. An unknown or empty key gives nullopt rather than a default.
template <typename Value, size_t N>
std::optional<Value> lookUp(const std::array<std::pair<const char*, Value>, N>& table, const QString& key)
{
    for (const auto& [k, v] : table)
        if (key == QString::fromUtf8(k))
            return v;
    return std::nullopt;
}

}  // namespace

const QStringList& pavementClassItems()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const QStringList items = {u("高速公路"), u("一级公路"), u("二级公路"), u("三级公路"), u("四级公路")};
    return items;
}

std::optional<DesignBasis> designBasisFor(const QString& highwayClass)
{
    // The values fill DesignBasis by position. A class with a single variation level also carries
    // that level and its coefficient range; this range repeats the 95 / 低 entry of
    // reliabilityCoefficientFor, so change both together.
    if (highwayClass == u("高速公路"))
        return DesignBasis{u("一级"), u("30"), u("95"), u("1.64"), {u("低")}, u("低"), u("1.20～1.33"), u("1.30")};
    // Two levels are possible here, so the preset level and range stay empty.
    if (highwayClass == u("一级公路"))
        return DesignBasis{u("二级"), u("30"), u("90"), u("1.28"), {u("低"), u("中")}, {}, {}, u("1.25")};
    if (highwayClass == u("二级公路"))
        return DesignBasis{u("三级"), u("20"), u("85"), u("1.04"), {u("中")}, u("中"), u("1.08～1.13"), u("1.20")};
    if (highwayClass == u("三级公路") || highwayClass == u("四级公路"))
        return DesignBasis{u("四级"), u("20"), u("80"), u("0.84"), {u("中"), u("高")}, {}, {}, u("1.10")};
    return std::nullopt;
}

std::optional<QString> reliabilityCoefficientFor(double targetReliability, const QString& variationLevel)
{
    // Rows by target reliability; columns 低, 中, 高 (nullptr: no entry).
    struct Row {
        double reliability;
        const char* low;
        const char* medium;
        const char* high;
    };
    static const Row rows[] = {
        {95, "1.20～1.33", "1.33～1.50", nullptr},
        {90, "1.09～1.16", "1.16～1.23", "1.23～1.33"},
        {85, "1.04～1.08", "1.08～1.13", "1.13～1.18"},
        {80, nullptr, "1.04～1.07", "1.07～1.11"},
    };
    for (const Row& row : rows) {
        // The comparison is exact, with no interpolation: 85 with 中 gives "1.08～1.13", while 87
        // matches no row.
        if (targetReliability != row.reliability)
            continue;
        const char* entry = variationLevel == u("低")   ? row.low
                            : variationLevel == u("中") ? row.medium
                            : variationLevel == u("高") ? row.high
                                                        : nullptr;
        // A blank table entry, such as 95 with 高, or an unknown level leaves the loop without a
        // value and ends in nullopt.
        if (entry)
            return u(entry);
    }
    return std::nullopt;
}

const QStringList& laneCountItems()
{
    static const QStringList items = {u("1车道"), u("2车道"), u("3车道"), u("4车道")};
    return items;
}

std::optional<QString> laneDistributionFor(const QString& laneCount)
{
    static const std::array<std::pair<const char*, const char*>, 4> table = {{
        {"1车道", "1.0"}, {"2车道", "0.8～1.0"}, {"3车道", "0.6～0.8"}, {"4车道", "0.5～0.75"},
    }};
    if (const auto v = lookUp(table, laneCount))
        return u(*v);
    return std::nullopt;
}

const QStringList& roadTypeItems()
{
    // Each text must equal a key in lateralDistributionFor character for character, including ">"
    // and "≤"; otherwise picking it yields no range.
    static const QStringList items = {u("高速及一级公路"), u("收费站"), u("二级及以下车道宽>7m"),
                                      u("二级及以下车道宽≤7m")};
    return items;
}

std::optional<QString> lateralDistributionFor(const QString& roadType)
{
    static const std::array<std::pair<const char*, const char*>, 4> table = {{
        {"高速及一级公路", "0.17～0.22"},
        {"收费站", "0.17～0.22"},
        {"二级及以下车道宽>7m", "0.34～0.39"},
        {"二级及以下车道宽≤7m", "0.54～0.62"},
    }};
    if (const auto v = lookUp(table, roadType))
        return u(*v);
    return std::nullopt;
}

const QStringList& jointTypeItems()
{
    static const QStringList items = {u("拉杆平缝，刚性基层"), u("拉杆平缝，半刚性基层"), u("拉杆平缝，柔性基层"),
                                      u("无拉杆平缝"), u("拉杆企口缝")};
    return items;
}

std::optional<QString> stressReductionFor(const QString& jointType)
{
    static const std::array<std::pair<const char*, const char*>, 5> table = {{
        {"拉杆平缝，刚性基层", "0.87"},
        {"拉杆平缝，半刚性基层", "0.90"},
        {"拉杆平缝，柔性基层", "0.92"},
        {"无拉杆平缝", "1.00"},
        {"拉杆企口缝", "0.76～0.84"},
    }};
    if (const auto v = lookUp(table, jointType))
        return u(*v).trimmed();
    return std::nullopt;
}

const QStringList& naturalZoneItems()
{
    static const QStringList items = {u("Ⅱ"), u("Ⅲ"), u("Ⅳ"), u("Ⅴ"), u("Ⅵ"), u("Ⅶ")};
    return items;
}

std::optional<NaturalZone> naturalZoneFor(const QString& zone)
{
    struct Row {
        const char* zone;
        const char* gradient;
        ZoneConstants constants;
    };
    // The zone keys are single Roman numeral characters, so "II" typed with Latin letters does not
    // match "Ⅱ". Gradient and constants share a row, which keeps them from being mixed between
    // zones.
    static const Row rows[] = {
        {"Ⅱ", "83～88", {0.828, 0.041, 1.323}}, {"Ⅲ", "90～95", {0.855, 0.041, 1.355}},
        {"Ⅳ", "86～92", {0.841, 0.058, 1.323}}, {"Ⅴ", "83～88", {0.871, 0.071, 1.287}},
        {"Ⅵ", "86～92", {0.837, 0.038, 1.382}}, {"Ⅶ", "93～98", {0.834, 0.052, 1.270}},
    };
    for (const Row& row : rows)
        if (zone == u(row.zone))
            return NaturalZone{u(row.gradient), row.constants};
    return std::nullopt;
}

const QStringList& axleTypeItems()
{
    static const QStringList items = {u("单轴-双轮"), u("单轴-单轮"), u("双轴-双轮"), u("三轴-双轮")};
    return items;
}

QStringList axleTypeDropDown()
{
    // The trailing "|" matters: split keeps empty parts, so the list ends with an empty fifth
    // entry that axleTypeItems does not have.
    return u("单轴-双轮|单轴-单轮|双轴-双轮|三轴-双轮|").split(QLatin1Char('|'));
}

TrafficClass trafficClassFor(double x)
{
    // Bounds are tested from the highest down, so each later test sees only what the earlier ones
    // let through. With x as Ne / 10 000, 5 000 000 repetitions give 500, which passes over 2000
    // and lands in 重 with "5.0MPa".
    if (exceedsLimit(x, 2000))
        return {u("特重"), u("5.0MPa")};
    if (exceedsLimit(x, 100))
        return {u("重"), u("5.0MPa")};
    if (reachesLimit(x, 3))
        return {u("中等"), u("4.5MPa")};
    return {u("轻"), u("4.0MPa")};
}

const QStringList& axleLoadGridHeadings()
{
    // Heading positions are the grid's column numbers: 0 is the row number, and 1 to 7 follow the
    // order of AxleRowCells.
    static const QStringList headings = {u("序号"), u("轴-轮型"), u("Pi轴重(KN)"), u("δi轴轮型系数"),
                                         u("kp,ij系数"), u("ni出现次数"), u("Pij频率(分数)"), u("作用次数")};
    return headings;
}

const QStringList& vehicleGridHeadings()
{
    // The two empty headings at the end bring this grid to ten columns.
    static const QStringList headings = {u("序号"), u("轴-轮型"), u("Pi轴重(KN)"), u("δi轴轮型系数"),
                                         u("kp,ij系数"), u("ni出现次数"), u("Pk比例(分数)"), u("作用次数"),
                                         QString(), QString()};
    return headings;
}

// Captions pair with report values by position, so their order must follow
// PavementReportInputs::designFactors. Like the arrays below, this one is filled during static
// initialisation; initialisers of globals in other source files must not read it.
const std::array<QString, 8> DesignFactorCaptions = {
    u("公路技术等级"), u("安全等级"), u("设计基准期(a)"), u("目标可靠度(%)"),
    u("目标可靠指标"), u("变异水平等级"), u("可靠度系数"), u("交通增长率(%)"),
};

const std::array<QString, 9> DistributionCaptions = {
    u("方向分配系数"), u("单向车道数"), u("车道分配系数"), u("使用初期年平均日交通量(双向)"),
    u("设计年平均日货车交通量ADTT"), u("横向分布系数"), u("车轮轮迹横向值"), u("标准轴载次数Ne"),
    u("交通分级"),
};

const std::array<QString, 9> StressParameterCaptions = {
    u("砼弯拉强度标准"), u("纵缝类型"), u("应力折减系数kr"), u("疲劳应力系数kf"), u("综合系数    kc"),
    u("混凝土板厚度(m)"), u("混凝土弹性模量(Mpa)"), u("公路自然区"), u("最大温度梯度Tg"),
};

const std::array<QString, 6> LayerCaptions = {
    u("基层厚度(m)"), u("基层回弹模量(MPa)"), u("底基层厚(m)"), u("底基层模量(MPa)"),
    u("垫层厚度(m)"), u("垫层回弹模量(MPa)"),
};

// This is box order, not calculation order: kt stands before σm, although kt is computed from σm.
const std::array<QString, 9> TemperatureCaptions = {
    u("线膨胀系数αc"), u("横缝间距(板长m)"), u("查表l/r"), u("温度应力系数Bx"), u("温度疲劳系数kt"),
    u("温度翘曲应力σm"), u("温度疲劳应力σt"), u("综合疲劳作用"), u("计算结论"),
};

}  // namespace kc::highway::materials
