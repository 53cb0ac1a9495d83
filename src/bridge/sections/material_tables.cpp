/*
 * Holds fixed material, friction and bar data in tables built inside the functions that use them,
 * and finds values by exact match, with no interpolation. The lists of duct and steel kinds also
 * serve as indexes: the position of a text in them picks the entry of the friction arrays.
 * Optional lookups come back empty on a miss, while the modulus lookup falls back to a default.
 * Lists returned by reference are built on the first call and stay valid until the program ends.
 */
#include "bridge/sections/material_tables.h"

namespace kc::bridge::sections {

const std::array<ConcreteGrade, 7>& concreteGradeTable()
{
    // The size is part of the return type: with a row removed but the size kept, a default grade
    // numbered 0 would end the table.
    static const std::array<ConcreteGrade, 7> table = {{
        {QStringLiteral("15号"), 15, 8.5, 1.05, 23000},
        {QStringLiteral("20号"), 20, 11, 1.3, 26000},
        {QStringLiteral("25号"), 25, 14.5, 1.55, 28500},
        {QStringLiteral("30号"), 30, 17.5, 1.75, 30000},
        {QStringLiteral("40号"), 40, 23, 2.15, 33000},
        {QStringLiteral("50号"), 50, 28.5, 2.45, 35000},
        {QStringLiteral("60号"), 60, 32.5, 2.65, 36500},
    }};
    return table;
}

std::optional<ConcreteGrade> concreteGradeByText(const QString& text)
{
    for (const ConcreteGrade& g : concreteGradeTable())
        if (g.text == text)
            return g;
    return std::nullopt;
}

std::optional<ConcreteGrade> concreteGradeByNumber(int number)
{
    for (const ConcreteGrade& g : concreteGradeTable())
        if (g.number == number)
            return g;
    return std::nullopt;
}

const QStringList& prestressingSteelTypes()
{
    static const QStringList types = {
        QStringLiteral("冷拉钢筋"), QStringLiteral("热处理钢筋"), QStringLiteral("碳素钢丝"),
        QStringLiteral("刻痕钢丝"), QStringLiteral("钢绞线"),     QStringLiteral("冷拔低碳钢丝"),
    };
    return types;
}

// An unknown type is not reported, so a caller that must reject one has to check it against
// prestressingSteelTypes(). Rewording a type there means rewording it here too.
double prestressingSteelModulus(const QString& typeText)
{
    if (typeText == QStringLiteral("钢绞线"))
        return 190000;
    if (typeText == QStringLiteral("冷拔低碳钢丝"))
        return 180000;
    return 200000;
}

const QStringList& ductKinds()
{
    static const QStringList kinds = {
        QStringLiteral("预埋铁皮管道"),
        QStringLiteral("抽芯成型孔道"),
        QStringLiteral("预埋金属螺旋管道"),
    };
    return kinds;
}

const QStringList& tendonSteelKinds()
{
    static const QStringList kinds = {
        QStringLiteral("钢丝束、钢绞线、光面钢筋"),
        QStringLiteral("带肋钢筋"),
        QStringLiteral("精轧螺纹钢筋"),
    };
    return kinds;
}

std::optional<double> ductFrictionK(const QString& ductKind)
{
    // One entry per duct kind, in the order of ductKinds(); a kind added there alone would index
    // past the end.
    static const double k[] = {0.003, 0.0015, 0.0015};
    const qsizetype i = ductKinds().indexOf(ductKind);
    if (i < 0)
        return std::nullopt;
    return k[i];
}

std::optional<double> steelDuctFrictionMu(const QString& ductKind, const QString& steelKind)
{
    // Rows: duct kinds; columns: steel kinds; a negative entry is a pair without a value.
    static const double mu[3][3] = {
        {0.35, 0.4, -1},
        {0.55, 0.6, -1},
        {0.225, -1, 0.5},
    };
    const qsizetype row = ductKinds().indexOf(ductKind);
    const qsizetype col = tendonSteelKinds().indexOf(steelKind);
    // The index tests come first so that -1 never reaches the array. Spiral metal duct with 带肋钢筋
    // is row 2, column 1, a negative entry, hence nothing.
    if (row < 0 || col < 0 || mu[row][col] < 0)
        return std::nullopt;
    return mu[row][col];
}

const std::array<int, 18>& barWeightTableDiameters()
{
    static const std::array<int, 18> d = {4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
    return d;
}

std::optional<double> deformedBarOuterDiameter(int nominalDiameter)
{
    struct Pair {
        int nominal;
        double outer;
    };
    static const Pair pairs[] = {{10, 11.3}, {12, 13.5}, {14, 15.5}, {16, 18},   {18, 20},   {20, 22},
                                 {22, 24},   {25, 27},   {28, 30.5}, {32, 34.5}, {36, 39.5}, {40, 43.5}};
    for (const Pair& p : pairs)
        if (p.nominal == nominalDiameter)
            return p.outer;
    return std::nullopt;
}

const std::array<int, 18>& slabAreaTableDiameters()
{
    static const std::array<int, 18> d = [] {
        std::array<int, 18> a{};
        // c = 1 gives 6 mm and c = 18 gives 40 mm.
        for (int c = 1; c <= 18; ++c)
            a[c - 1] = 2 * c + 4;
        return a;
    }();
    return d;
}

}  // namespace kc::bridge::sections
