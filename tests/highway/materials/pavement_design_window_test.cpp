// The cement-concrete pavement design window through the real main window: the opening
// state, the tab gating and stage buttons, the design-table picks, the axle grid rows, the
// stages with their failure paths, the fields kept across openings and the report block.
// Expected values: the design tables, hand calculations and the design chain of
// tests/reference/pavement_design_reference.py.
#include "calculator_driver.h"
#include "common/report_text.h"
#include "framework/form_window.h"
#include "highway/materials/materials_messages.h"
#include "pavement_examples.h"
#include "platform/grid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using kc::test::lines;
namespace msg = kc::highway::materials;

namespace {

const QString MenuItem = QStringLiteral("menushtsj");
const QString NoInput = QStringLiteral("不用输入");

QString u8(const char* s) { return QString::fromUtf8(s); }

// The block of the reference chain, new road with three layers; the lines of an old
// pavement differ in the base section and the results. The numbers, as the script
// derives them:
// - grid rows: δi of 单轴-单轮 at 60 kN 2220·60^−0.43, of 双轴-双轮 at 180 kN
//   1.07e−5·180^−0.22; kp = δi·(P/100)^16; actions RoundHalfUp(kp·ni·frequency, 3);
//   作用次数 1 + 3.231 + 20.728 = 24.959.
// - ADTT = 0.9 (2 lanes "0.8～1.0") · 0.5 · 8000 = 3600; η = 0.195 ("0.17～0.22");
//   Ne = 3600·24.959·365·(1.05^30 − 1)·0.195/0.05 = 424892678.731 → Ne/10⁴ > 2000 "特重",
//   fr "5.0MPa"; kf = Ne^0.057 = 3.1032.
// - subjcdl of subbase 0.18 m/600 MPa over cushion 0.15 m/200 MPa, then of the base
//   0.2 m/1500 MPa over that; Et over E0 = 40 MPa 240.79; r = 0.537·0.24·(31000/Et)^(1/3);
//   σpr = 0.90·3.1032·1.30·0.077·r^0.6·0.24^−2 = 3.751 (kf as its box shows it).
// - old pavement: Et = 13739·50^−1.04 = 234.978.
// - σm = 0.00001·31000·0.24·86 (zone Ⅳ "86～92")·0.6/2 = 1.92; kt with a, b, c of zone Ⅳ
//   and fr 5; e = 1.265 ("1.20～1.33")·(σpr + σtr) > 5: "需增加板厚"; l/r = 5 / r.
const QStringList ChainHead = lines({
    "    《水泥混凝土路面设计》",
    "    －－－－轴载换算－－－－",
    "    轴载分析方法：轴载当量换算系数法",
    "    序号    轴-轮型    Pi轴重(KN)    δi轴轮型系数    kp,ij系数    ni出现次数    Pij频率(分数)    作用次数",
    "    1    单轴-双轮    100    1    1    2    0.5    1",
    "    2    单轴-单轮    60    381.722655849718    0.107688156631806    100    0.3    3.231",
    "    3    双轴-双轮    180    3.41368800845448E-06    0.0414556671056779    500    1    20.728",
    "    作用次数＝24.959",
})
    + pavement_examples::ChainBasisLines + lines({
    "    －－－－荷载应力－－－－",
    "    砼弯拉强度标准＝5.0MPa",
    "    纵缝类型＝拉杆平缝，半刚性基层",
    "    应力折减系数kr＝0.90",
    "    疲劳应力系数kf＝3.1032",
    "    综合系数    kc＝1.30",
    "    混凝土板厚度(m)＝0.24",
    "    混凝土弹性模量(Mpa)＝31000",
    "    公路自然区＝Ⅳ",
    "    最大温度梯度Tg = 86～92",
});

const QStringList NewRoadBase = lines({
    "    新建公路",
    "    基层厚度(m)＝0.2        基层回弹模量(MPa)＝1500",
    "    底基层厚(m)＝0.18        底基层模量(MPa)＝600",
    "    垫层厚度(m)＝0.15        垫层回弹模量(MPa)＝200",
    "    路床顶回弹模量(MPa)＝40",
    "    基层顶当量模量(Et)＝240.79",
    "    荷载疲劳应力σpr MPa＝3.751",
    "    －－－－温度应力－－－－",
    "    线膨胀系数αc＝0.00001",
    "    横缝间距(板长m)＝5",
    "    查表l/r＝7.68",
    "    温度应力系数Bx＝0.6",
    "    温度疲劳系数kt＝.466",
    "    温度翘曲应力σm＝1.92",
    "    温度疲劳应力σt＝.895",
    "    综合疲劳作用＝5.877",
    "    计算结论＝需增加板厚",
    "    --------------------------------------",
});

const QStringList OldPavementBase = lines({
    "    旧柔性路面",
    "    回弹弯沉值(0.01mm)＝50",
    "    基层顶当量模量(Et)＝234.978",
    "    荷载疲劳应力σpr MPa＝3.769",
    "    －－－－温度应力－－－－",
    "    线膨胀系数αc＝0.00001",
    "    横缝间距(板长m)＝5",
    "    查表l/r＝7.62",
    "    温度应力系数Bx＝0.6",
    "    温度疲劳系数kt＝.466",
    "    温度翘曲应力σm＝1.92",
    "    温度疲劳应力σt＝.895",
    "    综合疲劳作用＝5.9",
    "    计算结论＝需增加板厚",
    "    --------------------------------------",
});

}  // namespace

class PavementDesignWindowTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    PavementDesignWindowTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    QTabWidget* tabs() const { return d->control<QTabWidget>("SSTab1"); }
    bool shown(const char* control) const { return !d->control(control)->isHidden(); }

    void showTab(int tab)
    {
        QVERIFY(tabs()->isTabEnabled(tab));
        tabs()->setCurrentIndex(tab);
    }

    // Picks an axle type in the type column as the user does: F2 opens the drop-down list
    // of the cell, a pick commits it. An empty text picks the list's empty item.
    void pickType(int row, const QString& type, const char* gridName = "VSFlexGrid1")
    {
        kc::platform::Grid* g = d->grid(gridName);
        g->setCurrentCell(row, 1);
        QTest::keyClick(g, Qt::Key_F2);
        QComboBox* list = nullptr;
        for (QComboBox* c : g->viewport()->findChildren<QComboBox*>())
            if (c->isVisible())
                list = c;
        QVERIFY(list);
        const int index = list->findText(type);
        QVERIFY2(index >= 0, qPrintable(type));
        list->setCurrentIndex(index);
        emit list->activated(index);
        QCoreApplication::processEvents();
    }

    void typeRow(int row, const char* type, const char* load, const char* count, const char* frequency)
    {
        pickType(row, u8(type));
        d->typeIntoCell("VSFlexGrid1", row, 2, load);
        d->typeIntoCell("VSFlexGrid1", row, 5, count);
        d->typeIntoCell("VSFlexGrid1", row, 6, frequency);
    }

    // The reference chain up to the temperature stage, on a new road or an old pavement; the
    // class picked (or typed, with the design period typed beside it) and the slab thickness
    // can differ from the chain's.
    void enterChain(bool newRoad, const char* highwayClass = "高速公路", bool pickClass = true,
                    const char* slab = "0.24")
    {
        typeRow(1, "单轴-双轮", "100", "2", "0.5");
        typeRow(2, "单轴-单轮", "60", "100", "0.3");
        typeRow(3, "双轴-双轮", "180", "500", "1");
        QCOMPARE(d->text("Text27"), u8("24.959"));

        showTab(1);
        if (pickClass) {
            d->pick("Combo1", u8(highwayClass));
        } else {
            d->type("Combo1", u8(highwayClass));
            d->type("Text2", "30");
        }
        d->pick("Combo3", u8("2车道"));
        d->type("Text9", "8000");
        d->pick("Combo4", u8("高速及一级公路"));
        d->click("Command2");

        showTab(2);
        d->pick("Combo5", u8("拉杆平缝，半刚性基层"));
        d->type("Text16", slab);
        d->type("Text17", "31000");
        d->pick("Combo6", u8("Ⅳ"));
        if (newRoad) {
            for (const auto& [box, value] : {std::pair{"Text19", "0.2"}, {"Text20", "1500"}, {"Text21", "0.18"},
                                             {"Text22", "600"}, {"Text23", "0.15"}, {"Text24", "200"},
                                             {"Text30", "40"}})
                d->type(box, value);
        } else {
            d->choose("Option4");
            d->type("Text25", "50");
        }
        d->click("Command3");

        showTab(3);
        d->type("Text33", "5");
        d->type("Text35", "0.6");
        d->click("Command4");
    }

