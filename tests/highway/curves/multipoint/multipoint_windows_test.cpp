// The special-curve windows driven offscreen as a user drives them: typing into the boxes,
// ticking options, pressing 计算, 加桩 and 关闭/确定, reading List1, the messages and the
// block appended to the report.
// Reference script: tests/reference/multipoint_curves_reference.py (one function per window:
// base_line_curve, compound_curve, virtual_curve, s_curve, convex_curve, egg_curve, exact_clothoid,
// three_point_curve).
#include "calculator_driver.h"

#include "common/report_text.h"
#include "framework/form_window.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <memory>

using kc::framework::FormWindow;

namespace {

// The line a newly opened window shows in List1. Windows that change the list only on success
// still show it after a refused first computation, so the tests compare against it to prove that
// nothing was listed.
const QString Hint = QStringLiteral("长度：米，角度：如36°15′45″按36.1545输入");
// The general refusal text. Quite different causes lead to it (an empty box, parallel tangents, a
// fit that does not settle), so a row expecting it proves that the input was refused, not which
// check refused it.
const QString CheckInput = QStringLiteral("请检查输入的数据后再计算。");

using kc::test::lines;

}  // namespace

// The tests share one route: open() loads a window through the driver d, run() plays a list of
// steps on it, list() reads List1, and closing with Command2 passes the listed result to the
// report. Two tables carry the numbers, one of accepted input with the full expected output and
// one of refused input with its message. The slots after them cover what outlasts a single press:
// an earlier result kept after a refusal, boxes hidden or disabled by an option, focus, and values
// that must be gone on reopening.
class SpecialWindowsTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    SpecialWindowsTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    // The window of this name, opened by its menu item of the main window.
    FormWindow* open(const QString& name) { return d->openWindow(name); }
    // Gives null when the window has no box of that name; run() checks for this and names the
    // step, while the direct callers use the pointer at once.
    static QLineEdit* box(FormWindow* w, const QString& name) { return w->findChild<QLineEdit*>(name); }
    static QStringList list(FormWindow* w)
    {
        // A window without a List1 also gives an empty list, so a comparison with an empty list
        // does not tell the two apart.
        QStringList l;
        if (auto* lw = w->findChild<QListWidget*>(QStringLiteral("List1")))
            for (int i = 0; i < lw->count(); ++i)
                l << lw->item(i)->text();
        return l;
    }
    // Each step either types into a box ("Text1=20.3") or clicks a button, check box or
    // option by its name ("Check1", "Command1").
    static void run(FormWindow* w, const QStringList& steps)
    {
        // Steps run strictly in order, and the order matters: Option2 has to come before Text3 in
        // the convex window, because that box is hidden until then. A failed QVERIFY2 leaves this
        // helper, not the calling test, which goes on to its own checks.
        for (const QString& step : steps) {
            // The first equals sign splits the step. "Text4=-60" gives the box Text4 and the text
            // -60, "Text5=" gives an empty text, and a bare name such as "Check1" gives -1 and is
            // clicked.
            const qsizetype eq = step.indexOf(QLatin1Char('='));
            if (eq > 0) {
                QLineEdit* b = box(w, step.left(eq));
                QVERIFY2(b, qPrintable(step));
                kc::test::typeText(b, step.mid(eq + 1));
            } else {
                auto* button = w->findChild<QAbstractButton*>(step);
                QVERIFY2(button, qPrintable(step));
                button->click();
            }
        }
    }
    static QStringList block(const QString& heading, const QStringList& lines)
    {
        // The layout of one appended block: a blank line, the heading, the listed lines, the
        // separator. The result therefore starts at index 2 of the report, and a block is three
        // lines longer than its list; the index checks further down depend on both.
        return QStringList{QString(), heading} + lines + QStringList{kc::ReportSeparator};
    }

