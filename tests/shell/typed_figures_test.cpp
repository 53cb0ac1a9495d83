// Figures as engineers type them and as their desktops are set up: a calculator, the
// levelling field book, its data file, its workbook export and the page setup give the
// figures typed, printed with a point, whatever the locale the program starts in, and a minus
// typed as any of the dashes that stand for one is a minus.
//
// The same executable runs as several ctest entries: in a Chinese locale, in decimal-comma
// locales (German, Turkish) and on a Chinese desktop whose numbers alone are German
// (LC_NUMERIC). KC_DECIMAL_COMMA=1 says the locale writes a decimal comma; the first test
// proves that the C library of this process then really reads and writes one, so a reading
// or printing that followed the locale would be caught.
//
// Expected values: the external-distance design from tests/reference/curves_reference.py
// (design_by_external 27.4318, 12.5, 80); the others are hand calculations written beside them.
#include "calculator_driver.h"
#include "xlsx_reader.h"

#include "../highway/curves/worked_examples.h"
#include "platform/grid.h"
#include "platform/spreadsheet.h"

#include <QAction>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

using kc::test::lines;

namespace {

const QString Grid1 = QStringLiteral("VSFlexGrid1");

bool decimalCommaLocale()
{
    return qEnvironmentVariable("KC_DECIMAL_COMMA") == QLatin1String("1");
}

}  // namespace

class TypedFiguresTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    TypedFiguresTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    // 竖曲线 at station 1000, elevation 100, I1 5 %, R 2000, with the rear grade as typed.
    void computeVerticalCurve(const QString& grade)
    {
        QVERIFY(d->open(QStringLiteral("sqxjs")));
        d->type(QStringLiteral("Text1"), QStringLiteral("1000"));
        d->type(QStringLiteral("Text2"), QStringLiteral("100"));
        d->type(QStringLiteral("Text3"), QStringLiteral("5"));
        d->type(QStringLiteral("Text4"), grade);
        d->type(QStringLiteral("Text5"), QStringLiteral("2000"));
        d->click(QStringLiteral("Command1"));
    }

    // The count into Text1 (the grid follows it), then each pair into columns 1 and 2.
    void typePairs(const QStringList& xs, const QStringList& ys)
    {
        d->type(QStringLiteral("Text1"), QString::number(xs.size()));
        for (int i = 0; i < xs.size(); ++i) {
            typeCell(i + 1, 1, xs[i]);
            typeCell(i + 1, 2, ys[i]);
        }
    }
    void typeCell(int row, int col, const QString& text) { d->insertIntoCell(Grid1, row, col, text); }
    void toolbar(const QString& key)
    {
        auto* action = d->window()->findChild<QAction*>(key);
        QVERIFY2(action, qPrintable(key));
        action->trigger();
    }

    QTemporaryDir dir;

