// Every window of both programs, opened from its menu item offscreen: each text box shows
// the longest figure whole (a sign, ten digits and a point) and each drop-down list its
// items; no two controls touch or overlap; the window keeps its size whichever option or
// check box is clicked; and after a typical computation (plausible figures typed into its
// empty boxes, its compute button clicked) every box the program filled shows the
// beginning of its text. Each window fits a laptop screen with all its controls, and each
// drop-down list shows every item it can hold as its current item whole, also the items a
// pick in another list puts there. Enter on a focused button presses that button.
#include "calculator_driver.h"
#include "window_survey.h"

#include "framework/form_window.h"
#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/paste.h"

#include "input_method.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolButton>

using namespace kc::test;

Q_DECLARE_METATYPE(kc::test::Program)

namespace {

// The problems of a window as it stands: boxes too narrow, controls that touch.
QStringList layoutProblems(const QWidget* window)
{
    QStringList problems;
    for (const QLineEdit* box : figureBoxes(window)) {
        if (!box->isVisible())
            continue;
        for (const QString& figure : figuresToShow(box))
            if (!showsWhole(box, figure)) {
                problems << widgetName(box) + QStringLiteral(" (%1 px) cuts \"%2\"").arg(box->width()).arg(figure);
                break;
            }
    }
    for (const QString& pair : overlappingControls(window))
        problems << QStringLiteral("touching: ") + pair;
    return problems;
}

// The client area a window may take: what a 1366 × 768 laptop screen leaves below a title
// bar and above a task bar, in logical pixels at scale 1.
constexpr int ScreenRoomWidth = 1280;
constexpr int ScreenRoomHeight = 690;

// Whether w lies inside a list, grid or spin box (such parts are the control's own), or in a
// scroll area's page, which the user scrolls to.
bool insideScrolledOrComposite(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p)
            || qobject_cast<const QScrollArea*>(p))
            return true;
    return false;
}

// The window larger than the room a laptop screen leaves it, and the visible controls it
// does not show whole within its client area.
QStringList sizeProblems(const QWidget* window, bool laptopRoom = true)
{
    QStringList problems;
    // A maximized window (the print preview) takes the screen it is on, whatever its size.
    if (laptopRoom && !window->isMaximized()
        && (window->width() > ScreenRoomWidth || window->height() > ScreenRoomHeight))
        problems << QStringLiteral("window %1x%2 is larger than %3x%4")
                        .arg(window->width())
                        .arg(window->height())
                        .arg(ScreenRoomWidth)
                        .arg(ScreenRoomHeight);
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow() || insideScrolledOrComposite(w, window))
            continue;
        if (!qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QLineEdit*>(w)
            && !qobject_cast<const QComboBox*>(w) && !qobject_cast<const QLabel*>(w)
            && !qobject_cast<const QAbstractItemView*>(w))
            continue;
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!window->rect().contains(r))
            problems << QStringLiteral("%1 at (%2,%3) %4x%5 lies outside the window")
                            .arg(widgetName(w))
                            .arg(r.x())
                            .arg(r.y())
                            .arg(r.width())
                            .arg(r.height());
    }
    return problems;
}

// Whether the drop-down list shows the text whole as its current item: in its edit box, or
// where a list without one draws its current item (one pixel inside the edit field, beside
// the arrow).
bool dropDownShowsWhole(const QComboBox* combo, const QString& text)
{
    if (combo->lineEdit())
        return showsWhole(combo->lineEdit(), text);
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = false;
    opt.frame = combo->hasFrame();
    opt.currentText = text;
    opt.subControls = QStyle::SC_All;
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    return combo->fontMetrics().horizontalAdvance(text) <= field.width() - 2;
}

// The visible drop-down lists of a window, not those a grid opens in its cells.
QList<QComboBox*> dropDowns(const QWidget* window)
{
    QList<QComboBox*> lists;
    for (QComboBox* c : window->findChildren<QComboBox*>())
        if (c->isVisible() && !insideScrolledOrComposite(c, window))
            lists << c;
    return lists;
}

