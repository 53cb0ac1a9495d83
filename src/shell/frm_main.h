#pragma once
// The highway program's main window: the report, its document commands, and the menus and
// toolbar from which every calculator, the page setup, the preview, help and about open.
#include "shell/report_main_window.h"
#include "framework/window_catalog.h"

class QToolButton;

namespace kc::shell {

class FrmMain : public ReportMainWindow {
    Q_OBJECT
public:
    // The highway calculator table (vanto_calculators.cpp).
    static const CalculatorTable& calculators();
    const CalculatorTable& calculatorTable() const override { return calculators(); }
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

    const framework::VantoCatalog& catalog() const { return catalog_; }

    // Where Print sends the report: printing the report through the preview window. Tests
    // replace it to observe the command.
    static std::function<void(FrmMain&)>& printHandler();

protected:
    void closeEvent(QCloseEvent* event) override;
    framework::FormWindow* createFromCatalog(const CalculatorRow& row) override;

private:
    void buildMenus();
    void buildToolbar();

    framework::VantoCatalog catalog_;
};

// Fills the catalog with every highway window that has been built: the program's own
// windows and those of every area the program is built with.
void registerVantoWindows(framework::VantoCatalog& catalog);

}  // namespace kc::shell