private slots:
    void opensOnTheAxleTab()
    {
        QVERIFY(d->open(MenuItem));
        QCOMPARE(d->window()->objectName(), QStringLiteral("frmsntshj"));
        QTabWidget* t = tabs();
        QCOMPARE(t->count(), 4);
        QCOMPARE((QStringList{t->tabText(0), t->tabText(1), t->tabText(2), t->tabText(3)}),
                 (QStringList{u8("轴载换算"), u8("设计依据"), u8("荷载应力"), u8("温度应力")}));
        QCOMPARE(t->currentIndex(), 0);
        QVERIFY(t->isTabEnabled(1));
        QVERIFY(!t->isTabEnabled(2));
        QVERIFY(!t->isTabEnabled(3));
        QVERIFY(!shown("Command2") && !shown("Command3") && !shown("Command4"));
        QVERIFY(shown("Command1"));
        QVERIFY(d->isChecked("Option1"));
        QVERIFY(shown("Frame3"));
        QVERIFY(!shown("Frame4"));
        QVERIFY(d->isChecked("Option3"));
        QVERIFY(!shown("Text25") && !shown("Label25"));
        QVERIFY(shown("Text19") && shown("Text30"));

        for (const char* result : {"Text10", "Text12", "Text28", "Text26", "Text31", "Text36", "Text37", "Text38",
                                   "Text39", "Text40"}) {
            QCOMPARE(d->text(result), NoInput);
            QCOMPARE(d->control(result)->toolTip(), NoInput);
            QVERIFY(!d->control<QLineEdit>(result)->isReadOnly());
        }
        QCOMPARE(d->text("Text6"), QStringLiteral("5"));
        QCOMPARE(d->text("Text7"), QStringLiteral("0.5"));
        QCOMPARE(d->text("Text32"), QStringLiteral("0.00001"));
        QCOMPARE(d->text("Text29"), QString());
        QVERIFY(d->control<QLineEdit>("Text3")->isReadOnly());
        QCOMPARE(d->control<QComboBox>("Combo1")->count(), 5);
        QCOMPARE(d->text("Combo1"), QString());
        QCOMPARE(d->control<QComboBox>("Combo2")->count(), 0);

        kc::platform::Grid* g1 = d->grid("VSFlexGrid1");
        kc::platform::Grid* g2 = d->grid("VSFlexGrid2");
        QCOMPARE(g1->rows(), 7);
        QCOMPARE(g1->cols(), 8);
        QCOMPARE(g2->rows(), 7);
        QCOMPARE(g2->cols(), 10);
        QCOMPARE(g1->text(0, 3), u8("δi轴轮型系数"));
        QCOMPARE(g2->text(0, 6), u8("Pk比例(分数)"));
        QCOMPARE(g1->text(6, 0), QStringLiteral("6"));
        for (int c : {3, 4})
            QCOMPARE(g1->colWidthTwips(c), 0);
        for (int c : {3, 4, 8, 9}) {
            QCOMPARE(g2->colWidthTwips(c), 0);
            QCOMPARE(g2->columnWidth(c), 0);  // hidden
        }
        QCOMPARE(g1->colWidthTwips(6), 1300);
        QCOMPARE(g2->colWidthTwips(2), 1000);
        QCOMPARE(g1->colAlignment(5), Qt::Alignment(Qt::AlignCenter));
    }

    // Each tab shows its own stage button; each stage enables the next tab first, so a
    // failing stage leaves it enabled.
    void stageButtonsAndTabGating()
    {
        d->open(MenuItem);
        showTab(1);
        QVERIFY(shown("Command2") && !shown("Command3") && !shown("Command4"));
        d->type("Text8", "1");  // no η: the traffic stage fails, writing nothing
        d->type("Text9", "1000");
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{msg::AxleRowFailed});
        QCOMPARE(d->messageTitles(), QStringList{msg::AxleRowFailedTitle});
        QCOMPARE(d->text("Text10"), QString());
        QCOMPARE(d->text("Text12"), QString());
        QVERIFY(tabs()->isTabEnabled(2));
        QVERIFY(!tabs()->isTabEnabled(3));
        d->clearMessages();

        showTab(2);
        QVERIFY(!shown("Command2") && shown("Command3") && !shown("Command4"));
        d->click("Command3");  // no base: the zero message, no result
        QCOMPARE(d->messages(), QStringList{msg::BaseOrSubgradeZero});
        QCOMPARE(d->text("Text26"), QString());
        QCOMPARE(d->text("Text31"), QString());
        QVERIFY(tabs()->isTabEnabled(3));

        showTab(3);
        QVERIFY(!shown("Command2") && !shown("Command3") && shown("Command4"));
        d->clearMessages();
        d->click("Command4");  // no zone, no load stress: the message, no result
        QCOMPARE(d->messages(), QStringList{msg::StressComputationFailed});
        QCOMPARE(d->text("Text37"), QString());
        QCOMPARE(d->text("Text40"), QString());

        showTab(0);
        QVERIFY(!shown("Command2") && !shown("Command3") && !shown("Command4"));
        QVERIFY(shown("Command1"));
    }

    void designBasisPicks()
    {
        d->open(MenuItem);
        showTab(1);
        auto* combo2 = d->control<QComboBox>("Combo2");
        d->pick("Combo1", u8("高速公路"));
        d->pick("Combo1", u8("高速公路"));
        QCOMPARE(combo2->count(), 1);
        QCOMPARE(combo2->itemText(0), u8("低"));
        QCOMPARE(d->text("Combo2"), u8("低"));
        QCOMPARE((QStringList{d->text("Text1"), d->text("Text2"), d->text("Text3"), d->text("Text4"),
                              d->text("Text5"), d->text("Text15")}),
                 (QStringList{u8("一级"), "30", "95", "1.64", u8("1.20～1.33"), "1.30"}));

        d->pick("Combo1", u8("一级公路"));
        QCOMPARE(d->text("Text5"), QString());
        QCOMPARE(d->text("Combo2"), QString());
        QCOMPARE(combo2->count(), 2);
        d->pick("Combo2", u8("中"));
        QCOMPARE(d->text("Text5"), u8("1.16～1.23"));

        // A class typed, also with Enter, fills nothing.
        d->type("Combo1", u8("二级公路"));
        d->key(Qt::Key_Return, "Combo1");
        QCOMPARE(d->text("Text1"), u8("二级"));
        QCOMPARE(d->text("Text15"), u8("1.25"));

        d->pick("Combo3", u8("4车道"));
        QCOMPARE(d->text("Text8"), u8("0.5～0.75"));
        d->pick("Combo4", u8("二级及以下车道宽>7m"));
        QCOMPARE(d->text("Text11"), u8("0.34～0.39"));
        QCOMPARE(d->messages(), QStringList());
    }

    void axleGridRows()
    {
        d->open(MenuItem);
        typeRow(1, "单轴-双轮", "100", "2", "0.5");
        kc::platform::Grid* g = d->grid("VSFlexGrid1");
        QCOMPARE(g->rowTexts(1), (QStringList{"1", u8("单轴-双轮"), "100", "1", "1", "2", "0.5", "1"}));
        QCOMPARE(d->text("Text27"), QStringLiteral("1"));

        // A type in the last row adds a row, numbered.
        pickType(6, u8("单轴-双轮"));
        QCOMPARE(g->rows(), 8);
        QCOMPARE(g->text(7, 0), QStringLiteral("7"));
        d->typeIntoCell("VSFlexGrid1", 6, 2, "100");
        d->typeIntoCell("VSFlexGrid1", 6, 5, "3");
        d->typeIntoCell("VSFlexGrid1", 6, 6, "1");
        QCOMPARE(d->text("Text27"), QStringLiteral("4"));

        // Clearing the type (the list's empty item) empties the row's results: its actions
        // leave the total, as the row leaves the report.
        pickType(6, QString());
        QCOMPARE(g->text(6, 1), QString());
        QCOMPARE(g->rowTexts(6), (QStringList{"6", "", "100", "", "", "3", "1", ""}));
        QCOMPARE(d->text("Text27"), QStringLiteral("1"));
        d->typeIntoCell("VSFlexGrid1", 6, 5, "9");
        QCOMPARE(g->text(6, 7), QString());
        QCOMPARE(d->text("Text27"), QStringLiteral("1"));

        // A single wheel without a load yet: no δi, no actions. Then a negative load: the
        // message titled "信息提示", the row's results and the total emptied.
        pickType(2, u8("单轴-单轮"));
        QCOMPARE(g->rowTexts(2), (QStringList{"2", u8("单轴-单轮"), "", "", "0", "", "", "0"}));
        QCOMPARE(d->text("Text27"), QStringLiteral("1"));
        d->typeIntoCell("VSFlexGrid1", 2, 5, "2");
        d->typeIntoCell("VSFlexGrid1", 2, 6, "1");
        d->typeIntoCell("VSFlexGrid1", 2, 2, "100");
        QCOMPARE(g->text(2, 7), QStringLiteral("612.891"));  // δi = kp = 2220·100^−0.43 = 306.445…, ·2·1
        QCOMPARE(d->messages(), QStringList());
        d->typeIntoCell("VSFlexGrid1", 2, 2, "-5");
        QCOMPARE(d->messages(), QStringList{msg::AxleRowFailed});
        QCOMPARE(d->messageTitles(), QStringList{msg::AxleRowFailedTitle});
        QCOMPARE(g->rowTexts(2), (QStringList{"2", u8("单轴-单轮"), "-5", "", "", "2", "1", ""}));
        QCOMPARE(d->text("Text27"), QString());

        // The vehicle method shows the second grid, which writes the same total.
        d->choose("Option2");
        QVERIFY(shown("Frame4"));
        QVERIFY(!shown("Frame3"));
        pickType(1, u8("单轴-双轮"), "VSFlexGrid2");
        d->typeIntoCell("VSFlexGrid2", 1, 2, "100");
        d->typeIntoCell("VSFlexGrid2", 1, 5, "5");
        d->typeIntoCell("VSFlexGrid2", 1, 6, "1");
        QCOMPARE(d->text("Text27"), QStringLiteral("5"));
        d->choose("Option1");
        QVERIFY(shown("Frame3"));
    }

    void newRoadChainReport()
    {
        d->open(MenuItem);
        enterChain(true);
        QCOMPARE(d->messages(), QStringList());
        d->click("Command1");
        QVERIFY(!d->window()->isLoaded());
        KC_COMPARE_LINES(d->reportLines(), ChainHead + NewRoadBase);
    }

    void oldPavementChainReport()
    {
        d->open(MenuItem);
        enterChain(false);
        QVERIFY(shown("Text25"));
        QVERIFY(!shown("Text19") && !shown("Label19") && !shown("Text30"));
        QCOMPARE(d->messages(), QStringList());
        d->click("Command1");
        KC_COMPARE_LINES(d->reportLines(), ChainHead + OldPavementBase);
    }

    // After the traffic stage alone, with the vehicle method and only its grid filled: the
    // grid part holds the heading row of the first grid alone, the method and total those
    // of the vehicle grid; empty inputs end in "＝", later results still "不用输入".
    void trafficStageAloneWithTheVehicleMethod()
    {
        d->open(MenuItem);
        d->choose("Option2");
        pickType(1, u8("单轴-双轮"), "VSFlexGrid2");
        d->typeIntoCell("VSFlexGrid2", 1, 2, "100");
        d->typeIntoCell("VSFlexGrid2", 1, 5, "7");
        d->typeIntoCell("VSFlexGrid2", 1, 6, "1");
        showTab(1);
        // Factors typed, no list picked: ADTT 1·0.5·100 = 50, Ne = 50·7·365·(1.05^20 − 1)/0.05·0.2
        // = 844835.1 by hand, Ne/10⁴ = 84.5: "中等".
        d->type("Text2", "20");
        d->type("Text8", "1");
        d->type("Text9", "100");
        d->type("Text11", "0.2");
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList());
        d->click("Command1");
        const QStringList report = d->reportLines();
        QCOMPARE(report.mid(2, 4), lines({
                                       "    轴载分析方法：车辆当量轴载系数法",
                                       "    序号    轴-轮型    Pi轴重(KN)    δi轴轮型系数    kp,ij系数    "
                                       "ni出现次数    Pij频率(分数)    作用次数",
                                       "    作用次数＝7",
                                       "    －－－－设计依据－－－－",
                                   }));
        QVERIFY(report.contains(u8("    公路技术等级＝")));
        QVERIFY(report.contains(u8("    交通分级＝中等")));
        QVERIFY(report.contains(u8("    荷载疲劳应力σpr MPa＝不用输入")));
        QVERIFY(report.contains(u8("    新建公路")));
        QCOMPARE(report.last(), kc::ReportSeparator);
    }

    void confirmOrEscWithoutResultsWritesNothing()
    {
        d->open(MenuItem);
        d->type("Text9", "8000");
        d->click("Command1");
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->report(), QString());

        d->open(MenuItem);
        d->type("Text31", "3");  // a result typed by hand counts
        d->key(Qt::Key_Escape);
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->report(), QString());
    }

    // A reopened window computes nothing from the last opening: not its zone (the list shows
    // none), not its r or σpr (the failed load stage leaves none).
    void nothingOfTheLastOpeningIsUsed()
    {
        d->open(MenuItem);
        enterChain(true);
        d->key(Qt::Key_Escape);
        QCOMPARE(d->report(), QString());

        d->open(MenuItem);
        QVERIFY(!tabs()->isTabEnabled(2));
        QCOMPARE(d->text("Text31"), NoInput);
        QCOMPARE(d->text("Text18"), QString());
        QCOMPARE(d->text("Combo6"), QString());
        showTab(1);
        d->pick("Combo1", u8("高速公路"));
        d->click("Command2");  // no lane factor, no η: no traffic
        QCOMPARE(d->text("Text28"), QString());
        showTab(2);
        d->type("Text16", "0.24");
        d->type("Text17", "31000");
        d->type("Text18", "86");
        d->click("Command3");
        showTab(3);
        d->type("Text33", "5");
        QCOMPARE(d->text("Text34"), QString());  // no r
        d->type("Text35", "0.6");
        d->click("Command4");
        for (const char* result : {"Text36", "Text37", "Text38", "Text39", "Text40"})
            QCOMPARE(d->text(result), QString());
        QCOMPARE(d->messages(),
                 (QStringList{msg::AxleRowFailed, msg::BaseOrSubgradeZero, msg::StressComputationFailed}));
    }

    // 一级公路 with no variation level picked leaves γr empty: no verdict, never a pass from a
    // γr of 0, although σpr alone (5.395) is above fr 5.0. Figures of the slab of 0.18 m:
    // pavement_design_reference.py, 一级公路.
    void unpickedVariationLevelGivesNoVerdict()
    {
        d->open(MenuItem);
        enterChain(true, "一级公路", true, "0.18");
        QCOMPARE(d->text("Text5"), QString());
        QCOMPARE(d->text("Text15"), QStringLiteral("1.25"));
        QCOMPARE(d->text("Text31"), QStringLiteral("5.395"));
        QCOMPARE(d->messages(), QStringList{msg::StressComputationFailed});
        for (const char* result : {"Text36", "Text37", "Text38", "Text39", "Text40"})
            QCOMPARE(d->text(result), QString());

        // The level picked: γr "1.09～1.16" and the verdict.
        d->clearMessages();
        showTab(1);
        d->pick("Combo2", u8("低"));
        QCOMPARE(d->text("Text5"), u8("1.09～1.16"));
        showTab(3);
        d->click("Command4");
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->texts({"Text36", "Text37", "Text38", "Text39", "Text40"}),
                 (QStringList{".361", "1.44", ".52", "6.654", u8("需增加板厚")}));

        // The class picked again empties γr: the stage fails and the earlier verdict goes.
        showTab(1);
        d->pick("Combo1", u8("一级公路"));
        showTab(3);
        d->click("Command4");
        QCOMPARE(d->messages(), QStringList{msg::StressComputationFailed});
        for (const char* result : {"Text36", "Text37", "Text38", "Text39", "Text40"})
            QCOMPARE(d->text(result), QString());
        d->click("Command1");
        const QStringList report = d->reportLines();
        QVERIFY(report.contains(u8("    可靠度系数＝")));
        QCOMPARE(report.mid(report.size() - 6), lines({
                                                           "    温度疲劳系数kt＝",
                                                           "    温度翘曲应力σm＝",
                                                           "    温度疲劳应力σt＝",
                                                           "    综合疲劳作用＝",
                                                           "    计算结论＝",
                                                           "    --------------------------------------",
                                                       }));
    }

    // 三级公路 and 四级公路 leave γr empty the same way.
    void unpickedVariationLevelOfTheLowClasses_data()
    {
        QTest::addColumn<QString>("highwayClass");
        QTest::newRow("class_3") << u8("三级公路");
        QTest::newRow("class_4") << u8("四级公路");
    }
    void unpickedVariationLevelOfTheLowClasses()
    {
        QFETCH(QString, highwayClass);
        d->open(MenuItem);
        enterChain(true, highwayClass.toUtf8().constData());
        QCOMPARE(d->text("Text5"), QString());
        QCOMPARE(d->messages(), QStringList{msg::StressComputationFailed});
        QCOMPARE(d->text("Text40"), QString());
        QCOMPARE(d->text("Text39"), QString());
    }

    // A class typed instead of picked (a text that is no item) fills no kc: the load stage
    // fails with no σpr, and the temperature stage has none to check.
    void typedClassGivesNoLoadStress()
    {
        d->open(MenuItem);
        enterChain(true, "高速", false);
        QCOMPARE(d->text("Text15"), QString());
        QCOMPARE(d->text("Text14"), QStringLiteral("3.1032"));  // the traffic stage ran
        QCOMPARE(d->messages(), (QStringList{msg::StressComputationFailed, msg::StressComputationFailed}));
        for (const char* result : {"Text26", "Text31", "Text34", "Text36", "Text37", "Text38", "Text39", "Text40"})
            QCOMPARE(d->text(result), QString());
    }

    // Growth 0 is constant traffic: Ne = ADTT·N·365·t·η = 3600·24.959·365·30·0.195, and every
    // result of the stage is new (pavement_design_reference.py, growth 0).
    void zeroGrowthIsConstantTraffic()
    {
        d->open(MenuItem);
        enterChain(true);
        QCOMPARE(d->text("Text12"), QStringLiteral("424892678.731"));
        showTab(1);
        d->type("Text6", "0");
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->texts({"Text10", "Text12", "Text28", "Text29", "Text14"}),
                 (QStringList{"3600", "191857337.1", u8("特重"), "5.0MPa", "2.9657"}));
        d->click("Command1");
        const QStringList report = d->reportLines();
        for (const char* line : {"    交通增长率(%)＝0", "    设计年平均日货车交通量ADTT＝3600",
                                 "    标准轴载次数Ne＝191857337.1", "    交通分级＝特重", "    砼弯拉强度标准＝5.0MPa",
                                 "    疲劳应力系数kf＝2.9657"})
            QVERIFY2(report.contains(u8(line)), line);
    }

    // The temperature stage failing on Bx empties every box it writes, the verdict with
    // them; "确定" reports no figure of the earlier press.
    void temperatureFailureEmptiesItsBoxes_data()
    {
        QTest::addColumn<QString>("bx");
        QTest::newRow("bx_empty") << QString();
        QTest::newRow("bx_negative") << QStringLiteral("-0.6");
    }
    void temperatureFailureEmptiesItsBoxes()
    {
        QFETCH(QString, bx);
        d->open(MenuItem);
        enterChain(true);
        QCOMPARE(d->text("Text40"), u8("需增加板厚"));
        d->type("Text35", bx);
        d->click("Command4");
        QCOMPARE(d->messages(), QStringList{msg::StressComputationFailed});
        for (const char* result : {"Text36", "Text37", "Text38", "Text39", "Text40"})
            QCOMPARE(d->text(result), QString());
        d->click("Command1");
        QStringList expected = ChainHead + NewRoadBase;
        const qsizetype bxLine = expected.indexOf(u8("    温度应力系数Bx＝0.6"));
        expected[bxLine] = u8("    温度应力系数Bx＝") + bx;
        for (qsizetype i = bxLine + 1; i < expected.size() - 1; ++i)
            expected[i] = expected[i].left(expected[i].indexOf(u8("＝")) + 1);
        KC_COMPARE_LINES(d->reportLines(), expected);
    }

    // A row that fails takes the total with it, and the traffic stage then has no N: never
    // the N of 1 that stands for no axle loads listed.
    void failedRowLeavesNoTraffic()
    {
        d->open(MenuItem);
        enterChain(true);
        d->clearMessages();
        showTab(0);
        d->typeIntoCell("VSFlexGrid1", 3, 2, "-180");
        QCOMPARE(d->messages(), QStringList{msg::AxleRowFailed});
        QCOMPARE(d->text("Text27"), QString());
        showTab(1);
        d->click("Command2");
        QCOMPARE(d->messages(), (QStringList{msg::AxleRowFailed, msg::AxleRowFailed}));
        for (const char* result : {"Text10", "Text12", "Text28", "Text29", "Text14"})
            QCOMPARE(d->text(result), QString());
    }

    // A failing traffic or load stage empties its boxes and takes its results away from the
    // later stages; a load stage that succeeds shows l/r of its new r at once.
    void failedStagesLeaveNoEarlierFigure()
    {
        d->open(MenuItem);
        enterChain(true);
        showTab(2);
        d->type("Text16", "0.18");
        d->click("Command3");
        QCOMPARE(d->text("Text34"), QStringLiteral("10.24"));  // 5 / r of the 0.18 m slab
        d->type("Text33", "");
        QCOMPARE(d->text("Text34"), QString());  // no slab length: no ratio
        d->type("Text33", "5");
        QCOMPARE(d->text("Text34"), QStringLiteral("10.24"));

        showTab(1);
        d->type("Text11", "");
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{msg::AxleRowFailed});
        for (const char* result : {"Text10", "Text12", "Text28", "Text29", "Text14"})
            QCOMPARE(d->text(result), QString());

        showTab(2);
        d->click("Command3");  // kf is gone with the traffic stage
        QCOMPARE(d->messages(), (QStringList{msg::AxleRowFailed, msg::StressComputationFailed}));
        for (const char* result : {"Text26", "Text31", "Text34"})
            QCOMPARE(d->text(result), QString());

        showTab(3);
        d->click("Command4");  // fr and σpr are gone
        QCOMPARE(d->messages(),
                 (QStringList{msg::AxleRowFailed, msg::StressComputationFailed, msg::StressComputationFailed}));
        for (const char* result : {"Text36", "Text37", "Text38", "Text39", "Text40"})
            QCOMPARE(d->text(result), QString());
    }
};

QTEST_MAIN(PavementDesignWindowTest)
#include "pavement_design_window_test.moc"
