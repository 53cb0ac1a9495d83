// The keyboard over every window of both programs, opened from its menu item offscreen: a
// fresh window has the focus on the first control of its Tab order, and Tab (and Shift+Tab)
// from there reaches every control that takes the focus and comes back to where it began,
// never kept in a grid. Typed in Tab order from a fresh window, each figure lands in the box
// meant: the orthotropic-plate window gives its worked example, and the strength window
// lists the strengths in the order typed, the last Tab going on to 计算.
#include "calculator_driver.h"
#include "window_survey.h"

#include "framework/form_window.h"
#include "platform/fonts.h"
#include "platform/grid.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QTest>

using namespace kc::test;
using kc::framework::FormWindow;

Q_DECLARE_METATYPE(kc::test::Program)

namespace {

// The widget that has the keyboard focus: the application's, else the window's own (a
// window that is not active keeps its focus control).
QWidget* focused(const FormWindow* w)
{
    if (QWidget* f = QApplication::focusWidget(); f && f->window() == w)
        return f;
    return w->focusWidget();
}

// Whether w is a part of a composite control (a grid, list, drop-down list or spin box):
// the edit box of a drop-down list, a grid's cell editor.
bool partOfComposite(const QWidget* w, const QWidget* host)
{
    for (const QWidget* p = w->parentWidget(); p && p != host; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p)
            || qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return false;
}

QWidget* hostOf(const FormWindow* w)
{
    return w->findChild<QWidget*>(QStringLiteral("formHost"), Qt::FindDirectChildrenOnly);
}

// The controls of the window, as it stands, that the user reaches with the keyboard: every
// button, box, list and grid that takes the focus by Tab, enabled and shown.
QList<QWidget*> keyboardControls(const FormWindow* w)
{
    QList<QWidget*> controls;
    QWidget* host = hostOf(w);
    if (!host)
        return controls;
    for (QWidget* c : host->findChildren<QWidget*>())
        if ((c->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && c->isEnabled() && c->isVisible() && !c->isWindow()
            && !partOfComposite(c, host) && !(c->focusProxy() && c->isAncestorOf(c->focusProxy())))
            controls << c;
    return controls;
}

// The widget that takes the focus for w (w itself, or the control it passes it to).
const QWidget* focusTaker(const QWidget* w)
{
    while (w && w->focusProxy())
        w = w->focusProxy();
    return w;
}

// The control of the list that holds the focus widget: the control itself, the one that
// passes its focus to it, else the innermost control it is a part of; nullptr for none.
QWidget* controlHolding(const QList<QWidget*>& controls, const QWidget* focus)
{
    if (!focus)
        return nullptr;
    for (QWidget* c : controls)
        if (c == focus || focusTaker(c) == focus)
            return c;
    QWidget* holder = nullptr;
    for (QWidget* c : controls)
        if (c->isAncestorOf(focus) && (!holder || holder->isAncestorOf(c)))
            holder = c;
    return holder;
}

// Option buttons that exclude each other are one stop of the Tab order, the chosen one (as
// in every window system): an option counts as reached when one of its group was.
bool optionOfGroupReached(const QWidget* c, const QSet<QWidget*>& reached)
{
    auto* option = qobject_cast<const QRadioButton*>(c);
    if (!option || !option->autoExclusive())
        return false;
    for (QWidget* r : reached)
        if (auto* other = qobject_cast<const QRadioButton*>(r);
            other && other->autoExclusive() && other->parentWidget() == option->parentWidget())
            return true;
    return false;
}

// Presses Tab (or Shift+Tab) on the focused widget.
void pressTab(const FormWindow* w, bool forward)
{
    if (QWidget* f = focused(w))
        QTest::keyClick(f, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
}

// Types a text key by key into whatever has the focus (the first key into a grid opens its
// cell editor, which takes the rest).
void typeIntoFocus(const FormWindow* w, const QString& text)
{
    for (QChar c : text)
        if (QWidget* f = focused(w))
            QTest::keyClicks(f, QString(c));
}

// Opens the window of the menu item and waits until it is the active window.
FormWindow* openActive(CalculatorDriver& d, const QString& menuItem)
{
    FormWindow* w = d.open(menuItem);
    if (w && w->isVisible()) {
        if (!QTest::qWaitForWindowActive(w))
            qWarning("%s did not become active", qPrintable(w->objectName()));
    }
    QCoreApplication::processEvents();
    return w;
}

// A generous bound of Tab presses for one walk round a window: its controls and every cell
// of its grids, many times over.
int walkBound(const FormWindow* w)
{
    int bound = 200;
    for (const kc::platform::Grid* g : w->findChildren<kc::platform::Grid*>())
        bound += 2 * g->rowCount() * g->columnCount();
    return bound;
}

}  // namespace

class KeyboardWalkTest : public QObject {
    Q_OBJECT

private:
    void windowRows() { addEveryWindowRow(); }

private slots:
    void initTestCase() { kc::platform::installFontSubstitutions(); }

    // A fresh window has the focus on the first control of its Tab order, one that takes it.
    void freshWindowFocusesTheFirstControl_data() { windowRows(); }
    void freshWindowFocusesTheFirstControl()
    {
        QFETCH(Program, program);
        QFETCH(QString, menuItem);
        CalculatorDriver d(program);
        FormWindow* w = openActive(d, menuItem);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        const QList<QWidget*> controls = keyboardControls(w);
        if (controls.isEmpty())
            QSKIP("no control takes the focus");
        const QWidget* first = focusTaker(w->firstTabStop());
        QVERIFY2(first, "no first control");
        QVERIFY2(controlHolding(controls, first), qPrintable(widgetName(first) + QStringLiteral(" takes no focus")));
        const QWidget* focus = focused(w);
        QVERIFY2(focus == first,
                 qPrintable(QStringLiteral("focus on %1, the first control is %2").arg(widgetName(focus), widgetName(first))));
        // The window's own Tab order goes on from there: Shift+Tab and Tab come back to it.
        if (controls.size() > 1 && !qobject_cast<const kc::platform::Grid*>(first)) {
            pressTab(w, false);
            QVERIFY(focused(w) != first);
            pressTab(w, true);
            QCOMPARE(widgetName(focused(w)), widgetName(first));
        }
    }

    // Tab from the fresh focus reaches every control that takes the focus and comes back to
    // its start within a generous number of presses; Shift+Tab likewise backwards.
    void keyboardWalkReachesEveryControl_data()
    {
        QTest::addColumn<Program>("program");
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<bool>("forward");
        for (const ProgramWindow& w : everyTableWindow())
            for (bool forward : {true, false})
                QTest::addRow("%s_%s_%s", qPrintable(w.programName), qPrintable(w.window.windowName),
                              forward ? "tab" : "shift_tab")
                    << w.program << w.window.menuItem << forward;
    }
    void keyboardWalkReachesEveryControl()
    {
        QFETCH(Program, program);
        QFETCH(QString, menuItem);
        QFETCH(bool, forward);
        CalculatorDriver d(program);
        FormWindow* w = openActive(d, menuItem);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        const QList<QWidget*> controls = keyboardControls(w);
        if (controls.size() < 2)
            QSKIP("fewer than two controls take the focus");
        QWidget* start = controlHolding(controls, focused(w));
        QVERIFY2(start, qPrintable(QStringLiteral("the focus is on ") + widgetName(focused(w))));
        QSet<QWidget*> reached{start};
        QStringList path{widgetName(start)};
        bool left = false;
        bool back = false;
        const int bound = walkBound(w);
        for (int press = 0; press < bound && w->isVisible(); ++press) {
            pressTab(w, forward);
            QWidget* now = controlHolding(controls, focused(w));
            if (now && !reached.contains(now))
                path << widgetName(now);
            reached << now;
            if (now != start)
                left = true;
            else if (left) {
                back = true;
                break;
            }
        }
        QVERIFY2(w->isVisible(), "the window closed");
        QStringList missed;
        for (QWidget* c : controls)
            if (!reached.contains(c) && !optionOfGroupReached(c, reached) && c->isEnabled() && c->isVisible())
                missed << widgetName(c);
        QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("not reached: %1\nwalk: %2")
                                                  .arg(missed.join(QStringLiteral(", ")), path.join(QStringLiteral(" > ")))));
        QVERIFY2(back, qPrintable(QStringLiteral("the walk does not come back to %1 within %2 presses\nwalk: %3")
                                      .arg(widgetName(start))
                                      .arg(bound)
                                      .arg(path.join(QStringLiteral(" > ")))));
    }