// What a computation left: the window's state, its boxes, lists, messages and the report.
QStringList outcome(const CalculatorDriver& d, const kc::framework::FormWindow* w)
{
    QStringList state{QStringLiteral("loaded %1 shown %2").arg(w->isLoaded()).arg(w->isVisible())};
    if (w->isLoaded()) {
        for (const QLineEdit* box : figureBoxes(w))
            state << widgetName(box) + QStringLiteral(": ") + box->text();
        for (const QListWidget* list : w->findChildren<QListWidget*>())
            for (int i = 0; i < list->count(); ++i)
                state << widgetName(list) + QStringLiteral(": ") + list->item(i)->text();
    }
    for (const QString& m : d.messages())
        state << QStringLiteral("message: ") + m;
    state << QStringLiteral("report: ") + d.report();
    return state;
}

// ---- texts shown whole, in the fonts, sizes and palettes of real desktops ----

// The cells of a grid whose text, wrapped as the cells wrap it within the cell's text
// margins, does not fit the cell (or the merged span it lies in): cut or elided. Hidden rows
// and columns show nothing.
QStringList cutGridCells(const kc::platform::Grid* g)
{
    QStringList cut;
    QSet<QString> seen;
    const int margin = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    for (int r = 0; r < g->rowCount(); ++r) {
        if (g->rowHeight(r) == 0 || g->isRowHidden(r))
            continue;
        for (int c = 0; c < g->columnCount(); ++c) {
            const QTableWidgetItem* it = g->item(r, c);
            if (!it || it->text().isEmpty() || g->columnWidth(c) == 0 || g->isColumnHidden(c))
                continue;
            // A merged cell's rectangle is its whole span's (its covered cells hold its text).
            const QRect cell = g->visualRect(g->model()->index(r, c));
            const QString key =
                QStringLiteral("%1 %2 %3 %4 %5").arg(cell.x()).arg(cell.y()).arg(cell.width()).arg(cell.height()).arg(it->text());
            if (g->rowSpan(r, c) * g->columnSpan(r, c) > 1 && seen.contains(key))
                continue;
            seen << key;
            const QVariant own = it->data(Qt::FontRole);
            const QFontMetrics fm(own.isValid() ? own.value<QFont>() : g->font());
            const int width = cell.width() - 2 * margin;
            const QRect used = fm.boundingRect(QRect(0, 0, std::max(width, 1), 1 << 20), Qt::TextWordWrap, it->text());
            if (used.width() > width || used.height() > cell.height())
                cut << QStringLiteral("%1 cell (%2,%3) %4x%5 cuts \"%6\" (%7x%8)")
                           .arg(widgetName(g))
                           .arg(r)
                           .arg(c)
                           .arg(cell.width())
                           .arg(cell.height())
                           .arg(it->text())
                           .arg(used.width() + 2 * margin)
                           .arg(used.height());
        }
    }
    return cut;
}

// The visible labels, group box titles and read-only text panes of a window that cut their
// text: a label narrower or lower than its text, a title crossed by a control of its frame,
// a pane without scroll bars lower than its wrapped lines.
QStringList cutLabels(const QWidget* window)
{
    QStringList cut;
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty() || insideScrolledOrComposite(l, window))
            continue;
        const QSize need = l->wordWrap() ? QSize(l->width(), l->heightForWidth(l->width())) : l->sizeHint();
        if (need.width() > l->width() || need.height() > l->height())
            cut << QStringLiteral("%1 (%2x%3) cuts \"%4\" (%5x%6)")
                       .arg(widgetName(l))
                       .arg(l->width())
                       .arg(l->height())
                       .arg(l->text())
                       .arg(need.width())
                       .arg(need.height());
    }
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        if (!frame->isVisible() || frame->title().isEmpty())
            continue;
        QStyleOptionGroupBox opt;
        opt.initFrom(frame);
        opt.text = frame->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        opt.lineWidth = 1;
        const QRect title =
            frame->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, frame);
        for (const QWidget* w : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && !w->isWindow() && w->geometry().intersects(title))
                cut << QStringLiteral("%1 crosses the title of %2").arg(widgetName(w), widgetName(frame));
    }
    for (const QPlainTextEdit* pane : window->findChildren<QPlainTextEdit*>()) {
        if (!pane->isVisible() || !pane->isReadOnly() || pane->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            continue;
        const QFontMetrics fm(pane->font());
        const int margin = int(pane->document()->documentMargin());
        const int width = pane->viewport()->width() - 2 * margin;
        int height = 2 * margin;
        for (const QString& line : pane->toPlainText().split(QLatin1Char('\n')))
            height += line.isEmpty() ? fm.lineSpacing()
                                     : fm.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, line).height();
        if (height > pane->viewport()->height())
            cut << QStringLiteral("%1 (%2 px high) cuts its text (%3 px)")
                       .arg(widgetName(pane))
                       .arg(pane->viewport()->height())
                       .arg(height);
    }
    return cut;
}

