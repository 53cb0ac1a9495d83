#pragma once
// Page setup, print preview and printing: one implementation for both programs, set for
// each by its PrintProfile. A main window gives its owner widget, its report, its print
// settings and its profile:
//
//   frmyemsz:  createPageSetupWindow(mainWindow, pageSettings, PrintProfile::berel())
//   frmdyyl:   createPreviewWindow(mainWindow, report, pageSettings, PrintProfile::berel())
//   Print:     printReport(mainWindow, previewWindowObjectOrNull, report, pageSettings, PrintProfile::berel())
//   or, for a catalog of window factories: registerPrintingWindows(catalog, PrintProfile::berel())
// (the calculator tables give both windows the main window as owner).
//
// Both windows are FormWindows: keep one object of each for the life of the process and
// open them with showModal(); every close unloads them, so each opening shows the settings
// and the report as they then stand.
#include "shell/printing/frm_dyyl.h"
#include "shell/printing/frm_yemsz.h"
#include "shell/printing/print_profile.h"
#include "framework/window_catalog.h"
#include "shell/report_main_window.h"

namespace kc::shell {


// The page setup window frmyemsz, editing settings (which must outlive the window).
FrmYemsz* createPageSetupWindow(QWidget* owner, PageSettings& settings, const PrintProfile& profile);

// The print preview window frmdyyl, reading report and settings (which must outlive it).
FrmDyyl* createPreviewWindow(QWidget* owner, const framework::ReportSink& report, const PageSettings& settings,
                             const PrintProfile& profile);

// A main window's Print command: the preview window is loaded without being shown, which
// lays out the report as it now stands; the whole document is printed without a dialog;
// the preview window is unloaded again. preview is the program's preview window object
// when it has been created (a FrmDyyl), else nullptr and a window is made for this print
// only. When no printer is set up, or the print fails, a NoticeMessage owned by owner says
// so. Returns whether the pages went to the printer.
bool printReport(QWidget* owner, framework::FormWindow* preview, const framework::ReportSink& report, const PageSettings& settings,
                 const PrintProfile& profile);

// Registers frmyemsz and frmdyyl in a program's window catalog, set for the program's
// profile. Context is the program's window context: its owner must be the program's
// ReportMainWindow (whose print settings the windows use) and its report the report.
template <typename Context>
void registerPrintingWindows(framework::BasicWindowCatalog<Context>& catalog, const PrintProfile& profile)
{
    catalog.add(QStringLiteral("frmyemsz"), [profile](const Context& c) -> framework::FormWindow* {
        auto* main = qobject_cast<ReportMainWindow*>(c.owner);
        return main ? createPageSetupWindow(main, main->pageSettings(), profile) : nullptr;
    });
    catalog.add(QStringLiteral("frmdyyl"), [profile](const Context& c) -> framework::FormWindow* {
        auto* main = qobject_cast<ReportMainWindow*>(c.owner);
        if (!main)
            return nullptr;
        const framework::ReportSink& report = c.report ? *c.report : static_cast<const framework::ReportSink&>(*main);
        return createPreviewWindow(main, report, main->pageSettings(), profile);
    });
}

}  // namespace kc::shell
