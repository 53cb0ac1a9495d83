// The joint-plate window driven through the bridge main window offscreen: opened by its
// menu item, its options and load step, the section data it takes from frmjmtx, the
// worked example read back from the report to the last character and from the hidden
// window's boxes, and the failures, which write nothing.
#include "calculator_driver.h"
#include "joint_plate_examples.h"

#include "framework/calculator_window.h"
#include "framework/form_window.h"
#include "shell/berel/frm_qljs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using kc::test::lines;

namespace {

using Changes = QList<QPair<QString, QString>>;  // box name, text typed

const QStringList CrossBeamBoxes{"txtzj", "txtzh", "txtzg", "txtzy"};
const QStringList BearingBoxes{"txtex", "txta0", "txtb0", "txth0", "txti0", "txtee"};

// The worked example: hinged joints, mid-span, N 5, C 1.5, BB 7.5, RB 0.75, LL 10, II 0.01,
// IT 0.029, D1 = H1 = 0; classes 0, 3, 4 and 6.
const Changes WorkedExample{
    {"txtbb", "7.5"}, {"txtrb", "0.75"}, {"txtc", "1.5"}, {"txtll", "10"}, {"txtn", "5"},
    {"txtd1", "0"},   {"txth1", "0"},    {"txtii", "0.01"}, {"txtit", "0.029"}};

const QStringList WorkedExampleSheet = joint_plate_examples::workedExampleSheet;

}  // namespace

class FrmGjjTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    FrmGjjTest() : CalculatorTestCase(kc::test::Program::Berel) {}

private:
    // The worked example typed into a fresh window, its classes ticked.
    void typeWorkedExample()
    {
        d->typeAll(WorkedExample);
        d->tick("chkld50", true);
    }
    bool hidden(const QString& name) const { return d->control(name)->isHidden(); }
    bool enabled(const QString& name) const { return d->control(name)->isEnabled(); }
    QString hiddenText(const char* window, const char* control) const
    {
        auto& main = static_cast<kc::shell::FrmQljs&>(d->mainWindow());
        return kc::framework::readWindowControlText(&main, QString::fromLatin1(window), QString::fromLatin1(control));
    }
    QStringList resultBoxes() const
    {
        return {d->text("Text1"), d->text("Text2"), d->text("Text3"), d->text("Text4")};
    }