// The background a widget's text stands on: its own where it fills it, else its parent's.
QColor backgroundBehind(const QWidget* w, QPalette::ColorRole role)
{
    if (role == QPalette::Base)
        return w->palette().color(QPalette::Base);
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->autoFillBackground() || p->isWindow())
            return p->palette().color(p->backgroundRole());
    return w->palette().color(QPalette::Window);
}

// The least contrast a text keeps with what it stands on (the contrast ratio of normal text
// that reads well).
constexpr double LeastContrast = 4.5;

// The texts of a window whose colour does not contrast with what they stand on: grid cells
// (fixed colours and their partners), labels, boxes and lists.
QStringList lowContrast(const QWidget* window)
{
    QStringList problems;
    auto check = [&](const QString& what, const QColor& fore, const QColor& back) {
        const double ratio = kc::platform::contrastRatio(fore, back);
        if (ratio < LeastContrast)
            problems << QStringLiteral("%1: %2 on %3 (contrast %4)").arg(what, fore.name(), back.name()).arg(ratio, 0, 'f', 2);
    };
    for (const kc::platform::Grid* g : window->findChildren<kc::platform::Grid*>()) {
        if (!g->isVisible())
            continue;
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c)
                if (!g->text(r, c).isEmpty())
                    check(QStringLiteral("%1 cell (%2,%3)").arg(widgetName(g)).arg(r).arg(c), g->cellForeground(r, c),
                          g->cellBackground(r, c));
    }
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || insideScrolledOrComposite(w, window))
            continue;
        if (qobject_cast<const QLabel*>(w) && !static_cast<const QLabel*>(w)->text().isEmpty())
            check(widgetName(w), w->palette().color(QPalette::WindowText), backgroundBehind(w, QPalette::Window));
        else if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractItemView*>(w)
                 || qobject_cast<const QPlainTextEdit*>(w))
            check(widgetName(w), w->palette().color(QPalette::Text), w->palette().color(QPalette::Base));
    }
    return problems;
}

// Every text of a window as it stands, on each page of its tab controls: boxes, labels, grid
// cells and headings whole, and readable colours.
QStringList textProblems(QWidget* window)
{
    QStringList problems;
    auto checkPage = [&](const QString& page) {
        QStringList found = layoutProblems(window) + cutLabels(window) + lowContrast(window);
        for (const kc::platform::Grid* g : window->findChildren<kc::platform::Grid*>())
            if (g->isVisible())
                found += cutGridCells(g);
        for (const QString& p : std::as_const(found))
            problems << page + p;
    };
    checkPage(QString());
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!tabs->isVisible())
            continue;
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i)
            if (i != current && tabs->isTabEnabled(i)) {
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                checkPage(QStringLiteral("on tab %1: ").arg(tabs->tabText(i)));
            }
        tabs->setCurrentIndex(current);
        QCoreApplication::processEvents();
    }
    return problems;
}

}  // namespace

class EveryWindowTest : public QObject {
    Q_OBJECT

private:
    void windowRows() { addEveryWindowRow(); }

private slots:
    // The run's desktop, from its environment: the one CJK face its fontconfig file offers
    // (KC_TEST_CJK_FAMILY), the application font's size in points (KC_TEST_FONT_POINTS) and
    // a dark palette (KC_TEST_PALETTE=dark).
    void initTestCase()
    {
        kc::platform::installFontSubstitutions();
        const QString face = qEnvironmentVariable("KC_TEST_CJK_FAMILY");
        if (!face.isEmpty())
            QVERIFY2(QFontDatabase::families().contains(face), qPrintable(face + QStringLiteral(" is not installed")));
        applyTestDesktop();
    }

