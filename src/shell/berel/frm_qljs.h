#pragma once
// The bridge program's main window: the report and its document (".pvn"), the document
// commands, and the menus and toolbar from which every bridge calculator, the page setup,
// the preview, the help and the about window open. It is also the program's directory of
// window objects, through which the calculators read each other's boxes.
#include "framework/bridge_catalog.h"
#include "shell/report_main_window.h"

#include <functional>

namespace kc::shell {

class FrmQljs : public ReportMainWindow, public framework::WindowDirectory {
    Q_OBJECT
public:
    // The bridge calculator table (berel_calculators.cpp).
    static const CalculatorTable& calculators();
    const CalculatorTable& calculatorTable() const override { return calculators(); }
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

    // WindowDirectory: the window object of a name, created on first use.
    framework::FormWindow* windowObject(const QString& windowName) override;

    // What a bridge window is given when it is created.
    framework::BerelContext context();
    framework::BerelCatalog& catalog() { return catalog_; }

    // Where Print sends the report: printing the report through the preview window. Tests
    // replace it to observe the command.
    static std::function<void(FrmQljs&)>& printHandler();

protected:
    void closeEvent(QCloseEvent* event) override;
    framework::FormWindow* createFromCatalog(const CalculatorRow& row) override;
    void prepareStandIn(framework::StandInWindow& standIn) override;

private:
    void buildMenus();
    void buildToolbar();

    framework::BerelCatalog catalog_;
};

// Fills the catalog with every bridge window that has been built.
void registerBerelWindows(framework::BerelCatalog& catalog);

}  // namespace kc::shell
