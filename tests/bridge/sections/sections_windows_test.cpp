// The four section windows driven through the bridge main window offscreen: opened by
// their menu items, typed into, computed, closed, and their calculation sheets read back
// from the main window's report to the last character.
#include "bridge/sections/frm_jmtx.h"
#include "platform/grid.h"
#include "framework/calculator_window.h"
#include "shell/berel/frm_qljs.h"

#include "calculator_driver.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <memory>

using namespace kc;
using kc::platform::Grid;
using kc::framework::FormWindow;
using kc::shell::FrmQljs;

namespace {

using Boxes = QList<QPair<QString, QString>>;  // box name, text typed

// Two indents are in use: the section sheet and the bar schedule start their lines with seven
// blanks, the prestressed and elongation sheets with four.
const QString Seven = QStringLiteral("       ");
const QString Four = QStringLiteral("    ");

// The report after these lines were appended to an empty report.
QString appended(const QStringList& lines)
{
    // A line break goes before each line and none after the last, so {"", "x"} gives "\r\n\r\nx".
    // Appending two sheets one after the other therefore equals appending their joined list, which
    // the second run in sectionWorkedExamples relies on.
    QString text;
    for (const QString& line : lines)
        text += QStringLiteral("\r\n") + line;
    return text;
}

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The labels of the section window, as its sheet prints them.
const QStringList SectionLabels = {
    QStringLiteral("上翼缘或顶板宽度(m)         BS＝"),   QStringLiteral("上翼缘或顶板平均厚度(m)     HS＝"),
    QStringLiteral("两个最外侧腹板宽度之和(m)  B11＝"),   QStringLiteral("室与室之间腹板宽度之和(m)   B2＝"),
    QStringLiteral("肋或腹板高度(m)             HF＝"),   QStringLiteral("下翼缘或底板宽度(m)         BX＝"),
    QStringLiteral("下翼缘或底板平均厚度(m)     HX＝"),   QStringLiteral("环形截面的外径(m)           R1＝"),
    QStringLiteral("环形截面的内径(m)           R2＝"),   QStringLiteral("空心板的宽度(m)           B＝"),
    QStringLiteral("空心板的高度(m)           H＝"),      QStringLiteral("挖空部分的圆直径(m)       D＝"),
    QStringLiteral("挖空的中间直线部分高度(m)H1＝"),      QStringLiteral("空洞间间隔厚度总和(m)    B1＝"),
    QStringLiteral("空洞个数(个)              N＝"),      QStringLiteral("构件面积(m2)              A＝"),
    QStringLiteral("构件抗弯惯性矩(m4)       II＝"),      QStringLiteral("构件抗扭惯性矩(m4)       IT＝"),
};

// The section sheet: the shape's caption and input lines, then the three results.
QStringList sectionSheet(const QString& shapeCaption, const QStringList& inputLines, const QStringList& results)
{
    // The first six lines are the same for each shape except for the caption, which comes last of
    // them. They are built here independently of the calculator, so a change in its sheet shows up
    // as a difference.
    QStringList lines{QString(), Seven + QStringLiteral("《构件界面的几何性质》"), QString(),
                      Seven + QStringLiteral("－－－－－－－－原始数据－－－－－－－－"), QString(),
                      Seven + shapeCaption};
    for (const QString& l : inputLines)
        lines << Seven + l;
    lines << QString() << Seven + QStringLiteral("－－－－－－－－计算结果－－－－－－－－") << QString();
    // SectionLabels[15] to [17] are the labels of Text16 to Text18: area, bending inertia and
    // torsional inertia, in the order in which results holds them.
    for (int i = 0; i < 3; ++i)
        lines << Seven + SectionLabels[15 + i] + results[i];
    lines << Seven + QStringLiteral("～～～～～～～～～～～～～～～～～～");
    return lines;
}

// Input lines of labels first … last with the given box texts (box k = label k).
QStringList labelLines(int first, int last, const QMap<int, QString>& texts)
{
    QStringList lines;
    // A label missing from texts gets an empty value from QMap::value, so its line ends at the
    // equals sign. This is how the sheet prints a box that the run emptied.
    for (int k = first; k <= last; ++k)
        lines << SectionLabels[k - 1] + texts.value(k);
    return lines;
}

// The weight of a bar group as the schedule defines it, computed here on its own:
// (d/1000)²·π/4 · (L/100) · n · 7850 kg, π taken as 3.1415926.
double groupWeight(double dMm, double lengthCm, double count)
{
    // For 20 mm, 600 cm and 10 bars: 0.02²·3.1415926/4·6·10·7850 = 147.969 kg. The result is not
    // rounded, so sums of groups can be rounded once at the end, as the total is.
    const double d = dMm / 1000;
    return d * d * 3.1415926 / 4 * (lengthCm / 100) * count * 7850;
}

}  // namespace