    void freshWindowShowsEveryFigureAndKeepsItsSizeOverItsOptions_data() { windowRows(); }
    void freshWindowShowsEveryFigureAndKeepsItsSizeOverItsOptions()
    {
        QFETCH(Program, program);
        QFETCH(QString, menuItem);
        CalculatorDriver d(program);
        kc::framework::FormWindow* w = d.open(menuItem);
        QVERIFY(w);
        QCoreApplication::processEvents();
        QStringList problems = layoutProblems(w);
        const QSize size = w->size();
        QList<QAbstractButton*> options;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if ((qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) && b->isVisible() && b->isEnabled())
                options << b;
        for (QAbstractButton* b : options) {
            if (!w->isLoaded() || !w->isVisible() || !b->isVisible())
                break;
            b->click();
            QCoreApplication::processEvents();
            if (w->size() != size)
                problems << QStringLiteral("%1 resizes the window from %2x%3 to %4x%5")
                                .arg(widgetName(b))
                                .arg(size.width())
                                .arg(size.height())
                                .arg(w->size().width())
                                .arg(w->size().height());
            for (const QString& p : layoutProblems(w))
                problems << QStringLiteral("after %1: %2").arg(widgetName(b), p);
        }
        problems.removeDuplicates();
        QCOMPARE(problems, QStringList());
    }

    void boxesTheProgramFilledShowTheirStart_data() { windowRows(); }
    void boxesTheProgramFilledShowTheirStart()
    {
        QFETCH(Program, program);
        QFETCH(QString, menuItem);
        CalculatorDriver d(program);
        kc::framework::FormWindow* w = d.open(menuItem);
        QVERIFY(w);
        QCoreApplication::processEvents();
        // What the window's load step filled, then what a computation filled.
        QStringList notAtStart;
        auto check = [&](const QSet<const QLineEdit*>& typed) {
            for (const QLineEdit* box : figureBoxes(w))
                if (!typed.contains(box) && !box->text().isEmpty() && box->cursorPosition() != 0)
                    notAtStart << widgetName(box) + QStringLiteral(" \"") + box->text() + QLatin1Char('"');
        };
        check({});
        QVERIFY2(notAtStart.isEmpty(), qPrintable(QStringLiteral("fresh: ") + notAtStart.join(QStringLiteral(", "))));
        const QSet<const QLineEdit*> typed = typicalComputation(d);
        if (w->isLoaded())
            check(typed);
        notAtStart.removeDuplicates();
        QVERIFY2(notAtStart.isEmpty(), qPrintable(QStringLiteral("after a computation: ") + notAtStart.join(QStringLiteral(", "))));
    }

    // Enter on the compute button that has the focus does what a click does: after the same
    // typing, the same boxes, lists, messages and report.
    void enterOnTheFocusedComputeButtonComputes_data() { windowRows(); }
    void enterOnTheFocusedComputeButtonComputes()
    {
        QFETCH(Program, program);
        QFETCH(QString, menuItem);
        auto compute = [&](bool byEnter) {
            CalculatorDriver d(program);
            kc::framework::FormWindow* w = d.open(menuItem);
            if (!w)
                return QStringList{QStringLiteral("no window")};
            QCoreApplication::processEvents();
            auto* button = static_cast<QAbstractButton*>(computeButton(w));
            if (!button)
                return QStringList();
            typeTypicalFigures(w);
            if (byEnter) {
                button->setFocus(Qt::TabFocusReason);
                if (QApplication::focusWidget() != button)
                    return QStringList{widgetName(button) + QStringLiteral(" takes no focus")};
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            } else {
                button->click();
            }
            QCoreApplication::processEvents();
            return outcome(d, w);
        };
        const QStringList clicked = compute(false);
        QCOMPARE(compute(true), clicked);
    }

