// Either program's main window started on a document as the program starts it, and the
// objectName of its Save menu item: for tests that open, change and save a document in
// both programs alike.
#pragma once

#include "shell/berel/frm_qljs.h"
#include "shell/frm_main.h"

#include <QString>

#include <memory>

namespace kc::test {

// vanto's main window (FrmMain) when vanto, else berel's (FrmQljs), started on `document`.
inline std::unique_ptr<shell::ReportMainWindow> startMainWindow(bool vanto, const QString& document)
{
    if (vanto) {
        auto window = std::make_unique<shell::FrmMain>();
        window->startUp(document);
        return window;
    }
    auto window = std::make_unique<shell::FrmQljs>();
    window->startUp(document);
    return window;
}

inline QString saveMenuItem(bool vanto)
{
    return vanto ? QStringLiteral("mnuFileSave") : QStringLiteral("baoc");
}

}  // namespace kc::test