private slots:
    void everyWindowIsRegistered_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("frmqjxpqx") << QStringLiteral("切基线平曲线");
        QTest::newRow("frmfuqx") << QStringLiteral("复曲线");
        QTest::newRow("frmxjdpqx") << QStringLiteral("虚交点平曲线");
        QTest::newRow("frmsxqxsj") << QStringLiteral("S型曲线设计");
        QTest::newRow("frmtxpqx") << QStringLiteral("凸型平曲线");
        QTest::newRow("frmlxqxsj") << QStringLiteral("卵型曲线设计");
        QTest::newRow("frmlxqxjj") << QStringLiteral("卵型曲线精解");
        QTest::newRow("frmsdyqxsj") << QStringLiteral("三点圆曲线设计");
    }
    // Each window opens modal with its caption and the hint line alone in its list, and closing
    // it right away appends nothing.
    void everyWindowIsRegistered()
    {
        QFETCH(QString, caption);
        // The row's tag doubles as the window name, so a tag here must be an exact window name and
        // not a free description.
        const QString name = QString::fromUtf8(QTest::currentDataTag());
        FormWindow* w = open(name);
        QCOMPARE(w->objectName(), name);
        QCOMPARE(w->windowTitle(), caption);
        QVERIFY(w->isModal());
        QCOMPARE(list(w), QStringList{Hint});
        // Boxes must start empty, since many refusal rows leave a box out of their steps and rely
        // on it having no value.
        for (QLineEdit* b : w->findChildren<QLineEdit*>())
            QCOMPARE(b->text(), QString());
        w->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
        // The window object is still asked after it has closed, so closing unloads the form
        // without destroying the object at once.
        QVERIFY(!w->isLoaded());
        QVERIFY(d->report().isEmpty());
    }

    void computeAndClose_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("expected");

        // 20.3 means 20°30′ and 25.152 means 25°15′20″, together 45.7556° or 0.798585 rad. The arc
        // is R times that less one spiral: 440.217 × 0.798585 − 60 = 291.551, and two spirals more
        // give the full length 411.551.
        QTest::newRow("tangent to a base line")
            << "frmqjxpqx" << QStringList{"Text1=20.3", "Text2=25.152", "Text3=60", "Text4=180", "Command1"}
            << lines({"    六、切基线平曲线计算结果："})[0]
            << lines({"", "    偏角   （°′″）PJa＝   20.3", "    偏角   （°′″）PJb＝   25.152",
                   "    基线长度     （m）AB＝   180", "    圆曲线半径   （m）R ＝   440.217",
                   "    缓和曲线长度 （m）Ls＝   60", "    前切线长度   （m）TA＝   108.693",
                   "    后切线长度   （m）TB＝   127.902", "    中间圆曲线长 （m）Ly＝   291.551",
                   "    平曲线全长   （m）Lh＝   411.551"});
        // The 60 typed first must have no effect, because ticking Check1 clears Text3. The listed
        // spiral is 163, a whole number of metres, close to the remaining arc of 164.348, so
        // spiral, arc and spiral are nearly equal in length. The total is 164.348 + 2 × 163 =
        // 490.348.
        QTest::newRow("tangent to a base line, harmony rule")
            << "frmqjxpqx" << QStringList{"Text3=60", "Check1", "Text1=20.3", "Text2=25.152", "Text4=180", "Command1"}
            << lines({"    六、切基线平曲线计算结果："})[0]
            << lines({"", "    偏角   （°′″）PJa＝   20.3", "    偏角   （°′″）PJb＝   25.152",
                   "    基线长度     （m）AB＝   180", "    圆曲线半径   （m）R ＝   409.91",
                   "    缓和曲线长度 （m）Ls＝   163", "    前切线长度   （m）TA＝   148.401",
                   "    后切线长度   （m）TB＝   167.61", "    中间圆曲线长 （m）Ly＝   164.348",
                   "    平曲线全长   （m）Lh＝   490.348"});
        // With Check1 ticked the listed RA is 433.133 and not the 400 typed in Text6. Each arc
        // loses half of its own spiral: 30°10′ on 433.133 is 228.048, less 30 gives 198.048;
        // 24°30′ on 608.715 is 260.29, less 25 gives 235.29.
        QTest::newRow("compound")
            << "frmfuqx"
            << QStringList{"Text1=30.1", "Text2=24.3", "Text3=250", "Text4=60", "Text5=50", "Text6=400", "Check1", "Command1"}
            << lines({"    七、复曲线计算结果："})[0]
            << lines({"", "    偏角   （°′″）PJa＝   30.1", "    偏角   （°′″）PJb＝   24.3",
                   "    基线长度     （m）AB＝   250", "    前圆曲线半径 （m）RA＝   433.133",
                   "    后圆曲线半径 （m）RB＝   608.715", "    前缓和曲线长（m）Ls1＝   60",
                   "    后缓和曲线长（m）Ls2＝   50", "    前切线长度   （m）TA＝   146.137",
                   "    后切线长度   （m）TB＝   156.79", "    前圆曲线长  （m）Lya＝   198.048",
                   "    后圆曲线长  （m）Lyb＝   235.29", "    平曲线全长   （m）Lh＝   543.338"});
        // Stakes come from two sources: the interval 100 in Text8 lists 1400 to 1700, and Command3
        // then appends the two typed ones. ZH is 1500.5 − 127.27 = 1373.23. Stakes are measured
        // from the nearer end: 1400 lies 26.77 past ZH, while 1600 is past QZ and counts back from
        // HZ. 1350 lies before the curve, so X is the plain distance 23.23 with Y = 0.
        QTest::newRow("virtual intersection with added stakes")
            << "frmxjdpqx"
            << QStringList{"Text1=22.3015", "Text2=18.453", "Text3=120", "Text4=400", "Text5=70",
                           "Text6=1500.5", "Text8=100", "Command1", "Text7=1350", "Command3",
                           "Text7=1450.25", "Command3"}
            << lines({"    四、对称基本型平曲线计算结果："})[0]
            << lines({"", "        ～～～～～～～曲线要素～～～～～～～", "    交点A桩号   （m）JDa＝   1500.5",
                   "    偏角   （°′″）PJa＝   22.3015", "    偏角   （°′″）PJb＝   18.453",
                   "    基线长度     （m）AB＝   120", "    圆曲线半径   （m）R ＝   400",
                   "    缓和曲线长度 （m）Ls＝   70", "    前切线长度   （m）TA＝   127.27",
                   "    后切线长度   （m）TB＝   116.14", "    切线长度     （m）Th＝   185.782",
                   "    中间圆曲线长 （m）Ly＝   218.067", "    平曲线全长   （m）Lh＝   358.067", "",
                   "         －－－－－－控制点桩号－－－－－－", "    ZH=    1373.23", "    HY=    1443.23",
                   "    QZ=    1552.263", "    YH=    1661.296", "    HZ=    1731.296", "",
                   "        －－－－－－－加桩坐标－－－－－－－",
                   "    JZ= 1400         X= 26.77    Y= .114    Th-X= 159.012",
                   "    JZ= 1500         X= 125.958  Y= 10.992   Th-X= 59.824",
                   "    JZ= 1600         X= 130.36   Y= 12.046   Th-X= 55.422",
                   "    JZ= 1700         X= 31.295   Y= .182    Th-X= 154.487",
                   "    JZ= 1350         X= 23.23    Y= 0        Th-X= 162.552",
                   "    JZ= 1450.25      X= 76.934   Y= 2.716    Th-X= 108.848"});
        // With Check1 ticked neither listed radius is the 1200 typed in Text6. Radius times spiral
        // comes out nearly the same on both sides, 451.461 × 100 = 45146.1 and 1125.5 × 40 =
        // 45020, so the two spirals have almost one parameter. The tangents fill the spacing to
        // within the listed precision of the fit: 151.673 + 323.348 = 475.021 against 475.
        QTest::newRow("S-shaped")
            << "frmsxqxsj"
            << QStringList{"Text1=25.2", "Text2=30.1", "Text3=475", "Text4=100", "Text5=40", "Text6=1200", "Check1", "Command1"}
            << lines({"    九、S型曲线设计计算结果："})[0]
            << lines({"", "    前曲线偏角（°′″）PJa＝   25.2", "    后曲线偏角（°′″）PJb＝   30.1",
                   "    交点间距        （m）AB＝   475", "    前圆曲线半径    （m）RA＝   451.461",
                   "    后圆曲线半径    （m）RB＝   1125.5", "    前缓和曲线长度 （m）Ls1＝   100",
                   "    后缓和曲线长度 （m）Ls2＝   40", "    前切线长度      （m）TA＝   151.673",
                   "    后切线长度      （m）TB＝   323.348", "    前曲线外距长度  （m）EA＝   12.208",
                   "    后曲线外距长度  （m）EB＝   40.22", "    前中间圆曲线长 （m）Lya＝   99.614",
                   "    后中间圆曲线长 （m）Lyb＝   552.584", "    前平曲线全长   （m）Lha＝   299.614",
                   "    后平曲线全长   （m）Lhb＝   632.584"});
        // A convex curve has no arc between its spirals, so each spiral turns half the deflection
        // and Ls = R × deflection: 12°30′ is 0.218166 rad, and 627.019 × 0.218166 = 136.794. Eh
        // returns the 5 that was typed.
        QTest::newRow("convex by external distance")
            << "frmtxpqx" << QStringList{"Text1=12.3", "Text2=5", "Command1"}
            << lines({"    十、凸型平曲线外距控制计算结果："})[0]
            << lines({"", "    路线偏角（°′″）PJ＝   12.3", "    圆曲线半径   （m）R ＝   627.019",
                   "    缓和曲线长度 （m）Ls＝   136.794", "    切线长度     （m）Th＝   137.176",
                   "    外距长度     （m）Eh＝   5", "    中间圆曲线长 （m）Ly＝   0",
                   "    平曲线全长   （m）Lh＝   273.589"});
        // The same deflection controlled by tangent length: Th returns the typed 100 and Eh
        // becomes the derived value. The heading changes with the control, which is why each row
        // carries its own.
        QTest::newRow("convex by tangent length")
            << "frmtxpqx" << QStringList{"Text1=12.3", "Option2", "Text3=100", "Command1"}
            << lines({"    十、凸型平曲线切线长控制计算结果："})[0]
            << lines({"", "    路线偏角（°′″）PJ＝   12.3", "    圆曲线半径   （m）R ＝   457.091",
                   "    缓和曲线长度 （m）Ls＝   99.722", "    切线长度     （m）Th＝   100",
                   "    外距长度     （m）Eh＝   3.645", "    中间圆曲线长 （m）Ly＝   0",
                   "    平曲线全长   （m）Lh＝   199.444"});
        // The stations can be added up from JDa at 2000: ZH is 2000 − 244.408 = 1755.592, then 60
        // of spiral and 346.471 of arc reach YHa at 2162.063. GQ lies halfway along the middle
        // spiral, 42.4075 further on. The second arc is down to .001, so YHb and YH nearly
        // coincide.
        QTest::newRow("egg-shaped")
            << "frmlxqxsj"
            << QStringList{"Text7=2000", "Text1=30", "Text2=25", "Text3=260", "Text4=800", "Text5=60", "Text6=90", "Command1"}
            << lines({"    十一、卵型平曲线设计计算结果："})[0]
            << lines({"", "    偏角    （°′″）PJa＝   30", "    偏角    （°′″）PJb＝   25",
                   "    基线长度      （m）AB＝   260", "    JDb位置调整值 （m）DP＝   .376",
                   "    前圆曲线半径  （m）RA＝   800", "    后圆曲线半径  （m）RB＝   200.326",
                   "    前缓和曲线长 （m）Ls1＝   60", "    后缓和曲线长 （m）Ls2＝   90",
                   "    中间缓和曲线长（m）LF＝   84.815", "    前切线长度    （m）TA＝   244.408",
                   "    后切线长度    （m）TB＝   88.82", "    GQ点JDa距离   （m）T1＝   214.41",
                   "    前圆曲线长   （m）Lya＝   346.471", "    后圆曲线长   （m）Lyb＝   .001",
                   "    平曲线全长    （m）Lh＝   581.288", "    直缓点        （m）ZH＝   1755.592",
                   "    缓圆点        （m）HY＝   1815.592", "    中间圆缓点   （m）YHa＝   2162.063",
                   "    公切点        （m）GQ＝   2204.471", "    中间缓圆点   （m）YHb＝   2246.878",
                   "    圆缓点        （m）YH＝   2246.88", "    缓直点        （m）HZ＝   2336.88"});
        // No outer spirals: LF = 0, the arcs touch at GQ (curve_limits_reference.py).
        const QStringList eggWithoutSpirals = lines({"", "    偏角    （°′″）PJa＝   30", "    偏角    （°′″）PJb＝   25",
                   "    基线长度      （m）AB＝   260", "    JDb位置调整值 （m）DP＝   0",
                   "    前圆曲线半径  （m）RA＝   800", "    后圆曲线半径  （m）RB＝   205.872",
                   "    前缓和曲线长 （m）Ls1＝   0", "    后缓和曲线长 （m）Ls2＝   0",
                   "    中间缓和曲线长（m）LF＝   0", "    前切线长度    （m）TA＝   214.359",
                   "    后切线长度    （m）TB＝   45.641", "    GQ点JDa距离   （m）T1＝   214.359",
                   "    前圆曲线长   （m）Lya＝   418.879", "    后圆曲线长   （m）Lyb＝   89.828",
                   "    平曲线全长    （m）Lh＝   508.707", "    直缓点        （m）ZH＝   1785.641",
                   "    缓圆点        （m）HY＝   1785.641", "    中间圆缓点   （m）YHa＝   2204.52",
                   "    公切点        （m）GQ＝   2204.52", "    中间缓圆点   （m）YHb＝   2204.52",
                   "    圆缓点        （m）YH＝   2294.348", "    缓直点        （m）HZ＝   2294.348"});
        // With no spirals the numbers follow from plain arcs: TA = 800 × tan 15° = 214.359, which
        // leaves 260 − 214.359 = 45.641 for TB, and RB = 45.641 / tan 12.5° = 205.872. YHa, GQ and
        // YHb fall on one station.
        QTest::newRow("egg-shaped without outer spirals")
            << "frmlxqxsj"
            << QStringList{"Text7=2000", "Text1=30", "Text2=25", "Text3=260", "Text4=800", "Text5=0", "Text6=0", "Command1"}
            << lines({"    十一、卵型平曲线设计计算结果："})[0] << eggWithoutSpirals;
        // A tiny exit spiral: the same curve but for the last digit of Lh.
        QStringList eggTinySpiral = eggWithoutSpirals;
        // Index 15 is the Lh line, counting the leading blank as 0. A line added to or taken from
        // the list above shifts this index.
        eggTinySpiral[15] = lines({"    平曲线全长    （m）Lh＝   508.708"})[0];
        QTest::newRow("egg-shaped with a tiny exit spiral")
            << "frmlxqxsj"
            << QStringList{"Text7=2000", "Text1=30", "Text2=25", "Text3=260", "Text4=800", "Text5=", "Text6=0.0001", "Command1"}
            << lines({"    十一、卵型平曲线设计计算结果："})[0] << eggTinySpiral;
        // The harmony rule derives Int(0.92) = 0 m: the circular curve, as with 0 typed.
        const QStringList baseLineCircle = lines({"", "    偏角   （°′″）PJa＝   1", "    偏角   （°′″）PJb＝   1.3",
                   "    基线长度     （m）AB＝   1", "    圆曲线半径   （m）R ＝   45.835",
                   "    缓和曲线长度 （m）Ls＝   0", "    前切线长度   （m）TA＝   .4",
                   "    后切线长度   （m）TB＝   .6", "    中间圆曲线长 （m）Ly＝   2",
                   "    平曲线全长   （m）Lh＝   2"});
        QTest::newRow("tangent to a base line, harmony spiral of 0")
            << "frmqjxpqx" << QStringList{"Check1", "Text1=1", "Text2=1.3", "Text4=1", "Command1"}
            << lines({"    六、切基线平曲线计算结果："})[0] << baseLineCircle;
        // The typed 0 has to give the very same list as the derived 0 in the row above, so both
        // share one expected list. The values are those of a plain circle: 2.5° on 45.835 is an
        // arc of 2, and .4 + .6 fills the base line of 1.
        QTest::newRow("tangent to a base line, spiral 0 typed")
            << "frmqjxpqx" << QStringList{"Text1=1", "Text2=1.3", "Text3=0", "Text4=1", "Command1"}
            << lines({"    六、切基线平曲线计算结果："})[0] << baseLineCircle;
        // The two circle angles add up to the turn of the spiral between the circles, A²/2 ×
        // (1/300² − 1/600²) = 0.424842 rad = 24.3417°, which is 8.10301 + 16.23866. This gives a
        // check on the angles that does not depend on how A was found.
        QTest::newRow("exact clothoid, egg-shaped")
            << "frmlxqxjj" << QStringList{"Text1=600", "Text2=300", "Text3=2", "Command1"}
            << lines({"    十二、卵型曲线精确解计算结果："})[0]
            << lines({"", "    半径         （m）  RA ＝   600", "    半径         （m）  RB ＝   300",
                   "    两圆最小距离  （m） D  ＝   2", "    缓和曲线参数  （m） A  ＝   319.315",
                   "    中间缓和段角度（°）τ ＝   16.21689", "    大圆夹角      （°）γ1＝   8.10301",
                   "    小圆夹角      （°）γ2＝   16.23866"});
        // Option2 selects the S-shaped pair, whose result has a single angle ε instead of τ, γ1
        // and γ2, so its list is two lines shorter than the egg-shaped one.
        QTest::newRow("exact clothoid, S-shaped")
            << "frmlxqxjj" << QStringList{"Text1=300", "Text2=600", "Text3=2", "Option2", "Command1"}
            << lines({"    十二、卵型曲线精确解计算结果："})[0]
            << lines({"", "    半径         （m）  RA ＝   300", "    半径         （m）  RB ＝   600",
                   "    两圆最小距离  （m） D  ＝   2", "    缓和曲线参数  （m） A  ＝   140.037",
                   "    缓和段夹角    （°）ε ＝   3.11486"});
        // Long clothoids: the parameter that brings the circles to their distance, and angles
        // between the spiral's headings (they were listed a half turn off).
        QTest::newRow("exact clothoid, long")
            << "frmlxqxjj" << QStringList{"Text1=1000", "Text2=900", "Text3=1", "Command1"}
            << lines({"    十二、卵型曲线精确解计算结果："})[0]
            << lines({"", "    半径         （m）  RA ＝   1000", "    半径         （m）  RB ＝   900",
                   "    两圆最小距离  （m） D  ＝   1", "    缓和曲线参数  （m） A  ＝   2046.746",
                   "    中间缓和段角度（°）τ ＝   133.34246", "    大圆夹角      （°）γ1＝   13.33156",
                   "    小圆夹角      （°）γ2＝   14.81915"});
        // Here the larger circle is the second one typed, and γ1 still belongs to it: the spiral's
        // heading at radius 1700 is A²/(2 × 1700²) = 154.158°, and adding 9.634 gives the listed τ
        // of 163.792. Swapping the radii must not swap the two angles.
        QTest::newRow("exact clothoid, long, radii swapped")
            << "frmlxqxjj" << QStringList{"Text1=1600", "Text2=1700", "Text3=0.5", "Command1"}
            << lines({"    十二、卵型曲线精确解计算结果："})[0]
            << lines({"", "    半径         （m）  RA ＝   1600", "    半径         （m）  RB ＝   1700",
                   "    两圆最小距离  （m） D  ＝   .5", "    缓和曲线参数  （m） A  ＝   3943.533",
                   "    中间缓和段角度（°）τ ＝   163.79219", "    大圆夹角      （°）γ1＝   9.63427",
                   "    小圆夹角      （°）γ2＝   10.23765"});
        // Radii 0.05 % apart: computed (it was refused), and τ within one turn (it was listed
        // with the spiral's 166 whole turns from its origin, 59984.76871). The reference's
        // nearly-equal section.
        QTest::newRow("exact clothoid, nearly equal radii")
            << "frmlxqxjj" << QStringList{"Text1=1000", "Text2=999.5", "Text3=0.002535", "Command1"}
            << lines({"    十二、卵型曲线精确解计算结果："})[0]
            << lines({"", "    半径         （m）  RA ＝   1000", "    半径         （m）  RB ＝   999.5",
                   "    两圆最小距离  （m） D  ＝   .002535", "    缓和曲线参数  （m） A  ＝   26413.278",
                   "    中间缓和段角度（°）τ ＝  -163.47969", "    大圆夹角      （°）γ1＝   9.99826",
                   "    小圆夹角      （°）γ2＝   10.00327"});
        // The heading at radius 1000 is A²/(2 × 1000²) = 1046.408 rad, or 59954.776°. With γ1 of
        // 29.992 that makes 59984.768°, and taking off 167 turns (60120°) leaves −135.232. The
        // listed angle can therefore be negative.
        QTest::newRow("exact clothoid, nearly equal radii, τ within one turn")
            << "frmlxqxjj" << QStringList{"Text1=1000", "Text2=999.5", "Text3=0.022535", "Command1"}
            << lines({"    十二、卵型曲线精确解计算结果："})[0]
            << lines({"", "    半径         （m）  RA ＝   1000", "    半径         （m）  RB ＝   999.5",
                   "    两圆最小距离  （m） D  ＝   .022535", "    缓和曲线参数  （m） A  ＝   45747.311",
                   "    中间缓和段角度（°）τ ＝  -135.23232", "    大圆夹角      （°）γ1＝   29.99224",
                   "    小圆夹角      （°）γ2＝   30.00753"});
        // The three deflections total 148°, or 2.583087 rad, so the arc is 150 × 2.583087 − 40 =
        // 347.463. ZH is 1000 − 416.362 = 583.638, and adding the full length 427.463 gives HZ. So
        // close to a half turn the tangent length, 544.65, far exceeds the radius.
        QTest::newRow("three-point")
            << "frmsdyqxsj"
            << QStringList{"Text1=10", "Text2=130", "Text3=8", "Text4=60", "Text5=200", "Text6=1000", "Text7=150", "Text8=40", "Command1"}
            << lines({"    十三、三点圆曲线设计计算结果："})[0]
            << lines({"", "        ～～～～～～～曲线要素～～～～～～～", "    路线交桩号   （m）JDA＝   1000",
                   "    路线偏角（°′″）PJa＝   10", "    路线偏角（°′″）PJb＝   130",
                   "    路线偏角（°′″）PJc＝   8", "    基线长度          AB ＝    60",
                   "    基线长度          BC ＝    200", "    圆曲线半径   （m）R  ＝   150",
                   "    缓和曲线长度 （m）Ls ＝   40", "    切线长度     （m）Th ＝   544.65",
                   "    前切线长度   （m）TA ＝   416.362", "    后切线长度   （m）TC ＝   282.391",
                   "    中间圆曲线长 （m）Ly ＝   347.463", "    平曲线全长   （m）Lh ＝   427.463", "",
                   "         －－－－－－控制点桩号－－－－－－", "    ZH=    583.638", "    HY=    623.638",
                   "    QZ=    797.37", "    YH=    971.101", "    HZ=    1011.101"});
    }
    void computeAndClose()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(QString, heading);
        QFETCH(QStringList, expected);
        FormWindow* w = open(window);
        run(w, steps);
        // Checked before the list, so an unexpected refusal shows up as its message text and not
        // as a long list difference.
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(list(w), expected);
        w->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
        QVERIFY(!w->isLoaded());
        // The report must hold exactly this one block, made of the lines that were on screen just
        // before closing.
        QCOMPARE(d->reportLines(), block(heading, expected));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("listCount");  // lines left in List1

        // Windows that empty the list first leave it empty; the others keep the hint line.
        QTest::newRow("base line too short") << "frmqjxpqx"
            << QStringList{"Text1=20", "Text2=25", "Text3=50", "Text4=10", "Command1"}
            << lines({"缓和曲线过长，请重新拟定其值"})[0] << 0;
        QTest::newRow("base line: no deflection") << "frmqjxpqx"
            << QStringList{"Text2=25", "Text3=50", "Text4=180", "Command1"} << CheckInput << 0;
        // Text1 is left out of the steps and stays empty, so the deflection at A has no value.
        QTest::newRow("compound: no second radius") << "frmfuqx"
            << QStringList{"Text1=30.1", "Text2=24.3", "Text3=100", "Text4=60", "Text6=400", "Command1"}
            << lines({"缓和曲线过长，请重新拟定其值"})[0] << 0;
        // The first tangent overruns the base line: 1500 × tan 15°05′ is about 404, more than the
        // 250 available, so the room left for the second circle is negative.
        QTest::newRow("compound: negative second radius") << "frmfuqx"
            << QStringList{"Text1=30.1", "Text2=24.3", "Text3=250", "Text4=60", "Text5=50", "Text6=1500", "Command1"}
            << CheckInput << 0;
        // Spirals longer than the deflection allows: negative arcs (curve_limits_reference.py).
        QTest::newRow("base line: negative arc") << "frmqjxpqx"
            << QStringList{"Text1=5", "Text2=5", "Text3=160", "Text4=100", "Command1"}
            << lines({"缓和曲线过长，请重新拟定其值"})[0] << 0;
        // 5° on a radius of 100 gives 8.73 m, less than the 10 m that half of the 20 m spiral
        // takes away, so the first arc would be −1.27.
        QTest::newRow("compound: negative first arc") << "frmfuqx"
            << QStringList{"Text1=5", "Text2=20", "Text3=200", "Text4=20", "Text5=0", "Text6=100", "Command1"}
            << lines({"缓和曲线过长，请重新拟定其值"})[0] << 0;
        // Half of 190° is 95°, whose tangent is negative, so a positive radius of 100 still gives
        // a tangent length of about −1143.
        QTest::newRow("compound: negative first tangent") << "frmfuqx"
            << QStringList{"Text1=190", "Text2=5", "Text3=10", "Text4=0", "Text5=30", "Text6=100", "Command1"}
            << CheckInput << 0;
        QTest::newRow("compound: negative spiral") << "frmfuqx"
            << QStringList{"Text1=30.1", "Text2=24.3", "Text3=250", "Text4=-60", "Text5=50", "Text6=400", "Command1"}
            << CheckInput << 0;
        QTest::newRow("S: negative arc") << "frmsxqxsj"
            << QStringList{"Text1=25.2", "Text2=30.1", "Text3=300", "Text4=100", "Text5=40", "Text6=800", "Check1", "Command1"}
            << lines({"缓和曲线过长或交点间距过短，请重新拟定其值"})[0] << 0;
        // Deflections of 180° in all: parallel tangents, no tangent length.
        QTest::newRow("base line: parallel tangents at A") << "frmqjxpqx"
            << QStringList{"Text1=180", "Text2=25", "Text3=0", "Text4=100", "Command1"} << CheckInput << 0;
        // Half of 180° is a right angle, where the tangent function has no finite value. The row
        // puts it at the second point, so the check cannot look at the first deflection alone.
        QTest::newRow("compound: parallel tangents at B") << "frmfuqx"
            << QStringList{"Text1=30", "Text2=180", "Text3=100", "Text6=100", "Command1"} << CheckInput << 0;
        QTest::newRow("virtual: parallel tangents") << "frmxjdpqx"
            << QStringList{"Text1=90", "Text2=90", "Text3=100", "Text4=100", "Text5=0", "Text8=20", "Command1"}
            << CheckInput << 1;
        QTest::newRow("S: parallel tangents at B") << "frmsxqxsj"
            << QStringList{"Text1=25.2", "Text2=180", "Text3=300", "Text4=70", "Text5=60", "Text6=500", "Command1"}
            << CheckInput << 0;
        // Total deflections beyond a half turn: the tangents meet behind the curve, every
        // tangent length would come out negative.
        QTest::newRow("virtual: beyond a half turn") << "frmxjdpqx"
            << QStringList{"Text1=100", "Text2=100", "Text3=100", "Text4=100", "Text5=0", "Text8=20", "Command1"}
            << CheckInput << 1;
        // 90° plus 90°00′01″ is a single second over the limit. The row pins how narrow the
        // tolerance around a half turn may be: rounding in the angle conversion must not let it
        // through.
        QTest::newRow("virtual: a second past a half turn") << "frmxjdpqx"
            << QStringList{"Text1=90", "Text2=90.0001", "Text3=100", "Text4=100", "Text5=20", "Text8=20", "Command1"}
            << CheckInput << 1;
        // Both values are half turns but of opposite sign, so they add up to 0. The check on the
        // total therefore has to refuse more than totals of 180° and above.
        QTest::newRow("virtual: a full turn") << "frmxjdpqx"
            << QStringList{"Text1=-180", "Text2=180", "Text3=100", "Text4=100", "Text5=20", "Text8=20", "Command1"}
            << CheckInput << 1;
        QTest::newRow("three-point: beyond a half turn") << "frmsdyqxsj"
            << QStringList{"Text1=60", "Text2=70", "Text3=60", "Text4=100", "Text5=100", "Text6=1000", "Text7=100", "Text8=0", "Command1"}
            << CheckInput << 1;
        QTest::newRow("convex: beyond a half turn") << "frmtxpqx"
            << QStringList{"Text1=200", "Text2=5", "Command1"} << CheckInput << 0;
        QTest::newRow("convex: half turn") << "frmtxpqx"
            << QStringList{"Text1=180", "Text2=5", "Command1"} << CheckInput << 0;
        QTest::newRow("egg: parallel tangents at JDa") << "frmlxqxsj"
            << QStringList{"Text7=2000", "Text1=180", "Text2=25", "Text3=260", "Text4=800", "Text5=60", "Text6=90", "Command1"}
            << CheckInput << 1;
        QTest::newRow("three-point: parallel tangents") << "frmsdyqxsj"
            << QStringList{"Text1=60", "Text2=60", "Text3=60", "Text4=100", "Text5=100", "Text6=1000", "Text7=100", "Text8=0", "Command1"}
            << CheckInput << 1;
        // Read as degrees and minutes, 45°20′ + 89°30′ + 45°10′ is exactly 180°. Added as plain
        // decimals the boxes give 179.6, so the total must be formed after conversion, and it must
        // hold up against rounding there.
        QTest::newRow("three-point: parallel tangents, minutes") << "frmsdyqxsj"
            << QStringList{"Text1=45.2", "Text2=89.3", "Text3=45.1", "Text4=100", "Text5=100", "Text6=1000", "Text7=100", "Text8=20", "Command1"}
            << CheckInput << 1;
        // 10° and 8° together on a radius of 100 make an arc of 31.4 m, less than the one spiral
        // of 70 m that has to come out of it.
        QTest::newRow("virtual: spirals too long") << "frmxjdpqx"
            << QStringList{"Text1=10", "Text2=8", "Text3=120", "Text4=100", "Text5=70", "Text8=20", "Command1"}
            << lines({"请增加半径或减少缓和曲线长度后再计算。"})[0] << 1;
        QTest::newRow("virtual: zero radius") << "frmxjdpqx"
            << QStringList{"Text1=10", "Text2=8", "Text3=120", "Text5=70", "Text8=20", "Command1"} << CheckInput << 1;
        QTest::newRow("S: no root") << "frmsxqxsj"
            << QStringList{"Text1=25.2", "Text2=30.1", "Text3=177.5", "Text4=70", "Text5=60", "Text6=500", "Command1"}
            << lines({"缓和曲线过长或交点间距过短，请重新拟定其值"})[0] << 0;
        // The same angles, spirals and Text6 as in the row above, with AB shortened from 177.5 to
        // 150. That changes the expected refusal from the spiral message to the general one, so
        // the two cases are told apart.
        QTest::newRow("S: negative second radius") << "frmsxqxsj"
            << QStringList{"Text1=25.2", "Text2=30.1", "Text3=150", "Text4=70", "Text5=60", "Text6=500", "Command1"}
            << CheckInput << 0;
        QTest::newRow("S: fit without end") << "frmsxqxsj"
            << QStringList{"Text1=30", "Text2=60", "Text3=60", "Text4=60", "Text5=60", "Text6=60", "Command1"}
            << CheckInput << 0;
        QTest::newRow("convex: empty deflection") << "frmtxpqx"
            << QStringList{"Text2=5", "Command1"} << CheckInput << 0;
        // Option2 makes Text3 the controlling box, and it is empty. A value in Text2 would not
        // help, since that box is hidden by then.
        QTest::newRow("convex: empty control box") << "frmtxpqx"
            << QStringList{"Text1=12.3", "Option2", "Command1"} << CheckInput << 0;
        // Between equal radii the curvature does not change, so 1/RA − 1/RB is 0 and no spiral can
        // join the circles.
        QTest::newRow("exact clothoid: equal radii") << "frmlxqxjj"
            << QStringList{"Text1=400", "Text2=400", "Text3=2", "Command1"} << CheckInput << 1;
        // A fit that has not settled within its 20 passes (spirals turning 210° and 254°).
        QTest::newRow("exact clothoid: fit does not settle") << "frmlxqxjj"
            << QStringList{"Text1=1000", "Text2=300", "Text3=210", "Command1"} << CheckInput << 1;
        QTest::newRow("exact clothoid: S-shaped fit does not settle") << "frmlxqxjj"
            << QStringList{"Text1=2000", "Text2=150", "Text3=300", "Option2", "Command1"} << CheckInput << 1;
        // A circle of radius 300 inside one of 600 can be at most 300 away from it, and only when
        // both share a centre. A distance of 450 cannot exist.
        QTest::newRow("exact clothoid: no room inside the larger circle") << "frmlxqxjj"
            << QStringList{"Text1=600", "Text2=300", "Text3=450", "Command1"} << CheckInput << 1;
        // 3° in all on a radius of 100 is about 5.24 m of arc against spirals of 100 m. Text6, the
        // station, is left empty and the expected message is still the one about the spirals.
        QTest::newRow("three-point: spirals too long") << "frmsdyqxsj"
            << QStringList{"Text1=1", "Text2=1", "Text3=1", "Text4=150", "Text5=180", "Text7=100", "Text8=100", "Command1"}
            << lines({"请增加半径或减少缓和曲线长度后再计算。"})[0] << 1;
        QTest::newRow("three-point: zero chord") << "frmsdyqxsj"
            << QStringList{"Text1=15.3", "Text2=20.15", "Text3=18.45", "Text7=500", "Text8=80", "Command1"}
            << CheckInput << 1;
    }
    // A refused computation shows its message (title "问题提示", information icon); closing
    // afterwards appends nothing.
    void refusals()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(QString, message);
        QFETCH(int, listCount);
        FormWindow* w = open(window);
        run(w, steps);
        // The whole message list is compared, so a second message from the same press would fail
        // the row as well.
        QCOMPARE(d->messages(), QStringList{message});
        QCOMPARE(d->ui->messages[0].title, QStringLiteral("问题提示"));
        QCOMPARE(d->ui->messages[0].icon, kc::platform::Icon::Information);
        QCOMPARE(list(w).size(), listCount);
        QVERIFY(w->isVisible());
        // The hint line may still be in List1 at this point. The report must stay empty all the
        // same, so closing depends on a computed result and not on the list having lines.
        w->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
        QVERIFY(d->report().isEmpty());
    }

    void failedPressKeepsTheEarlierResult_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("good");
        QTest::addColumn<QStringList>("bad");
        QTest::addColumn<int>("lines");
        // The interval of 1000 keeps the list short: between ZH 1373.23 and HZ 1731.296 there is
        // no multiple of 1000. The 22 lines are the twenty of the curve plus a blank line and the
        // stake heading.
        QTest::newRow("virtual intersection") << "frmxjdpqx"
            << QStringList{"Text1=22.3015", "Text2=18.453", "Text3=120", "Text4=400", "Text5=70", "Text6=1500.5", "Text8=1000", "Command1"}
            << QStringList{"Text4=0", "Command1"} << 22;
        QTest::newRow("egg-shaped") << "frmlxqxsj"
            << QStringList{"Text7=2000", "Text1=30", "Text2=25", "Text3=250", "Text4=600", "Text5=80", "Text6=70", "Command1"}
            << QStringList{"Text2=0", "Command1"} << 23;
        // The bad step sets the second radius to the first one's 600, which makes the radii equal.
        QTest::newRow("exact clothoid") << "frmlxqxjj"
            << QStringList{"Text1=600", "Text2=300", "Text3=2", "Command1"}
            << QStringList{"Text2=600", "Command1"} << 8;
        // Between the two presses just the distance changes, from 7 to 210, so the failure comes
        // from the fitting itself and not from an early check on the radii.
        QTest::newRow("exact clothoid, fit does not settle") << "frmlxqxjj"
            << QStringList{"Text1=1000", "Text2=300", "Text3=7", "Command1"}
            << QStringList{"Text3=210", "Command1"} << 8;
        QTest::newRow("three-point") << "frmsdyqxsj"
            << QStringList{"Text1=15.3", "Text2=20.15", "Text3=18.45", "Text4=150", "Text5=180", "Text6=1000", "Text7=500", "Text8=80", "Command1"}
            << QStringList{"Text7=0", "Command1"} << 22;
        // The refused total is 3 × 60 = 180°, while radius, spiral and lengths keep their good
        // values.
        QTest::newRow("three-point, parallel tangents") << "frmsdyqxsj"
            << QStringList{"Text1=15.3", "Text2=20.15", "Text3=18.45", "Text4=150", "Text5=180", "Text6=1000", "Text7=500", "Text8=80", "Command1"}
            << QStringList{"Text1=60", "Text2=60", "Text3=60", "Command1"} << 22;
        QTest::newRow("egg-shaped, parallel tangents") << "frmlxqxsj"
            << QStringList{"Text7=2000", "Text1=30", "Text2=25", "Text3=250", "Text4=600", "Text5=80", "Text6=70", "Command1"}
            << QStringList{"Text1=180", "Command1"} << 23;
    }
    // These windows change the list only when a computation succeeds: after a failure it still
    // shows the earlier result, and closing appends that.
    void failedPressKeepsTheEarlierResult()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, good);
        QFETCH(QStringList, bad);
        // This count hides the lines() helper of the same name inside the slot.
        QFETCH(int, lines);
        FormWindow* w = open(window);
        run(w, good);
        const QStringList result = list(w);
        QCOMPARE(result.size(), lines);
        run(w, bad);
        // One message for the two runs together: the good run raised none and the bad run raised
        // one.
        QCOMPARE(d->messages(), QStringList{CheckInput});
        QCOMPARE(list(w), result);
        w->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
        // Skips the blank line and the heading of the appended block; the next lines must be the
        // earlier result and not something built from the refused input.
        QCOMPARE(d->reportLines().mid(2, lines), result);
    }

    void baseLineHarmonyOptionDisablesTheSpiralBox()
    {
        FormWindow* w = open(QStringLiteral("frmqjxpqx"));
        QLineEdit* text3 = box(w, QStringLiteral("Text3"));
        kc::test::typeText(text3, QStringLiteral("60"));
        run(w, {QStringLiteral("Check1")});
        // Ticking empties the box as well as disabling it, so a typed spiral cannot linger in view
        // while the rule derives another.
        QCOMPARE(text3->text(), QString());
        QVERIFY(!text3->isEnabled());
        run(w, {QStringLiteral("Check1")});
        QVERIFY(text3->isEnabled());
        // Unticking enables the box again but does not bring the 60 back; it has to be typed anew.
        QCOMPARE(text3->text(), QString());
        // Reopened, the option is clear and the box enabled again.
        QTest::keyClick(w, Qt::Key_Escape);
        w = open(QStringLiteral("frmqjxpqx"));
        QVERIFY(!w->findChild<QAbstractButton*>(QStringLiteral("Check1"))->isChecked());
        QVERIFY(box(w, QStringLiteral("Text3"))->isEnabled());
    }

    void virtualIntersectionStakeBox()
    {
        FormWindow* w = open(QStringLiteral("frmxjdpqx"));
        QLineEdit* text7 = box(w, QStringLiteral("Text7"));
        // isHidden() reports the box's own state and not that of its parents, so it holds however
        // the window is shown offscreen.
        QVERIFY(text7->isHidden());
        // A failing computation still shows the added-stake box.
        run(w, {QStringLiteral("Command1")});
        // With the boxes empty the computation is refused, yet the stake box appears, so showing
        // it comes before or apart from the input check.
        QCOMPARE(d->messages(), QStringList{CheckInput});
        QVERIFY(!text7->isHidden());
        QCOMPARE(list(w), QStringList{Hint});
        // No interval: the curve's twenty lines are listed, then the message; the focus stays.
        run(w, {QStringLiteral("Text1=22.3015"), QStringLiteral("Text2=18.453"), QStringLiteral("Text3=120"),
                QStringLiteral("Text4=400"), QStringLiteral("Text5=70"), QStringLiteral("Text6=1500.5"),
                QStringLiteral("Command1")});
        // The driver gathers messages over the whole slot, hence two entries: the first refusal
        // and this one, raised after the curve itself was listed because Text8 is empty.
        QCOMPARE(d->messages(), (QStringList{CheckInput, CheckInput}));
        const QStringList twenty = list(w);
        QCOMPARE(twenty.size(), 20);
        QCOMPARE(twenty.last(), QStringLiteral("    HZ=    1731.296"));
        QVERIFY(w->focusWidget() != text7);
        // An added stake goes below them, the box is emptied and takes the focus.
        run(w, {QStringLiteral("Text7=1800"), QStringLiteral("Command3")});
        QCOMPARE(list(w).size(), 21);
        // A stake past the end is measured from HZ: 1800 − 1731.296 = 68.704, with Y = 0 because
        // the tangent is straight there. Th-X is 185.782 − 68.704 = 117.078.
        QCOMPARE(list(w).last(), QStringLiteral("    JZ= 1800         X= 68.704   Y= 0        Th-X= 117.078"));
        QCOMPARE(text7->text(), QString());
        // focusWidget() names the child that has the focus within this window, so the check does
        // not need the window to be the active one on screen.
        QCOMPARE(w->focusWidget(), text7);
        const QStringList listed = list(w);
        w->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
        QCOMPARE(d->reportLines(), block(QStringLiteral("    四、对称基本型平曲线计算结果："), listed));
    }

    void virtualIntersectionStakeBeforeComputing()
    {
        FormWindow* w = open(QStringLiteral("frmxjdpqx"));
        run(w, {QStringLiteral("Text1=22.3015"), QStringLiteral("Text2=18.453"), QStringLiteral("Text3=120"),
                QStringLiteral("Text4=400"), QStringLiteral("Text5=70"), QStringLiteral("Text6=1500.5"),
                QStringLiteral("Text8=20"), QStringLiteral("Command1")});
        QTest::keyClick(w, Qt::Key_Escape);
        // A good result was listed, but Escape leaves without appending it; Command2 is the way
        // that writes to the report.
        QVERIFY(d->report().isEmpty());
        // Reopened: the values of the last opening are gone, so 加桩 has no curve to stake:
        // the message, and no row of zeros that closing would put into the report.
        w = open(QStringLiteral("frmxjdpqx"));
        // Command3 is pressed without a preceding Command1 in this opening. List1 must keep the
        // hint alone, which shows that neither the old curve nor an empty one was used.
        run(w, {QStringLiteral("Command3")});
        QCOMPARE(list(w), QStringList{Hint});
        QCOMPARE(d->messages(), QStringList{CheckInput});
    }

    void virtualIntersectionRefusedComputeKeepsTheStakedCurve()
    {
        FormWindow* w = open(QStringLiteral("frmxjdpqx"));
        run(w, {QStringLiteral("Text1=22.3015"), QStringLiteral("Text2=18.453"), QStringLiteral("Text3=120"),
                QStringLiteral("Text4=400"), QStringLiteral("Text5=70"), QStringLiteral("Text6=1500.5"),
                QStringLiteral("Text8=20"), QStringLiteral("Command1")});
        // Spirals longer than the deflection allows: refused, and the held curve stays.
        run(w, {QStringLiteral("Text1=10"), QStringLiteral("Text2=8"), QStringLiteral("Text4=100"),
                QStringLiteral("Text6=900"), QStringLiteral("Command1")});
        QCOMPARE(d->messages(), QStringList{QStringLiteral("请增加半径或减少缓和曲线长度后再计算。")});
        // The stake must come from the held curve, with JDa at 1500.5 and radius 400, although the
        // boxes now show 900 and 100. The row matches the one listed for the accepted input, so
        // the held values are replaced only after the input has passed.
        run(w, {QStringLiteral("Text7=1800"), QStringLiteral("Command3")});
        QCOMPARE(list(w).last(), QStringLiteral("    JZ= 1800         X= 68.704   Y= 0        Th-X= 117.078"));
    }

    void convexOptionsSwapTheControlBox()
    {
        FormWindow* w = open(QStringLiteral("frmtxpqx"));
        QLineEdit* text2 = box(w, QStringLiteral("Text2"));
        QLineEdit* text3 = box(w, QStringLiteral("Text3"));
        QVERIFY(w->findChild<QAbstractButton*>(QStringLiteral("Option1"))->isChecked());
        QVERIFY(!text2->isHidden());
        QVERIFY(text3->isHidden());
        run(w, {QStringLiteral("Text1=12.3"), QStringLiteral("Text2=5"), QStringLiteral("Option2")});
        QVERIFY(text2->isHidden());
        QVERIFY(!text3->isHidden());
        // Switching options hides the box but leaves its text, so the 5 reappears with Option1.
        // The next press proves that this leftover is not taken for the new control.
        QCOMPARE(text2->text(), QStringLiteral("5"));
        // Only the visible box is read: the external distance left in the hidden one is ignored.
        run(w, {QStringLiteral("Command1")});
        QCOMPARE(d->messages(), QStringList{CheckInput});
        // This window empties List1 before checking, so the hint is gone too and the list is empty
        // rather than holding one line.
        QCOMPARE(list(w), QStringList());
        run(w, {QStringLiteral("Option1")});
        QVERIFY(!text2->isHidden());
        QVERIFY(text3->isHidden());
    }

    // The heading names the control of the computation that is listed, not the option that
    // happens to be selected when the window closes.
    void convexHeadingFollowsTheListedComputation()
    {
        FormWindow* w = open(QStringLiteral("frmtxpqx"));
        run(w, {QStringLiteral("Text1=12.3"), QStringLiteral("Text2=5"), QStringLiteral("Command1"),
                QStringLiteral("Option2"), QStringLiteral("Command2")});
        QCOMPARE(d->reportLines().value(1), QStringLiteral("    十、凸型平曲线外距控制计算结果："));
        // Eh is at index 5 of the list, and the blank line and heading put it at 7 in the report.
        // value() returns an empty string past the end, so a short report fails the comparison
        // instead of stopping the program.
        QCOMPARE(d->reportLines().value(7), QStringLiteral("    外距长度     （m）Eh＝   5"));
        w = open(QStringLiteral("frmtxpqx"));
        run(w, {QStringLiteral("Text1=12.3"), QStringLiteral("Option2"), QStringLiteral("Text3=100"),
                QStringLiteral("Command1"), QStringLiteral("Option1"), QStringLiteral("Command2")});
        // The report still holds the first block, whose eight listed lines plus three make 11
        // (indexes 0 to 10). The second block starts with its blank line at 11 and has its heading
        // at 12.
        QCOMPARE(d->reportLines().value(12), QStringLiteral("    十、凸型平曲线切线长控制计算结果："));
    }

    void eggSpiralMessagesSelectTheBox_data()
    {
        QTest::addColumn<QString>("ra");
        QTest::addColumn<QString>("ab");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        // 30° on a radius of 100 is an arc of 52.36 m, and half of the 120 m first spiral already
        // takes 60, so the first spiral is the one to shorten.
        QTest::newRow("first spiral") << "100" << "250" << lines({"前缓和曲线过长，重新输入LS1值"})[0] << "Text5";
        // A radius of 600 leaves the first arc ample room, about 314 m, but its tangent of 600 ×
        // tan 15° = 160.8 uses up most of the 180 base line. The second circle becomes small, and
        // its spiral no longer fits.
        QTest::newRow("second spiral") << "600" << "180" << lines({"后缓和曲线过长，重新输入LS2值"})[0] << "Text6";
    }
    void eggSpiralMessagesSelectTheBox()
    {
        QFETCH(QString, ra);
        QFETCH(QString, ab);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        FormWindow* w = open(QStringLiteral("frmlxqxsj"));
        run(w, {QStringLiteral("Text7=2000"), QStringLiteral("Text1=30"), QStringLiteral("Text2=25"),
                QStringLiteral("Text3=") + ab, QStringLiteral("Text4=") + ra, QStringLiteral("Text5=120"),
                QStringLiteral("Text6=70"), QStringLiteral("Command1")});
        QCOMPARE(d->messages(), QStringList{message});
        QLineEdit* b = box(w, focused);
        QCOMPARE(w->focusWidget(), b);
        // The full text is selected, so the user's next typing replaces the refused value. The
        // check below rules out that both texts are equal just because the box is empty.
        QCOMPARE(b->selectedText(), b->text());
        QVERIFY(!b->text().isEmpty());
        QCOMPARE(list(w), QStringList{Hint});
    }
};

QTEST_MAIN(SpecialWindowsTest)
#include "multipoint_windows_test.moc"
