// The frequency histogram core: the class parameter, the 1 … 5 example, the defect-rate
// sum, the verdicts, the failures, and independent checks. Reference values: the worked
// examples and tests/reference/frequency_histogram_reference.py.
#include "gtest_lines.h"
#include "two_pass.h"

#include "highway/testing/frequency_histogram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace kc::highway::testing;
using kc::test::expectLines;
using kc::test::lines;

namespace {

HistogramInputs inputs(const QStringList& values, const char* upper, const char* lower)
{
    HistogramInputs in;
    in.countText = QString::number(values.size());
    in.upperText = QString::fromUtf8(upper);
    in.lowerText = QString::fromUtf8(lower);
    in.values = values;
    return in;
}

const char* const Rule = "    -----------------------------";

}  // namespace

TEST(FrequencyHistogram, ClassParameter)
{
    EXPECT_EQ(histogramClassParameter(5), 3);
    EXPECT_EQ(histogramClassParameter(20), 4);
    EXPECT_EQ(histogramClassParameter(100), 10);
    EXPECT_EQ(histogramClassParameter(300), 24);
    EXPECT_EQ(histogramClassParameter(301), 24);
    EXPECT_EQ(histogramClassParameter(100000), 24);
}

TEST(FrequencyHistogram, OneToFiveExample)
{
    // h = 4/3; boundaries .333, 1.667, 3, 4.333, 5.667; the 3 lies on a boundary and goes
    // to the lower class. S, CV, Cp and P from the reference script.
    const kc::Result<Histogram> h = frequencyHistogram(inputs({"3", "1", "5", "2", "4"}, "6", "0"));
    ASSERT_TRUE(h.ok());
    expectLines(h->lines, lines({"    《频数分布直方图计算结果》", "", "    最大值    Xmax＝ 5", "    最小值    Xmin＝ 1",
                                 "    级差         R＝ 4", "    平均值       X＝ 3", "    标准偏差     S＝ 1.581",
                                 "    变异系数    CV＝ 52.705%", "    工序能力指数Cp＝ .632", "    可能的次品率 P＝ 5.777%",
                                 "    工序能力非常不足", "", "", "    频率分布统计表：", "",
                                 "    =============================", "    |编号| 分 组 区 号 |频数|相对频数|", Rule,
                                 "    |   1| .333～ 1.667| 1| .2|", Rule, "    |   2| 1.667～ 3| 2| .4|", Rule,
                                 "    |   3| 3～ 4.333| 1| .2|", Rule, "    |   4| 4.333～ 5.667| 1| .2|", Rule,
                                 "    |合计|            5|1.00|"}));
    EXPECT_EQ(h->frequencies, (std::vector<double>{0.2, 0.4, 0.2, 0.2}));
}

TEST(FrequencyHistogram, GapAndTotal)
{
    // N = 7, k = 3, h = 20/3: boundaries 6.667, 13.333, 20, 26.667, 33.333; the class in the
    // gap counts 0; the frequencies add up to .999 and the total still reads 1.00.
    const kc::Result<Histogram> h =
        frequencyHistogram(inputs({"30", "10", "11", "12", "13", "14", "15"}, "40", "0"));
    ASSERT_TRUE(h.ok());
    const QStringList& l = h->lines;
    EXPECT_EQ(l[18], QStringLiteral("    |   1| 6.667～ 13.333| 4| .571|"));
    EXPECT_EQ(l[20], QStringLiteral("    |   2| 13.333～ 20| 2| .286|"));
    EXPECT_EQ(l[22], QStringLiteral("    |   3| 20～ 26.667| 0| 0|"));
    EXPECT_EQ(l[24], QStringLiteral("    |   4| 26.667～ 33.333| 1| .143|"));
    EXPECT_EQ(l.last(), QStringLiteral("    |合计|            7|1.00|"));
    EXPECT_EQ(l[5], QStringLiteral("    平均值       X＝ 15"));
    EXPECT_EQ(l[6], QStringLiteral("    标准偏差     S＝ 6.831"));
}

TEST(FrequencyHistogram, NegativeValuesAndTwoDigitClasses)
{
    const kc::Result<Histogram> negative = frequencyHistogram(inputs({"2", "-1", "5", "-3", "0"}, "10", "-10"));
    ASSERT_TRUE(negative.ok());
    EXPECT_EQ(negative->lines[3], QStringLiteral("    最小值    Xmin＝-3"));
    EXPECT_EQ(negative->lines[4], QStringLiteral("    级差         R＝ 8"));

    QStringList hundred;  // N = 100: k = 10, eleven classes, the last numbered "| 11|"
    for (int i = 1; i <= 100; ++i)
        hundred << QString::number(i);
    const kc::Result<Histogram> h = frequencyHistogram(inputs(hundred, "200", "-100"));
    ASSERT_TRUE(h.ok());
    EXPECT_EQ(h->frequencies.size(), 11u);
    EXPECT_TRUE(h->lines[18 + 2 * 8].startsWith(QStringLiteral("    |   9|")));
    EXPECT_TRUE(h->lines[18 + 2 * 9].startsWith(QStringLiteral("    |  10|")));
    EXPECT_TRUE(h->lines[18 + 2 * 10].startsWith(QStringLiteral("    |  11|")));
}