// Each slot opens a window by its menu item, works it through the helpers below and compares
// texts. The comparisons expect exactly what the slot itself caused, so every case and data row
// has to begin with an empty report and no recorded messages.
class SectionsWindowsTest : public test::CalculatorTestCase {
    Q_OBJECT
public:
    SectionsWindowsTest() : CalculatorTestCase(test::Program::Berel) {}

private:
    // The window of the menu item, which must be windowName.
    FormWindow* open(const char* menuItem, const char* windowName)
    {
        // A missing window and a wrong one both come back as null, so the single QVERIFY around
        // open() in the slots covers the menu item and the window name together.
        FormWindow* w = d->open(QString::fromLatin1(menuItem));
        return w && w->objectName() == QLatin1String(windowName) ? w : nullptr;
    }
    FormWindow* window() const { return d->window(); }
    // The cast is not checked at run time. It holds because the constructor starts the Berel
    // program, whose main window is taken to be a FrmQljs.
    FrmQljs* main() const { return static_cast<FrmQljs*>(d->main.get()); }
    test::ScriptedUi* ui() const { return d->ui.get(); }
    template <typename T = QWidget>
    T* ctl(const QString& name) const
    {
        // The control is looked up by object name in the current window on each call, so no
        // pointer outlives a window that was closed and opened again.
        return test::child<T>(window(), name);
    }
    QLineEdit* box(const QString& name) const { return ctl<QLineEdit>(name); }
    QString text(const QString& name) const
    {
        // Works for boxes and lists alike. An unknown name yields a text that contains the name,
        // so the comparison in the slot fails with a useful message instead of crashing on a null
        // pointer.
        if (auto* b = box(name))
            return b->text();
        if (auto* c = ctl<QComboBox>(name))
            return c->currentText();
        return QStringLiteral("<no control %1>").arg(name);
    }
    // Types into a box or the text of a list as a user does (text outside ASCII is
    // entered as an input method would, in one insertion).
    void type(const QString& name, const QString& t)
    {
        // The checks in this helper leave only the helper when they fail. The failure is recorded,
        // but the slot that called it runs on.
        QWidget* b = ctl(name);
        QVERIFY2(b, qPrintable(name));
        QLineEdit* edit = qobject_cast<QLineEdit*>(b);
        // Only an editable list has a line edit. For any other combo box edit becomes null and the
        // next check reports it.
        if (auto* combo = qobject_cast<QComboBox*>(b))
            edit = combo->lineEdit();
        QVERIFY(edit);
        // An empty text counts as ASCII and takes the key path, which is how the slots clear a box
        // with type(name, "").
        bool ascii = true;
        for (QChar c : t)
            ascii = ascii && c.unicode() < 128;
        if (ascii) {
            test::typeText(edit, t);
        } else {
            // The old text is removed before the new one goes in, so the window's handlers see an
            // empty text in between, as they would with a real user overwriting the box.
            edit->selectAll();
            edit->del();
            edit->insert(t);
        }
    }
    void click(const QString& name)
    {
        auto* b = ctl<QAbstractButton>(name);
        QVERIFY2(b, qPrintable(name));
        if (b->isCheckable())
            b->click();  // an option: its caption may not fill the widget's width
        else
            QTest::mouseClick(b, Qt::LeftButton);
    }
    QStringList list() const
    {
        // A window without a List1 gives the same empty result as an empty list. A slot that
        // expects no lines should therefore also check the list at a moment when it has some.
        QStringList lines;
        if (auto* l = ctl<QListWidget>(QStringLiteral("List1")))
            for (int i = 0; i < l->count(); ++i)
                lines << l->item(i)->text();
        return lines;
    }
    QString report() const { return main()->reportText(); }
    QStringList messageTitles() const
    {
        QStringList t;
        for (const auto& m : ui()->messages)
            t << m.title;
        return t;
    }
    Grid* grid() const { return ctl<Grid>(QStringLiteral("VSFlexGrid1")); }
    // Types into a grid cell as a user does: the first key opens the editor, Return commits.
    void typeIntoCell(int row, int col, const QString& t)
    {
        // The text must have at least one character: the first key is what opens the editor, and
        // it becomes the first character in it. Use emptyCell() to clear a cell.
        Grid* g = grid();
        QVERIFY(g);
        g->setCurrentCell(row, col);
        QTest::keyClicks(g, t.left(1));
        // A closed editor can stay among the children until the event loop deletes it, so only a
        // visible line edit is accepted as the one just opened.
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : g->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        QVERIFY(editor);
        QTest::keyClicks(editor, t.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();     // the editor commits and closes from the event loop
        QCoreApplication::sendPostedEvents();  // then the grid reports the committed edit
    }
    // Types into a grid cell as a user still typing: the editor stays open with the text.
    void typeIntoOpenCell(int row, int col, const QString& t)
    {
        // Differs from typeIntoCell() only at the end: no Return and no event processing, so the
        // text exists in the editor but is not yet in the cell.
        Grid* g = grid();
        QVERIFY(g);
        g->setCurrentCell(row, col);
        QTest::keyClicks(g, t.left(1));
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : g->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        QVERIFY(editor);
        QTest::keyClicks(editor, t.mid(1));
        // Makes sure the cell is still being edited; otherwise the cases that press a button
        // during typing would test nothing beyond the ordinary closing.
        QVERIFY(g->editing());
    }
    // Empties a grid cell as a user does: a key opens the editor, Backspace, Return commits.
    void emptyCell(int row, int col)
    {
        Grid* g = grid();
        QVERIFY(g);
        g->setCurrentCell(row, col);
        // The key that opens the editor replaces the old content, so the editor holds just "x" and
        // one Backspace is enough. The comparison below confirms that nothing of the old text is
        // left.
        QTest::keyClicks(g, QStringLiteral("x"));
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : g->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QCOMPARE(editor->text(), QString());
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QString readHidden(const char* windowName, const char* control) const
    {
        // Reads through the main window, the way other calculators do. If the window is not
        // loaded, this call loads it hidden, so it is no neutral probe after a window was closed.
        return kc::framework::readWindowControlText(main(), QString::fromLatin1(windowName), QString::fromLatin1(control));
    }

private slots:
    // ==== frmjmtx ====

    void sectionWindowAfterLoading()
    {
        QVERIFY(open("gjt", "frmjmtx"));
        QVERIFY(window()->isVisible());
        QCOMPARE(window()->windowTitle(), QStringLiteral("截面特性"));
        // Fifteen inputs and three results. All are visible as long as no shape is chosen, and
        // only the results from Text16 on are read-only.
        for (int k = 1; k <= 18; ++k) {
            const QString name = QStringLiteral("Text%1").arg(k);
            QVERIFY2(box(name) && box(name)->isVisibleTo(window()), qPrintable(name));
            QCOMPARE(text(name), QString());
            QCOMPARE(ctl<QLabel>(QStringLiteral("Label%1").arg(k))->text(), SectionLabels[k - 1]);
            QCOMPARE(box(name)->isReadOnly(), k >= 16);
        }
        for (int k = 1; k <= 7; ++k)
            QVERIFY(!ctl<QRadioButton>(QStringLiteral("Option%1").arg(k))->isChecked());
        QCOMPARE(box("Text3")->toolTip(), QStringLiteral("对T梁为腹板宽度、对矩形梁为梁宽"));
        QCOMPARE(box("Text5")->toolTip(), QStringLiteral("对T梁为梁总高减上翼缘平均厚度、对矩形梁为梁高"));
        QCOMPARE(box("Text6")->toolTip(), QStringLiteral("对T梁及矩形梁为0"));
        QCOMPARE(box("Text1")->toolTip(), QStringLiteral("对矩形梁为0"));
        // The options from left to right.
        QStringList captions;
        // findChildren() follows the order in which the options were added to the frame, not their
        // position on the screen. The check stands for left to right only as long as the options
        // are created in that order; their numbers run 1, 6, 5, 7, 4, 3, 2.
        for (QRadioButton* o : ctl<QGroupBox>(QStringLiteral("Frame1"))->findChildren<QRadioButton*>())
            captions << o->objectName() + QLatin1Char(':') + o->text();
        QCOMPARE(captions, (QStringList{"Option1:矩形构件", "Option6:T形构件", "Option5:Π形构件", "Option7:工形构件",
                                        "Option4:箱形构件", "Option3:环形构件", "Option2:矩形挖空构件"}));
    }

    void sectionOptionsShowTheirBoxes_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QList<int>>("shown");
        // The option numbers do not follow the order of the shapes on screen. These lists have to
        // agree with visibleInputBoxes(), which the core test checks separately.
        QTest::newRow("rectangle") << "Option1" << QList<int>{3, 5};
        QTest::newRow("hollow slab") << "Option2" << QList<int>{10, 11, 12, 13, 14, 15};
        QTest::newRow("ring") << "Option3" << QList<int>{8, 9};
        QTest::newRow("box") << "Option4" << QList<int>{1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("Π") << "Option5" << QList<int>{1, 2, 3, 5};
        QTest::newRow("T") << "Option6" << QList<int>{1, 2, 3, 5};
        QTest::newRow("I") << "Option7" << QList<int>{1, 2, 3, 5, 6, 7};
    }

    // An option click shows its boxes and hides the others, keeps every text, computes
    // nothing; labels and results stay visible.
    void sectionOptionsShowTheirBoxes()
    {
        QFETCH(QString, option);
        QFETCH(QList<int>, shown);
        QVERIFY(open("gjt", "frmjmtx"));
        // Box k receives the number k, so a text lost or moved to another box by an option click
        // is noticed. Typing comes before the first click, while all the boxes are still visible.
        for (int k = 1; k <= 15; ++k)
            type(QStringLiteral("Text%1").arg(k), QString::number(k));
        // Starting from the rectangle means that boxes have to be shown again as well as hidden.
        // For the rectangle row the option is simply clicked twice and stays chosen.
        click(QStringLiteral("Option1"));  // another shape first
        click(option);
        for (int k = 1; k <= 18; ++k) {
            const QString name = QStringLiteral("Text%1").arg(k);
            // isVisibleTo() asks about the box's own state relative to the window, and the three
            // result boxes are expected to be visible under every option.
            QCOMPARE(box(name)->isVisibleTo(window()), k >= 16 || shown.contains(k));
            QVERIFY(ctl<QLabel>(QStringLiteral("Label%1").arg(k))->isVisibleTo(window()));
            if (k <= 15)
                QCOMPARE(text(name), QString::number(k));
        }
        QVERIFY(window()->isVisible());
        // An option click by itself neither writes to the report nor shows a message; both happen
        // on Command1.
        QCOMPARE(report(), QString());
        QVERIFY(ui()->messages.isEmpty());
    }

    void sectionWorkedExamples_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("inputLines");
        QTest::addColumn<QStringList>("results");

        // The rectangle of the sheet's own example; BS typed under another shape is emptied
        // by the run and reported empty.
        QTest::newRow("rectangle")
            << "Option1" << Boxes{{"Text1", "9"}, {"Text3", "0.5"}, {"Text5", "1.0"}, {"Text7", "2"}} << "矩形构件"
            << labelLines(1, 7, {{3, "0.5"}, {5, "1.0"}})
            << QStringList{"0.5", "0.041666667", "0.028609375"};
        // Square of side 1: the inertia is 1/12 and the torsion value (1 − 0.63 + 0.052)/3 =
        // 0.140666667. The area checks that a whole number is written as plain 1.
        QTest::newRow("rectangle, exactly 1")
            << "Option1" << Boxes{{"Text3", "1"}, {"Text5", "1"}} << "矩形构件" << labelLines(1, 7, {{3, "1"}, {5, "1"}})
            << QStringList{"1", "0.083333333", "0.140666667"};
        // Text6 is not a box of the T section. The 3 typed there must vanish from the box and from
        // the sheet without touching the result: 1.6·0.15 + 0.18·1.15 = 0.447.
        QTest::newRow("T section")
            << "Option6" << Boxes{{"Text1", "1.6"}, {"Text2", "0.15"}, {"Text3", "0.18"}, {"Text5", "1.15"}, {"Text6", "3"}}
            << "T形构件" << labelLines(1, 7, {{1, "1.6"}, {2, "0.15"}, {3, "0.18"}, {5, "1.15"}})
            << QStringList{"0.447", "0.070220172", "0.003708849"};
        // B11 is the sum of both webs, so 0.36 stands for two webs of 0.18. Area: 1.6·0.15 +
        // 0.36·1.15 = 0.654.
        QTest::newRow("Π section")
            << "Option5" << Boxes{{"Text1", "1.6"}, {"Text2", "0.15"}, {"Text3", "0.36"}, {"Text5", "1.15"}}
            << "Π形构件" << labelLines(1, 7, {{1, "1.6"}, {2, "0.15"}, {3, "0.36"}, {5, "1.15"}})
            << QStringList{"0.654", "0.110265241", "0.005724011"};
        QTest::newRow("I section")
            << "Option7"
            << Boxes{{"Text1", "1.6"}, {"Text2", "0.15"}, {"Text3", "0.18"}, {"Text4", "0.1"}, {"Text5", "1.2"},
                     {"Text6", "0.5"}, {"Text7", "0.25"}}
            << "工形构件" << labelLines(1, 7, {{1, "1.6"}, {2, "0.15"}, {3, "0.18"}, {5, "1.2"}, {6, "0.5"}, {7, "0.25"}})
            << QStringList{"0.581", "0.193305852", "0.005594134"};
        // No inner webs: the 0 in Text4 is echoed as typed, and the 7 in the ring's box plays no
        // part. Area: 2.5·0.2 + 0.4·1.2 + 1.5·0.2 = 1.28. Torsion matches the closed cell,
        // 4·(1.3·1.4)²/(2·1.3/0.2 + 2·1.4/0.2) = 0.490726, plus two overhangs of 0.5 by 0.2 with
        // 0.000998 each.
        QTest::newRow("box")
            << "Option4"
            << Boxes{{"Text1", "2.5"}, {"Text2", "0.2"}, {"Text3", "0.4"}, {"Text4", "0"}, {"Text5", "1.2"},
                     {"Text6", "1.5"}, {"Text7", "0.2"}, {"Text8", "7"}}
            << "箱形构件"
            << labelLines(1, 7, {{1, "2.5"}, {2, "0.2"}, {3, "0.4"}, {4, "0"}, {5, "1.2"}, {6, "1.5"}, {7, "0.2"}})
            << QStringList{"1.28", "0.436954167", "0.492722013"};
        // The same box with 0.25 of inner webs. The area grows by 0.25·1.2 = 0.3, from 1.28 to
        // 1.58.
        QTest::newRow("box with inner webs")
            << "Option4"
            << Boxes{{"Text1", "2.5"}, {"Text2", "0.2"}, {"Text3", "0.4"}, {"Text4", "0.25"}, {"Text5", "1.2"},
                     {"Text6", "1.5"}, {"Text7", "0.2"}}
            << "箱形构件"
            << labelLines(1, 7, {{1, "2.5"}, {2, "0.2"}, {3, "0.4"}, {4, "0.25"}, {5, "1.2"}, {6, "1.5"}, {7, "0.2"}})
            << QStringList{"1.58", "0.475861603", "0.521137573"};
        // Both sizes enter as radii: 3.1415926·(0.25 − 0.09) = 0.502654816. The torsion value is
        // twice the bending one, as for any circular ring.
        QTest::newRow("ring") << "Option3" << Boxes{{"Text8", "0.5"}, {"Text9", "0.3"}, {"Text1", "4"}} << "环形构件"
                              << labelLines(8, 9, {{8, "0.5"}, {9, "0.3"}})
                              << QStringList{"0.502654816", "0.042725659", "0.085451319"};
        // With H1 = 0 the void is a full circle: 0.99·0.6 − 3.1415926/4·0.38² = 0.594 − 0.113411 =
        // 0.480588507. The zeros typed for H1 and B1 are echoed as 0 and not left blank.
        QTest::newRow("hollow slab, circular void")
            << "Option2"
            << Boxes{{"Text10", "0.99"}, {"Text11", "0.6"}, {"Text12", "0.38"}, {"Text13", "0"}, {"Text14", "0"},
                     {"Text15", "1"}}
            << "矩形挖空构件"
            << labelLines(10, 15, {{10, "0.99"}, {11, "0.6"}, {12, "0.38"}, {13, "0"}, {14, "0"}, {15, "1"}})
            << QStringList{"0.480588507", "0.016796499", "0.028762667"};
        // Each void is a circle cut in half with a straight part of 0.1 between the halves:
        // 0.070686 + 0.3·0.1 = 0.100686. Two of them leave 1.0·0.7 − 0.201372 = 0.498628.
        QTest::newRow("hollow slab, two long voids")
            << "Option2"
            << Boxes{{"Text10", "1.0"}, {"Text11", "0.7"}, {"Text12", "0.3"}, {"Text13", "0.1"}, {"Text14", "0.1"},
                     {"Text15", "2"}}
            << "矩形挖空构件"
            << labelLines(10, 15, {{10, "1.0"}, {11, "0.7"}, {12, "0.3"}, {13, "0.1"}, {14, "0.1"}, {15, "2"}})
            << QStringList{"0.498628333", "0.026484746", "0.046833482"};
    }

    // The worked examples through the window: the sheet to the last character, the result
    // boxes, the done message, and the window hidden with its boxes readable.
    void sectionWorkedExamples()
    {
        QFETCH(QString, option);
        QFETCH(Boxes, boxes);
        QFETCH(QString, caption);
        QFETCH(QStringList, inputLines);
        QFETCH(QStringList, results);

        QVERIFY(open("gjt", "frmjmtx"));
        // The sizes are typed before the shape is chosen, when all the boxes are visible, so the
        // rows can also fill boxes that the shape will hide.
        for (const auto& [name, t] : boxes)
            type(name, t);
        click(option);
        click(QStringLiteral("Command1"));

        // The result texts are compared before the window is read again, and the whole report must
        // match, so any extra line or missing blank fails here.
        QCOMPARE(report(), appended(sectionSheet(caption, inputLines, results)));
        QCOMPARE(ui()->messageTexts(), QStringList{"计算完成，谢谢您的使用。"});
        QCOMPARE(messageTitles(), QStringList{"信息提示"});
        // The boxes show the same texts that the sheet prints. They are read while the window is
        // already hidden, which works because it stays loaded.
        QCOMPARE(text("Text16"), results[0]);
        QCOMPARE(text("Text17"), results[1]);
        QCOMPARE(text("Text18"), results[2]);
        // Hidden, still loaded: the other calculators read its boxes and options.
        QVERIFY(!window()->isVisible());
        QVERIFY(window()->isLoaded());
        QCOMPARE(readHidden("frmjmtx", "Text17"), results[1]);
        QCOMPARE(readHidden("frmjmtx", "Text18"), results[2]);
        QCOMPARE(kc::framework::readWindowControlChecked(main(), "frmjmtx", option), true);
        for (const auto& [name, t] : boxes) {
            // Boxes the run emptied read empty; the others as typed, also when hidden.
            const int k = name.mid(4).toInt();
            const bool emptied = (option == "Option1" && QList<int>{1, 2, 4, 6, 7}.contains(k))
                                 || ((option == "Option5" || option == "Option6") && QList<int>{4, 6, 7}.contains(k))
                                 || (option == "Option7" && k == 4);
            QCOMPARE(readHidden("frmjmtx", name.toLatin1().constData()), emptied ? QString() : t);
        }
        // The menu item shows it again as it was, without a new load step.
        QVERIFY(open("gjt", "frmjmtx"));
        QVERIFY(window()->isVisible());
        // The earlier result and the chosen option are still there, which shows that opening again
        // only displays the loaded window.
        QCOMPARE(text("Text16"), results[0]);
        QVERIFY(ctl<QRadioButton>(option)->isChecked());
        // A second run writes a second complete sheet.
        click(QStringLiteral("Command1"));
        // Boxes emptied by the first run stay empty in the second, so both sheets are identical.
        // The second is added behind the first and does not replace it.
        QCOMPARE(report(), appended(sectionSheet(caption, inputLines, results) + sectionSheet(caption, inputLines, results)));
    }

    // A box hidden by the chosen shape stays readable, hidden in a hidden window; and a
    // reader that loads the window hidden finds every box empty.
    void sectionBoxesReadableWhileHidden()
    {
        QCOMPARE(readHidden("frmjmtx", "Text10"), QString());  // loaded hidden by the read
        // The window was loaded by the read and not by a menu item, so the driver is told which
        // window the helpers should work on.
        d->use(main()->existingWindow("frmjmtx"));
        QVERIFY(window()->isLoaded());
        QVERIFY(!window()->isVisible());
        // The menu item must show the window that is already loaded. From here on it is filled
        // like one opened normally.
        QVERIFY(open("gjt", "frmjmtx"));
        type("Text10", "0.99");
        type("Text15", "2");
        type("Text3", "0.5");
        type("Text5", "1.0");
        click("Option1");
        QVERIFY(!box("Text10")->isVisibleTo(window()));
        click("Command1");
        QVERIFY(!window()->isVisible());
        // The slab sizes are hidden twice over, by the rectangle option and by the window itself,
        // and are still read as typed. They are not among the boxes a rectangle empties.
        QCOMPARE(readHidden("frmjmtx", "Text10"), QStringLiteral("0.99"));
        QCOMPARE(readHidden("frmjmtx", "Text15"), QStringLiteral("2"));
        QCOMPARE(readHidden("frmjmtx", "Text3"), QStringLiteral("0.5"));
        QCOMPARE(readHidden("frmjmtx", "Text16"), QStringLiteral("0.5"));
        QVERIFY(!kc::framework::readWindowControlChecked(main(), "frmjmtx", "Option2"));
    }

    void sectionFailures_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("emptied");

        // HS, B11 and HF are empty and count as 0. The 0.3 in Text4 is gone although the run
        // fails, because the boxes are emptied before the sizes are checked.
        QTest::newRow("T section with only BS") << "Option6" << Boxes{{"Text1", "1.6"}, {"Text4", "0.3"}}
                                                << "构件的各个高度或宽度不能同时为零！" << "输入出错"
                                                << QStringList{"Text4"};
        // The side walls are (1.0 − 2·0.25 − 0.5)/2 = 0. This is an error of input and so has a
        // different title from the arithmetic failures below.
        QTest::newRow("hollow slab without side walls")
            << "Option2" << Boxes{{"Text10", "1.0"}, {"Text11", "0.6"}, {"Text12", "0.25"}, {"Text14", "0.5"}, {"Text15", "2"}}
            << "请检查各个宽度的数值及空洞个数！" << "输入出错" << QStringList{};
        // Text2, the thickness of the top slab, is left empty. The remaining parts still have a
        // positive area of 0.78, so the failure does not depend on the area being wrong.
        QTest::newRow("box with a top slab of no thickness")
            << "Option4"
            << Boxes{{"Text1", "2.5"}, {"Text3", "0.4"}, {"Text5", "1.2"}, {"Text6", "1.5"}, {"Text7", "0.2"}}
            << "发生错误，请重新输入数据！" << "出错提示" << QStringList{};
        // H = D + H1, 0.5 = 0.3 + 0.2, leaves nothing above or below the void. The side walls are
        // (1.0 − 0.3)/2 = 0.35, so the width check does not step in first.
        QTest::newRow("hollow slab with top and bottom walls of no thickness")
            << "Option2" << Boxes{{"Text10", "1.0"}, {"Text11", "0.5"}, {"Text12", "0.3"}, {"Text13", "0.2"}, {"Text15", "1"}}
            << "发生错误，请重新输入数据！" << "出错提示" << QStringList{};
        // A negative width would give A = −0.5: no section.
        QTest::newRow("rectangle with a negative width")
            << "Option1" << Boxes{{"Text3", "-0.5"}, {"Text5", "1"}} << "发生错误，请重新输入数据！" << "出错提示"
            << QStringList{};
        // The inner radius above the outer one: a negative area, no section.
        QTest::newRow("ring with the inner radius above the outer")
            << "Option3" << Boxes{{"Text8", "0.3"}, {"Text9", "0.5"}} << "发生错误，请重新输入数据！" << "出错提示"
            << QStringList{};
    }