private slots:
    // The guard: in a decimal-comma run the C library of this process (set up from the
    // environment as the program starts) reads "1.5" as 1 and writes 1.5 as "1,5".
    void theLocaleOfTheRunIsInForce()
    {
        char written[16];
        std::snprintf(written, sizeof written, "%.1f", 1.5);
        if (decimalCommaLocale()) {
            QCOMPARE(std::strtod("1.5", nullptr), 1.0);
            QCOMPARE(std::strtod("1,5", nullptr), 1.5);
            QCOMPARE(QString::fromLatin1(written), QStringLiteral("1,5"));
        } else {
            QCOMPARE(std::strtod("1.5", nullptr), 1.5);
            QCOMPARE(QString::fromLatin1(written), QStringLiteral("1.5"));
        }
    }

    // 外距控制: PJ 27°43′18″, Eh 12.5, Ls 80 (was read as 27 and 12 and printed with commas).
    void aCurveDesignReadsAndPrintsItsFigures()
    {
        using namespace curves_examples;
        QVERIFY(d->open(QStringLiteral("wjkzh")));
        d->type(QStringLiteral("Text1"), QStringLiteral("27.4318"));
        d->type(QStringLiteral("Text2"), QStringLiteral("12.5"));
        d->type(QStringLiteral("Text3"), QStringLiteral("80"));
        d->click(QStringLiteral("Command1"));
        const QStringList expected = design(" 27.4318", " 393.492", " 80", " 137.261", " 12.5", " 110.385", " 270.385");
        KC_COMPARE_LINES(d->list(), expected);
        d->click(QStringLiteral("Command2"));
        QCOMPARE(d->main->reportText(), block(QStringLiteral("    一、外距控制曲线计算结果："), expected));
    }

    // 竖曲线: I1 5 %, I2 −4 %, R 2000: T = 2000 · 0.09 / 2 = 90 (was 50 with I2 read as 0),
    // ZY 1000 − 90, E = 90² / (2 · 2000) = 2.025, L 180; whichever dash stands for the minus.
    void aVerticalCurveTakesEveryMinusDash_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::newRow("hyphen_minus") << QStringLiteral("-4");
        QTest::newRow("minus_sign") << QStringLiteral("\u22124");
        QTest::newRow("hyphen") << QStringLiteral("\u20104");
        QTest::newRow("non_breaking_hyphen") << QStringLiteral("\u20114");
        QTest::newRow("figure_dash") << QStringLiteral("\u20124");
        QTest::newRow("en_dash") << QStringLiteral("\u20134");
        QTest::newRow("small_hyphen_minus") << QStringLiteral("\uFE634");
        QTest::newRow("full_width_hyphen_minus") << QStringLiteral("\uFF0D４");
        QTest::newRow("ideographic_space_before") << QStringLiteral("\u3000\u22124");
    }
    void aVerticalCurveTakesEveryMinusDash()
    {
        QFETCH(QString, grade);
        computeVerticalCurve(grade);
        QCOMPARE(d->messages(), QStringList());
        const QStringList list = d->list();
        QCOMPARE(list.mid(5, 7), lines({"    后段纵坡     （%）I2＝  -4", "    竖曲线半径   （m）R ＝   2000",
                                        "    曲线起点桩号 （m）ZY＝   910", "    曲线终点桩号 （m）YZ＝   1090",
                                        "    切线长度     （m）T ＝   90", "    外距长度     （m）E ＝   2.025",
                                        "    曲线全长     （m）L ＝   180"}));
    }

    // A grade that is not wholly one number is the window's message, never its first part.
    void aVerticalCurveRefusesAPartlyNumber_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::newRow("letters_after") << QStringLiteral("-4abc");
        QTest::newRow("decimal_comma") << QStringLiteral("-4,5");
        QTest::newRow("em_dash") << QStringLiteral("\u20144");
    }
    void aVerticalCurveRefusesAPartlyNumber()
    {
        QFETCH(QString, grade);
        computeVerticalCurve(grade);
        QCOMPARE(d->messages(), QStringList{kc::CheckInputsText});
        QVERIFY(!d->list().join(QLatin1Char('\n')).contains(QStringLiteral("T ＝")));
    }

    // 多项式拟合: (−1, 1), (1, 3), (2, 4) lie on y = x + 2: A0 2, A1 1 (with x read as 0 the
    // line through (0, 1), (1, 3), (2, 4) was A0 = 8/3 − 1.5 = 1.1667).
    void aPolynomialFitTakesAMinusSign()
    {
        QVERIFY(d->open(QStringLiteral("dcxnh")));
        typePairs({QStringLiteral("\u22121"), QStringLiteral("1"), QStringLiteral("2")},
                  {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")});
        d->type(QStringLiteral("Text2"), QStringLiteral("1"));
        d->click(QStringLiteral("Command1"));
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->list().mid(1, 2), lines({"A0＝ 2", "A1＝ 1"}));
    }

    // 多边形面积, coordinates pasted into its grid: (−2 000, 0), (0, 0), (0, 3 000.5), a
    // right triangle of ½ · 2000 · 3000.5 = 3000500 m² (the minus and the blanks of every kind
    // read as typed); one coordinate with letters after it is the window's message.
    void aPolygonGridTakesPastedCoordinates_data()
    {
        QTest::addColumn<QString>("x1");
        QTest::addColumn<QString>("y3");
        QTest::addColumn<QString>("line");
        QTest::newRow("minus_sign_and_no_break_space") << QStringLiteral("\u22122\u00A0000")
                                                       << QStringLiteral("3\u2009000.5") << QStringLiteral("    T     3000500");
        QTest::newRow("en_dash_and_ideographic_space") << QStringLiteral("\u20132\u3000000")
                                                       << QStringLiteral("3\u202F000.5") << QStringLiteral("    T     3000500");
        QTest::newRow("full_width_forms") << QStringLiteral("\uFF0D２０００") << QStringLiteral("３０００．５")
                                          << QStringLiteral("    T     3000500");
        QTest::newRow("letters_after_a_figure") << QStringLiteral("-2000abc") << QStringLiteral("3000.5") << QString();
    }
    void aPolygonGridTakesPastedCoordinates()
    {
        QFETCH(QString, x1);
        QFETCH(QString, y3);
        QFETCH(QString, line);
        QVERIFY(d->open(QStringLiteral("dbxmj")));
        d->type(QStringLiteral("Text1"), QStringLiteral("T"));
        typeCell(1, 1, x1);
        typeCell(1, 2, QStringLiteral("0"));
        typeCell(2, 1, QStringLiteral("0"));
        typeCell(2, 2, QStringLiteral("0"));
        typeCell(3, 1, QStringLiteral("0"));
        typeCell(3, 2, y3);
        d->type(QStringLiteral("Text2"), QStringLiteral("3"));
        d->click(QStringLiteral("Command2"));
        if (line.isEmpty()) {
            QCOMPARE(d->messages(), QStringList{QStringLiteral("请检查输入的数据后，再计算试试。")});
            QCOMPARE(d->list().size(), 1);
        } else {
            QCOMPARE(d->messages(), QStringList());
            QCOMPARE(d->list().last(), line);
        }
    }

    // 水准测量: BM1 with BS 1.234 on 100 gives HI 101.234; a fore sight of −0.512 on the next
    // row gives H = 101.234 + 0.512 = 101.746 (was 101.234 with the reading taken as 0).
    // A figure grouped with a no-break space reads whole: 2 000.5 as a starting elevation.
    void theLevellingBookTakesAMinusSignAndGroupedFigures()
    {
        QVERIFY(d->open(QStringLiteral("shzcl")));
        d->typeIntoCell(Grid1, 1, 1, QStringLiteral("BM1"));
        d->typeIntoCell(Grid1, 1, 2, QStringLiteral("1.234"));
        d->typeIntoCell(Grid1, 1, 6, QStringLiteral("100"));
        d->typeIntoCell(Grid1, 2, 1, QStringLiteral("A"));
        typeCell(2, 4, QStringLiteral("\u22120.512"));
        QCOMPARE(d->cell(Grid1, 1, 5), QStringLiteral("101.234"));
        QCOMPARE(d->cell(Grid1, 2, 6), QStringLiteral("101.746"));
        // 2 000.5 + 1.234 = 2001.734; 2001.734 + 0.512 = 2002.246.
        typeCell(1, 6, QStringLiteral("2\u00A0000.5"));
        QCOMPARE(d->cell(Grid1, 1, 5), QStringLiteral("2001.734"));
        QCOMPARE(d->cell(Grid1, 2, 6), QStringLiteral("2002.246"));
        QCOMPARE(d->messages(), QStringList());
    }

    // A data file read back: 187.777 + 1.5 = 189.277; 189.277 − 0.25 = 189.027. Its export
    // holds the figures as numbers written with a point, in a workbook that opens.
    void aLevellingFileAndItsWorkbookKeepTheirDecimals()
    {
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("book.gsz"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("1,BM1,1.5,,,,187.777\r\n2,A,,,0.25,,\r\n");
        }
        QVERIFY(d->open(QStringLiteral("shzcl")));
        d->answerFile(path);
        toolbar(QStringLiteral("打开"));
        d->grid(Grid1)->setCurrentCell(2, 2);  // a move runs the reduction pass
        QCOMPARE(d->cell(Grid1, 1, 5), QStringLiteral("189.277"));
        QCOMPARE(d->cell(Grid1, 2, 6), QStringLiteral("189.027"));

        kc::platform::spreadsheetHooks().directory = dir.path();
        d->click(QStringLiteral("Command2"));
        kc::platform::spreadsheetHooks().directory.clear();
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->ui->openedUrls.size(), 1);
        kc::testkit::XlsxFile x;
        QVERIFY(x.load(d->ui->openedUrls[0].toLocalFile()));
        // Title row, a spacer row, the header row: row 1 of the book is sheet row 4.
        for (const auto& [ref, value] : {std::pair{"C4", 1.5}, std::pair{"F4", 189.277}, std::pair{"G4", 187.777},
                                         std::pair{"E5", 0.25}, std::pair{"G5", 189.027}}) {
            QVERIFY2(x.isNumber(QString::fromLatin1(ref)), ref);
            QCOMPARE(x.number(QString::fromLatin1(ref)).value_or(-1), value);
        }
        // No number of the sheet (values, widths, margins) is written with a decimal comma.
        const QByteArray sheet = x.part(QStringLiteral("xl/worksheets/sheet1.xml"));
        QVERIFY(!sheet.isEmpty());
        QVERIFY2(!QString::fromUtf8(sheet).contains(QRegularExpression(QStringLiteral("[0-9],[0-9]"))),
                 sheet.left(2000).constData());
        QVERIFY(x.margins().value(QStringLiteral("left")) > 0);
    }

    // 页面设置 opened and closed with 关闭: the 2.5 cm top and bottom margins stay 2.5 cm
    // (1417.5 twips; were cut to 2 cm), the 2 cm sides stay 1134; a typed 2.75 is 1559.25.
    void thePageSetupKeepsItsMargins()
    {
        QVERIFY(d->open(QStringLiteral("mnuFilePageSetup")));
        QCOMPARE(d->text(QStringLiteral("Text1")), QStringLiteral("2.5"));
        QCOMPARE(d->text(QStringLiteral("Text2")), QStringLiteral("2.5"));
        d->type(QStringLiteral("Text3"), QStringLiteral("2.75"));
        d->click(QStringLiteral("Command1"));
        const kc::shell::PageSettings& s = d->mainWindow().pageSettings();
        QCOMPARE(s.marginTop, 1417.5);
        QCOMPARE(s.marginBottom, 1417.5);
        QCOMPARE(s.marginLeft, 1559.25);
        QCOMPARE(s.marginRight, 1134.0);
        QCOMPARE(s.fontSize, 10.0);
    }
};

QTEST_MAIN(TypedFiguresTest)
#include "typed_figures_test.moc"
