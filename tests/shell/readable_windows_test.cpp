// The windows whose figures were cut so that they read as other numbers, driven offscreen
// through their worked examples: every result box shows its figure whole from its first
// character, every input box shows what was typed and the longest figure whole; the grids
// whose headings and row labels were cut; the culvert and inverse-spiral windows keep their
// size over their options; the design speeds of the highway standards show whole.
#include "calculator_driver.h"
#include "window_survey.h"

#include "framework/form_window.h"
#include "platform/grid.h"
#include "platform/fonts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

using namespace kc::test;

namespace {

using Boxes = QList<QPair<QString, QString>>;

// Each named box shows its text whole with the cursor before its first character, and is
// wide enough for the longest figure.
QStringList unreadableBoxes(const CalculatorDriver& d, const QStringList& names)
{
    QStringList problems;
    for (const QString& name : names) {
        auto* box = d.control<QLineEdit>(name);
        if (!box) {
            problems << name + QStringLiteral(": no box");
            continue;
        }
        if (box->text().isEmpty())
            problems << name + QStringLiteral(": empty");
        if (box->cursorPosition() != 0)
            problems << name + QStringLiteral(": cursor at %1 in \"%2\"").arg(box->cursorPosition()).arg(box->text());
        if (!showsWhole(box, box->text()))
            problems << name + QStringLiteral(": \"%1\" cut at %2 px").arg(box->text()).arg(box->width());
        for (const QString& figure : longestFigures())
            if (!showsWhole(box, figure)) {
                problems << name + QStringLiteral(": too narrow (%1 px) for %2").arg(box->width()).arg(figure);
                break;
            }
    }
    return problems;
}

// Each named box the user typed into shows what was typed whole and is wide enough for the
// longest figure.
QStringList narrowTypedBoxes(const CalculatorDriver& d, const QStringList& names)
{
    QStringList problems;
    for (const QString& name : names) {
        auto* box = d.control<QLineEdit>(name);
        if (!box) {
            problems << name + QStringLiteral(": no box");
            continue;
        }
        if (!showsWhole(box, box->text()))
            problems << name + QStringLiteral(": \"%1\" cut at %2 px").arg(box->text()).arg(box->width());
        for (const QString& figure : longestFigures())
            if (!showsWhole(box, figure)) {
                problems << name + QStringLiteral(": too narrow (%1 px) for %2").arg(box->width()).arg(figure);
                break;
            }
    }
    return problems;
}

// The fixed cells of a grid whose text, wrapped at its column's width less the cell's text
// margins, does not fit its row: cut or elided.
QStringList cutFixedCells(const kc::platform::Grid* g)
{
    QStringList cut;
    const QFontMetrics fm(g->font());
    const int margins = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1) + 1;
    for (int r = 0; r < g->rows(); ++r)
        for (int c = 0; c < g->cols(); ++c) {
            const QString text = g->text(r, c);
            if (!g->isFixedCell(r, c) || text.isEmpty() || g->columnSpan(r, c) > 1)
                continue;
            const int width = g->columnWidth(c) - margins;
            const QRect used = fm.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text);
            if (used.width() > width || used.height() > g->rowHeight(r) - 1)
                cut << QStringLiteral("(%1,%2) %3").arg(r).arg(c).arg(text);
        }
    return cut;
}

}  // namespace

class ReadableWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { kc::platform::installFontSubstitutions(); }

    // 圆形偏心设计, the design example: D12 … D36, As, the ratio and ξ, A … D.
    void circularEccentricResultsShowWhole()
    {
        CalculatorDriver d(Program::Berel);
        QVERIFY(d.open(QStringLiteral("yxpxsj")));
        d.pick(QStringLiteral("cbohnt"), QStringLiteral("25号"));
        d.pick(QStringLiteral("cbogj"), QStringLiteral("Ⅱ级"));
        d.choose(QStringLiteral("optpj"));
        d.typeAll({{"txtnj", "5000"}, {"txtmj", "1500"}, {"txtzd", "1.0"}, {"txtbc", "0.05"}, {"txtlj", "5"}});
        d.click(QStringLiteral("cmdrun"));
        QCOMPARE(d.text("txtag2"), QStringLiteral(" 95.846"));
        QCOMPARE(unreadableBoxes(d, {"txtd12", "txtd14", "txtd16", "txtd18", "txtd20", "txtd22", "txtd25", "txtd28",
                                     "txtd32", "txtd34", "txtd36", "txtag2", "txtpjl", "txtss", "txtsa", "txtsb",
                                     "txtsc", "txtsd"}),
                 QStringList());
        // The check of 200 cm²: Nq, Mq, the ratio and the verdict.
        d.choose(QStringLiteral("optqd"));
        d.typeAll({{"txtnj", "8000"}, {"txtag1", "200"}});
        d.click(QStringLiteral("cmdrun"));
        QCOMPARE(d.text("txtnq"), QStringLiteral(" 8613.371"));
        QCOMPARE(unreadableBoxes(d, {"txtnq", "txtmq", "txtqjl", "txtjg", "txtss"}), QStringList());
        QCOMPARE(narrowTypedBoxes(d, {"txtnj", "txtmj", "txtzd", "txtbc", "txtlj", "txtag1"}), QStringList());
    }

    // 矩形偏心设计, example 1: the steel areas and the bar counts.
    void rectangularEccentricResultsShowWhole()
    {
        CalculatorDriver d(Program::Berel);
        QVERIFY(d.open(QStringLiteral("jxpxsj")));
        d.pick(QStringLiteral("cbohnt"), QStringLiteral("25号"));
        d.choose(QStringLiteral("optpj"));
        d.typeAll({{"txtrgl", "340"}, {"txtbcl", "4"}, {"txtrgy", "340"}, {"txtbcy", "4"}, {"txtbj", "40"},
                   {"txthj", "60"}, {"txtl0", "600"}, {"txtnj", "1000"}, {"txtmj", "400"}});
        d.click(QStringLiteral("cmdrun"));
        QCOMPARE(d.text("txtmjl"), QStringLiteral("25.014"));
        QCOMPARE(unreadableBoxes(d, {"txtmjl", "txtmjy", "txtl12", "txtl14", "txtl16", "txtl18", "txtl20", "txtl22",
                                     "txtl25", "txtl28", "txtl30", "txty12", "txty14", "txty16", "txty18"}),
                 QStringList());
    }

    // 受弯计算: a typed 3650.8 and 0.16 show whole, and every input box takes the longest
    // figure.
    void flexureInputsShowWhole()
    {
        CalculatorDriver d(Program::Berel);
        QVERIFY(d.open(QStringLiteral("jxl")));
        d.choose(QStringLiteral("Option1"));
        d.typeAll({{"Text5", "0.16"}, {"Text6", "0.8"}, {"Text8", "0.06"}, {"Text10", "0.04"}, {"Text11", "3650.8"}});
        QCOMPARE(narrowTypedBoxes(d, {"Text5", "Text6", "Text8", "Text10", "Text11"}), QStringList());
    }

    // 中桩大地坐标: every row label of the input table whole (Ls1 and Ls2 told apart), every
    // heading of the result table whole.
    void centreStakeLabelsShowWhole()
    {
        CalculatorDriver d(Program::Vanto);
        QVERIFY(d.open(QStringLiteral("zzddzb")));
        QCOMPARE(cutFixedCells(d.grid(QStringLiteral("VSFlexGrid2"))), QStringList());
        QCOMPARE(cutFixedCells(d.grid(QStringLiteral("VSFlexGrid1"))), QStringList());
        QCOMPARE(overlappingControls(d.window()), QStringList());
    }

    // 红外线极坐标放样: the headings, 序号 included.
    void polarHeadingsShowWhole()
    {
        CalculatorDriver d(Program::Vanto);
        QVERIFY(d.open(QStringLiteral("hwxjzb")));
        QCOMPARE(d.cell(QStringLiteral("VSFlexGrid1"), 0, 0), QStringLiteral("序号"));
        QCOMPARE(cutFixedCells(d.grid(QStringLiteral("VSFlexGrid1"))), QStringList());
    }

    // 贝克曼梁测弯沉: the five headings, each on its two lines.
    void deflectionHeadingsShowWhole()
    {
        CalculatorDriver d(Program::Vanto);
        QVERIFY(d.open(QStringLiteral("bklcwc")));
        QCOMPARE(cutFixedCells(d.grid(QStringLiteral("VSFlexGrid1"))), QStringList());
    }

    // 各级公路技术标准: every design speed of 高速公路 shows whole beside the arrow, "120km/h"
    // with its "h", also once picked.
    void designSpeedsShowWhole()
    {
        CalculatorDriver d(Program::Vanto);
        QVERIFY(d.open(QStringLiteral("gljsbz")));
        d.pick(QStringLiteral("Combo1"), QStringLiteral("高速公路"));
        auto* speeds = d.control<QComboBox>(QStringLiteral("Combo2"));
        QVERIFY(speeds);
        QCOMPARE(speeds->itemText(0), QStringLiteral("120km/h"));
        QStringList cut;
        for (int i = 0; i < speeds->count(); ++i)
            if (!showsWhole(speeds->lineEdit(), speeds->itemText(i)))
                cut << speeds->itemText(i);
        QCOMPARE(cut, QStringList());
        d.pick(QStringLiteral("Combo2"), QStringLiteral("120km/h"));
        QCoreApplication::processEvents();
        QCOMPARE(speeds->currentText(), QStringLiteral("120km/h"));
        QVERIFY(showsWhole(speeds->lineEdit(), speeds->currentText()));
        QCOMPARE(overlappingControls(d.window()), QStringList());
    }

    // 涵洞长度 and 缓和曲线反算 keep their size over every option; i0 and t do not touch.
    void optionsKeepTheWindowSize_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("culvert_length") << QStringLiteral("menuhdchd")
                                        << QStringList{"Option1", "Option2", "Option3", "Option4", "Check1", "Check2"};
        QTest::newRow("inverse_spiral") << QStringLiteral("quxfs")
                                        << QStringList{"Option1", "Option2", "Option3", "Option4", "Option5"};
    }
    void optionsKeepTheWindowSize()
    {
        QFETCH(QString, menuItem);
        QFETCH(QStringList, options);
        CalculatorDriver d(Program::Vanto);
        QVERIFY(d.open(menuItem));
        QCoreApplication::processEvents();
        const QSize size = d.window()->size();
        QCOMPARE(overlappingControls(d.window()), QStringList());
        for (const QString& option : options) {
            d.click(option);
            QCoreApplication::processEvents();
            QCOMPARE(d.window()->size(), size);
            QCOMPARE(overlappingControls(d.window()), QStringList());
        }
    }
};

QTEST_MAIN(ReadableWindowsTest)
#include "readable_windows_test.moc"