    // A failed run writes nothing, keeps the window shown with its texts (less the boxes
    // the shape empties), and a corrected run proceeds.
    void sectionFailures()
    {
        QFETCH(QString, option);
        QFETCH(Boxes, boxes);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QStringList, emptied);
        QVERIFY(open("gjt", "frmjmtx"));
        for (const auto& [name, t] : boxes)
            type(name, t);
        click(option);
        click("Command1");
        QCOMPARE(ui()->messageTexts(), QStringList{message});
        QCOMPARE(messageTitles(), QStringList{title});
        // Both kinds of failure use the information icon; they differ in title and text.
        QCOMPARE(ui()->messages[0].icon, platform::Icon::Information);
        QCOMPARE(report(), QString());
        QVERIFY(window()->isVisible());
        // The result boxes must stay empty, so that other calculators reading this window do not
        // pick up a result of the failed run.
        QCOMPARE(text("Text16"), QString());
        for (const auto& [name, t] : boxes)
            QCOMPARE(text(name), emptied.contains(name) ? QString() : t);

        // Corrected: a rectangle of 0.5 by 1.0.
        type("Text3", "0.5");
        // The sizes of the failed shape are still in their boxes. Choosing the rectangle is enough
        // to keep them out of the new calculation.
        type("Text5", "1.0");
        click("Option1");
        click("Command1");
        QVERIFY(!window()->isVisible());
        QCOMPARE(text("Text17"), QStringLiteral("0.041666667"));
        // Only the end of the sheet is checked here: the torsion line and the closing rule, with
        // no line break after it.
        QVERIFY(report().endsWith(Seven + SectionLabels[17] + QStringLiteral("0.028609375\r\n") + Seven
                                  + QStringLiteral("～～～～～～～～～～～～～～～～～～")));
    }

    // All results zero: the boxes show 0, nothing is reported, the done message shows and
    // the window hides. No shape chosen counts as all zero.
    void sectionZeroResults_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("ring with equal radii") << "Option3";
        QTest::newRow("no shape chosen") << "";
    }

    void sectionZeroResults()
    {
        QFETCH(QString, option);
        QVERIFY(open("gjt", "frmjmtx"));
        // The same four boxes serve both rows. The ring gets equal radii, while the rectangle's
        // sizes are there to show that nothing is computed from them when no shape is chosen.
        type("Text8", "0.5");
        type("Text9", "0.5");
        type("Text3", "0.5");
        type("Text5", "1");
        if (!option.isEmpty())
            click(option);
        click("Command1");
        // Zero results leave the report alone, yet the run counts as done: the usual message
        // appears and the window hides, in contrast to a failure.
        QCOMPARE(report(), QString());
        QCOMPARE(ui()->messageTexts(), QStringList{"计算完成，谢谢您的使用。"});
        QVERIFY(!window()->isVisible());
        for (const char* name : {"Text16", "Text17", "Text18"})
            QCOMPARE(readHidden("frmjmtx", name), QStringLiteral("0"));
    }

    // The close button and the close box unload without writing; the next opening starts
    // afresh.
    void sectionClose()
    {
        QVERIFY(open("gjt", "frmjmtx"));
        type("Text3", "0.5");
        click("Option1");
        // Command2 unloads the window, whereas a finished run only hides it. That is why the texts
        // are gone at the next opening here but are kept after a calculation.
        click("Command2");
        QVERIFY(!window()->isLoaded());
        QVERIFY(open("gjt", "frmjmtx"));
        QCOMPARE(text("Text3"), QString());
        QVERIFY(!ctl<QRadioButton>("Option1")->isChecked());
        // Text10 was hidden by the rectangle option. It is visible again because the new window
        // starts without a chosen shape.
        QVERIFY(box("Text10")->isVisibleTo(window()));
        type("Text3", "0.5");
        window()->close();
        QVERIFY(!window()->isLoaded());
        QCOMPARE(report(), QString());
        QVERIFY(ui()->messages.isEmpty());
    }

    // ==== frmzhuti ====

    void prestressedAfterLoading()
    {
        QVERIFY(open("yyljgtx", "frmzhuti"));
        QCOMPARE(window()->windowTitle(), QStringLiteral("预应力砼构件几何性质"));
        // This window has no parent, unlike the bar table and elongation windows, which belong to
        // the main window and are application modal.
        QCOMPARE(window()->parentWidget(), nullptr);
        QCOMPARE(text("Combo1"), QStringLiteral("钢绞线"));
        QCOMPARE(text("Combo2"), QStringLiteral("40号"));
        // Collects the entries of a list in their order. The window is looked up at the time of
        // the call, so the lambda is usable only while it is open.
        auto items = [this](const char* name) {
            QStringList t;
            auto* c = ctl<QComboBox>(QString::fromLatin1(name));
            for (int i = 0; i < c->count(); ++i)
                t << c->itemText(i);
            return t;
        };
        QCOMPARE(items("Combo1"), (QStringList{"冷拉钢筋", "热处理钢筋", "碳素钢丝", "刻痕钢丝", "钢绞线", "冷拔低碳钢丝"}));
        QCOMPARE(items("Combo2"), (QStringList{"25号", "30号", "40号", "50号", "60号"}));
        for (int k = 1; k <= 22; ++k)
            QCOMPARE(text(QStringLiteral("Text%1").arg(k)), QString());
        // These six hint lines fill the list until something is computed. Later cases recognise
        // the not computed and the cleared state by the size of 6.
        QCOMPARE(list(), (QStringList{"预应力管道的特征数组按：", "   孔道直径，", "   本类个数，",
                                      "   形心到结构下边缘的距离，", "   本类钢束面积", "输入。单位为m或m2。"}));
        // Label15 to Label23 name B1 to B9, and Label5 to Label14 name H0 to H9. The heights count
        // from 0 and the widths from 1.
        QCOMPARE(ctl<QLabel>("Label15")->text(), QStringLiteral("B1="));
        QCOMPARE(ctl<QLabel>("Label23")->text(), QStringLiteral("B9="));
        QCOMPARE(ctl<QLabel>("Label5")->text(), QStringLiteral("H0="));
        QCOMPARE(ctl<QLabel>("Label14")->text(), QStringLiteral("H9="));
        QCOMPARE(ctl<QLabel>("Label4")->text(), QStringLiteral("截面高度HH(m)="));
        QCOMPARE(ctl<QLabel>("Label25")->text(), QStringLiteral("单位：为国际单位制，采用m、KN、KN.m。"));
        // The template picture draws.
        QWidget* picture = ctl("Picture1");
        QVERIFY(picture && picture->isVisible());
        QVERIFY(!picture->grab().isNull());
    }

    // The sample, computed and reported on closing.
    void prestressedSample()
    {
        QVERIFY(open("yyljgtx", "frmzhuti"));
        // In this window Command4 fills in the sample, Command1 computes, Command2 clears and
        // Command3 closes with a report.
        click("Command4");
        QCOMPARE(text("Text1"), QStringLiteral("3"));
        QCOMPARE(text("Text2"), QStringLiteral("1.75"));
        QCOMPARE(list().size(), 6);  // the sample does not compute
        click("Command1");
        // Ten lines follow a computation. In the first column, the J row is the M row less the
        // ducts: 3 + 3 + 1 = 7 ducts of 0.05 m take 7·3.14159/4·0.05² = 0.01374 from 0.5126 and
        // leave 0.49886. Values are written without a leading zero and with two blanks between
        // them, three in front of the S values.
        const QStringList results = {
            QStringLiteral("MJO   A--A   Y--Y   I--I   SA--SA   S0--S0   SB--SB"),
            blanks(26),
            QStringLiteral("NN= 1"),
            QStringLiteral("M---M"),
            QStringLiteral(" .5126  1.09501  .194626   0  0  0"),
            QStringLiteral("J---J"),
            QStringLiteral(" .49886  1.12134  .181669   .11897  .13508  .07979"),
            QStringLiteral("O---O"),
            QStringLiteral(" .52825  1.06669  .208562   .13064  .1509  .10264"),
            blanks(26),
        };
        QCOMPARE(list(), results);
        QVERIFY(ui()->messages.isEmpty());
        // The computation fills the list only. The report is written when the window closes.
        QCOMPARE(report(), QString());

        // A box edited after the computation: the report still echoes the inputs of the
        // results it lists.
        type("Text2", "2");
        click("Command3");
        QVERIFY(!window()->isLoaded());
        // The height line says 1.75 although the box now holds 2: the sheet uses the inputs kept
        // from the computation, so inputs and results in it belong together. The duct numbers are
        // repeated exactly as typed.
        QStringList sheet = {QString(), Four + QStringLiteral("～～～～～～预应力砼构件几何性质～～～～～～"), QString(),
                             Four + QStringLiteral("输入数据："), QString(),
                             Four + QStringLiteral("预应力筋等级 ＝钢绞线"), Four + QStringLiteral("混凝土等级   ＝40号"),
                             Four + QStringLiteral("钢束的排数   ＝3"), Four + QStringLiteral("截面高度HH(m)＝1.75"),
                             Four + QStringLiteral("预应力管道的特征数组：0.05,3,0.075,0.00047,0.05,3,0.165,0.00047,0.05,1,0.255,0.00047")};
        // B1 to B9 come from Text3 to Text11 and H0 to H9 from Text12 to Text21. Zero widths and
        // heights are printed as well; no line is skipped.
        const QStringList widths = {"0", "0.71", "0.16", "0.71", "0", "0.1", "0.1", "0.1", "0.1"};
        const QStringList heights = {"0", "0.08", "0.18", "0.18", "0.08", "0", "0.1", "0.1", "0.19", "0.19"};
        for (int i = 0; i < 9; ++i)
            sheet << Four + QStringLiteral("B%1(m)＝").arg(i + 1) + widths[i];
        for (int i = 0; i < 10; ++i)
            sheet << Four + QStringLiteral("H%1(m)＝").arg(i) + heights[i];
        // The first line added here is not empty but holds the four blanks of the indent, while
        // the one after the heading is truly empty. The comparison is exact, so the two must not
        // be swapped.
        sheet << Four << Four + QStringLiteral("计算结果：") << QString();
        for (const QString& line : results)
            sheet << Four + line;
        sheet << QString();
        QCOMPARE(report(), appended(sheet));
    }

    // The symmetric template without ducts: the outline's own values in all three rows.
    void prestressedWithoutDucts()
    {
        QVERIFY(open("yyljgtx", "frmzhuti"));
        // Nine widths go into Text3 to Text11 and ten heights into Text12 to Text21. B1 to B5 read
        // the same from both ends, and so do H1 to H4.
        const QStringList widths = {"0.3", "0.5", "0.2", "0.5", "0.3", "0.1", "0.1", "0.2", "0.2"};
        const QStringList heights = {"0.06", "0.1", "0.2", "0.2", "0.1", "0.06", "0.1", "0.1", "0.2", "0.2"};
        for (int i = 0; i < 9; ++i)
            type(QStringLiteral("Text%1").arg(3 + i), widths[i]);
        for (int i = 0; i < 10; ++i)
            type(QStringLiteral("Text%1").arg(12 + i), heights[i]);
        // Zero groups with an empty duct text is a valid input: the computation succeeds where a
        // group count that exceeds the duct numbers would fail.
        type("Text1", "0");
        type("Text2", "1.5");
        click("Command1");
        // With no ducts to subtract and no steel to add, the first three values agree in all three
        // rows. The S values still show 0 in the M row only. The slice skips the three lines
        // before M---M.
        QCOMPARE(list().mid(3, 6), (QStringList{"M---M", " .588  .88215  .175016   0  0  0", "J---J",
                                                " .588  .88215  .175016   .12942  .14688  .11299", "O---O",
                                                " .588  .88215  .175016   .12942  .14688  .11299"}));
        // No duct groups: the guard's group count reads 0, nothing is reported.
        click("Command3");
        QCOMPARE(report(), QString());
    }

    void prestressedGuards_data()
    {
        QTest::addColumn<QString>("steps");  // letters: s sample, c compute, l clear, b close box
        QTest::addColumn<Boxes>("typed");    // typed after the steps
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("reported");

        // Filling in the sample sets the boxes but leaves no results, so closing has nothing to
        // report.
        QTest::newRow("sample, not computed") << "s" << Boxes{} << QStringList{} << false;
        QTest::newRow("computed, then closed by the close box") << "scb" << Boxes{} << QStringList{} << false;
        QTest::newRow("computed, then cleared") << "scl" << Boxes{} << QStringList{} << false;
        // Typing the inputs again does not bring back the cleared results. The guard asks for a
        // computation after the clearing, not just for filled boxes.
        QTest::newRow("computed, cleared, inputs typed again")
            << "scl" << Boxes{{"Text1", "3"}, {"Text2", "1.75"}, {"Text22", "0.05,3,0.075,0.00047"}} << QStringList{}
            << false;
        // The results are present, but the duct text now begins with 0 and so counts as zero. That
        // alone is enough to hold back the report.
        QTest::newRow("computed, duct text made zero") << "sc" << Boxes{{"Text22", "0,3,0.075,0.00047"}}
                                                       << QStringList{} << false;
        QTest::newRow("computed") << "sc" << Boxes{} << QStringList{} << true;
    }

    // Closing writes only after a successful computation with the three key boxes non-zero;
    // the close box never writes; the window unloads in every case.
    void prestressedGuards()
    {
        QFETCH(QString, steps);
        QFETCH(Boxes, typed);
        QFETCH(QStringList, messages);
        QFETCH(bool, reported);
        QVERIFY(open("yyljgtx", "frmzhuti"));
        bool closedByBox = false;
        // The letters are carried out in order, and "b" ends the row. The texts of the typed
        // column are entered after them, just before Command3, so they can spoil a finished
        // computation.
        for (QChar step : steps) {
            if (step == 's')
                click("Command4");
            else if (step == 'c')
                click("Command1");
            else if (step == 'l')
                click("Command2");
            else if (step == 'b') {
                window()->close();
                closedByBox = true;
            }
        }
        // After the close box there is no window left to type into or to close, so both steps are
        // skipped.
        if (!closedByBox) {
            for (const auto& [name, t] : typed)
                type(name, t);
            click("Command3");
        }
        QVERIFY(!window()->isLoaded());
        QCOMPARE(ui()->messageTexts(), messages);
        QCOMPARE(!report().isEmpty(), reported);
    }

    void prestressedFailures_data()
    {
        QTest::addColumn<Boxes>("changes");  // made to the sample before computing
        QTest::addColumn<QStringList>("listAfter");
        // The two lines written before the section is computed. A row that expects them fails in
        // the computation itself; a row that expects an empty list fails earlier, at the concrete
        // grade.
        const QStringList heading = {QStringLiteral("MJO   A--A   Y--Y   I--I   SA--SA   S0--S0   SB--SB"), blanks(26)};
        QTest::newRow("grade 35号") << Boxes{{"Combo2", "35号"}} << QStringList{};
        QTest::newRow("grade 15号 is not offered") << Boxes{{"Combo2", "15号"}} << QStringList{};
        // Each group takes four numbers. Four groups need 16, and the sample's duct text has 12.
        QTest::newRow("four groups, three in the duct text") << Boxes{{"Text1", "4"}} << heading;
        // Reading stops at the empty field after 0.00047, so four numbers are left where two
        // groups need eight. The numbers behind the gap are not moved up.
        QTest::newRow("an empty field cuts the duct numbers short")
            << Boxes{{"Text22", "0.05,3,0.075,0.00047,,3,0.165,0.00047"}, {"Text1", "2"}} << heading;
        QTest::newRow("26 groups") << Boxes{{"Text1", "26"}} << heading;
        // These boxes are the widths that are not already 0 in the sample; B1 and B5, in Text3 and
        // Text7, are 0 there. With all widths zero no area remains.
        QTest::newRow("no section") << Boxes{{"Text1", "0"}, {"Text2", ""}, {"Text4", ""}, {"Text5", ""}, {"Text6", ""},
                                             {"Text8", ""}, {"Text9", ""}, {"Text10", ""}, {"Text11", ""}}
                                    << heading;
    }

    // A failed computation shows the notice, leaves the list as far as it got, and a close
    // afterwards writes nothing, even after an earlier success.
    void prestressedFailures()
    {
        QFETCH(Boxes, changes);
        QFETCH(QStringList, listAfter);
        QVERIFY(open("yyljgtx", "frmzhuti"));
        click("Command4");
        click("Command1");  // a success first
        // The ten lines prove that the first computation worked, so the later checks really show
        // an earlier success being discarded.
        QCOMPARE(list().size(), 10);
        for (const auto& [name, t] : changes)
            type(name, t);
        click("Command1");
        QCOMPARE(ui()->messageTexts(), QStringList{"请检查输入的数据后再计算。"});
        QCOMPARE(messageTitles(), QStringList{"问题提示"});
        // The old results are gone: the list was emptied at the start of the second computation
        // and holds just what was written before the failure.
        QCOMPARE(list(), listAfter);
        QVERIFY(window()->isVisible());
        // The failure also withdraws the earlier results, so closing reports nothing. The
        // elongation window behaves differently and keeps an earlier success.
        click("Command3");
        QVERIFY(!window()->isLoaded());
        QCOMPARE(report(), QString());
    }

    // Clearing empties the group count, the height and the duct text and shows the hint
    // lines; the lists and the dimensions stay.
    void prestressedClear()
    {
        QVERIFY(open("yyljgtx", "frmzhuti"));
        click("Command4");
        // A steel kind other than the initial one is chosen, so that a reset of the list by the
        // clearing would be noticed.
        type("Combo1", "碳素钢丝");
        click("Command1");
        click("Command2");
        QCOMPARE(list().size(), 6);
        QCOMPARE(list().first(), QStringLiteral("预应力管道的特征数组按："));
        for (const char* name : {"Text1", "Text2", "Text22"})
            QCOMPARE(text(name), QString());
        QCOMPARE(text("Combo1"), QStringLiteral("碳素钢丝"));
        // Text4 and Text21 are B2 and H9 with their sample values. They stand for the widths and
        // heights, which clearing does not touch.
        QCOMPARE(text("Text4"), QStringLiteral("0.71"));
        QCOMPARE(text("Text21"), QStringLiteral("0.19"));
    }

    // ==== frmgjmjzl ====

    void barTablesAreaTable()
    {
        QVERIFY(open("cdgjmjzl", "frmgjmjzl"));
        QCOMPARE(window()->windowTitle(), QStringLiteral("钢筋面积重量"));
        QCOMPARE(window()->parentWidget(), static_cast<QWidget*>(main()));
        QCOMPARE(window()->windowModality(), Qt::ApplicationModal);
        // The area table is the starting state. Label1 and Text1, the total of the schedule, are
        // hidden until Option3 is chosen.
        QVERIFY(ctl<QRadioButton>("Option1")->isChecked());
        QCOMPARE(ctl<QGroupBox>("Frame2")->title(), QStringLiteral("计算结果    单位(cm2)"));
        QVERIFY(!ctl("Label1")->isVisibleTo(window()));
        QVERIFY(!box("Text1")->isVisibleTo(window()));
        Grid* g = grid();
        QVERIFY(g);
        // Two header rows and 27 spacings from 7.0 to 20.0 in steps of 0.5; one column of spacings
        // and 18 diameters.
        QCOMPARE(g->rows(), 29);
        QCOMPARE(g->cols(), 19);
        QCOMPARE(g->fixedRows(), 2);
        QCOMPARE(g->fixedCols(), 1);
        QVERIFY(!g->editable());
        QCOMPARE(g->rowHeightTwips(0), 250);
        // The corner cell spans both header rows and the diameter heading spans all 18 columns,
        // and a covered cell returns the text of its span.
        QCOMPARE(g->text(0, 0), QStringLiteral("钢筋间距(cm)"));
        QCOMPARE(g->text(1, 0), QStringLiteral("钢筋间距(cm)"));
        QCOMPARE(g->rowSpan(0, 0), 2);
        QCOMPARE(g->text(0, 18), QStringLiteral("钢    筋    直    径(mm)"));
        QCOMPARE(g->columnSpan(0, 1), 18);
        QStringList spacings, diameters;
        for (int r = 2; r < 29; ++r)
            spacings << g->text(r, 0);
        for (int c = 1; c < 19; ++c)
            diameters << g->text(1, c);
        QCOMPARE(spacings.mid(0, 3), (QStringList{"7.0", "7.5", "8.0"}));
        QCOMPARE(spacings.mid(25), (QStringList{"19.5", "20.0"}));
        QCOMPARE(diameters.first(), QStringLiteral("6"));
        QCOMPARE(diameters.last(), QStringLiteral("40"));
        // Each cell is the bar area in cm2 per metre of width. For 6 mm at 7.0 cm:
        // 3.1416/4·0.6²·100/7 = 4.04. For 40 mm at 20.0 cm: 12.566·100/20 = 62.83. Row r stands
        // for a spacing of 7.0 + (r − 2)·0.5, so row 8 is 10.0.
        QCOMPARE(g->text(2, 1), QStringLiteral("4.04"));   // d 6 at 7.0
        QCOMPARE(g->text(3, 1), QStringLiteral("3.77"));   // d 6 at 7.5
        QCOMPARE(g->text(8, 3), QStringLiteral("7.85"));   // d 10 at 10.0
        QCOMPARE(g->text(28, 18), QStringLiteral("62.83"));  // d 40 at 20.0
        for (int c = 0; c < 19; ++c)
            QCOMPARE(g->cellAlignment(5, c), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(g->font().family(), QFont(QStringLiteral("宋体")).family());
    }

    void barTablesWeightTable()
    {
        QVERIFY(open("cdgjmjzl", "frmgjmjzl"));
        click("Option2");
        Grid* g = grid();
        // Choosing another option rebuilds the same grid with new sizes, so the pointer taken
        // after the click serves for the rest of the slot. The 20 rows are two header rows and 18
        // diameters.
        QCOMPARE(g->rows(), 20);
        QCOMPARE(g->cols(), 13);
        QCOMPARE(g->fixedRows(), 2);
        QCOMPARE(g->fixedCols(), 1);
        QVERIFY(!g->editable());
        QCOMPARE(g->rowSpan(0, 0), 2);
        QCOMPARE(g->columnSpan(0, 1), 9);
        QCOMPARE(g->rowSpan(0, 10), 2);
        QCOMPARE(g->columnSpan(0, 11), 2);
        QCOMPARE(g->rowTexts(1).mid(10), (QStringList{"重量(kg/m)", "计算直径(mm)", "外径(mm)"}));
        QCOMPARE(g->text(2, 0), QStringLiteral("4"));
        // For 4 mm the area is 0.1257 cm2 and the weight 0.1257·0.785 = 0.099 kg per metre.
        QCOMPARE(g->text(2, 10), QStringLiteral("0.099"));
        QCOMPARE(g->text(2, 1), QStringLiteral("0.126"));
        QCOMPARE(g->text(8, 0), QStringLiteral("10"));
        QCOMPARE(g->text(8, 10), QStringLiteral("0.617"));
        QCOMPARE(g->text(8, 1), QStringLiteral("0.785"));
        // Column n holds the area of n bars, up to nine: for 10 mm 9·0.7854 = 7.069 cm2. The
        // weight in column 10 is 0.7854·0.785 = 0.617.
        QCOMPARE(g->text(8, 9), QStringLiteral("7.069"));
        QCOMPARE(g->text(8, 12), QStringLiteral("11.3"));
        QCOMPARE(g->text(15, 0), QStringLiteral("25"));
        QCOMPARE(g->text(15, 10), QStringLiteral("3.853"));
        QCOMPARE(g->text(15, 9), QStringLiteral("44.179"));
        QCOMPARE(g->text(19, 10), QStringLiteral("9.865"));
        QCOMPARE(g->text(19, 1), QStringLiteral("12.566"));
        QCOMPARE(g->text(19, 12), QStringLiteral("43.5"));
        // The outer diameter is blank for the rows above 10 mm; row 8, the 10 mm bar, is the first
        // to have one, 11.3. Column 11 repeats the diameter of column 0 in every row.
        for (int r = 2; r <= 7; ++r)
            QCOMPARE(g->text(r, 12), QString());
        for (int r = 2; r < 20; ++r)
            QCOMPARE(g->text(r, 11), g->text(r, 0));
        QVERIFY(!box("Text1")->isVisibleTo(window()));
        QCOMPARE(ctl<QGroupBox>("Frame2")->title(), QStringLiteral("计算结果    单位(cm2)"));
    }

    // The schedule typed cell by cell: growth, weights, total, and the sheet on closing.
    void barSchedule()
    {
        QVERIFY(open("cdgjmjzl", "frmgjmjzl"));
        click("Option3");
        Grid* g = grid();
        QVERIFY(ctl("Label1")->isVisibleTo(window()));
        QVERIFY(box("Text1")->isVisibleTo(window()));
        QCOMPARE(text("Text1"), QString());
        // A header and two empty groups. The sequence numbers in column 0 are filled in by the
        // window itself.
        QCOMPARE(g->rows(), 3);
        QCOMPARE(g->fixedRows(), 1);
        QCOMPARE(g->fixedCols(), 0);
        QVERIFY(g->editable());
        QCOMPARE(g->rowTexts(0), (QStringList{"序号", "钢筋直径(mm)", "钢筋长度(cm)", "钢筋根数(根)", "钢筋重量(kg)"}));
        QCOMPARE(g->text(1, 0), QStringLiteral("1"));
        QCOMPARE(g->text(2, 0), QStringLiteral("2"));
        QCOMPARE(g->rowHeightTwips(0), 400);
        QCOMPARE(g->colWidthTwips(3), 1000);

        // Row 1 is the second-to-last of three rows, which is the condition for growing. There is
        // therefore an empty row below the last group when its diameter is entered.
        typeIntoCell(1, 1, "20");
        QCOMPARE(g->rows(), 5);  // grows by two once the diameter is committed
        QCOMPARE(g->text(4, 0), QStringLiteral("4"));
        typeIntoCell(1, 2, "600");
        typeIntoCell(1, 3, "10");
        // The weight and the total follow from the third number of the group:
        // 0.02²·3.1415926/4·6·10·7850 = 147.969.
        QCOMPARE(g->text(1, 4), QStringLiteral("147.969"));
        QCOMPARE(text("Text1"), QStringLiteral("147.969"));
        typeIntoCell(2, 1, "8");
        QCOMPARE(g->rows(), 5);  // row 2 is not the second-to-last row
        typeIntoCell(2, 2, "100");
        QCOMPARE(g->text(2, 4), QString());  // no count yet: no weight
        typeIntoCell(2, 3, "1");
        // 0.008²·3.1415926/4·1·1·7850 = 0.3946, shown with three decimals and, unlike in the total
        // box, with a leading zero even below 1.
        QCOMPARE(g->text(2, 4), QStringLiteral("0.395"));
        const double total = groupWeight(20, 600, 10) + groupWeight(8, 100, 1);
        // The total is added up unrounded and rounded half up once at the end, repeated here by
        // adding 0.5 before floor().
        QCOMPARE(text("Text1"), QString::number(std::floor(total * 1000 + 0.5) / 1000, 'f', 3));
        QCOMPARE(text("Text1"), QStringLiteral("148.364"));

        click("Command2");
        QVERIFY(!window()->isLoaded());
        // Blanks after a value depend on its length: the diameter and its gap take 13 places, the
        // length 16, the count 12. The sheet goes one row beyond the last filled group, so row 3
        // appears with its number and 14 blanks, and row 4 is not listed.
        QCOMPARE(report(), appended({
                               QString(),
                               Seven + QStringLiteral("《钢筋重量》"),
                               QString(),
                               QStringLiteral("　　　　－－－－原始数据－－－－"),
                               QString(),
                               Seven + QStringLiteral("序号  钢筋直径(mm)  钢筋长度(cm)  钢筋根数(根)  钢筋重量(kg)"),
                               Seven + "1" + blanks(8) + "20" + blanks(11) + "600" + blanks(13) + "10" + blanks(10) + "147.969",
                               Seven + "2" + blanks(8) + "8" + blanks(12) + "100" + blanks(13) + "1" + blanks(11) + "0.395",
                               Seven + "3" + blanks(8 + 2 + 2 + 2),
                               QString(),
                               QStringLiteral("　　　　－－－－计算结果－－－－"),
                               QString(),
                               Seven + QStringLiteral("总重量(kg)=148.364"),
                           }));
    }

    // A group typed below an empty row is counted in the total and listed in the report.
    void barScheduleGap()
    {
        QVERIFY(open("cdgjmjzl", "frmgjmjzl"));
        click("Option3");
        typeIntoCell(1, 1, "8");
        typeIntoCell(1, 2, "100");
        typeIntoCell(1, 3, "1");
        // The total box drops the leading zero below 1, while the cell in the grid shows 0.395.
        QCOMPARE(text("Text1"), QStringLiteral(".395"));
        // Row 2 is left empty on purpose. Row 3 is the second-to-last of five rows, so the
        // schedule grows to seven.
        typeIntoCell(3, 1, "20");
        QCOMPARE(grid()->rows(), 7);
        typeIntoCell(3, 2, "600");
        typeIntoCell(3, 3, "10");
        const double total = groupWeight(8, 100, 1) + groupWeight(20, 600, 10);
        QCOMPARE(text("Text1"), QString::number(std::floor(total * 1000 + 0.5) / 1000, 'f', 3));
        click("Command2");
        // The report starts with a line break, so the first piece of the split is empty and each
        // sheet line sits one place further. The header line is number 6 and the groups start at
        // 7.
        const QStringList lines = report().split(QStringLiteral("\r\n"));
        // The empty row 2 is listed between the filled ones and not skipped, and row 4 follows as
        // the one row after the last group.
        QCOMPARE(lines.mid(7, 5), (QStringList{
                                      Seven + "1" + blanks(8) + "8" + blanks(12) + "100" + blanks(13) + "1" + blanks(11) + "0.395",
                                      Seven + "2" + blanks(14),
                                      Seven + "3" + blanks(8) + "20" + blanks(11) + "600" + blanks(13) + "10" + blanks(10) + "147.969",
                                      Seven + "4" + blanks(14),
                                      QString(),
                                  }));
        QCOMPARE(lines.last(), Seven + QStringLiteral("总重量(kg)=148.364"));
    }

    // 关闭 pressed while a count is still being typed: the sheet lists the schedule and the
    // total as the typed count makes them, also when the count is the only thing that makes
    // the total non-zero; also when the click does not take the focus from the editor (as a
    // button that takes no focus does), and when the button is pressed by program code (as an
    // automation tool does), with no input event at all.
    void barScheduleClosedWhileTyping_data()
    {
        QTest::addColumn<QList<QStringList>>("committed");  // row, column, text
        QTest::addColumn<QStringList>("typing");            // row, column, text left in the editor
        QTest::addColumn<QString>("press");                 // how 关闭 is pressed: "click", "no focus", "code"
        QTest::addColumn<QStringList>("rows");              // the sheet's schedule lines after the header
        QTest::addColumn<double>("total");
        // The expected line of a 20 mm group, needed both when its count was committed and when it
        // is still in the editor. In either case the sheet must show the weight, not just the
        // count.
        const QString row1 = Seven + "1" + blanks(8) + "20" + blanks(11) + "600" + blanks(13) + "10" + blanks(10) + "147.969";
        const QList<QStringList> oneGroup = {{"1", "1", "20"}, {"1", "2", "600"}};
        // The first group is complete, so a total exists before the second count is typed. Without
        // taking over the open editor, the sheet would show an outdated total of 147.969 rather
        // than an empty one.
        const QList<QStringList> twoGroups = {{"1", "1", "20"}, {"1", "2", "600"}, {"1", "3", "10"}, {"2", "1", "8"}, {"2", "2", "100"}};
        const QStringList twoRows = {row1, Seven + "2" + blanks(8) + "8" + blanks(12) + "100" + blanks(13) + "3" + blanks(11) + "1.184",
                                     Seven + "3" + blanks(14)};
        const QList<QPair<QString, const char*>> presses = {
            {QStringLiteral("click"), ""}, {QStringLiteral("no focus"), ", the click taking no focus"},
            {QStringLiteral("code"), ", pressed by program code"}};
        // Two schedules times three ways of pressing make six rows. The second text is appended to
        // the row name through the %s.
        for (const auto& [press, how] : presses) {
            QTest::addRow("one group, its count typed%s", how)
                << oneGroup << QStringList{"1", "3", "10"} << press << QStringList{row1, Seven + "2" + blanks(14)}
                << groupWeight(20, 600, 10);
            QTest::addRow("second group, its count typed%s", how)
                << twoGroups << QStringList{"2", "3", "3"} << press << twoRows
                << groupWeight(20, 600, 10) + groupWeight(8, 100, 3);
        }
    }

    void barScheduleClosedWhileTyping()
    {
        QFETCH(QList<QStringList>, committed);
        QFETCH(QStringList, typing);
        QFETCH(QString, press);
        QFETCH(QStringList, rows);
        QFETCH(double, total);
        QVERIFY(open("cdgjmjzl", "frmgjmjzl"));
        click("Option3");
        // These cells are committed with Return. Only the last one, in typing, is left open in the
        // editor.
        for (const QStringList& c : committed)
            typeIntoCell(c[0].toInt(), c[1].toInt(), c[2]);
        typeIntoOpenCell(typing[0].toInt(), typing[1].toInt(), typing[2]);
        // With this policy the click does not move the focus, so the editor gets no signal to
        // commit from losing it.
        if (press == QStringLiteral("no focus"))
            ctl<QPushButton>("Command2")->setFocusPolicy(Qt::NoFocus);
        // Calling click() on the button sends no mouse event at all. The helper click() below
        // would use the mouse, since this button is not checkable.
        if (press == QStringLiteral("code"))
            ctl<QPushButton>("Command2")->click();
        else
            click("Command2");
        // The window has to be gone even though an editor was open when the button was pressed.
        QVERIFY(!window()->isLoaded());
        // The total includes the count that was never committed: for the second schedule 147.969 +
        // 3·0.3946 = 149.153.
        const QString totalText = QString::number(std::floor(total * 1000 + 0.5) / 1000, 'f', 3);
        QStringList expected = {QString(),
                                Seven + QStringLiteral("《钢筋重量》"),
                                QString(),
                                QStringLiteral("　　　　－－－－原始数据－－－－"),
                                QString(),
                                Seven + QStringLiteral("序号  钢筋直径(mm)  钢筋长度(cm)  钢筋根数(根)  钢筋重量(kg)")};
        expected << rows
                 << QStringList{QString(), QStringLiteral("　　　　－－－－计算结果－－－－"), QString(),
                                Seven + QStringLiteral("总重量(kg)=") + totalText};
        QCOMPARE(report(), appended(expected));
    }

    // Emptying the diameter of the first group leaves its weight out and keeps the groups
    // below it in the total; a diameter beyond the number range leaves no total at all, and
    // a schedule without a total reports nothing.
    void barScheduleEmptiedDiameterAndOverflow()
    {
        QVERIFY(open("cdgjmjzl", "frmgjmjzl"));
        click("Option3");
        const QList<QStringList> groups = {{"20", "600", "10"}, {"8", "100", "1"}, {"16", "500", "3"}};
        // Filled group by group, the way a user would. Entering the diameter of row 3 makes the
        // grid grow again, so an empty row remains below the three groups.
        for (int r = 0; r < groups.size(); ++r)
            for (int c = 0; c < 3; ++c)
                typeIntoCell(r + 1, c + 1, groups[r][c]);
        const double all = groupWeight(20, 600, 10) + groupWeight(8, 100, 1) + groupWeight(16, 500, 3);
        QCOMPARE(text("Text1"), QString::number(std::floor(all * 1000 + 0.5) / 1000, 'f', 3));
        // The length and the count stay in row 1. A group without a diameter has no weight, but it
        // does not end the adding up of the rows after it.
        emptyCell(1, 1);
        QCOMPARE(grid()->text(1, 4), QString());
        const double below = groupWeight(8, 100, 1) + groupWeight(16, 500, 3);
        // The sum is 24.0696, which rounds to 24.070 and is shown as 24.07 because the total drops
        // its trailing zero. That is why two decimals are asked for here.
        QCOMPARE(text("Text1"), QString::number(std::floor(below * 1000 + 0.5) / 1000, 'f', 2));  // 24.07
        QCOMPARE(text("Text1"), QStringLiteral("24.07"));

        typeIntoCell(2, 1, "1e400");
        QCOMPARE(text("Text1"), QString());
        // The weight of group 3 is still shown, 0.016²·3.1415926/4·5·3·7850 = 23.675. Only the
        // total is withheld, since a sum without group 2 would look complete.
        QCOMPARE(grid()->text(3, 4), QStringLiteral("23.675"));
        // 1e200 is a valid double, but its square is not, so the overflow happens in the weight
        // and not in reading the cell. The effect on the total is the same.
        typeIntoCell(2, 1, "1e200");
        QCOMPARE(text("Text1"), QString());
        QCOMPARE(grid()->text(2, 4), QString());
        // A usable diameter brings the total back at once; the overflow leaves no lasting state.
        typeIntoCell(2, 1, "8");
        QCOMPARE(text("Text1"), QStringLiteral("24.07"));
        // Group 3 still has a weight when the window closes, yet a schedule without a total is not
        // written even in part.
        typeIntoCell(2, 1, "1e400");
        const QString before = report();
        click("Command2");
        QVERIFY(!window()->isLoaded());
        QCOMPARE(report(), before);
    }

    void barTablesGuards_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QList<QStringList>>("cells");  // row, column, text
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("area table") << "Option1" << QList<QStringList>{} << false;
        QTest::newRow("weight table") << "Option2" << QList<QStringList>{} << false;
        QTest::newRow("empty schedule") << "Option3" << QList<QStringList>{} << false;
        // Two of three numbers give no weight and so no total, which makes the schedule count as
        // empty.
        QTest::newRow("schedule without counts")
            << "Option3" << QList<QStringList>{{"1", "1", "20"}, {"1", "2", "600"}} << false;
        // The schedule is complete and has a total, so the close box alone is the reason that
        // nothing is written.
        QTest::newRow("schedule closed by the close box")
            << "Option3" << QList<QStringList>{{"1", "1", "20"}, {"1", "2", "600"}, {"1", "3", "10"}} << true;
        // The last entry has no row and column; its third text names an option to click. Changing
        // to a table gives up the schedule, so closing no longer writes it.
        QTest::newRow("schedule left for a table")
            << "Option3" << QList<QStringList>{{"1", "1", "20"}, {"1", "2", "600"}, {"1", "3", "10"}, {"", "", "Option2"}}
            << false;
    }

    void barTablesGuards()
    {
        QFETCH(QString, option);
        QFETCH(QList<QStringList>, cells);
        QFETCH(bool, closeBox);
        QVERIFY(open("cdgjmjzl", "frmgjmjzl"));
        click(option);
        for (const QStringList& c : cells) {
            // An entry without a row is an option click, any other one a cell to type into.
            if (c[0].isEmpty())
                click(c[2]);
            else
                typeIntoCell(c[0].toInt(), c[1].toInt(), c[2]);
        }
        if (closeBox)
            window()->close();
        else
            click("Command2");
        QVERIFY(!window()->isLoaded());
        QCOMPARE(report(), QString());
        QVERIFY(ui()->messages.isEmpty());
        // The next opening starts with the area table.
        QVERIFY(open("cdgjmjzl", "frmgjmjzl"));
        QVERIFY(ctl<QRadioButton>("Option1")->isChecked());
        // 29 rows are the area table, so neither the option nor the schedule of the earlier window
        // was kept.
        QCOMPARE(grid()->rows(), 29);
    }

    // ==== frmzhlsh ====

    void elongationAfterLoading()
    {
        QVERIFY(open("menutzhl", "frmzhlsh"));
        QCOMPARE(window()->windowTitle(), QStringLiteral("桥梁后张法钢材伸长量"));
        QCOMPARE(window()->parentWidget(), static_cast<QWidget*>(main()));
        QCOMPARE(window()->windowModality(), Qt::ApplicationModal);
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(text(QStringLiteral("Text%1").arg(k)), QString());
        // Both lists have three entries but begin with no choice, so the friction values in Text7
        // and Text8 are empty as well.
        QCOMPARE(text("Combo1"), QString());
        QCOMPARE(text("Combo2"), QString());
        QCOMPARE(ctl<QComboBox>("Combo1")->count(), 3);
        QCOMPARE(ctl<QComboBox>("Combo2")->itemText(2), QStringLiteral("精轧螺纹钢筋"));
        QCOMPARE(box("Text4")->toolTip(), QStringLiteral("1N/mm2＝1MPa"));
        QCOMPARE(ctl<QLabel>("Label6")->text(), QStringLiteral("孔道成型方式"));
        QCOMPARE(ctl<QLabel>("Label3")->text(), QStringLiteral("张拉端至计算截面的夹角之和θ(rad)＝"));
        // Four hint lines fill the list until a computation succeeds. Later cases tell by the
        // size, 4 or 12, whether results are shown.
        QCOMPARE(list(), (QStringList{"1、Ⅰ级钢筋     Eg＝210000N/mm2", "2、钢绞线       Eg＝190000N/mm2",
                                      "3、冷拔低碳钢丝 Eg＝180000N/mm2", "4、其他钢材     Eg＝200000N/mm2"}));
    }

    // The sample, computed, and the sheet on closing.
    void elongationSample()
    {
        QVERIFY(open("menutzhl", "frmzhlsh"));
        // Here Command3 fills in the sample, Command1 computes and Command2 closes with a report,
        // which differs from the button order of the prestressed window.
        click("Command3");
        QCOMPARE(text("Text7"), QStringLiteral(".0015"));
        QCOMPARE(text("Text8"), QStringLiteral(".225"));
        QCOMPARE(list().size(), 4);
        click("Command1");
        QVERIFY(ui()->messages.isEmpty());
        // The mean force and elongation computed here on their own.
        const double s = 0.225 * 0.20944 + 17.5 * 0.0015;
        const double pp = (1 - std::pow(2.71828182845, -s)) * 781200 / s;
        QCOMPARE(std::floor(pp * 1000 + 0.5) / 1000, 753228.407);
        // Force times length over area and modulus: 753228.407·3500/(560·195000) = 24.1419. The
        // length is in cm, so the elongation is too.
        QCOMPARE(std::floor(pp * 3500 / 560 / 195000 * 10000 + 0.5) / 10000, 24.1419);
        // Ten input lines and two results. Inputs are repeated as typed, so 17.50 keeps its last
        // zero and .0015 has no leading one.
        const QStringList lines = {
            QStringLiteral("钢材张拉端的张拉力          P(KN)＝781.2"),
            QStringLiteral("预应力钢材长度              L(cm)＝3500"),
            QStringLiteral("预应力钢材截面面积        Ay(mm2)＝560"),
            QStringLiteral("预应力钢材弹性模量      Eg(N/mm2)＝195000"),
            QStringLiteral("张拉端至计算截面的孔道长度   x(m)＝17.50"),
            QStringLiteral("张拉端至计算截面的夹角之和θ(rad)＝0.20944"),
            QStringLiteral("孔道成型方式") + blanks(21) + QStringLiteral("＝预埋金属螺旋管道"),
            QStringLiteral("预应力钢筋类型") + blanks(19) + QStringLiteral("＝钢丝束、钢绞线、光面钢筋"),
            QStringLiteral("孔道摩擦影响系数                k＝.0015"),
            QStringLiteral("预应力钢筋与孔道壁的摩擦系数   μ＝.225"),
            QStringLiteral("预应力钢材平均张拉力(N)          ＝753228.407"),
            QStringLiteral("后张法钢材理论伸长量(cm)         ＝24.1419"),
        };
        QCOMPARE(list(), lines);
        QCOMPARE(report(), QString());
        click("Command2");
        QVERIFY(!window()->isLoaded());
        // The sheet is the list with a heading and an indent of four blanks. It ends with an empty
        // line, so the report ends in a line break.
        QStringList sheet = {QString(), Four + QStringLiteral("～～～～～～桥梁后张法钢材伸长量～～～～～～"), QString(),
                             Four + QStringLiteral("计算结果："), QString()};
        for (const QString& l : lines)
            sheet << Four + l;
        sheet << QString();
        QCOMPARE(report(), appended(sheet));
    }

    void elongationFrictionLists_data()
    {
        QTest::addColumn<QString>("duct");   // chosen from the list, or typed when not in it
        QTest::addColumn<QString>("steel");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("mu");
        // k depends on the duct kind alone and μ on duct and steel together. Three of the nine
        // pairs have no μ; the box then stays empty while k is still filled.
        QTest::newRow("铁皮, 钢丝束") << "预埋铁皮管道" << "钢丝束、钢绞线、光面钢筋" << ".003" << ".35";
        QTest::newRow("铁皮, 带肋") << "预埋铁皮管道" << "带肋钢筋" << ".003" << ".4";
        QTest::newRow("抽芯, 钢丝束") << "抽芯成型孔道" << "钢丝束、钢绞线、光面钢筋" << ".0015" << ".55";
        QTest::newRow("抽芯, 带肋") << "抽芯成型孔道" << "带肋钢筋" << ".0015" << ".6";
        QTest::newRow("螺旋, 钢丝束") << "预埋金属螺旋管道" << "钢丝束、钢绞线、光面钢筋" << ".0015" << ".225";
        QTest::newRow("螺旋, 精轧") << "预埋金属螺旋管道" << "精轧螺纹钢筋" << ".0015" << ".5";
        QTest::newRow("铁皮, 精轧: no μ") << "预埋铁皮管道" << "精轧螺纹钢筋" << ".003" << "";
        QTest::newRow("抽芯, 精轧: no μ") << "抽芯成型孔道" << "精轧螺纹钢筋" << ".0015" << "";
        QTest::newRow("螺旋, 带肋: no μ") << "预埋金属螺旋管道" << "带肋钢筋" << ".0015" << "";
        // The text has to match a list entry completely. A beginning of an entry is not enough to
        // look up k or μ.
        QTest::newRow("duct one character short") << "预埋铁皮管" << "带肋钢筋" << "" << "";
    }

    // The steel chosen first leaves μ empty; the duct chosen then fills k and μ.
    void elongationFrictionLists()
    {
        QFETCH(QString, duct);
        QFETCH(QString, steel);
        QFETCH(QString, k);
        QFETCH(QString, mu);
        QVERIFY(open("menutzhl", "frmzhlsh"));
        // Choosing the steel alone cannot fill μ, because the duct kind is still open. The order
        // matters: the values have to be looked up when the second of the two lists changes.
        auto* steelList = ctl<QComboBox>("Combo2");
        steelList->setCurrentIndex(steelList->findText(steel));
        QCOMPARE(text("Text8"), QString());
        auto* ductList = ctl<QComboBox>("Combo1");
        // A duct kind that the list offers is chosen from it; the shortened one is typed, which
        // the editable list allows.
        if (ductList->findText(duct) >= 0)
            ductList->setCurrentIndex(ductList->findText(duct));
        else
            type("Combo1", duct);
        QCOMPARE(text("Text7"), k);
        QCOMPARE(text("Text8"), mu);
        // A typed duct kind not in the list empties both.
        type("Combo1", duct + QLatin1Char(' '));
        // The added blank is not trimmed away, so the text no longer matches. The old k and μ have
        // to go, or they would be used for a duct kind they do not belong to.
        QCOMPARE(text("Text7"), QString());
        QCOMPARE(text("Text8"), QString());
    }

    // A pair without μ in the table, a bend and no μ typed: the notice, no result, nothing
    // reported; μ typed in computes.
    void elongationWithoutMu()
    {
        QVERIFY(open("menutzhl", "frmzhlsh"));
        click("Command3");
        // The change of steel removes the μ that the sample had filled in, so no value of the
        // former pair is left behind.
        ctl<QComboBox>("Combo2")->setCurrentIndex(1);  // 带肋钢筋: no μ with a spiral duct
        QCOMPARE(text("Text8"), QString());
        click("Command1");
        QCOMPARE(ui()->messageTexts(),
                 QStringList{"表中没有所选孔道成型方式与预应力钢筋类型的摩擦系数μ，请输入μ后再计算。"});
        QCOMPARE(messageTitles(), QStringList{"信息提示"});
        // The notice comes before anything is written to the list, so the four hint lines are
        // still there.
        QCOMPARE(list().size(), 4);
        type("Text8", "0.3");
        click("Command1");
        QCOMPARE(list().size(), 12);
        // μ typed by hand is accepted for a pair without a table value, and it is printed as
        // typed, 0.3.
        QCOMPARE(list()[9], QStringLiteral("预应力钢筋与孔道壁的摩擦系数   μ＝0.3"));
        // A straight duct needs no μ.
        type("Text8", "");
        type("Text6", "0");
        click("Command1");
        // Still just the one notice from before. With an angle of 0 the term μ·θ vanishes, and s =
        // 0.0015·17.5 = 0.02625 is enough to compute.
        QCOMPARE(ui()->messages.size(), 1);
        QCOMPARE(list()[5], QStringLiteral("张拉端至计算截面的夹角之和θ(rad)＝0"));
    }

    // A duct kind typed off the list leaves k empty: no k to go with the duct length.
    void elongationWithoutK()
    {
        QVERIFY(open("menutzhl", "frmzhlsh"));
        click("Command3");
        // The text is one character short of the list entry, so both k and μ are emptied.
        type("Combo1", "预埋金属螺旋管");
        QCOMPARE(text("Text7"), QString());
        // μ is supplied so that the notice about a missing μ cannot come first. With μ·θ = 0.047
        // the exponent would not be zero either, so it is the empty k that stops the computation.
        type("Text8", "0.225");
        click("Command1");
        QCOMPARE(ui()->messageTexts(), QStringList{"在计算伸长量时出错，请检查数据后再试试。"});
        QCOMPARE(list().size(), 4);
        // Typing k is enough; the duct kind itself does not have to be one from the list.
        type("Text7", "0.0015");
        click("Command1");
        QCOMPARE(list().size(), 12);
    }

    // s = 0 fails with the notice; the list keeps what it had, and closing afterwards
    // reports an earlier success.
    void elongationFailureKeepsEarlierResults()
    {
        QVERIFY(open("menutzhl", "frmzhlsh"));
        click("Command3");
        click("Command1");
        const QStringList computed = list();
        QCOMPARE(computed.size(), 12);
        // Duct length and angle both 0 make s = 0, and the mean force divides by s.
        type("Text5", "0");
        type("Text6", "0");
        click("Command1");
        QCOMPARE(ui()->messageTexts(), QStringList{"在计算伸长量时出错，请检查数据后再试试。"});
        QCOMPARE(messageTitles(), QStringList{"信息提示"});
        // A failed run leaves the twelve lines of the earlier success in place, and closing then
        // reports them. The prestressed window discards its results in the same situation.
        QCOMPARE(list(), computed);
        click("Command2");
        QVERIFY(report().contains(Four + computed.last()));
    }

    void elongationGuards_data()
    {
        QTest::addColumn<bool>("compute");
        QTest::addColumn<bool>("closeBox");
        // Both rows have the same values and differ only in their names, which the slot reads to
        // decide on the extra steps.
        QTest::newRow("not computed") << false << false;
        QTest::newRow("failed computation only") << false << false;
        QTest::newRow("computed, close box") << true << true;
    }

    void elongationGuards()
    {
        QFETCH(bool, compute);
        QFETCH(bool, closeBox);
        QVERIFY(open("menutzhl", "frmzhlsh"));
        click("Command3");
        if (compute)
            click("Command1");
        else if (QTest::currentDataTag() == QByteArray("failed computation only")) {
            // The 0 makes the computation fail with nothing before it to fall back on, so there
            // are no results for closing to report.
            type("Text3", "0");
            click("Command1");
        }
        if (closeBox)
            window()->close();
        else
            click("Command2");
        QVERIFY(!window()->isLoaded());
        QCOMPARE(report(), QString());
    }

    // A click selects from the start over the length of the text without outer blanks.
    void elongationClickSelection_data()
    {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("selected");
        QTest::newRow("plain") << "Text1" << "781.2" << "781.2";
        // The trimmed text has four characters, so four are selected from the start: the two
        // blanks and 17. The last part of the number stays outside the selection.
        QTest::newRow("leading blanks") << "Text5" << "  17.5" << "  17";
        QTest::newRow("trailing blanks") << "Text8" << ".225  " << ".225";
        QTest::newRow("empty") << "Text2" << "" << "";
    }

    void elongationClickSelection()
    {
        QFETCH(QString, boxName);
        QFETCH(QString, typed);
        QFETCH(QString, selected);
        QVERIFY(open("menutzhl", "frmzhlsh"));
        type(boxName, typed);
        QLineEdit* b = box(boxName);
        for (int i = 0; i < 2; ++i) {  // a second click inside the selection selects again
            // The click lands in the middle of the box and would normally just place the cursor
            // there, so the selection from the start has to be made by the window.
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
            QCOMPARE(b->selectedText(), selected);
            // Without a selection QLineEdit reports -1 as its start, which is what the empty box
            // gives.
            QCOMPARE(b->selectionStart(), selected.isEmpty() ? -1 : 0);
        }
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included below. Without it the slots could not be found and the program would not
// link.
QTEST_MAIN(SectionsWindowsTest)
#include "sections_windows_test.moc"
