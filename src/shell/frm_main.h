#pragma once
// The highway program's main window: the report, its document commands, and the menus and
// toolbar from which every calculator, the page setup, the preview, help and about open.
#include "shell/report_main_window.h"
#include "shell/window_catalog.h"

class QToolButton;

namespace kc::shell {

class FrmMain : public ReportMainWindow {
    Q_OBJECT
public:
    // The menu item, window name and caption of every window the main window opens.
    struct Opener {
        QString menuItem;
        QString windowName;
        QString caption;
    };
    static const QList<Opener>& openers();
    static DocumentProfile documentProfile();

    explicit FrmMain(QWidget* parent = nullptr);

    // The start-up steps: document-type association, empty report, page settings,
    // and the document named on the command line (empty for none).
    void startUp(const QString& commandLine);

    // The document commands.
    void fileNew();
    void fileOpen();
    bool fileSave();       // true unless cancelled or failed
    bool fileSaveAs();     // true unless cancelled or failed
    void fileExit();
    void clearReport();
    void toolbarClick(const QString& key) override;

    // Opens the window of a menu item (as its menu command does); returns the window.
    FormWindow* openWindow(const QString& menuItem);

    const WindowCatalog& catalog() const { return catalog_; }

    // Where Print sends the report; replaced by the print module when it is built.
    static std::function<void(FrmMain&)>& printHandler();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();

    WindowCatalog catalog_;
};

// Fills the catalog with every highway window that has been built.
void registerVantoWindows(WindowCatalog& catalog);

}  // namespace kc::shell
