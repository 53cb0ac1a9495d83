#pragma once
// What a bridge window is given when it is created, and the catalog of bridge windows.
//
// Every window of the bridge program is one object for the life of the process. The
// objects are handed out by a WindowDirectory (the main window), which creates each on its
// first use: when a menu item shows it, or when another calculator reads one of its boxes.
// Each bridge area registers the windows it has built in the catalog by window name; a
// window without a factory opens as a stand-in.
#include "framework/window_catalog.h"

#include <QString>

class QWidget;

namespace kc::framework {

class FormWindow;
class ReportSink;

// The program's window objects by window name.
class WindowDirectory {
public:
    virtual ~WindowDirectory() = default;
    // The window object of this name, created on first use (not loaded by this call);
    // nullptr for a name the program does not know.
    virtual FormWindow* windowObject(const QString& windowName) = 0;
};

struct BerelContext {
    QWidget* owner = nullptr;            // the main window for the modal windows, else nullptr
    ReportSink* report = nullptr;        // the report of the main window
    WindowDirectory* windows = nullptr;  // every window object of the program
    QString windowName;                  // from the program's calculator table, e.g. "frmjmtx"
    QString caption;                     // e.g. "截面特性"
};

using BerelCatalog = BasicWindowCatalog<BerelContext>;

}  // namespace kc::framework
