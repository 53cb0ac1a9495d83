// The compaction core and the shared statistics: the class table, the representative
// value, its failures, the report block; Student's t against table values; the statistics
// against a two-pass computation on random data. References: the tables of the t
// distribution and tests/reference/compaction_reference.py.
#include "gtest_lines.h"
#include "two_pass.h"

#include "common/calc_error.h"
#include "highway/testing/compaction.h"
#include "highway/testing/sample_statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <random>

using namespace kc::highway::testing;
using kc::test::expectLines;
using kc::test::lines;

namespace {

// The values add up to 967.3, so the mean is 96.73. Their squared deviations add up to 5.121, and
// √(5.121 / 9) = 0.7543 pins the n − 1 divisor.
const QStringList TenValues = {"96.2", "97.1", "95.8", "98.0", "96.5", "97.3", "95.9", "96.8", "97.6", "96.1"};

// The count is passed apart from the values so that a case can make the two disagree. The braces
// follow the order class, probability, count, values, not that of the parameters.
CompactionInputs inputs(const QStringList& values, const char* count, const char* p = ".1",
                        const QString& classText = CompactionOpeningClass)
{
    return {classText, QString::fromUtf8(p), QString::fromUtf8(count), values};
}

}  // namespace

TEST(Compaction, ClassTable)
{
    struct Row {
        const char* text;
        const char* rate;
        const char* p;
    };
    // Each probability is twice the share left outside the guarantee rate: 99% gives 2 · 0.01 =
    // .02, 95% gives .1 and 90% gives .2. By the same rule 0% gives 2, which is no valid
    // probability.
    const Row rows[] = {
        {"高速公路、一级公路基层", "99%", ".02"}, {"高速公路、一级公路底基层", "99%", ".02"},
        {"高速公路、一级公路路基", "95%", ".1"},  {"高速公路、一级公路面层", "95%", ".1"},
        {"其他公路基层、底基层", "95%", ".1"},    {"其他公路路基、面层", "90%", ".2"},
        {"其他公路", "0%", "2"},
    };
    for (const Row& r : rows) {
        const GuaranteeBoxes b = guaranteeBoxes(QString::fromUtf8(r.text));
        EXPECT_EQ(b.rate, QString::fromUtf8(r.rate)) << r.text;
        EXPECT_EQ(b.probability, QString::fromUtf8(r.p)) << r.text;
    }
    // The boxes are filled even when the text matches no class, so this flag has to be checked
    // before they are used.
    EXPECT_FALSE(guaranteeBoxes(QStringLiteral("其他公路")).known);
}

TEST(Compaction, RepresentativeValue)
{
    const kc::Result<CompactionBoxes> r = compactionRepresentative(inputs(TenValues, "10"));
    ASSERT_TRUE(r.ok());
    // t belongs to p = .1 and 10 − 1 = 9 degrees of freedom. The quotient is 1.833 / √10 = 0.5797,
    // and K = 96.73 − 0.5797 · 0.7543 = 96.293.
    EXPECT_EQ(r->t, QStringLiteral("1.833"));
    EXPECT_EQ(r->mean, QStringLiteral("96.73"));
    EXPECT_EQ(r->quotient, QStringLiteral(".5797"));
    EXPECT_EQ(r->deviation, QStringLiteral(".7543"));
    EXPECT_EQ(r->representative, QStringLiteral("96.293"));
    // Equal values: S = 0 and K is the mean. Only rows 1 … n are read.
    const kc::Result<CompactionBoxes> equal = compactionRepresentative(inputs({"98", "98", "98", "1"}, "3"));
    // The fourth value is there to be ignored: with it the mean would be 295 / 4 = 73.75.
    ASSERT_TRUE(equal.ok());
    EXPECT_EQ(equal->deviation, QStringLiteral("0"));
    EXPECT_EQ(equal->representative, QStringLiteral("98"));
}

TEST(Compaction, Failures)
{
    struct Case {
        const char* name;
        CompactionInputs in;
    };
    // A count of 1 leaves n − 1 = 0. The unknown class comes with the valid probability .1, so the
    // class text alone must cause the failure. 1e400 lies beyond the range of a double.
    const Case cases[] = {
        {"count_of_one", inputs(TenValues, "1")},
        {"count_of_zero", inputs(TenValues, "")},
        {"negative_count", inputs(TenValues, "-3")},
        {"count_beyond_rows", inputs(TenValues, "11")},
        {"count_above_bound", inputs(TenValues, "40000")},
        {"probability_zero", inputs(TenValues, "10", "0")},
        {"probability_above_one", inputs(TenValues, "10", "2")},
        {"unknown_class", inputs(TenValues, "10", ".1", QStringLiteral("其他公路"))},
        {"number_too_large", inputs({"1e400", "1"}, "2")},
    };
    for (const Case& c : cases) {
        const kc::Result<CompactionBoxes> r = compactionRepresentative(c.in);
        ASSERT_FALSE(r.ok()) << c.name;
        EXPECT_EQ(r.failure().text, QStringLiteral("在计算代表值时出错，请再试试。")) << c.name;
    }
}

