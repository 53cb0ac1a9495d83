// Verdicts at their limits through the highway windows, as a user meets them: strengths
// whose mean is the limit in the typed decimals, and a capability index of .667. Expected
// verdicts by exact decimals (tests/reference/verdict_limits_reference.py); the step beside
// each, a digit below, keeps failing.
#include "calculator_driver.h"

#include <QRegularExpression>
#include <QTest>

using kc::test::lines;

namespace {

// Both tests type their values into column 1 of this grid, from row 1 down.
const QString Grid1 = QStringLiteral("VSFlexGrid1");

// Gives n equal entries in a list that can still be extended: times(6, "46") << "45.99" makes
// seven strengths with the odd one last.
QStringList times(int n, const char* value)
{
    QStringList s;
    for (int i = 0; i < n; ++i)
        s << QString::fromUtf8(value);
    return s;
}

}  // namespace

class VerdictWindowsVantoTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    VerdictWindowsVantoTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    // The count typed into Text1 comes from the list itself, so it cannot disagree with the cells
    // filled. The run must raise no message; the verdict stays in the result list for the caller.
    void evaluate(const QString& option, const QString& design, const QStringList& strengths)
    {
        QVERIFY(d->open(QStringLiteral("tqdpd")));
        d->choose(option);
        d->type("Text2", design);
        d->type("Text1", QString::number(strengths.size()));
        for (int i = 0; i < strengths.size(); ++i)
            d->typeIntoCell(Grid1, i + 1, 1, strengths[i]);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList());
    }

private slots:
    void strengthAtItsLimit_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("design");
        QTest::addColumn<QStringList>("strengths");
        QTest::addColumn<QStringList>("verdict");  // the lines after the common lines
        // The mean 46 equals 1.15×40 and passes because the condition is ≥; the smallest value,
        // 46, clears 0.95×40 = 38.
        QTest::newRow("R40_seven_46_mean_is_115R")
            << "Option2" << "40" << times(7, "46")
            << lines({"", "  试件强度符合评定要求", "Rn  ≥1.15×R      ＝46≥1.15×40", "Rmin≥0.95×R      ＝46≥.95×40",
                      "强度判断值1.15×R  ＝46", "0.95×R            ＝38", "    "});
        // The mean is (6×46 + 45.99)/7 = 45.99857…, listed as 45.999 and under 46, so condition 1
        // fails.
        QTest::newRow("R40_mean_a_digit_below_115R")
            << "Option2" << "40" << (times(6, "46") << "45.99")
            << lines({"", "不合格 不符合条件1 ＝45.999＜1.15×40", "强度判断值1.15×R  ＝46", "0.95×R            ＝38",
                      "    "});
        // The mean (4.7 + 4.75)/2 = 4.725 equals 1.05×4.5. 4.725 has no exact binary form, so
        // comparing raw doubles could go either way here.
        QTest::newRow("flexural_R45_mean_4725_is_105R")
            << "Option1" << "4.5" << QStringList{"4.7", "4.75"}
            << lines({"", "  试件强度符合评定要求", "合格判断强度(MPa)RX＝4.725", "0.85×Rsz(MPa)     ＝3.825", "    "});
        // The mean is 4.7245, under the unchanged limit of 4.725.
        QTest::newRow("flexural_R45_mean_a_digit_below")
            << "Option1" << "4.5" << QStringList{"4.7", "4.749"}
            << lines({"", "不合格 不符合条件1 ", "合格判断强度(MPa)RX＝4.725", "0.85×Rsz(MPa)     ＝3.825", "    "});
    }

    void strengthAtItsLimit()
    {
        QFETCH(QString, option);
        QFETCH(QString, design);
        QFETCH(QStringList, strengths);
        QFETCH(QStringList, verdict);
        evaluate(option, design, strengths);
        // The first seven lines are the common ones; the row's lines must match everything after
        // them.
        KC_COMPARE_LINES(d->list().mid(7), verdict);
    }

    void capabilityAtItsBound_data()
    {
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("cp");
        QTest::addColumn<QString>("verdict");
        // The values 9, 10, 11 have a standard deviation of 1, so Cp = (12.001 − 7.999)/6 =
        // 4.002/6 = .667 exactly.
        QTest::newRow("cp_0667_not_enough") << "12.001" << ".667" << "    工序能力不够";
        // 4.0019/6 = .66698… also prints as .667, yet the verdict must be the lower one: it
        // follows the unrounded index.
        QTest::newRow("cp_a_digit_below_far_from_enough") << "12.0009" << ".667" << "    工序能力非常不足";
    }

    void capabilityAtItsBound()
    {
        QFETCH(QString, upper);
        QFETCH(QString, cp);
        QFETCH(QString, verdict);
        QVERIFY(d->open(QStringLiteral("plfbzft")));
        d->type("Text1", "3");
        d->type("Text2", upper);
        d->type("Text3", "7.999");
        const char* values[] = {"9", "10", "11"};
        for (int i = 0; i < 3; ++i)
            d->typeIntoCell(Grid1, i + 1, 1, QString::fromUtf8(values[i]));
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList());
        const QStringList list = d->list();
        // Found by its label, since the value follows on the same line.
        const int at = list.indexOf(QRegularExpression(QStringLiteral("^    工序能力指数Cp＝.*")));
        QVERIFY(at >= 0);
        QCOMPARE(list[at], QStringLiteral("    工序能力指数Cp＝ ") + cp);
        QCOMPARE(list[at + 2], verdict);
    }
};

QTEST_MAIN(VerdictWindowsVantoTest)
#include "verdict_windows_vanto_test.moc"
