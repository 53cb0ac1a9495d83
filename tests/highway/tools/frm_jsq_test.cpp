// frmjsq, the expression calculator, through the real window opened from the main window's
// menu. Expected texts: the calculator's table of expressions (with failures shown as
// "计算出错", never an older value), hand calculations, and
// tests/reference/expression_evaluator_reference.py for the values of the function rows.
#include "calculator_driver.h"
#include "common/report_text.h"
#include "highway/tools/frm_jsq.h"
#include "shell/report_text_box.h"

#include <QPlainTextEdit>
#include <QTest>

using kc::highway::tools::FrmJsq;

namespace {

// Failed stands for arithmetic without a result and for text that is too long or too deeply
// nested. The other three name faults in how the expression is written. They are compared whole
// with Text2, so the wording must match the window's exactly.
const QString Failed = QStringLiteral("计算出错");
const QString Expression = QStringLiteral("错误的表达式");
const QString Symbol = QStringLiteral("错误的符号");
const QString Bracket = QStringLiteral("错误的括号");

// Saturday 9 March 2024, 14:05:07.250.
const QDateTime FixedNow(QDate(2024, 3, 9), QTime(14, 5, 7, 250));

// The lines one press of Command1 adds to the report. The four-blank indent is put on here, so
// callers pass only the text, such as "2*3＝6" with the full-width equals sign; blocks are joined
// with + when several presses are expected.
QStringList block(const QString& line)
{
    return {QStringLiteral("    计算器计算结果："), QStringLiteral("    ") + line, kc::ReportSeparator};
}

}  // namespace

// Tests open the window through openCalculator, put an expression into Text1 and read the result
// from Text2, which follows each change of the text without a button. Command1 writes the result
// to the report and hides the window, keeping its state; Command3 and Esc unload it, so the next
// opening starts empty.
class FrmJsqTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    FrmJsqTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    // Returns null when the menu item opens no FrmJsq, which is why tests wrap the call in
    // QVERIFY. The clock is pinned on each opening, before anything is typed, so the clock rows
    // don't depend on the day of the run.
    FrmJsq* openCalculator()
    {
        auto* w = qobject_cast<FrmJsq*>(d->open("menujsq"));
        if (w)
            w->evaluator().setClock([] { return FixedNow; });
        return w;
    }
    // Text1 given in one insertion (as a paste), for texts too long to type key by key.
    void paste(const QString& text)
    {
        // Selecting everything first makes the insertion replace the old text. Typed key by key, a
        // text of 32768 characters would be evaluated again after each key.
        auto* box = d->control<QPlainTextEdit>("Text1");
        box->selectAll();
        box->insertPlainText(text);
    }

