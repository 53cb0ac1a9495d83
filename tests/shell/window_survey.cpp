/*
 * Builds the list of windows to test from the calculator tables and inspects or operates one
 * loaded window at a time. The table functions copy their rows into plain lists, so a test can
 * register its data rows first and open the windows later. The others take a window that is
 * already open: most skip hidden controls, so one that is not shown yields no compute button, no
 * typed boxes and no overlaps. The desktop settings at the end change the whole application and so
 * belong before the first window.
 */
#include "window_survey.h"

#include "scripted_ui.h"

#include "shell/report_main_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace kc::test {

QList<TableWindow> tableWindows(const CalculatorDriver& d)
{
    QList<TableWindow> windows;
    for (const shell::CalculatorRow& row : d.mainWindow().calculatorTable())
        if (!row.isSubmenu())
            windows << TableWindow{row.menuItem, row.windowName, row.caption};
    return windows;
}

QList<ProgramWindow> everyTableWindow()
{
    QList<ProgramWindow> windows;
    // The driver lives for one pass only, so the first program's main window is gone before the
    // second's is made. The rows hold their own strings and outlast it.
    for (Program program : {Program::Vanto, Program::Berel}) {
        CalculatorDriver d(program);
        const QString name = program == Program::Vanto ? QStringLiteral("vanto") : QStringLiteral("berel");
        for (const TableWindow& t : tableWindows(d))
            windows << ProgramWindow{program, name, t};
    }
    return windows;
}

void addEveryWindowRow()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("menuItem");
    // The program name in front keeps the rows apart when both programs have a window of the same
    // name.
    for (const ProgramWindow& w : everyTableWindow())
        QTest::addRow("%s_%s", qPrintable(w.programName), qPrintable(w.window.windowName))
            << w.program << w.window.menuItem;
}

namespace {

// Spin boxes count as well as item views. The walk starts at the parent, so a grid that stands in
// no other grid gives false for itself.
bool insideItemView(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return false;
}

// Drops plain and ideographic spaces and the mnemonic mark, so "计 算(&C)" compares as "计算(C)".
QString compact(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QChar(0x3000));
    text.remove(QLatin1Char('&'));
    return text;
}

}  // namespace

QString widgetName(const QWidget* w)
{
    if (!w)
        return QStringLiteral("<none>");
    // Names beginning with "qt_" are those Qt gives its internal widgets; they would tell a reader
    // nothing, so class and text are used instead.
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
        return w->objectName();
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    else if (auto* l = qobject_cast<const QLabel*>(w))
        text = l->text();
    // The edit box inside a drop-down list goes by the name of the list that owns it.
    if (auto* e = qobject_cast<const QLineEdit*>(w); e && qobject_cast<const QComboBox*>(w->parentWidget()))
        return widgetName(w->parentWidget());
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('(') + text + QLatin1Char(')');
}

QList<QLineEdit*> figureBoxes(const QWidget* window)
{
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        if (!insideItemView(box))
            boxes << box;
    return boxes;
}

namespace {

// A line edit whose cursor rectangle (after the scroll of its last painting) can be read.
class ProbeBox : public QLineEdit {
public:
    using QLineEdit::cursorRect;
};

}  // namespace

// Compares where the cursor stands at position 0 in an empty probe and in a filled one. If the
// text fits, nothing has scrolled and both agree; if it is 30 pixels too wide, its start lies left
// of the visible part and the two differ.
bool showsWhole(const QLineEdit* box, const QString& text)
{
    auto probeLike = [box] {
        auto* probe = new ProbeBox;
        probe->setFont(box->font());
        probe->setFrame(box->hasFrame());
        probe->setTextMargins(box->textMargins());
        probe->setContentsMargins(box->contentsMargins());
        probe->setReadOnly(box->isReadOnly());
        // Left-aligned whatever the box uses: centred or right-aligned text would start at a place
        // that depends on its length, and the comparison would fail for texts that fit.
        probe->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        probe->resize(box->size());
        return std::unique_ptr<ProbeBox>(probe);
    };
    auto empty = probeLike();
    empty->grab();
    const QRect start = empty->cursorRect();

    auto full = probeLike();
    full->setText(text);
    full->setCursorPosition(int(text.size()));
    full->grab();  // painting scrolls the text so that the cursor at its end shows
    // The cursor is read before any further painting. Another grab here would scroll back to the
    // start, and every text would seem to fit.
    full->setCursorPosition(0);
    return full->cursorRect().left() == start.left();
}

QStringList longestFigures()
{
    QStringList figures;
    // Each digit gets its own figure, such as "-0000000000.", because digits may differ in width
    // in a proportional font.
    for (char d = '0'; d <= '9'; ++d)
        figures << QLatin1Char('-') + QString(10, QLatin1Char(d)) + QLatin1Char('.');
    return figures;
}

