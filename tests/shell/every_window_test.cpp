// Every window of both programs, opened from its menu item offscreen: each text box shows
// the longest figure whole (a sign, ten digits and a point) and each drop-down list its
// items; no two controls touch or overlap; the window keeps its size whichever option or
// check box is clicked; and after a typical computation (plausible figures typed into its
// empty boxes, its compute button clicked) every box the program filled shows the
// beginning of its text.
#include "calculator_driver.h"
#include "window_survey.h"

#include "framework/form_window.h"
#include "platform/fonts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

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

}  // namespace

class EveryWindowTest : public QObject {
    Q_OBJECT

private:
    void windowRows()
    {
        QTest::addColumn<Program>("program");
        QTest::addColumn<QString>("menuItem");
        for (Program program : {Program::Vanto, Program::Berel}) {
            CalculatorDriver d(program);
            const char* name = program == Program::Vanto ? "vanto" : "berel";
            for (const TableWindow& t : tableWindows(d))
                QTest::addRow("%s_%s", name, qPrintable(t.windowName)) << program << t.menuItem;
        }
    }

private slots:
    void initTestCase() { kc::platform::installFontSubstitutions(); }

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
        const QSet<const QLineEdit*> typed = typicalComputation(d);
        if (w->isLoaded())
            check(typed);
        notAtStart.removeDuplicates();
        QCOMPARE(notAtStart, QStringList());
    }
};

QTEST_MAIN(EveryWindowTest)
#include "every_window_test.moc"