    // The worked example of the orthotropic-plate window, typed in its Tab order from a fresh
    // window (N, L, XB, RB, LB, JX, JY, JTX+JTY, the detail box, 计算, 关闭, 帮助, DX) with
    // the keyboard alone: every figure lands in its box; the deck is 8 m wide (B 4) with its
    // beams at −3.2 … 3.2 and nine load points −4 … 4 (DX 1), and the coefficients are those
    // of tests/reference/orthotropic_plate_reference.py ("DX 1, mended": each harmonic with
    // its own edge constants).
    void orthotropicPlateTypedInTabOrder()
    {
        CalculatorDriver d(Program::Berel);
        FormWindow* w = openActive(d, QStringLiteral("bnb"));
        QVERIFY(w);
        for (const char* figure : {"5", "20", "7", "0.5", "1.6", "0.02", "0.002", "0.004"}) {
            typeIntoFocus(w, QString::fromLatin1(figure));
            pressTab(w, true);
        }
        QCOMPARE(widgetName(focused(w)), QStringLiteral("Check1"));
        QTest::keyClick(focused(w), Qt::Key_Space);
        for (const char* next : {"Command3", "Command2", "Command1", "txtdx"}) {
            pressTab(w, true);
            QCOMPARE(widgetName(focused(w)), QString::fromLatin1(next));
        }
        typeIntoFocus(w, QStringLiteral("1"));  // Tab selected the whole "0.05"
        for (int i = 0; i < 3; ++i)
            pressTab(w, false);
        QCOMPARE(widgetName(focused(w)), QStringLiteral("Command3"));
        QCOMPARE(d.texts({"txtn", "txtl", "txtxb", "txtrb", "txtlb", "txtjx", "txtjy", "txtjtxy", "txtdx"}),
                 lines({"5", "20", "7", "0.5", "1.6", "0.02", "0.002", "0.004", "1"}));
        QVERIFY(d.isChecked("Check1"));
        QTest::keyClick(focused(w), Qt::Key_Return);
        QCOMPARE(d.messages(), lines({"本程序已计算完成，谢谢！"}));

        const QStringList report = d.reportLines();
        const QStringList echo = lines({
            "     计算影响线所用的插值点间距(m)DX= 1",
            "     桥孔主梁的根数(根)N= 5",
            "     主梁计算跨径(m)L= 20",
            "     单根主梁宽度(m)LB= 1.6",
            "     人行道宽度(m)RB= .5",
            "     行车道宽度(m)XB= 7  ( 2横向布置车道数)",
            "     比拟板纵向单位宽度的截面抗弯惯矩(m3)JX= .02",
            "     比拟板横向单位宽度的截面抗弯惯矩(m3)JY= .002",
            "     比拟板纵向、横向单位宽度截面抗扭惯矩之和(m3)JTX+JTY= .004",
        });
        const qsizetype at = report.indexOf(echo[0]);
        QVERIFY(at >= 0);
        KC_COMPARE_LINES(report.mid(at, echo.size()), echo);
        for (const char* beam : {"      1                 -3.2", "      3                  0", "      5                  3.2"})
            QVERIFY2(report.contains(QString::fromLatin1(beam)), beam);
        QVERIFY(report.contains(QStringLiteral("      9     4")));
        QVERIFY(!report.contains(QStringLiteral("      10     5")));
        // Points 1, 5 and 9 of the table: x = −4, 0 and 4; each coefficient cut to four
        // decimals and padded to eleven characters.
        const auto cells = [](std::initializer_list<const char*> texts) {
            QString line(5, QLatin1Char(' '));
            for (const char* t : texts)
                line += QString::fromLatin1(t).leftJustified(11);
            return line;
        };
        const QList<QStringList> points{
            {QStringLiteral("      1    -4"), cells({" .5055", " .3366", " .1835", " .0483", "-.0742"})},
            {QStringLiteral("      5     0"), cells({" .1904", " .2042", " .2105", " .2042", " .1904"})},
            {QStringLiteral("      9     4"), cells({"-.0742", " .0483", " .1835", " .3366", " .5055"})},
        };
        for (const QStringList& point : points) {
            const qsizetype row = report.indexOf(point[0]);
            QVERIFY2(row >= 0, qPrintable(point[0]));
            KC_COMPARE_LINES(report.mid(row, 2), point);
        }
    }

