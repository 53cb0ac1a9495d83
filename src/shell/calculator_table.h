#pragma once
// A program's calculator table: one row per menu item that opens a window, and one per
// submenu holding such items, in menu order. Every fact of a calculator's place in its
// program is written here once: the menu item (its QAction objectName and text, the menu it
// sits in, a separator before it), the window it opens (objectName and caption), how it is
// shown (modality, owner) and the area that builds it. The window's factory is the one its
// area registered in the program's catalog under the window name; a row whose window has no
// factory (its area is not built yet) opens a stand-in with the row's name and caption.
//
// The menus, the openers, the stand-ins and the modality all read this table; nothing else
// repeats these facts.
#include <QList>
#include <QString>

namespace kc::shell {

enum class Modality {
    Modal,          // input to the other windows is blocked while it is shown
    Modeless,       // the other windows stay usable
    ModelessOnTop,  // modeless, and kept above the other windows
};

enum class Owner {
    MainWindow,  // owned by the main window (shown above it, closed with it)
    None,        // a top-level window of its own
};

// The area of the windows the programs build themselves (help, about, page setup, preview).
inline const QString ShellArea = QStringLiteral("shell");

struct CalculatorRow {
    QString menu;        // objectName of the menu the item sits in
    QString separator;   // objectName of a separator just before the item ("" for none)
    QString menuItem;    // objectName of the QAction (or of the submenu)
    QString menuText;    // the item's text as the menu shows it
    // Empty for a submenu row:
    QString windowName;  // objectName of the window the item opens
    QString caption;     // the window's caption
    Modality modality = Modality::Modal;
    Owner owner = Owner::MainWindow;
    QString area;        // the folder under src/ of the area that builds it, or ShellArea

    bool isSubmenu() const { return windowName.isEmpty(); }
};

using CalculatorTable = QList<CalculatorRow>;

// A submenu row.
inline CalculatorRow submenuRow(const QString& menu, const QString& separator, const QString& name,
                                const QString& text)
{
    return CalculatorRow{menu, separator, name, text, QString(), QString(), Modality::Modal, Owner::MainWindow,
                         QString()};
}

// The window row of a menu item, or of a window name; nullptr when there is none.
const CalculatorRow* rowOfMenuItem(const CalculatorTable& table, const QString& menuItem);
const CalculatorRow* rowOfWindow(const CalculatorTable& table, const QString& windowName);

}  // namespace kc::shell
