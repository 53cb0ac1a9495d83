/*
 * Makes the page setup and preview windows, and prints a report through a preview window, borrowed
 * or made for the one print.
 */
#include "printing_windows.h"

#include <memory>

namespace kc::shell {

FrmYemsz* createPageSetupWindow(QWidget* owner, PageSettings& settings, const PrintProfile& profile)
{
    return new FrmYemsz(owner, settings, profile);
}

FrmDyyl* createPreviewWindow(QWidget* owner, const framework::ReportSink& report, const PageSettings& settings,
                             const PrintProfile& profile)
{
    return new FrmDyyl(owner, report, settings, profile);
}

bool printReport(QWidget* owner, framework::FormWindow* preview, const framework::ReportSink& report, const PageSettings& settings,
                 const PrintProfile& profile)
{
    // Stays empty when the caller's preview is used, so that window is never deleted here.
    std::unique_ptr<FrmDyyl> transient;
    auto* window = qobject_cast<FrmDyyl*>(preview);
    if (!window) {
        transient = std::make_unique<FrmDyyl>(owner, report, settings, profile);
        window = transient.get();
    }
    // Read before load() changes the answer; it decides below whether the window is unloaded
    // again, so a preview already open stays open.
    const bool wasLoaded = window->isLoaded();
    if (wasLoaded)
        window->subxsnr();  // a preview on the screen: print the report as it stands now
    else
        window->load();     // its load step lays out the report
    const bool printed = window->printWholeDocument(owner);
    if (!wasLoaded)
        window->unload();
    return printed;
}

}  // namespace kc::shell