    // The strength window typed in its Tab order from a fresh window: the design strength,
    // the count, then the strengths into the grid, which Tab enters at its first data cell
    // and leaves after its last for 计算.
    void strengthsTypedInTabOrderStayInOrder()
    {
        CalculatorDriver d(Program::Vanto);
        FormWindow* w = openActive(d, QStringLiteral("tqdpd"));
        QVERIFY(w);
        for (int i = 0; i < 10 && widgetName(focused(w)) != QStringLiteral("Text2"); ++i)
            pressTab(w, true);
        QCOMPARE(widgetName(focused(w)), QStringLiteral("Text2"));
        typeIntoFocus(w, QStringLiteral("30"));
        pressTab(w, true);
        QCOMPARE(widgetName(focused(w)), QStringLiteral("Text1"));
        typeIntoFocus(w, QStringLiteral("3"));
        pressTab(w, true);
        QCOMPARE(widgetName(focused(w)), QStringLiteral("VSFlexGrid1"));
        for (const char* strength : {"31.5", "28.2", "33"}) {
            typeIntoFocus(w, QString::fromLatin1(strength));
            pressTab(w, true);
        }
        QCOMPARE(widgetName(focused(w)), QStringLiteral("Command1"));
        QCoreApplication::processEvents();
        QCOMPARE(d.texts({"Text2", "Text1"}), lines({"30", "3"}));
        const QStringList cells{d.cell("VSFlexGrid1", 1, 1), d.cell("VSFlexGrid1", 2, 1), d.cell("VSFlexGrid1", 3, 1)};
        QCOMPARE(cells, lines({"31.5", "28.2", "33"}));
    }
};

QTEST_MAIN(KeyboardWalkTest)
#include "keyboard_walk_test.moc"
