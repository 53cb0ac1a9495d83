#pragma once
// The control makers both calculator frameworks share. Each sets the control's objectName
// (the name tests and other calculators find it by) and the behaviour every calculator
// window has: no button is a default button, editable lists keep what is typed.
#include <QFont>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <limits>
#include <span>
#include <utility>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace kc::platform {
class Grid;
}

namespace kc::framework {

// A push button that is no default button (not default, not auto-default): Enter in a
// box never presses it; Enter on it when it has the focus does (framework/form_window.h).
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption);

// A one-line input box; the tool tip when given. It keeps its figures readable (see
// keepFiguresReadable).
QLineEdit* makeInputBox(QWidget* parent, const QString& name, const QString& toolTip = QString());

// What every box of both programs does so that a figure is never read as another number:
// a text the program puts into the box (setText, a drop-down list's setEditText) is shown
// from its beginning, not scrolled to its end as a line edit does by itself; and a text box
// is never narrower than the longest figure a window prints, a sign, ten digits and a point
// (figureFloorWidth), in the box's font, whatever size the layout or a window asks for (the
// edit box of a drop-down list takes the list's width, which its window fits to its items).
// What the user types scrolls as usual. The makers of this file apply it to their boxes.
void keepFiguresReadable(QLineEdit* box);
// The width a box needs to show a sign, ten digits and a point whole in its font.
int figureFloorWidth(const QLineEdit* box);

// What every drop-down list of both programs does so that its current item shows whole: it
// is never narrower than its widest item needs beside its arrow (dropDownFloorWidth), in its
// font, whatever size the layout or a window asks for, also when its items change. The
// form windows apply it to every drop-down list they hold.
void keepItemsWhole(QComboBox* combo);
// The width a drop-down list needs to show each of its items whole (0 when it has none).
int dropDownFloorWidth(const QComboBox* combo);

// An editable drop-down list: what is typed stays as typed (no insert on Enter, no
// completer); its box keeps its figures readable like an input box. onPick, when given, runs when the user picks an item from the list
// (QComboBox::activated, also when the item picked is the one shown), never when text is
// typed (also when Enter follows the typed text of an item) or set by code. It keeps its
// items whole (keepItemsWhole).
QComboBox* makeEditableCombo(QWidget* parent, const QString& name, const QStringList& items = {},
                             std::function<void()> onPick = {});

// Measures a grid's columns and rows afresh for its texts (platform::Grid::fitToText), so
// that no heading, row label or figure is cut; wider columns stay as they are.
void fitFixedCells(platform::Grid* grid);

// The factor by which a window that places its controls at design sizes grows so that each
// given control, at its design size (in pixels) times the factor, is as large as its text
// needs in its font: its size hint (a drop-down list: the width its items need; a label
// that wraps its text: the height of its lines at the design width). 1 when
// each fits its design size; a design width or height of 0 is not compared.
double designGrowth(std::initializer_list<std::pair<const QWidget*, QSize>> controls);

// A frame (group box) with its caption.
QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption);

// A label.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption);

// A result list in the given font (each framework passes its own list font).
QListWidget* makeResultList(QWidget* parent, const QFont& font, const QString& name = QStringLiteral("List1"));

// The lines of a list, and replacing them (nothing for a null list).
QStringList listLines(const QListWidget* list);
void setListLines(QListWidget* list, const QStringList& lines);

// A label-and-box row of a grid: the label (labelName, caption) at (row, column) and the
// field beside it at (row, column + 1). Returns the field.
template <typename Field>
Field* addLabelledRow(QGridLayout* grid, int row, int column, const QString& labelName, const QString& caption,
                      Field* field);
void addLabelAndField(QGridLayout* grid, int row, int column, const QString& labelName, const QString& caption,
                      QWidget* field);

// A table of input boxes for a frame: the box's name, its label's name (nullptr: "lbl" and
// the box name after its three-letter prefix, "txtbb" → "lblbb"), the label's caption, and
// the tool tips of the box and of the label (empty: none).
struct InputBoxSpec {
    const char* name;
    const char* labelName;
    const char16_t* caption;
    const char16_t* toolTip = u"";
    const char16_t* labelToolTip = u"";
};
// Lays the boxes out as label-and-box rows of the grid, top to bottom from row 0, starting a
// next pair of columns after every rowsPerColumn rows; each box at least minimumWidth pixels
// wide. Returns the number of rows used.
int addInputBoxes(QGridLayout* grid, QWidget* parent, std::span<const InputBoxSpec> boxes,
                  int rowsPerColumn = std::numeric_limits<int>::max(), int minimumWidth = 100);

// A row of buttons, right-aligned after a stretch unless told otherwise, by (name, caption).
// The buttons come back in the order given.
struct ButtonSpec {
    QString name;
    QString caption;
};
QList<QPushButton*> addButtonRow(QHBoxLayout* row, QWidget* parent, const QList<ButtonSpec>& buttons,
                                 bool stretchFirst = true);

template <typename Field>
Field* addLabelledRow(QGridLayout* grid, int row, int column, const QString& labelName, const QString& caption,
                      Field* field)
{
    addLabelAndField(grid, row, column, labelName, caption, field);
    return field;
}

}  // namespace kc::framework
