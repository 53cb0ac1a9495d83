/*
 * Holds the fixed figures of an ordinary concrete mix design and the rules that turn a picked
 * table cell into input text. The look-ups match texts exactly against the item lists, so an
 * item's position also selects its coefficients or its water constant. A cell passes two tests:
 * its position in isReferenceBodyCell, then its text in waterUsePick or sandRatioPick, which may
 * still decline it.
 */
#include "highway/materials/concrete_mix_tables.h"

#include "common/number_rules.h"
#include "common/report_text.h"

namespace kc::highway::materials {

namespace {


// Turns UTF-16 literals into the cells of a table. A row with fewer than seven literals leaves
// null pointers, which fromUtf16 turns into empty strings.
ReferenceTable table(const std::array<std::array<const char16_t*, 7>, 6>& cells)
{
    ReferenceTable t;
    for (size_t r = 0; r < cells.size(); ++r)
        for (size_t c = 0; c < cells[r].size(); ++c)
            t[r][c] = QString::fromUtf16(cells[r][c]);
    return t;
}

}  // namespace

QStringList designGradeItems()
{
    return textList({u"10号", u"15号", u"20号", u"25号", u"30号", u"35号", u"40号", u"45号", u"50号", u"55号", u"60号"});
}
QStringList aggregateKindItems() { return textList({u"碎石", u"卵石"}); }
QStringList maximumSizeItems() { return textList({u"10", u"20", u"40", u"80"}); }
QStringList cementGradeItems() { return textList({u"325号", u"425号", u"525号", u"625号", u"725号"}); }

double strengthDeviation(double designStrength)
{
    if (designStrength < 25)
        return 4;
    if (designStrength < 50)
        return 5;
    return 6;
}

AggregateCoefficients aggregateCoefficients(const QString& aggregateKind)
{
    const QStringList kinds = aggregateKindItems();
    if (aggregateKind == kinds[0])
        return {0.46, 0.52};
    if (aggregateKind == kinds[1])
        return {0.48, 0.61};
    return {};
}

double waterConstant(const QString& aggregateKind, const QString& maximumSize)
{
    // Rows follow aggregateKindItems and columns follow maximumSizeItems, so 卵石 with 40 is row 1,
    // column 2, which is 455. An item added to either list needs its row or column here, or the
    // index runs past the array.
    static const std::array<std::array<double, 4>, 2> constants{{
        {575, 530, 485, 440},  // 碎石
        {545, 500, 455, 410},  // 卵石
    }};
    const qsizetype kind = aggregateKindItems().indexOf(aggregateKind);
    const qsizetype size = maximumSizeItems().indexOf(maximumSize);
    if (kind < 0 || size < 0)
        return 0;
    return constants[kind][size];
}

const ReferenceTable& waterUseTable()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ReferenceTable t = table({{
        {u"坍落度(mm)", u"卵石最大粒径(mm)", u"卵石最大粒径(mm)", u"卵石最大粒径(mm)",
         u"碎石最大粒径(mm)", u"碎石最大粒径(mm)", u"碎石最大粒径(mm)"},
        {u"坍落度(mm)", u"10", u"20", u"40", u"10", u"20", u"40"},
        {u"10～30", u"190", u"170", u"160", u"205", u"185", u"170"},
        {u"30～50", u"200", u"180", u"170", u"215", u"195", u"180"},
        {u"50～70", u"210", u"190", u"180", u"225", u"205", u"190"},
        {u"70～90", u"215", u"195", u"185", u"235", u"215", u"200"},
    }});
    return t;
}

const ReferenceTable& sandRatioTable()
{
    static const ReferenceTable t = table({{
        {u"水灰比(W/C)", u"卵石最大粒径(mm)", u"卵石最大粒径(mm)", u"卵石最大粒径(mm)",
         u"碎石最大粒径(mm)", u"碎石最大粒径(mm)", u"碎石最大粒径(mm)"},
        {u"水灰比(W/C)", u"10", u"20", u"40", u"15", u"20", u"40"},
        {u"0.45", u"26～32", u"25～31", u"24～30", u"30～35", u"29～34", u"27～32"},
        {u"0.50", u"30～35", u"29～34", u"28～33", u"33～38", u"32～37", u"30～35"},
        {u"0.60", u"33～38", u"32～37", u"31～36", u"36～41", u"35～40", u"33～38"},
        {u"0.70", u"36～41", u"35～40", u"34～39", u"39～44", u"38～43", u"36～41"},
    }});
    return t;
}

bool isReferenceBodyCell(int row, int column)
{
    // With the present sizes this admits rows 2 to 5 and columns 1 to 6; a negative index fails
    // too.
    return row >= ReferenceHeadingRows && row < int(std::tuple_size_v<ReferenceTable>) && column >= 1
           && column < int(std::tuple_size_v<ReferenceTable::value_type>);
}

std::optional<QString> waterUsePick(const QString& cellText)
{
    // The table's own cells: a figure, or a range read by its first figure.
    if (leadingNumber(cellText) > 100)
        return cellText;
    return std::nullopt;
}

std::optional<QString> sandRatioPick(const QString& cellText)
{
    const double low = leadingNumber(cellText);
    // Every body cell of sandRatioTable starts between 24 and 39, so all of them pass this test
    // and give 27 to 42.
    if (low > 20)
        return numberTextTrimmed(low + 3);
    return std::nullopt;
}

QStringList materialDefaults()
{
    return textList({u"3.15", u"2.7", u"3.0", u"2.65", u"5.0"});
}

}  // namespace kc::highway::materials