QStringList figuresToShow(const QLineEdit* box)
{
    auto* combo = qobject_cast<const QComboBox*>(box->parentWidget());
    if (!combo)
        return longestFigures();
    QStringList items;
    // An empty list gives no texts, so there is nothing its edit box must show.
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

QWidget* computeButton(const QWidget* window)
{
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (!b->isVisible() || !b->isEnabled())
            continue;
        const QString caption = compact(b->text());
        // "确定" must be the whole caption, while the other words may stand anywhere in it.
        if (caption.contains(QStringLiteral("计算")) || caption == QStringLiteral("确定")
            || caption.contains(QStringLiteral("求解")) || caption.contains(QStringLiteral("计 算")))
            return b;
    }
    return nullptr;
}

QSet<const QLineEdit*> typicalComputation(CalculatorDriver& d)
{
    QWidget* window = d.window();
    QWidget* compute = window ? computeButton(window) : nullptr;
    // Looked up before typing, so a window without a compute button is left untouched.
    if (!compute)
        return {};
    const QSet<const QLineEdit*> typed = typeTypicalFigures(window);
    // Clicked as a user clicks it: the button takes the focus from the box typed in last.
    compute->setFocus(Qt::MouseFocusReason);
    static_cast<QAbstractButton*>(compute)->click();
    QCoreApplication::processEvents();
    return typed;
}

QSet<const QLineEdit*> typeTypicalFigures(QWidget* window)
{
    QSet<const QLineEdit*> typed;
    // Figures of the size a member, a curve or a mix has; one after the other.
    const QStringList figures{QStringLiteral("30"),  QStringLiteral("2.5"), QStringLiteral("1.2"),
                              QStringLiteral("500"), QStringLiteral("0.8"), QStringLiteral("12"),
                              QStringLiteral("150"), QStringLiteral("45.3"), QStringLiteral("6")};
    int k = 0;
    for (QLineEdit* box : figureBoxes(window)) {
        // Emptiness is tested when the box's turn comes, so one that the window filled in response
        // to earlier typing keeps its value.
        if (!box->isVisible() || !box->isEnabled() || box->isReadOnly() || !box->text().trimmed().isEmpty())
            continue;
        // The counter moves only for boxes typed into: skipped ones use up no figure, and the
        // tenth box filled gets "30" again (9 % 9 = 0).
        typeText(box, figures[k++ % figures.size()]);
        typed << box;
    }
    return typed;
}

QStringList overlappingControls(const QWidget* window)
{
    QStringList pairs;
    QList<const QWidget*> parents{window};
    // Item views, drop-down lists and spin boxes are not searched inside, since their parts are
    // laid out by Qt; they are still compared with their own siblings.
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (!insideItemView(w) && !qobject_cast<const QAbstractItemView*>(w) && !qobject_cast<const QComboBox*>(w)
            && !qobject_cast<const QAbstractSpinBox*>(w))
            parents << w;
    for (const QWidget* parent : parents) {
        QList<const QWidget*> kids;
        // Only direct children are taken because geometry() is relative to the parent; rectangles
        // under different parents cannot be compared.
        for (const QWidget* k : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (k->isVisible() && !k->isWindow() && !k->objectName().startsWith(QLatin1String("qt_")))
                kids << k;
        for (int i = 0; i < kids.size(); ++i)
            for (int j = i + 1; j < kids.size(); ++j) {
                const QRect a = kids[i]->geometry(), b = kids[j]->geometry();
                // Touching counts: no pixel between the two.
                if (!a.adjusted(-1, -1, 1, 1).intersects(b) || a.contains(b) || b.contains(a))
                    continue;
                pairs << widgetName(kids[i]) + QStringLiteral(" / ") + widgetName(kids[j]);
            }
    }
    return pairs;
}

// Setting a role without a colour group sets it for active, inactive and disabled alike, so
// disabled text looks the same as enabled text.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), base(0x1e, 0x1e, 0x1e), text(0xe6, 0xe6, 0xe6);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Link, QColor(0x6a, 0xb0, 0xff));
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    p.setColor(QPalette::Mid, QColor(0x2a, 0x2a, 0x2a));
    p.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::Shadow, Qt::black);
    return p;
}

void applyTestDesktop()
{
    // An unset or unreadable variable gives 0, which leaves the font alone; otherwise only the
    // size changes and the family stays.
    if (const int points = qEnvironmentVariableIntValue("KC_TEST_FONT_POINTS"); points > 0) {
        QFont font = QApplication::font();
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    if (qEnvironmentVariable("KC_TEST_PALETTE") == QStringLiteral("dark"))
        QApplication::setPalette(darkPalette());
}

}  // namespace kc::test
