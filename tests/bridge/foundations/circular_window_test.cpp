// The circular eccentric compression window frmyxpxgj driven through the bridge main
// window offscreen: the worked design and check typed in, computed, their boxes read and
// their sheets read back from the report; the mode and section messages, the grades that
// must be chosen, the check without an area, the runs that do not count, the cover outside
// the section, random members whose every design passes the window's own check, the
// greeting.
#include "calculator_driver.h"

#include "framework/form_window.h"

#include <QTest>

#include <cmath>
#include <random>

using kc::test::lines;

namespace {

using Boxes = QList<QPair<QString, QString>>;  // box name, text typed

const QString ProgramTitle = QStringLiteral("berel");
const QString CheckInputs = QStringLiteral("请检查输入的原始数据后再试试");

const QStringList BarBoxes{"txtd12", "txtd14", "txtd16", "txtd18", "txtd20", "txtd22",
                           "txtd25", "txtd28", "txtd32", "txtd34", "txtd36"};
const QStringList CoefficientBoxes{"txtss", "txtsa", "txtsb", "txtsc", "txtsd"};

QStringList sheetHead(const QString& N, const QString& M)
{
    return lines({
        "       －－－－－－圆形偏心构件计算结果－－－－－－",
        "       ",
        "                 原始数据：",
        "       混凝土标号(KPa)    ＝ 14500",
        "       混凝土弹性模量(KPa)＝ 28500000",
        "       钢筋强度(KPa)      ＝ 340000",
        "       钢筋弹性模量(KPa)  ＝ 200000000",
    }) << QStringLiteral("       纵向力(KN)       Nj＝") + N << QStringLiteral("       弯矩(KN-m)       Mj＝") + M
       << lines({
              "       直径(m)            ＝ 1",
              "       保护层厚度(M)      ＝ .05",
              "       计算长度(M)        ＝ 5",
              "       ",
              "                 计算结果：",
          });
}

const QStringList DesignPart = lines({
    "       钢筋直径(根)",
    "                  D12＝ 85",
    "                  D14＝ 63",
    "                  D16＝ 48",
    "                  D18＝ 38",
    "                  d20＝ 31",
    "                  D22＝ 26",
    "                  D25＝ 20",
    "                  D28＝ 16",
    "                  D32＝ 12",
    "                  D34＝ 11",
    "                  D36＝ 10",
    "       纵向钢筋面积(cm2)＝ 95.846",
    "       配筋率           ＝ .0122",
    "       系数ξ           ＝ .6364",
    "           A            ＝ 1.60753",
    "           B            ＝ .66632",
    "           C            ＝ .72606",
    "           D            ＝ 1.64355",
    "       ",
});

const QStringList DesignBoxTexts{" 85", " 63", " 48", " 38", " 31", " 26", " 20", " 16", " 12", " 11", " 10"};

}  // namespace

class CircularWindowTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    CircularWindowTest() : CalculatorTestCase(kc::test::Program::Berel) {}

private:
    // Opens the window, picks 25号 and Ⅱ级, chooses the option and types the member of
    // the examples (d = 1.0 m, a = 0.05 m, l0 = 5 m) with N and M.
    void open(const QString& option, const QString& N, const QString& M)
    {
        QVERIFY(d->open(QStringLiteral("yxpxsj")));
        d->pick(QStringLiteral("cbohnt"), QStringLiteral("25号"));
        d->pick(QStringLiteral("cbogj"), QStringLiteral("Ⅱ级"));
        d->choose(option);
        const Boxes boxes{{"txtnj", N}, {"txtmj", M}, {"txtzd", "1.0"}, {"txtbc", "0.05"}, {"txtlj", "5"}};
        for (const auto& [box, text] : boxes)
            d->type(box, text);
    }