TEST(Compaction, ReportBlock)
{
    CompactionReportInputs in;
    in.classText = CompactionOpeningClass;
    in.countText = QStringLiteral("2");
    EXPECT_EQ(compactionReport(in), QStringList());  // no representative value yet
    // These texts are printed as given, not recomputed: the rows below, 30.5 and an empty one
    // listed as 0, would average 15.25, yet the block shows 30.5.
    in.resultTexts = {"95%", ".1", "6.314", "30.5", "4.4645", ".7071", "27.343"};
    in.rowNumbers = QStringList{"1", "2"};
    in.values = QStringList{"30.50", ""};
    expectLines(*compactionReport(in),
                lines({"", "    压实度和厚度计算：", "", "    －－－－－－计算结果－－－－－－",
                       "    采用的保证率     ＝高速公路、一级公路面层", "    数据个数         ＝2",
                       "    采用的保证率系数 ＝95%", "    概率数据         ＝.1", "    tα数据系数      ＝6.314",
                       "    平均值K          ＝30.5", "    数值tα/√n      ＝4.4645", "    计算均方差S      ＝.7071",
                       "    代表值K          ＝27.343", "", "    －－－－－－原始数据－－－－－－", "    序号      实测数据",
                       "    1          30.5", "    2          0", "    --------------------------------------"}));
    // The result texts are still set, so the unreadable number alone makes the report fail. No
    // value at all means failure, while the empty list above means there is nothing to report yet.
    in.values = QStringList{"1e400", "1"};
    EXPECT_EQ(compactionReport(in), std::nullopt);
}

TEST(StudentT, TableValues)
{
    // Tables of the two-tailed t: df 9 at p .2, .1, .02; df 1 at p .1; the normal limit.
    EXPECT_NEAR(*studentTTwoTailed(0.2, 9), 1.383, 5e-4);
    EXPECT_NEAR(*studentTTwoTailed(0.1, 9), 1.833, 5e-4);
    EXPECT_NEAR(*studentTTwoTailed(0.02, 9), 2.821, 5e-4);
    // With one degree of freedom t has a closed form, tan(90° · (1 − p)) = tan 81° = 6.314.
    EXPECT_NEAR(*studentTTwoTailed(0.1, 1), 6.314, 5e-4);
    EXPECT_NEAR(*studentTTwoTailed(0.1, 1000000), 1.645, 5e-4);
    // At p = 1 the two tails hold the whole distribution, so t is 0. At p = 0 t would be infinite,
    // hence no value.
    EXPECT_NEAR(*studentTTwoTailed(1, 9), 0, 1e-12);
    EXPECT_EQ(studentTTwoTailed(0, 9), std::nullopt);
    EXPECT_EQ(studentTTwoTailed(1.5, 9), std::nullopt);
    EXPECT_EQ(studentTTwoTailed(0.1, 0.5), std::nullopt);
    EXPECT_EQ(studentTTwoTailed(0.1, 0), std::nullopt);
}

TEST(SampleStatistics, AgainstTwoPassOnRandomData)
{
    std::mt19937 random(14);
    std::uniform_real_distribution<double> uniform(-50, 150);
    for (int n : {2, 3, 17, 250}) {
        std::vector<double> xs;
        for (int i = 0; i < n; ++i)
            xs.push_back(uniform(random));
        const auto [mean, s] = kc::test::twoPass(xs);
        // The added 1 keeps the tolerance from shrinking to nothing when the mean is near 0.
        const double tolerance = 1e-9 * (1 + std::fabs(mean));

        const SeriesStatistics strength = strengthStatistics(xs, n);
        EXPECT_NEAR(strength.mean, mean, tolerance);
        EXPECT_NEAR(strength.deviation, s, tolerance);
        // The minimum is one of the inputs, not a computed value, so it is compared exactly.
        EXPECT_EQ(strength.minimum, *std::min_element(xs.begin(), xs.end()));
        EXPECT_NEAR(deflectionStatistics(xs).deviation, s, tolerance);
        EXPECT_NEAR(compactionStatistics(xs).mean, mean, tolerance);
        // The histogram form is given ordered values and their sum. Sorting a copy leaves xs in
        // its drawn order.
        std::vector<double> sorted = xs;
        std::sort(sorted.begin(), sorted.end());
        double sum = 0;
        for (double x : xs)
            sum += x;
        const SeriesStatistics histogram = histogramStatistics(sorted, sum);
        EXPECT_NEAR(histogram.deviation, s, tolerance);
        EXPECT_EQ(histogram.minimum, sorted.front());
    }
    // The raises: one value gives 0 in the strength and deflection forms, a failure in the
    // compaction form.
    EXPECT_EQ(strengthStatistics({5}, 1).deviation, 0);
    EXPECT_EQ(deflectionStatistics({5}).deviation, 0);
    EXPECT_THROW(compactionStatistics({5}), kc::CalcError);
    EXPECT_THROW(deflectionStatistics({}), kc::CalcError);
}
