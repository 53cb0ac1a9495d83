#pragma once
// A walk over every window of both programs' calculator tables, as the window gallery and
// the every-window test make it: the windows of a table, the boxes of a window that show
// figures, whether a text shows whole in a box of a given width, a typical computation a
// user would try (plausible figures typed into the empty boxes, the compute button
// clicked), and whether visible controls touch.
#include "calculator_driver.h"

#include <QList>
#include <QPalette>
#include <QSet>
#include <QString>

class QLineEdit;
class QWidget;

namespace kc::test {

struct TableWindow {
    QString menuItem;
    QString windowName;
    QString caption;
};

// The rows of the program's calculator table that open a window, in menu order.
QList<TableWindow> tableWindows(const CalculatorDriver& d);

// Every window of both programs' calculator tables: the program, its name ("vanto",
// "berel") and the window.
struct ProgramWindow {
    Program program;
    QString programName;
    TableWindow window;
};
QList<ProgramWindow> everyTableWindow();

// The Qt Test data of a test run over every window: the columns "program" (Program) and
// "menuItem" (QString), one row named <program>_<window name> for each window.
void addEveryWindowRow();

// The boxes of a loaded window that show one line of text: its line edits, the edit boxes
// of its drop-down lists included; not the editors a grid opens in its cells.
QList<QLineEdit*> figureBoxes(const QWidget* window);

// Whether the text shows whole in a box of the box's width, font, frame and margins
// (measured on a probe box of the same make: scrolled to the text's end, its start is
// still where an empty box's cursor stands).
bool showsWhole(const QLineEdit* box, const QString& text);

// The longest figures a window prints: a sign, ten of one digit and a point, each digit.
QStringList longestFigures();
// What a box must show whole: a text box the longest figures, the edit box of a drop-down
// list each of the list's items.
QStringList figuresToShow(const QLineEdit* box);

// A typical computation: plausible figures typed into the empty, enabled boxes the user
// types in and the first compute button clicked. Returns the boxes typed into (nothing when
// the window has no compute button).
QSet<const QLineEdit*> typicalComputation(CalculatorDriver& d);
// The typing of a typical computation alone; returns the boxes typed into.
QSet<const QLineEdit*> typeTypicalFigures(QWidget* window);

// The first button of the window whose caption (blanks removed) names a computation, or
// nullptr.
QWidget* computeButton(const QWidget* window);

// Pairs of visible sibling controls whose rectangles overlap or touch (no pixel between
// them), as "name1 / name2"; frames
// and their own children are not compared with each other, and a control may lie wholly
// behind another of the same place (a list behind its grid).
QStringList overlappingControls(const QWidget* window);

// A readable name of a widget: its objectName, or its class and text.
QString widgetName(const QWidget* w);

// The desktop a run stands for, from its environment: the application font's size in points
// (KC_TEST_FONT_POINTS) and a dark palette (KC_TEST_PALETTE=dark). Call once the application
// object exists, before any window opens.
void applyTestDesktop();
// A dark desktop palette: light text on near-black boxes and dark grey windows.
QPalette darkPalette();

}  // namespace kc::test