TEST(FrequencyHistogram, DefectRateSum)
{
    EXPECT_NEAR(feipin(0), 0.50004, 5e-6);
    EXPECT_NEAR(feipin(1.645), 0.04998, 5e-6);
    EXPECT_NEAR(feipin(3), 0.001349, 5e-7);
    // Independent: within 1e-4 of the exact normal tail erfc(k/√2)/2.
    for (double k = 0; k <= 5; k += 0.125)
        EXPECT_NEAR(feipin(k), std::erfc(k / std::sqrt(2.0)) / 2, 1e-4) << k;
}

TEST(FrequencyHistogram, Verdicts)
{
    EXPECT_EQ(capabilityVerdict(1.333), QStringLiteral("    工序能力理想"));
    EXPECT_EQ(capabilityVerdict(1.3330001), QStringLiteral("    工序能力充分"));
    EXPECT_EQ(capabilityVerdict(1.3329999), QStringLiteral("    工序能力较理想"));
    EXPECT_EQ(capabilityVerdict(1), QStringLiteral("    工序能力较理想"));
    EXPECT_EQ(capabilityVerdict(0.667), QStringLiteral("    工序能力不够"));
    EXPECT_EQ(capabilityVerdict(0.6669999), QStringLiteral("    工序能力非常不足"));
}

TEST(FrequencyHistogram, Failures)
{
    const char* const message = "在计算时出错，请检查数据后再试试。";
    struct Case {
        const char* name;
        HistogramInputs in;
    };
    HistogramInputs one = inputs({"3"}, "6", "0");
    HistogramInputs fractional = inputs({"1", "2", "3"}, "6", "0");
    fractional.countText = QStringLiteral("3.4");
    HistogramInputs lowered = inputs({"1", "2", "3", "4"}, "6", "0");
    lowered.countText = QStringLiteral("2");  // the grid kept its 4 rows
    HistogramInputs huge = inputs({"1", "2", "3"}, "6", "0");
    huge.countText = QStringLiteral("100001");
    const Case cases[] = {
        {"count_of_one", one},
        {"no_count", inputs({}, "6", "0")},
        {"fractional_count", fractional},
        {"more_rows_than_count", lowered},
        {"count_above_bound", huge},
        {"all_values_equal", inputs({"2", "2", "2"}, "6", "0")},
        {"band_of_zero_width", inputs({"1", "2", "3"}, "4", "4")},
        {"mean_of_zero", inputs({"-1", "0", "1"}, "6", "-6")},
        {"number_too_large", inputs({"1", "2", "1e400"}, "6", "0")},
    };
    for (const Case& c : cases) {
        const kc::Result<Histogram> h = frequencyHistogram(c.in);
        ASSERT_FALSE(h.ok()) << c.name;
        EXPECT_EQ(h.failure().text, QString::fromUtf8(message)) << c.name;
    }
}

TEST(FrequencyHistogram, IndependentChecksOnRandomSeries)
{
    std::mt19937 random(20261212);
    std::normal_distribution<double> normal(50, 4);
    for (int n : {5, 37, 301, 2000}) {
        QStringList values;
        std::vector<double> xs;
        for (int i = 0; i < n; ++i) {
            const double x = std::round(normal(random) * 100) / 100;
            xs.push_back(x);
            values << QString::number(x, 'f', 2);
        }
        // A centred band: Cp = T/(6S). The mean and S by the two-pass formula.
        const auto [mean, s] = kc::test::twoPass(xs);
        const QString upper = QString::number(mean + 12, 'g', 17);
        const QString lower = QString::number(mean - 12, 'g', 17);
        const kc::Result<Histogram> h = frequencyHistogram(inputs(values, qPrintable(upper), qPrintable(lower)));
        ASSERT_TRUE(h.ok()) << n;
        const QString cp = h->lines[8].mid(QStringLiteral("    工序能力指数Cp＝").size());
        EXPECT_NEAR(cp.toDouble(), 24 / (6 * s), 1.5e-3) << n;
        EXPECT_NEAR(h->lines[5].mid(QStringLiteral("    平均值       X＝").size()).toDouble(), mean, 1.5e-3) << n;
        EXPECT_NEAR(h->lines[6].mid(QStringLiteral("    标准偏差     S＝").size()).toDouble(), s, 1.5e-3) << n;
        // The class counts add up to N.
        const int classes = histogramClassParameter(n) + 1;
        long total = 0;
        for (int c = 0; c < classes; ++c) {
            const QStringList cells = h->lines[18 + 2 * c].split(QLatin1Char('|'));
            total += cells[3].trimmed().toLong();
        }
        EXPECT_EQ(total, n);
    }
}

TEST(FrequencyHistogram, ReportBlock)
{
    EXPECT_TRUE(histogramReport(lines({"x"}), {"序号", "1"}, {"原始数据", "3"}).isEmpty());
    expectLines(histogramReport(lines({"a", "b"}), {"序号", "1", "12345", "", "9999"}, {"原始数据", "3.50", "7", "8", ""}),
                lines({"", "a", "b", "", "    原始数据：", "    序号    原始数据", "    1     3.50", "    9999  ",
                       "    --------------------------------------"}));
}
