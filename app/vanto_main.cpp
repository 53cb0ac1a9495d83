#include "shell/frm_main.h"
#include "platform/app_style.h"
#include "platform/fonts.h"
#include "platform/text_files.h"
#include "platform/ui.h"

#include <QApplication>
#ifdef KC_QUIT_WHEN_SHOWN
#include <QTimer>
#endif

int main(int argc, char* argv[])
{
    // Before anything writes a file (the font caches at the application's start, too).
    kc::platform::treatFileSizeLimitAsWriteFailure();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vanto"));
    kc::platform::installFontSubstitutions();
    kc::platform::installQtTranslations();
    kc::platform::installApplicationStyle();
    kc::shell::FrmMain window;
    window.startUp(kc::shell::ReportMainWindow::commandLineDocument(app.arguments().mid(1)));
    window.showMaximized();
#ifdef KC_QUIT_WHEN_SHOWN
    // The start-up benchmark's build of this main(): end once the shown window's events are handled.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
#endif
    return app.exec();
}