private slots:
    void loads()
    {
        QVERIFY(d->open(QStringLiteral("yxpxsj")));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("圆形偏心构件计算"));
        QCOMPARE(d->text("cbohnt"), QStringLiteral(" "));
        QCOMPARE(d->text("cbogj"), QStringLiteral(" "));
        QVERIFY(!d->isChecked("optpj") && !d->isChecked("optqd"));
        QVERIFY(d->control("txtag1")->isVisibleTo(d->window()));
        d->choose("optpj");
        QVERIFY(!d->control("txtag1")->isVisibleTo(d->window()));
        QVERIFY(d->control("lbltxtag1")->isVisibleTo(d->window()));
        d->choose("optqd");
        QVERIFY(d->control("txtag1")->isVisibleTo(d->window()));
    }

    // The design example through the window: 61 rounds, ξ .6364; the 95.709 cm² the iteration
    // finds is raised to 95.846 cm², which passes the check (verdict_limits_reference.py).
    void designExample()
    {
        open("optpj", "5000", "1500");
        d->click("cmdrun");
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->texts(BarBoxes), DesignBoxTexts);
        QCOMPARE(d->text("txtag2"), QStringLiteral(" 95.846"));
        QCOMPARE(d->text("txtpjl"), QStringLiteral(" .0122"));
        QCOMPARE(d->texts(CoefficientBoxes), (QStringList{" .6364", " 1.60753", " .66632", " .72606", " 1.64355"}));
        d->click("cmdexit");
        QVERIFY(!d->window()->isLoaded());
        KC_COMPARE_LINES(d->reportLines(), sheetHead(" 5000", " 1500") + DesignPart);
    }

    // The design example with the moment typed negative is the same member: 95.846 cm², the
    // sheet printing M as typed. A tensile force, or a negative length, is the bad-input
    // message, and the boxes keep that design whole.
    void senseOfTheMomentAndSlips()
    {
        open("optpj", "5000", "-1500");
        d->click("cmdrun");
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->text("txtag2"), QStringLiteral(" 95.846"));
        QCOMPARE(d->texts(BarBoxes), DesignBoxTexts);
        for (const Boxes& slip : {Boxes{{"txtnj", "-5000"}}, Boxes{{"txtnj", "-5000"}, {"txtmj", "1500"}},
                                  Boxes{{"txtlj", "-5"}}}) {
            d->clearMessages();
            d->typeAll(slip);
            d->click("cmdrun");
            QCOMPARE(d->messages(), QStringList{CheckInputs});
            QCOMPARE(d->text("txtag2"), QStringLiteral(" 95.846"));
            QCOMPARE(d->texts(BarBoxes), DesignBoxTexts);
            d->typeAll({{"txtnj", "5000"}, {"txtmj", "-1500"}, {"txtlj", "5"}});
        }
        d->click("cmdexit");
        KC_COMPARE_LINES(d->reportLines(), sheetHead(" 5000", "-1500") + DesignPart);
    }

    // The check example: 200 cm² passes, then 60 cm² does not; the sheet of the last.
    void checkExample()
    {
        open("optqd", "8000", "1500");
        d->type("txtag1", "200");
        d->click("cmdrun");
        QCOMPARE(d->text("txtnq"), QStringLiteral(" 8613.371"));
        QCOMPARE(d->text("txtmq"), QStringLiteral(" 1615.814"));
        QCOMPARE(d->text("txtqjl"), QStringLiteral(" .0254"));
        QCOMPARE(d->text("txtjg"), QStringLiteral("通过验算！"));
        QCOMPARE(d->text("txtss"), QStringLiteral(" .81"));
        QCOMPARE(d->text("txtag2"), QString());
        d->type("txtag1", "60");
        d->click("cmdrun");
        QCOMPARE(d->text("txtnq"), QStringLiteral(" 6097.562"));
        QCOMPARE(d->text("txtqjl"), QStringLiteral(" .0076"));
        QCOMPARE(d->text("txtjg"), QStringLiteral("重新配筋！"));
        const QStringList coefficients = d->texts(CoefficientBoxes);
        const QString Mq = d->text("txtmq");
        d->click("cmdexit");
        const QStringList report = d->reportLines();
        const QStringList head = sheetHead(" 8000", " 1500");
        QCOMPARE(report.mid(0, head.size()), head);
        KC_COMPARE_LINES(report.mid(head.size()), lines({
                                                      "       竖直力(KPa)    Nq＝ 6097.562",
                                                  }) << QStringLiteral("       弯矩(KN-m)     Mq＝") + Mq
                                                     << QStringLiteral("       配筋率           ＝ .0076")
                                                     << QStringLiteral("       校核结果         ＝重新配筋！")
                                                     << QStringLiteral("       系数ξ           ＝") + coefficients[0]
                                                     << QStringLiteral("           A            ＝") + coefficients[1]
                                                     << QStringLiteral("           B            ＝") + coefficients[2]
                                                     << QStringLiteral("           C            ＝") + coefficients[3]
                                                     << QStringLiteral("           D            ＝") + coefficients[4]
                                                     << QStringLiteral("       "));
    }

    // An axially loaded column (d 1.0, a 0.06, l0 5, N 1000, M 0), and small moments: the
    // design lists the least area 0.001·π·d² = 31.415 cm²; its check at the centre carries
    // 0.95·π·r²·(Ra + ρ·Rg)/1.25 = 9466.851 kN, the whole section compressed and yielded, and
    // under M 5 9357.87 kN (circular_check_band_reference.py). Both were refused.
    void axialColumn()
    {
        for (const char* M : {"0", "5", "10"}) {
            open("optpj", "1000", QString::fromLatin1(M));
            d->type("txtbc", "0.06");
            d->click("cmdrun");
            QCOMPARE(d->messages(), QStringList());
            QCOMPARE(d->text("txtag2"), QStringLiteral(" 31.415"));
            QCOMPARE(d->text("txtpjl"), QStringLiteral(" .004"));
        }
        d->choose("optqd");
        d->type("txtag1", "31.415");
        d->type("txtmj", "0");
        d->click("cmdrun");
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->text("txtnq"), QStringLiteral(" 9466.851"));
        QCOMPARE(d->text("txtmq"), QStringLiteral(" 0"));
        QCOMPARE(d->text("txtjg"), QStringLiteral("通过验算！"));
        d->type("txtmj", "5");
        d->click("cmdrun");
        QCOMPARE(d->messages(), QStringList());
        QVERIFY2(std::abs(d->text("txtnq").toDouble() - 9357.87) < 0.05, qPrintable(d->text("txtnq")));
        QCOMPARE(d->text("txtag2"), QString());
    }

    // "强度校核" without an area runs the design, and the design is reported.
    void checkWithoutAreaDesigns()
    {
        open("optqd", "5000", "1500");
        d->click("cmdrun");
        QCOMPARE(d->text("txtag2"), QStringLiteral(" 95.846"));
        QCOMPARE(d->text("txtnq"), QString());
        d->click("cmdexit");
        KC_COMPARE_LINES(d->reportLines(), sheetHead(" 5000", " 1500") + DesignPart);
    }

    // No mode, a blank grade, a section to enlarge, a failure: their messages; nothing
    // changes, and none of them counts for the report.
    void runsThatDoNotCount()
    {
        QVERIFY(d->open(QStringLiteral("yxpxsj")));
        d->click("cmdrun");
        QCOMPARE(d->messages(), QStringList{"请选择计算类型《配筋计算或强度验算！》"});
        QCOMPARE(d->messageTitles(), QStringList{ProgramTitle});
        d->clearMessages();
        // The concrete grade left blank.
        d->pick(QStringLiteral("cbogj"), QStringLiteral("Ⅱ级"));
        d->choose("optpj");
        d->type("txtnj", "5000");
        d->type("txtmj", "1500");
        d->type("txtzd", "1.0");
        d->type("txtbc", "0.05");
        d->type("txtlj", "5");
        d->click("cmdrun");
        QCOMPARE(d->messages(), QStringList{CheckInputs});
        QCOMPARE(d->messageTitles(), QStringList{"问题提示"});
        d->clearMessages();
        d->click("cmdexit");
        QCOMPARE(d->reportLines(), QStringList());

        // A success, then a slender member (η −0.392) and a zero force: the results and
        // the sheet stay those of the success.
        open("optpj", "5000", "1500");
        d->click("cmdrun");
        d->type("txtzd", "0.8");
        d->type("txtlj", "30");
        d->click("cmdrun");
        d->type("txtzd", "1.0");
        d->type("txtlj", "5");
        d->type("txtnj", "0");
        d->click("cmdrun");
        QCOMPARE(d->messages(), (QStringList{"应加大截面尺寸！", CheckInputs}));
        QCOMPARE(d->messageTitles(), (QStringList{ProgramTitle, "问题提示"}));
        QCOMPARE(d->text("txtag2"), QStringLiteral(" 95.846"));
        d->click("cmdexit");
        KC_COMPARE_LINES(d->reportLines(), sheetHead(" 5000", " 1500") + DesignPart);
        // Reopened: the lists show a blank again, and a run needs grades chosen anew.
        QVERIFY(d->open(QStringLiteral("yxpxsj")));
        d->choose("optpj");
        d->type("txtnj", "5000");
        d->type("txtmj", "1500");
        d->type("txtzd", "1.0");
        d->type("txtbc", "0.05");
        d->type("txtlj", "5");
        d->clearMessages();
        d->click("cmdrun");
        QCOMPARE(d->messages(), QStringList{CheckInputs});
        d->click("cmdexit");
        QCOMPARE(d->reportLines().size(), sheetHead("", "").size() + DesignPart.size());
    }

    // A cover of half the diameter or more (d 1.2, a 0.7: a bar circle of radius −0.1 m by
    // hand) is refused with the window's bad-input message, in the design and in the check;
    // the boxes of the earlier design stay, as does its sheet.
    void coverOutsideTheSection_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("cover");
        QTest::newRow("design, a 0.7 of d 1.2") << "optpj" << "1.2" << "0.7";
        QTest::newRow("design, a 0.6 of d 1.2") << "optpj" << "1.2" << "0.6";
        QTest::newRow("design, a 0.5 of d 1.0") << "optpj" << "1.0" << "0.5";
        QTest::newRow("check, a 0.7 of d 1.2") << "optqd" << "1.2" << "0.7";
        QTest::newRow("check, a 0.5 of d 1.0") << "optqd" << "1.0" << "0.5";
        QTest::newRow("design, bars beyond the edge") << "optpj" << "1.0" << "-0.05";
    }
    void coverOutsideTheSection()
    {
        QFETCH(QString, option);
        QFETCH(QString, diameter);
        QFETCH(QString, cover);
        open("optpj", "5000", "1500");
        d->click("cmdrun");
        QCOMPARE(d->text("txtag2"), QStringLiteral(" 95.846"));
        d->choose(option);
        if (option == QStringLiteral("optqd"))
            d->type("txtag1", "95.846");
        d->type("txtzd", diameter);
        d->type("txtbc", cover);
        d->click("cmdrun");
        QCOMPARE(d->messages(), QStringList{CheckInputs});
        QCOMPARE(d->messageTitles(), QStringList{"问题提示"});
        QCOMPARE(d->texts(BarBoxes), DesignBoxTexts);
        QCOMPARE(d->text("txtag2"), QStringLiteral(" 95.846"));
        QCOMPARE(d->texts({"txtnq", "txtmq", "txtjg"}), (QStringList{"", "", ""}));
        d->choose("optpj");
        d->click("cmdexit");
        KC_COMPARE_LINES(d->reportLines(), sheetHead(" 5000", " 1500") + DesignPart);
    }

    // A cover near the centre (N 5000, M 1500, d 1.0, l0 5): the least ratio is 4.18 % at a 0.3
    // and 4.617 % at 0.31, 5.128 % at 0.32 and 16.29 % at 0.4, and no ratio up to 50 % carries
    // the force at 0.45 or 0.49 (circular_steel_bound_reference.py). A design that would pass
    // 5 % of steel is refused with the window's message, and the boxes of the earlier design
    // stay; the check at the same covers runs as before. Below the bound each listed count
    // passes the window's check.
    void designAboveTheMostSteel_data()
    {
        QTest::addColumn<QString>("cover");
        QTest::addColumn<bool>("designed");
        QTest::newRow("a 0.3: 4.18 %") << "0.3" << true;
        QTest::newRow("a 0.31: 4.617 %") << "0.31" << true;
        QTest::newRow("a 0.32: 5.128 %") << "0.32" << false;
        QTest::newRow("a 0.4: 16.29 %") << "0.4" << false;
        QTest::newRow("a 0.45: none") << "0.45" << false;
        QTest::newRow("a 0.49: none") << "0.49" << false;
        QTest::newRow("a 0.4999: none") << "0.4999" << false;
    }
    void designAboveTheMostSteel()
    {
        QFETCH(QString, cover);
        QFETCH(bool, designed);
        open("optpj", "5000", "1500");
        d->click("cmdrun");
        QCOMPARE(d->text("txtag2"), QStringLiteral(" 95.846"));
        d->type("txtbc", cover);
        d->clearMessages();
        d->click("cmdrun");
        if (!designed) {
            QCOMPARE(d->messages(), QStringList{CheckInputs});
            QCOMPARE(d->messageTitles(), QStringList{"问题提示"});
            QCOMPARE(d->texts(BarBoxes), DesignBoxTexts);
            QCOMPARE(d->text("txtag2"), QStringLiteral(" 95.846"));
            d->clearMessages();
            d->choose("optqd");
            d->type("txtag1", "1000");
            d->click("cmdrun");
            QCOMPARE(d->messages(), QStringList());
            QVERIFY(!d->text("txtjg").isEmpty());
            return;
        }
        QCOMPARE(d->messages(), QStringList());
        QVERIFY2(d->text("txtpjl").toDouble() <= 0.05, qPrintable(d->text("txtpjl")));
        const QStringList counts = d->texts(BarBoxes);
        const QList<double> barAreas{1.131, 1.539, 2.011, 2.545, 3.142, 3.801, 4.909, 6.158, 8.042, 9.079, 10.179};
        d->choose("optqd");
        for (int k = 0; k < counts.size(); ++k) {
            d->type("txtag1", QString::number(counts[k].toDouble() * barAreas[k], 'f', 3));
            d->click("cmdrun");
            QCOMPARE(d->messages(), QStringList());
            QCOMPARE(d->text("txtjg"), QStringLiteral("通过验算！"));
        }
    }

    // Random members designed in the window, then checked in it with the area it shows:
    // every design passes ("通过验算！"). Members whose design the window refuses for another
    // reason than more than 5 % of steel are counted and must stay few.
    void everyDesignPassesItsOwnCheck()
    {
        QVERIFY(d->open(QStringLiteral("yxpxsj")));
        std::mt19937 gen(4545);
        auto uniform = [&gen](double lo, double hi) { return lo + (hi - lo) * (double(gen()) / 4294967296.0); };
        const QStringList concretes{"15号", "20号", "25号", "30号", "40号", "50号", "60号"};
        const QList<double> strengths{8500, 11000, 14500, 17500, 23000, 28500, 32500};
        const QStringList steels{"Ⅰ级", "Ⅱ级", "Ⅲ级", "Ⅳ级", "5号"};
        int designed = 0, aboveTheMostSteel = 0;
        const int members = 30;
        for (int i = 0; i < members; ++i) {
            const int concrete = int(gen() % concretes.size());
            d->pick(QStringLiteral("cbohnt"), concretes[concrete]);
            d->pick(QStringLiteral("cbogj"), steels[int(gen() % steels.size())]);
            const double diameter = uniform(0.5, 2.5);
            const double N = uniform(0.05, 1.3) * 0.95 * 3.1415926 * diameter * diameter / 4 * strengths[concrete] / 1.25;
            const Boxes boxes{{"txtnj", QString::number(N, 'f', 1)},
                              {"txtmj", QString::number(N * uniform(0, 1.2) * diameter, 'f', 1)},
                              {"txtzd", QString::number(diameter, 'f', 2)},
                              {"txtbc", QString::number(uniform(0.03, 0.12), 'f', 3)},
                              {"txtlj", QString::number(uniform(0.5, 14) * diameter, 'f', 1)}};
            d->choose("optpj");
            for (const auto& [box, text] : boxes)
                d->type(box, text);
            d->clearMessages();
            d->click("cmdrun");
            if (!d->messages().isEmpty()) {
                // refused: a section to enlarge, or more than 5 % of steel
                aboveTheMostSteel += d->messages() == QStringList{CheckInputs};
                continue;
            }
            ++designed;
            const QString area = d->text("txtag2");
            d->choose("optqd");
            d->type("txtag1", area.trimmed());
            d->click("cmdrun");
            QCOMPARE(d->messages(), QStringList());
            QVERIFY2(d->text("txtjg") == QStringLiteral("通过验算！"),
                     qPrintable(QStringLiteral("member %1: As %2, Nq %3").arg(i).arg(area, d->text("txtnq"))));
        }
        // Forces up to 1.3 times the concrete's at eccentricities up to 1.2·d: many need more
        // than 5 % of steel.
        QVERIFY2(designed + aboveTheMostSteel >= members * 3 / 4,
                 qPrintable(QStringLiteral("%1 + %2").arg(designed).arg(aboveTheMostSteel)));
        QVERIFY2(designed >= members / 3, qPrintable(QString::number(designed)));
    }

    void contactGreeting()
    {
        kc::framework::FormWindow* w = d->open(QStringLiteral("yxpxsj"));
        QVERIFY(w);
        auto* host = w->findChild<QWidget*>(QStringLiteral("formHost"), Qt::FindDirectChildrenOnly);
        QVERIFY(host);
        QVERIFY(!host->childAt(QPoint(1, 1)));
        QTest::mouseDClick(host, Qt::LeftButton, {}, QPoint(1, 1));
        QTest::mouseDClick(d->control("lbltxtnj"), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(d->messages(), QStringList{"欢迎你使用本程序，有问题请联系我\r\n电子邮箱：bridge@kelvra.example"});
        QCOMPARE(d->messageTitles(), QStringList{"提示"});
    }
};

QTEST_MAIN(CircularWindowTest)
#include "circular_window_test.moc"
