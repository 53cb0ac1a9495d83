/*
 * Maintains the table of a deflection test and evaluates it. Row 0 is the header, the last row is
 * a spare, and columns 1 to 4 hold readings as text, from which upkeepDeflectionTable derives
 * column 5. evaluateDeflection reads column 5 back instead of recomputing it, so the upkeep has to
 * run after an edit and before the evaluation. The finished lines then go through
 * deflectionReport, which indents them for the report.
 */
#include "highway/testing/deflection.h"

#include "highway/testing/sample_statistics.h"
#include "highway/testing/testing_messages.h"
#include "common/calc_error.h"
#include "common/number_rules.h"
#include "common/report_text.h"

#include <exception>

namespace kc::highway::testing {

namespace {

double reading(const DeflectionRow& row, int col)
{
    return lenientNumber(row[std::size_t(col)]);
}

// A row counts once L1 or L2 is non-zero; check readings L3 and L4 alone do not make it a point.
bool isPoint(const DeflectionRow& row)
{
    return reading(row, 1) != 0 || reading(row, 2) != 0;
}

QString text3(double x)
{
    return numberTextTrimmed(roundHalfUp(x, 3));
}

// The pads of the table lines, one per padded column, carried from row to row.
class TablePads {
public:
    QString line(const DeflectionRow& row)
    {
        QString out;
        for (int c = 0; c < DeflectionColumns - 1; ++c)
            out += row[std::size_t(c)] + QString(pad(c, int(row[std::size_t(c)].size())), QLatin1Char(' '));
        return out + row[DeflectionColumns - 1];
    }
    // The pads a row leaves (the header row only seeds them).
    void seed(const DeflectionRow& row)
    {
        for (int c = 0; c < DeflectionColumns - 1; ++c)
            pad(c, int(row[std::size_t(c)].size()));
    }

private:
    // Short texts are filled up to 13 characters in column 0 and 25 in the others: "12.5" gets 21
    // blanks. A longer text, or an empty one in column 0, reuses the pad the column had before, so
    // the result depends on the rows already printed. The standard header sets 11 for column 0 and
    // leaves the rest at 0, its other captions being longer than 7 characters.
    int pad(int col, int length)
    {
        if (col == 0 ? (length >= 1 && length <= 3) : (length <= 7))
            pads_[std::size_t(col)] = (col == 0 ? 13 : 25) - length;
        return pads_[std::size_t(col)];
    }
    std::array<int, DeflectionColumns - 1> pads_{};
};

}  // namespace

const DeflectionRow& deflectionHeader()
{
    static const DeflectionRow header{QStringLiteral("序号"), QStringLiteral("测定最大值L1(0.01mm)"),
                                      QStringLiteral("测定最终值L2(0.01mm)"), QStringLiteral("检验最大值L3(0.01mm)"),
                                      QStringLiteral("检验最终值L4(0.01mm)"), QStringLiteral("回弹弯沉值LT(0.01mm)")};
    return header;
}

DeflectionRows newDeflectionTable()
{
    DeflectionRows rows(3);
    rows[0] = deflectionHeader();
    rows[1][0] = QStringLiteral("1");
    rows[2][0] = QStringLiteral("2");
    return rows;
}

DeflectionRows upkeepDeflectionTable(DeflectionRows rows)
{
    if (rows.size() < 2)
        return rows;
    // The row before the spare has been started, so a new spare is added. With just the header and
    // one row, the row tested is the header itself, whose caption makes the table grow to three
    // rows.
    if (!rows[rows.size() - 2][1].isEmpty())
        rows.emplace_back();
    try {
        for (std::size_t i = 1; i < rows.size(); ++i) {
            DeflectionRow& row = rows[i];
            row[0] = QString::number(i);
            // The check readings weigh three times as much as the main ones: 50, 10, 3 and 1 give
            // 40·2 + 2·6 = 92. A zero result, as in a blank row, leaves the cell empty.
            const double lt = checkedFinite((reading(row, 1) - reading(row, 2)) * 2 + (reading(row, 3) - reading(row, 4)) * 6);
            row[5] = lt != 0 ? numberTextTrimmed(lt) : QString();
        }
    } catch (const std::exception&) {
        // the rows done so far stay
    }
    return rows;
}

DeflectionRows withDeflectionRowDeleted(DeflectionRows rows, int current)
{
    // The size from before the erase bounds the renumbering. Deleting row 2 of 5 leaves rows 1 to
    // 3, all renumbered; when nothing is deleted, the last row keeps its text. Writing i + 2 <= n
    // avoids an unsigned wrap-around on a tiny table.
    const std::size_t n = rows.size();
    if (current >= 1 && std::size_t(current) < n && isPoint(rows[std::size_t(current)]))
        rows.erase(rows.begin() + current);
    for (std::size_t i = 1; i + 2 <= n && i < rows.size(); ++i)
        rows[i][0] = QString::number(i);
    return rows;
}

std::optional<QString> meanTemperatureText(const QString& t25, const QString& tm, const QString& te)
{
    try {
        const double t = checkedFinite((lenientNumber(t25) + lenientNumber(tm) + lenientNumber(te)) / 3);
        const QString text = text3(t);
        // The rounded text is tested, not the mean itself, so 0.0004 also gives an empty text.
        // That differs from nullopt, which reports a failed calculation.
        return lenientNumber(text) == 0 ? QString() : text;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

const std::array<DeflectionRoadClass, 5>& deflectionRoadClasses()
{
    static const std::array<DeflectionRoadClass, 5> classes{{
        {QStringLiteral("1、高速公路"), 2.0},
        {QStringLiteral("2、一级公路"), 2.0},
        {QStringLiteral("3、二级公路"), 1.645},
        {QStringLiteral("4、三级公路"), 1.5},
        {QStringLiteral("5、四级公路"), 1.5},
    }};
    return classes;
}

std::optional<double> deflectionCoefficient(const QString& classText)
{
    for (const DeflectionRoadClass& c : deflectionRoadClasses())
        if (c.item == classText)
            return c.za;
    return std::nullopt;
}

ListOutcome evaluateDeflection(const DeflectionInputs& in)
{
    if (in.roadClass.isEmpty())
        return failedBeforeList(DeflectionNoClassMessage, true);
    double k1 = 0;
    double k2 = 0;
    try {
        k1 = lenientNumber(in.k1);
        k2 = lenientNumber(in.k2);
    } catch (const std::exception&) {
        return failedBeforeList(DeflectionCheckMessage);
    }
    // An empty coefficient text reads as 0 and therefore ends here too.
    if (k1 == 0 || k2 == 0)
        return failedBeforeList(DeflectionZeroCoefficientMessage, true);
    // Za comes from the class box as it reads now: a typed text that is no class is refused
    // rather than computed with a coefficient chosen earlier.
    const std::optional<double> za = deflectionCoefficient(in.roadClass);
    if (!za)
        return failedBeforeList(DeflectionCheckMessage);

    ListOutcome out;
    QStringList& lines = out.lines;
    lines << QStringLiteral("《贝克曼梁测弯沉计算结果》") << QString() << QStringLiteral("－－－－原始数据－－－－")
          << QStringLiteral("25以下温度T25    ＝") + in.t25 << QStringLiteral("沥青中间温度Tm   ＝") + in.tm
          << QStringLiteral("沥青底面温度Te   ＝") + in.te << QStringLiteral("平均温度T        ＝") + in.meanT
          << QStringLiteral("温度系数K1       ＝") + in.k1 << QStringLiteral("季节影响系数K2   ＝") + in.k2
          << QStringLiteral("公路等级         ＝") + in.roadClass << QString();
    // The table: the header line, then rows 1 … Rows − 2 (the last row is the spare).
    const std::size_t tableEnd = in.rows.empty() ? 0 : in.rows.size() - 1;
    if (!in.rows.empty()) {
        lines << QStringList(in.rows[0].begin(), in.rows[0].end()).join(QStringLiteral("    "));
        TablePads pads;
        pads.seed(in.rows[0]);
        for (std::size_t i = 1; i < tableEnd; ++i)
            lines << pads.line(in.rows[i]);
    }
    lines << QString() << QStringLiteral("－－－－计算结果－－－－");
    try {
        std::vector<double> points;
        // Blank rows are left out so that they do not pull the mean down. A point whose L1 and L2
        // cancel has an empty column 5 and still enters as 0.
        for (std::size_t i = 1; i < tableEnd; ++i)
            if (isPoint(in.rows[i]))
                points.push_back(reading(in.rows[i], 5));
        if (points.size() > 32767)
            throw CalcError("more points than the count holds");
        const SeriesStatistics st = deflectionStatistics(points);
        // K1 and K2 scale the representative value alone; the mean and the deviation are listed
        // unscaled.
        const double lr =
            checkedFinite(representativeValue(st.mean, st.deviation, *za, UnfavourableSide::Upper) * k1 * k2);
        lines << QStringLiteral("弯沉的平均值   Lp＝") + text3(st.mean) << QStringLiteral("弯沉的标准差    S＝") + text3(st.deviation)
              << QStringLiteral("保证率系数     Za＝") + text3(*za) << QStringLiteral("路段代表弯沉值 Lr＝") + text3(lr);
    } catch (const std::exception&) {
        // A half-built result is no result: the list stays as it was, and with it the
        // earlier complete result (or nothing) for the report.
        return failedBeforeList(DeflectionCheckMessage);
    }
    return out;
}

QStringList deflectionReport(const QStringList& listLines)
{
    return indentedListBlock(listLines);
}

}  // namespace kc::highway::testing