private slots:
    void expressionTable_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("shown");
        // The expected text is a QString so that the shared error constants can be passed as they
        // are; value() wraps plain literals for the same parameter.
        const auto row = [](const char* name, const char* expression, const QString& shown) {
            QTest::newRow(name) << QString::fromUtf8(expression) << shown;
        };
        const auto value = [](const char* text) { return QString::fromUtf8(text); };
        // Precedence, left to right, one "^" per factor, the minus after the power.
        row("product_before_sum", "1+2*3", value("7"));
        row("difference_left_to_right", "5-2-1", value("2"));
        row("quotient_left_to_right", "8/2/2", value("2"));
        row("power_before_product", "2*3^2", value("18"));
        row("bracket_groups", "(1+2)*(3+4)", value("21"));
        row("leading_minus_on_bracket", "-(1+2)*3", value("-9"));
        row("power_of_bracket", "2*(3+4)^2", value("98"));
        // The brackets decide the order: here 2^9 = 512, two rows below 8^2 = 64. Without them the
        // expression is refused, so neither reading is picked silently.
        row("power_of_bracketed_power", "2^(3^2)", value("512"));
        row("two_powers_in_a_factor", "2^3^2", Expression);
        row("bracketed_power_to_power", "(2^3)^2", value("64"));
        // Results carry 15 significant digits and drop trailing zeros: 1.41421356237310 loses its
        // last 0 and shows one digit fewer than 1/3 does.
        row("square_root_of_two", "2^0.5", value("1.4142135623731"));
        row("third_without_leading_zero", "1/3", value(".333333333333333"));
        row("minus_after_power", "-2^2", value("-4"));
        row("bracketed_negative_squared", "(-2)^2", value("4"));
        // A negative base with a fractional exponent has no real power in floating point, because
        // 1/3 is stored only approximately; the real root -2 is not looked for.
        row("cube_root_of_negative_fails", "(-8)^(1/3)", Failed);
        // No sign after another operator.
        row("sign_after_times", "2*-3", Expression);
        row("sign_after_plus", "1+-1", Expression);
        row("sign_after_minus", "1--1", Expression);
        row("sign_after_power", "2^-1", Expression);
        row("missing_last_term", "5+", Expression);
        // An operator at the very start works as if 0 stood before it: 0+5 = 5, 0*5 = 0, 0/5 = 0.
        // At the end it differs: "5+" is a faulty expression, while "5/" fails like a division by
        // zero.
        row("leading_plus", "+5", value("5"));
        row("leading_times", "*5", value("0"));
        row("leading_divide", "/5", value("0"));
        row("missing_divisor_fails", "5/", Failed);
        // Numbers.
        row("half_without_leading_zero", "0.5", value(".5"));
        row("number_starting_with_point", ".5", Symbol);
        row("factor_starting_with_point", "2*.5", Symbol);
        row("two_points", "1.2.3", Symbol);
        row("two_points_in_a_row", "1..2", Symbol);
        row("no_exponent", "1.5e3", Symbol);
        row("no_signed_exponent", "1e+5", Symbol);
        row("unknown_character", "2#3", Symbol);
        // The comma reads as a decimal point, so this is 1.5+1. There are therefore no argument
        // lists: sin(1,2,3) further down gets the same answer as the number 1.2.3.
        row("comma_as_decimal_mark", "1,5+1", value("2.5"));
        // Brackets.
        row("close_without_open", "3)", Bracket);
        row("one_close_too_many", "(1+2))", Bracket);
        // Only a surplus closing bracket gives the bracket message. A missing one shows up as
        // whatever goes wrong where the text ends: a symbol, an expression or, in a divisor, a
        // failed calculation.
        row("unclosed_group", "(3", Symbol);
        row("unclosed_group_in_product", "2*(3", Symbol);
        row("unclosed_group_with_sum", "(3+4", Expression);
        row("number_before_group", "2(3)", Expression);
        row("unclosed_divisor_fails", "2/(3", Failed);
        row("empty_text", "", Expression);
        row("blanks_only", "   ", Expression);
        row("blanks_ignored", "3 + 4", value("7"));
        // Names: every one needs a bracket holding an expression.
        row("lone_letter", "a", Symbol);
        row("unknown_name", "x(1)", Expression);
        row("pi_without_bracket", "pi", Expression);
        row("pi_with_empty_bracket", "pi()", Expression);
        row("sine_of_zero", "sin(0)", value("0"));
        // Angles are in radians, hence the factor pi/180. The bracket after pi must hold an
        // expression but its value has no effect: pi(1) here and pi(0) below give the same number.
        // Capitals in names don't matter.
        row("sine_of_thirty_degrees", "Sin(30*pi(1)/180)", value(".5"));
        row("name_without_bracket", "SIN 0", Expression);
        row("pi", "pi(0)", value("3.14159265358979"));
        row("absolute_value", "abs(-3)", value("3"));
        row("negated_absolute_value", "-abs(-3)", value("-3"));
        row("int_goes_down", "int(-2.5)", value("-3"));
        row("fix_goes_to_zero", "fix(-2.5)", value("-2"));
        row("sign", "sgn(-3)", value("-1"));
        // log is the natural logarithm, so it undoes e(0), the constant e.
        row("log_of_e", "log(e(0))", value("1"));
        row("squared_sine", "sin(1)^2", value(".708073418273571"));
        // sqr is the square root, so this is 2^2. A call counts as a complete factor on either
        // side of "^".
        row("power_of_root", "2^sqr(4)", value("4"));
        row("arcsine_of_half", "arcsin(0.5)", value(".523598775598299"));
        row("arccosine_of_zero", "arccos(0)", value("1.5707963267949"));
        row("number_list_as_argument", "sin(1,2,3)", Symbol);
        row("number_before_name", "3sin(2)", Symbol);
        row("number_after_call", "sin(1)2", Symbol);
        row("call_with_extra_close", "SIN(1))", Bracket);
        row("empty_group", "()", Expression);
        row("power_of_empty_group", "2^()", Expression);
        // Arithmetic failures show the failure, never an older value.
        row("fails_one_by_zero", "1/0", Failed);
        row("fails_zero_by_zero", "0/0", Failed);
        row("fails_log_of_zero", "log(0)", Failed);
        row("fails_root_of_negative", "sqr(-1)", Failed);
        row("fails_arcsine_of_one", "arcsin(1)", Failed);
        row("fails_cosecant_of_zero", "cosec(0)", Failed);
        row("fails_area_tangent_of_one", "harctan(1)", Failed);
        row("fails_exp_overflow", "exp(1000)", Failed);
        row("fails_power_overflow", "10^400", Failed);
        // 10^308 still fits a double, whose largest value is about 1.8E308, but twice that does
        // not. The last addition must be checked as well as the powers and functions.
        row("fails_outermost_sum_overflow", "10^308+10^308", Failed);
        row("fails_zero_to_negative_power", "0^(0-1)", Failed);
        // The inverse secant, cosecant and cotangent are the true inverses.
        row("arcsec_of_two", "arcsec(2)", value("1.0471975511966"));
        row("arcsec_of_one", "arcsec(1)", value("0"));
        row("arcsec_of_minus_one", "arcsec(-1)", value("3.14159265358979"));
        row("arcsec_inside_unit_fails", "arcsec(0.5)", Failed);
        row("arccosec_of_two", "arccosec(2)", value(".523598775598299"));
        row("arccosec_of_minus_two", "arccosec(-2)", value("-.523598775598299"));
        row("arccosec_inside_unit_fails", "arccosec(0-0.5)", Failed);
        row("arccotan_of_one", "arccotan(1)", value(".785398163397448"));
        // The result is 3·pi/4, not -pi/4: arccotan runs from 0 to pi, as arcsec does, while
        // arccosec keeps the sign of its argument.
        row("arccotan_of_minus_one", "arccotan(-1)", value("2.35619449019234"));
        // The clock, fixed at Saturday 9 March 2024 14:05:07.250; its argument is still evaluated.
        row("clock_year", "year(0)", value("2024"));
        row("clock_month", "month(0)", value("3"));
        row("clock_day", "day(0)", value("9"));
        // The week counts from Sunday as 1, which makes Saturday 7.
        row("clock_weekday_saturday_is_7", "weekday(0)", value("7"));
        row("clock_hour", "hour(0)", value("14"));
        row("clock_minute", "minute(0)", value("5"));
        row("clock_second", "second(0)", value("7"));
        // Seconds since midnight: 14·3600 + 5·60 + 7.25 = 50400 + 300 + 7.25.
        row("clock_timer_with_fraction", "timer(0)", value("50707.25"));
        row("clock_argument_fails", "year(1/0)", Failed);
    }

    // In the empty_text row the second type step only clears the box, so that row also shows that
    // emptying the text replaces the earlier 9.
    void expressionTable()
    {
        QFETCH(QString, expression);
        QFETCH(QString, shown);
        QVERIFY(openCalculator());
        d->type("Text1", "9");  // an older value that a failure must not leave standing
        QCOMPARE(d->text("Text2"), QStringLiteral("9"));
        d->type("Text1", expression);
        QCOMPARE(d->text("Text2"), shown);
    }

    void keyByKeyNeverKeepsAnOlderValue()
    {
        QVERIFY(openCalculator());
        const QList<QPair<QString, QString>> keys = {
            {"1", "1"}, {"/", Failed}, {"0", Failed}};
        // This pointer is used again after the window has been hidden and reopened. That holds
        // only because Command1 keeps the window and its controls alive.
        auto* box = d->control<QPlainTextEdit>("Text1");
        for (const auto& [key, shown] : keys) {
            QTest::keyClicks(box, key);
            QCOMPARE(d->text("Text2"), shown);
        }
        d->click("Command1");
        QCOMPARE(d->report(), QString());
        // The window hid; reopened, the same texts; now 2*3 key by key.
        QVERIFY(openCalculator());
        QCOMPARE(d->text("Text1"), QStringLiteral("1/0"));
        d->type("Text1", "");
        const QList<QPair<QString, QString>> product = {{"2", "2"}, {"*", Expression}, {"3", "6"}};
        for (const auto& [key, shown] : product) {
            QTest::keyClicks(box, key);
            QCOMPARE(d->text("Text2"), shown);
        }
    }

    void okReportsThreeLinesAndHides()
    {
        FrmJsq* w = openCalculator();
        QVERIFY(w);
        d->type("Text1", "2*3");
        QCOMPARE(d->text("Text2"), QStringLiteral("6"));
        w->move(50, 60);  // moved by the user
        d->click("Command1");
        QCOMPARE(d->reportLines(), block(QStringLiteral("2*3＝6")));
        QVERIFY(!w->isVisible());
        QVERIFY(w->isLoaded());
        // Reopened: the same texts, no load step; a second "确定" appends the block again.
        QCOMPARE(openCalculator(), w);
        QVERIFY(w->isVisible());
        // The position set above survives, so reopening a hidden window must not run the placement
        // done on loading.
        QCOMPARE(w->pos(), QPoint(50, 60));
        QCOMPARE(d->text("Text1"), QStringLiteral("2*3"));
        QCOMPARE(d->text("Text2"), QStringLiteral("6"));
        d->click("Command1");
        QCOMPARE(d->reportLines(), block(QStringLiteral("2*3＝6")) + block(QStringLiteral("2*3＝6")));
    }

    void blanksAroundDroppedInsideKeptAsTyped()
    {
        QVERIFY(openCalculator());
        d->type("Text1", "  2 * Abs(0-3) ");
        QCOMPARE(d->text("Text2"), QStringLiteral("6"));
        d->click("Command1");
        QCOMPARE(d->reportLines(), block(QStringLiteral("2 * Abs(0-3)＝6")));
    }

    void zeroAndErrorsAreNotReportedButHide_data()
    {
        QTest::addColumn<QString>("expression");
        // A correct result of 0 is left out of the report just as the error texts are, yet the
        // window still hides and stays loaded.
        QTest::newRow("zero") << QStringLiteral("1-1");
        QTest::newRow("error_text") << QStringLiteral("2*-3");
        QTest::newRow("failure") << QStringLiteral("1/0");
        QTest::newRow("empty") << QString();
    }

    void zeroAndErrorsAreNotReportedButHide()
    {
        QFETCH(QString, expression);
        FrmJsq* w = openCalculator();
        d->type("Text1", expression);
        d->click("Command1");
        QCOMPARE(d->report(), QString());
        QVERIFY(!w->isVisible());
        QVERIFY(w->isLoaded());
    }

    void enterIsOkAndPutsNoLineBreakIntoTheExpression()
    {
        FrmJsq* w = openCalculator();
        d->type("Text1", "7/2");
        d->control("Text2")->setFocus();
        d->key(Qt::Key_Return, "Text2");  // wherever the focus is
        QCOMPARE(d->reportLines(), block(QStringLiteral("7/2＝3.5")));
        QVERIFY(!w->isVisible());
        openCalculator();
        QCOMPARE(d->text("Text1"), QStringLiteral("7/2"));
        // Key_Enter is the keypad's key, Key_Return the main one; both must act as Command1. Text1
        // is a multi-line box that would take the key as a line break if the window did not catch
        // it first.
        d->key(Qt::Key_Enter, "Text1");
        QCOMPARE(d->text("Text1"), QStringLiteral("7/2"));
        QCOMPARE(d->reportLines().size(), 6);
    }

    void escAndCancelUnloadWithoutOutput_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("esc") << QStringLiteral("esc");
        QTest::newRow("cancel") << QStringLiteral("cancel");
        QTest::newRow("enter_on_focused_cancel") << QStringLiteral("enter");
    }

    void escAndCancelUnloadWithoutOutput()
    {
        QFETCH(QString, how);
        FrmJsq* w = openCalculator();
        d->type("Text1", "2*3");
        if (how == QStringLiteral("esc")) {
            d->key(Qt::Key_Escape, "Text1");
        } else if (how == QStringLiteral("cancel")) {
            d->click("Command3");
        } else {
            // A widget has focus only while its window is active, so setFocus would not be enough
            // without this wait. Enter on the focused Command3 must cancel, although elsewhere in
            // the window it means Command1.
            QVERIFY(QTest::qWaitForWindowActive(w));
            d->control("Command3")->setFocus();
            QVERIFY(d->control("Command3")->hasFocus());
            d->key(Qt::Key_Return, "Command3");
        }
        QVERIFY(!w->isLoaded());
        QCOMPARE(d->report(), QString());
        // The next opening loads anew: both boxes empty.
        openCalculator();
        QCOMPARE(d->text("Text1"), QString());
        QCOMPARE(d->text("Text2"), QString());
    }

    void closingTheMainWindowUnloadsAHiddenCalculator()
    {
        FrmJsq* w = openCalculator();
        d->type("Text1", "0");
        // The result 0 writes nothing to the report, so this press only hides the window. It has
        // no parent widget, so closing the main window has to unload it explicitly.
        d->click("Command1");
        QVERIFY(w->isLoaded() && !w->isVisible());
        QVERIFY(d->mainWindow().close());
        QVERIFY(!w->isLoaded());
    }

    void placedFromTheReportBoxKeptOnTopWithoutOwner()
    {
        // The offset is a fortieth of the box's size in twips with the fraction dropped: 39/40
        // gives 0 and 12079/40 = 301.975 gives 301.
        QCOMPARE(FrmJsq::loadPosition(12000, 6000), QPoint(300, 150));
        QCOMPARE(FrmJsq::loadPosition(39, 6000), QPoint(0, 150));
        QCOMPARE(FrmJsq::loadPosition(12079, 0), QPoint(301, 0));
        FrmJsq* w = openCalculator();
        QWidget* box = d->mainWindow().reportBox();
        // Pixels become twips at 1440 to the inch: at 96 dpi a box 800 pixels wide is 12000 twips,
        // which places the window at x = 300.
        const QPoint expected = FrmJsq::loadPosition(box->width() * 1440.0 / box->logicalDpiX(),
                                                     box->height() * 1440.0 / box->logicalDpiY());
        QCOMPARE(w->pos(), expected);
        // The design size, grown alike where the desktop's font needs room for the labels.
        const double g = w->property("designGrowth").toDouble();
        QVERIFY(g >= 1.0);
        QCOMPARE(w->frameGeometry().size(), QSize(qRound(FrmJsq::OuterWidth * g), qRound(FrmJsq::OuterHeight * g)));
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(w->parentWidget(), nullptr);
        QVERIFY(!w->isModal());
        QCOMPARE(w->windowTitle(), QStringLiteral("表达式计算器"));
    }

    void overlongAndTooDeepExpressionsFail()
    {
        QVERIFY(openCalculator());
        d->type("Text1", "9");
        // The text ends in "+", which alone would show the expression error, so Failed proves that
        // the length is checked first.
        paste(QStringLiteral("1+").repeated(16384));  // 32768 characters
        QCOMPARE(d->text("Text2"), Failed);
        d->type("Text1", "9");
        // With 32001 characters this is shorter than the text above, so here it is the depth of
        // 16000 brackets that fails.
        paste(QStringLiteral("(").repeated(16000) + QStringLiteral("1") + QStringLiteral(")").repeated(16000));
        QCOMPARE(d->text("Text2"), Failed);
        // The limit counts the expression without its blanks.
        paste(QStringLiteral("1 + ").repeated(9999) + QStringLiteral("1"));
        QCOMPARE(d->text("Text2"), QStringLiteral("10000"));
    }
};

// The test class has Q_OBJECT inside a .cpp, so its moc output must be included after the class or
// the program won't link.
QTEST_MAIN(FrmJsqTest)
#include "frm_jsq_test.moc"