private slots:
    void freshWindow()
    {
        QVERIFY(d->open("gjjb"));
        QCOMPARE(d->window()->objectName(), QStringLiteral("frmgjj"));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("刚（铰）接板（梁）法"));
        QVERIFY(d->isChecked("optjj") && d->isChecked("optkz"));
        QVERIFY(!d->isChecked("optgj") && !d->isChecked("optzd"));
        for (const char* box : {"chkrq", "chkq20", "chkg100"})
            QVERIFY2(d->isChecked(box), box);
        for (const char* box : {"chkq10", "chkq15", "chkq25", "chkld50", "chkg80", "chkg120"})
            QVERIFY2(!d->isChecked(box), box);
        for (const QString& box : CrossBeamBoxes + BearingBoxes)
            QVERIFY2(hidden(box), qPrintable(box));
        QVERIFY(!enabled("optkl") && !enabled("optbkl"));
        QCOMPARE(d->text("txtchs"), QStringLiteral("不必输入"));
        QVERIFY(d->control<QLineEdit>("txtchs")->isReadOnly());
        QCOMPARE(resultBoxes(), QStringList(4, QString()));
        // frmjmtx was loaded hidden by the prefill: no shape chosen, its boxes empty.
        QCOMPARE(d->text("txtii"), QString());
        QCOMPARE(d->text("txtc"), QString());
    }

    void captionsAndHints()
    {
        d->open("gjjb");
        QCOMPARE(d->control("Frame1")->property("title").toString(), QStringLiteral("原始数据："));
        QCOMPARE(d->text("lblbb"), QStringLiteral("行车道与两侧人行道之和BB(m)＝"));
        QCOMPARE(d->control("lblbb")->toolTip(), QStringLiteral("桥面宽度"));
        QCOMPARE(d->control("txtc")->toolTip(), QStringLiteral("对空心板为板宽度"));
        QCOMPARE(d->control("txtd1")->toolTip(), QStringLiteral("对空心板为0"));
        QCOMPARE(d->control("txth1")->toolTip(), QStringLiteral("对空心板为0"));
        QCOMPARE(d->control("lblh1")->toolTip(), QStringLiteral("变厚度时，取梁肋D1/3处"));
        QCOMPARE(d->control("txtchs")->toolTip(), QStringLiteral("不必输入"));
        QCOMPARE(d->text("chkq25"), QStringLiteral("汽车-超20"));
        QCOMPARE(d->text("chkld50"), QStringLiteral("履带车－50"));
        QCOMPARE(d->text("Label2"), QStringLiteral("计算荷载"));
        QCOMPARE(d->text("Command3"), QStringLiteral("帮助"));
    }

    void optionHandlers()
    {
        d->open("gjjb");
        for (const QString& box : QStringList{"txtll", "txth1", "txtii", "txtit"})
            d->type(box, "1");

        // Rigid joints at mid-span show the cross-beam boxes.
        d->choose("optgj");
        for (const QString& box : CrossBeamBoxes) {
            QVERIFY2(!hidden(box), qPrintable(box));
            d->type(box, "2");
        }

        // The support: bearing boxes shown, the section boxes hidden, the span and the
        // section boxes emptied (the span stays shown), bearings considered.
        d->choose("optzd");
        for (const QString& box : BearingBoxes)
            QVERIFY2(!hidden(box), qPrintable(box));
        for (const QString& box : QStringList{"txth1", "txtii", "txtit"} + CrossBeamBoxes)
            QVERIFY2(hidden(box), qPrintable(box));
        QVERIFY(!hidden("txtll"));
        for (const QString& box : QStringList{"txtll", "txth1", "txtii", "txtit"} + CrossBeamBoxes)
            QCOMPARE(d->text(box), QString());
        QVERIFY(enabled("optkl") && enabled("optbkl"));
        QVERIFY(d->isChecked("optkl"));

        // Rigid joints at the support show no cross beam.
        d->choose("optjj");
        d->choose("optgj");
        QVERIFY(hidden("txtzj"));

        d->choose("optbkl");
        for (const QString& box : BearingBoxes)
            QVERIFY2(hidden(box), qPrintable(box));
        d->choose("optkl");
        for (const QString& box : BearingBoxes) {
            QVERIFY2(!hidden(box), qPrintable(box));
            d->type(box, "3");
        }

        // Back to mid-span with rigid joints: the section and cross-beam boxes come back,
        // the bearing boxes go and are emptied, the bearing options are disabled.
        d->choose("optkz");
        for (const QString& box : QStringList{"txtll", "txth1", "txtii", "txtit"} + CrossBeamBoxes)
            QVERIFY2(!hidden(box), qPrintable(box));
        for (const QString& box : BearingBoxes) {
            QVERIFY2(hidden(box), qPrintable(box));
            QCOMPARE(d->text(box), QString());
        }
        QVERIFY(!enabled("optkl") && !enabled("optbkl"));

        // Hinged joints hide and empty the cross-beam boxes.
        for (const QString& box : CrossBeamBoxes)
            d->type(box, "2");
        d->choose("optjj");
        for (const QString& box : CrossBeamBoxes) {
            QVERIFY2(hidden(box), qPrintable(box));
            QCOMPARE(d->text(box), QString());
        }
    }

    void workedExampleIntoTheReport()
    {
        d->open("gjjb");
        typeWorkedExample();
        d->click("Command1");
        QCOMPARE(d->messages(), lines({"已经完成计算，谢谢您的使用！"}));
        QCOMPARE(d->messageTitles(), lines({"信息提示"}));
        QVERIFY(!d->window()->isVisible() && d->window()->isLoaded());
        KC_COMPARE_LINES(d->reportLines(), WorkedExampleSheet);
        QCOMPARE(d->report(), QStringLiteral("\r\n") + WorkedExampleSheet.join(QStringLiteral("\r\n")));
        QCOMPARE(resultBoxes(), lines({" .45602", " .25872", " .22322", " 1.2625"}));
        QCOMPARE(d->text("txtchs"), QStringLiteral(" 1"));
        // What the moment-and-shear calculator reads from the hidden window.
        QCOMPARE(hiddenText("frmgjj", "txtll"), QStringLiteral("10"));
        QCOMPARE(hiddenText("frmgjj", "Text2"), QStringLiteral(" .25872"));
        QCOMPARE(hiddenText("frmgjj", "Text3"), QStringLiteral(" .22322"));
        QCOMPARE(hiddenText("frmgjj", "Text4"), QStringLiteral(" 1.2625"));

        // Shown again as it was; a second run writes a second whole sheet.
        d->open("gjjb");
        QCOMPARE(d->text("txtbb"), QStringLiteral("7.5"));
        d->click("Command1");
        KC_COMPARE_LINES(d->reportLines(), WorkedExampleSheet + WorkedExampleSheet);
    }

    void boxesAreReadAsTyped()
    {
        // A box holding 12 and a letter is refused; 12 grouped by a no-break space reads 12
        // and is echoed as the number read.
        d->open("gjjb");
        typeWorkedExample();
        d->type("txtbb", "12m");
        d->click("Command1");
        QCOMPARE(d->report(), QString());
        QCOMPARE(d->messages().size(), 1);
        d->clearMessages();
        d->type("txtbb", "1\u00A02");
        d->click("Command1");
        QVERIFY(d->reportLines().contains(QStringLiteral("       桥面宽度(m)BB= 12")));
        QCOMPARE(d->text("txtchs"), QStringLiteral(" 3"));
    }

    void hollowSlabPrefill()
    {
        QVERIFY(d->open("gjt"));
        for (const auto& [box, text] : QList<QPair<const char*, const char*>>{
                 {"Text10", "1.24"}, {"Text11", "0.6"}, {"Text12", "0.38"}, {"Text13", "0"}, {"Text14", "0"},
                 {"Text15", "1"}})
            d->type(box, text);
        d->choose("Option2");
        d->click("Command1");
        const QString inertia = hiddenText("frmjmtx", "Text17");
        const QString torsion = hiddenText("frmjmtx", "Text18");
        QVERIFY(!inertia.isEmpty() && !torsion.isEmpty());

        d->open("gjjb");
        QCOMPARE(d->text("txtc"), QStringLiteral("1.24"));
        QCOMPARE(d->text("txtd1"), QStringLiteral("0"));
        QCOMPARE(d->text("txth1"), QStringLiteral("0"));
        QCOMPARE(d->text("txtii"), inertia);
        QCOMPARE(d->text("txtit"), torsion);
        QCOMPARE(d->text("txtchs"), QStringLiteral("不必输入"));

        // A later section run changes nothing until the window is loaded again.
        d->open("gjt");
        d->type("Text10", "1.5");
        d->click("Command1");
        d->open("gjjb");
        QCOMPARE(d->text("txtc"), QStringLiteral("1.24"));
        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        d->open("gjjb");
        QCOMPARE(d->text("txtc"), QStringLiteral("1.5"));
    }

    void rectanglePrefill()
    {
        // A rectangle whose flange box holds exactly "0" (typed, not computed): the web width
        // and no flange.
        d->open("gjt");
        d->choose("Option1");
        d->type("Text1", "0");
        d->type("Text2", "0.12");
        d->type("Text3", "0.5");
        d->open("gjjb");
        QCOMPARE(d->text("txtc"), QStringLiteral("0.5"));
        QCOMPARE(d->text("txtd1"), QStringLiteral("0"));
        QCOMPARE(d->text("txth1"), QStringLiteral("0"));
        d->click("Command2");

        // "0.0" is not "0": the flange width and thickness as they stand.
        d->open("gjt");
        d->type("Text1", "0.0");
        d->open("gjjb");
        QCOMPARE(d->text("txtc"), QStringLiteral("0.0"));
        QCOMPARE(d->text("txth1"), QStringLiteral("0.12"));
        QCOMPARE(d->text("txtd1"), QString());
    }

    void failuresWriteNothing_data()
    {
        QTest::addColumn<Changes>("changes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        const QString input = QStringLiteral("输入出错");
        const QString compute = QStringLiteral("出错提示");
        QTest::newRow("no_span") << Changes{{"txtll", ""}}
                                 << QStringLiteral("请输入B1、LL、N的数值，即不能为零") << input;
        QTest::newRow("fractional_beam_count") << Changes{{"txtn", "4.5"}}
                                               << QStringLiteral("主梁根数N必须为整数，请重新输入！") << input;
        QTest::newRow("vehicle_beyond_the_deck") << Changes{{"txtrb", "-0.6"}}
                                                 << QStringLiteral("荷载位置超出桥面宽度，请检查BB、RB的数值！")
                                                 << input;
        QTest::newRow("no_torsion") << Changes{{"txtit", "0"}}
                                    << QStringLiteral("发生错误，请重新检查输入的数据！") << compute;
        QTest::newRow("one_beam") << Changes{{"txtn", "1"}}
                                  << QStringLiteral("发生错误，请重新检查输入的数据！") << compute;
        QTest::newRow("deck_wider_than_the_grid") << Changes{{"txtbb", "50.5"}}
                                                  << QStringLiteral("发生错误，请重新检查输入的数据！") << compute;
        QTest::newRow("overflowing_box") << Changes{{"txtii", "1e400"}}
                                         << QStringLiteral("发生错误，请重新检查输入的数据！") << compute;
    }

    void failuresWriteNothing()
    {
        QFETCH(Changes, changes);
        QFETCH(QString, message);
        QFETCH(QString, title);
        // A first run fills the result boxes; the failing run leaves them.
        d->open("gjjb");
        typeWorkedExample();
        d->click("Command1");
        const QString report = d->report();
        d->clearMessages();
        d->open("gjjb");
        d->typeAll(changes);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{message});
        QCOMPARE(d->messageTitles(), QStringList{title});
        QCOMPARE(d->report(), report);
        QVERIFY(d->window()->isVisible());
        QCOMPARE(resultBoxes(), lines({" .45602", " .25872", " .22322", " 1.2625"}));
        // The lane count belongs to that result too, also where the failing run had counted
        // its own lanes (4 on the deck of 50.5 m).
        QCOMPARE(d->text("txtchs"), QStringLiteral(" 1"));
    }

    void supportSectionNeedsTheSpanAgain()
    {
        d->open("gjjb");
        typeWorkedExample();
        d->choose("optzd");
        d->click("Command1");
        QCOMPARE(d->messages(), lines({"请输入B1、LL、N的数值，即不能为零"}));
        QCOMPARE(d->report(), QString());
        d->clearMessages();

        // Without bearings the support is taken as rigid: each beam carries its own load.
        // The bearing boxes, hidden by that option, are read all the same.
        d->type("txtll", "10");
        d->type("txtex", "1000");
        d->type("txth0", "0.05");
        d->choose("optbkl");
        QVERIFY(hidden("txtex"));
        d->click("Command1");
        QCOMPARE(d->messageTitles(), lines({"信息提示"}));
        const QStringList report = d->reportLines();
        QVERIFY(report.contains(QStringLiteral("       支点截面的横向分布系数LD= 0")));
        QVERIFY(report.contains(QStringLiteral("       橡胶支座的抗压模量EX= 1000")));
        QVERIFY(report.contains(QStringLiteral("       支座的厚度(m)H0= .05")));
        QVERIFY(report.contains(QStringLiteral("       Y= 0")));
        QVERIFY(report.contains(QStringLiteral("       Z 1= 1   Z 2= 0   Z 3= 0   Z 4= 0   Z 5= 0   ")));
    }

    void midSpanFollowsTheJointsAfterTheSupport()
    {
        // The support once chosen leaves optkl chosen; at mid-span the joints decide Y.
        d->open("gjjb");
        typeWorkedExample();
        d->choose("optzd");
        d->choose("optkz");
        QVERIFY(d->isChecked("optkl"));
        d->typeAll({{"txtll", "10"}, {"txtii", "0.01"}, {"txtit", "0.029"}});
        d->click("Command1");
        KC_COMPARE_LINES(d->reportLines(), WorkedExampleSheet);
    }

    void helpWindow()
    {
        d->open("gjjb");
        d->click("Command3");
        auto* help = d->window()->findChild<kc::framework::FormWindow*>(QStringLiteral("frmgjjbz"));
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("帮助"));
        QCOMPARE(help->windowModality(), Qt::ApplicationModal);
        help->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QVERIFY(!help->isLoaded());
        QCOMPARE(d->report(), QString());
    }
};

QTEST_MAIN(FrmGjjTest)
#include "frm_gjj_test.moc"
