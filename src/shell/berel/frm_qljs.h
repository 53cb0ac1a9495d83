#pragma once
// The bridge program's main window: the report and its document (".pvn"), the document
// commands, and the menus and toolbar from which every bridge calculator, the page setup,
// the preview, the help and the about window open. It is also the program's directory of
// window objects, through which the calculators read each other's boxes.
#include "shell/berel/bridge_catalog.h"
#include "shell/report_main_window.h"

#include <functional>

namespace kc::shell {

class FrmQljs : public ReportMainWindow, public WindowDirectory {
    Q_OBJECT
public:
    // A window the main window opens: its menu item, window name, caption and whether it
    // is shown modal (owned by the main window) or modeless without owner.
    struct Opener {
        QString menuItem;
        QString windowName;
        QString caption;
        bool modal = false;
    };
    static const QList<Opener>& openers();
    static DocumentProfile documentProfile();
    static const QString Title;  // "Kelvra桥梁计算器"

    explicit FrmQljs(QWidget* parent = nullptr);
    ~FrmQljs() override;

    // The start-up steps: document-type association, page settings, and the document
    // named on the command line (empty for none).
    void startUp(const QString& commandLine);

    // The document commands.
    void fileNew();
    void fileOpen();
    bool fileSave();  // true unless cancelled or failed
    void fileExit();
    void clearReport();
    void chooseFont();
    void toolbarClick(const QString& key) override;

    // Opens the window of a menu item as its menu command does; returns the window.
    FormWindow* openWindow(const QString& menuItem);

    // WindowDirectory: the window object of a name, created on first use.
    FormWindow* windowObject(const QString& windowName) override;

    // What a bridge window is given when it is created.
    BerelContext context();
    BerelCatalog& catalog() { return catalog_; }

    // Where Print sends the report; set by the print module when it is built.
    static std::function<void(FrmQljs&)>& printHandler();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();

    BerelCatalog catalog_;
};

// Fills the catalog with every bridge window that has been built.
void registerBerelWindows(BerelCatalog& catalog);

}  // namespace kc::shell