    // Enter on any button that has the focus presses that button and no other, whatever the
    // window does with Enter in its boxes, on every page of its tabs. The buttons' commands
    // are cut off, so that one opening of the window tries every button.
    void enterOnAFocusedButtonPressesIt_data() { windowRows(); }
    void enterOnAFocusedButtonPressesIt()
    {
        QFETCH(Program, program);
        QFETCH(QString, menuItem);
        CalculatorDriver d(program);
        kc::framework::FormWindow* w = d.open(menuItem);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        const auto pushOrToolButton = [](QAbstractButton* b) {
            return qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b);
        };
        QList<QAbstractButton*> pressed;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (pushOrToolButton(b)) {
                QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
                connect(b, &QAbstractButton::clicked, b, [b, &pressed] { pressed << b; });
            }
        QSet<QAbstractButton*> tried;
        QStringList wrong;
        // The buttons in view: on the page each tab shows in turn.
        const auto tryButtons = [&] {
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
                if (!pushOrToolButton(b) || !b->isVisible() || !b->isEnabled() || !(b->focusPolicy() & Qt::TabFocus)
                    || tried.contains(b))
                    continue;
                tried << b;
                if (!w->isVisible()) {
                    wrong << QStringLiteral("the window closed before Enter on ") + widgetName(b);
                    return;
                }
                b->setFocus(Qt::TabFocusReason);
                if (QApplication::focusWidget() != b) {
                    wrong << widgetName(b) + QStringLiteral(" takes no focus");
                    continue;
                }
                pressed.clear();
                QTest::keyClick(b, Qt::Key_Return);
                if (pressed != QList<QAbstractButton*>{b})
                    wrong << QStringLiteral("Enter on %1 pressed [%2]")
                                 .arg(widgetName(b))
                                 .arg([&] {
                                     QStringList names;
                                     for (QAbstractButton* p : std::as_const(pressed))
                                         names << widgetName(p);
                                     return names.join(QStringLiteral(", "));
                                 }());
            }
        };
        tryButtons();
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count() && w->isVisible(); ++i)
                if (tabs->isVisible() && tabs->isTabEnabled(i)) {
                    tabs->setCurrentIndex(i);
                    QCoreApplication::processEvents();
                    tryButtons();
                }
        if (tried.isEmpty())
            QSKIP("no button takes the focus");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // The window fits the room a laptop screen leaves it, fresh and after a typical
    // computation, and shows every button, box, list and label within its client area
    // (or on a page the user scrolls).
    void windowFitsALaptopScreen_data() { windowRows(); }
    void windowFitsALaptopScreen()
    {
        QFETCH(Program, program);
        QFETCH(QString, menuItem);
        CalculatorDriver d(program);
        kc::framework::FormWindow* w = d.open(menuItem);
        QVERIFY(w);
        QCoreApplication::processEvents();
        // A desktop font above 11 points may make a window larger than a laptop screen; its
        // controls still show within it.
        const bool laptopRoom = QApplication::font().pointSizeF() <= 11.0;
        QStringList problems = sizeProblems(w, laptopRoom);
        typicalComputation(d);
        if (w->isLoaded() && w->isVisible())
            for (const QString& p : sizeProblems(w, laptopRoom))
                problems << QStringLiteral("computed: ") + p;
        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Every item a drop-down list holds shows whole as its current item: the items of the
    // fresh window, and those a pick of each item of each list puts into the lists; a list
    // that widens for its items touches no other control.
    void dropDownsShowTheirCurrentItemWhole_data() { windowRows(); }
    void dropDownsShowTheirCurrentItemWhole()
    {
        QFETCH(Program, program);
        QFETCH(QString, menuItem);
        CalculatorDriver d(program);
        kc::framework::FormWindow* w = d.open(menuItem);
        QVERIFY(w);
        QCoreApplication::processEvents();
        QStringList problems;
        QSet<QString> measured;
        auto check = [&](const QString& stage) {
            for (const QComboBox* c : dropDowns(w)) {
                QStringList texts{c->currentText()};
                for (int i = 0; i < c->count(); ++i)
                    texts << c->itemText(i);
                for (const QString& text : std::as_const(texts)) {
                    const QString key = QStringLiteral("%1 %2 %3").arg(widgetName(c)).arg(c->width()).arg(text);
                    if (text.isEmpty() || measured.contains(key))
                        continue;
                    measured << key;
                    if (!dropDownShowsWhole(c, text))
                        problems << QStringLiteral("%1%2 (%3 px) cuts \"%4\"").arg(stage, widgetName(c)).arg(c->width()).arg(text);
                }
            }
        };
        check(QString());
        QList<QPointer<QComboBox>> lists;
        for (QComboBox* c : dropDowns(w))
            lists << c;
        for (const QPointer<QComboBox>& c : std::as_const(lists)) {
            const QString name = c ? widgetName(c) : QString();
            for (int i = 0; c && i < c->count(); ++i) {
                if (!w->isLoaded() || !w->isVisible() || !c->isVisible() || !c->isEnabled())
                    break;
                const QString item = c->itemText(i);
                c->setCurrentIndex(i);
                emit c->activated(i);
                QCoreApplication::processEvents();
                if (w->isLoaded() && w->isVisible()) {
                    const QString stage = QStringLiteral("after picking %1 in %2: ").arg(item, name);
                    check(stage);
                    for (const QString& pair : overlappingControls(w))
                        problems << stage + QStringLiteral("touching: ") + pair;
                }
            }
        }
        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Every text a window shows is whole and readable in the run's face, size and palette:
    // boxes, labels, frame titles, grid cells and headings (wrapped as the cells wrap them),
    // on each tab, fresh and after a typical computation; and every text keeps its contrast
    // with what it stands on.
    void everyTextShowsWhole_data() { windowRows(); }
    void everyTextShowsWhole()
    {
        QFETCH(Program, program);
        QFETCH(QString, menuItem);
        CalculatorDriver d(program);
        kc::framework::FormWindow* w = d.open(menuItem);
        QVERIFY(w);
        QCoreApplication::processEvents();
        QStringList problems = textProblems(w);
        typicalComputation(d);
        QCoreApplication::processEvents();
        if (w->isLoaded() && w->isVisible())
            for (const QString& p : textProblems(w))
                problems << QStringLiteral("computed: ") + p;
        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // In every grid a user types in, an input method's text reaches a cell that has no editor
    // open and is ended as typed keys are: Esc gives the cell its text back and leaves the
    // window open; a commit of several lines is refused with the paste message, the cell
    // keeping its text.
    void inputMethodInEveryGrid_data() { windowRows(); }
    void inputMethodInEveryGrid()
    {
        QFETCH(Program, program);
        QFETCH(QString, menuItem);
        CalculatorDriver d(program);
        kc::framework::FormWindow* w = d.open(menuItem);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The first cell of a grid that a user types figures in.
        const auto typingCell = [](const kc::platform::Grid* g) -> std::pair<int, int> {
            if (g->isVisible() && g->editable())
                for (int r = g->fixedRows(); r < g->rows(); ++r)
                    for (int c = g->fixedCols(); c < g->cols(); ++c)
                        if (!g->colReadOnly(c) && !g->isColumnHidden(c) && g->columnWidth(c) > 0
                            && g->rowHeight(r) > 0 && g->dropDownFor(r, c).isEmpty())
                            return {r, c};
            return {-1, -1};
        };
        // A grid whose rows come from a count box gets them from the typical figures.
        const QList<kc::platform::Grid*> grids = w->findChildren<kc::platform::Grid*>();
        if (std::none_of(grids.begin(), grids.end(), [&](auto* g) { return typingCell(g).first >= 0; })) {
            typeTypicalFigures(w);
            QCoreApplication::processEvents();
            d.clearMessages();
        }
        QStringList wrong;
        bool tried = false;
        for (kc::platform::Grid* g : grids) {
            const auto [row, col] = typingCell(g);
            if (row < 0)
                continue;
            tried = true;
            const QString name = widgetName(g);
            const QString old = g->text(row, col);
            g->setCurrentCell(row, col);
            g->setFocus();
            kc::test::sendInputMethodEvent(g, QString(), QStringLiteral("５"));
            QCoreApplication::processEvents();
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (!g->editing() || !editor || editor->text() != QStringLiteral("５")) {
                wrong << name + QStringLiteral(": the commit did not reach an open editor");
                continue;
            }
            QTest::keyClick(editor, Qt::Key_Escape);
            QCoreApplication::processEvents();
            if (!w->isVisible()) {
                wrong << name + QStringLiteral(": Esc in the cell closed the window");
                break;
            }
            if (g->editing() || g->text(row, col) != old)
                wrong << name + QStringLiteral(": Esc left \"%1\" in the cell").arg(g->text(row, col));
            d.clearMessages();
            g->setFocus();
            kc::test::sendInputMethodEvent(g, QString(), QStringLiteral("1.5\n2.5"));
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
            if (g->editing() || g->text(row, col) != old || d.messages() != QStringList{kc::platform::PasteOneValueText})
                wrong << name + QStringLiteral(": a commit of two lines left \"%1\", said [%2]")
                                    .arg(g->text(row, col), d.messages().join(QStringLiteral(", ")));
        }
        if (!tried)
            QSKIP("no grid to type in");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(EveryWindowTest)
#include "every_window_test.moc"
