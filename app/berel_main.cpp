/*
 * Starts the Qt application, opens the main window with the document taken from the command line,
 * and runs the event loop until the program quits.
 */
#include "shell/berel/frm_qljs.h"
#include "platform/fonts.h"
#include "platform/ui.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("berel"));
    kc::platform::installFontSubstitutions();
    kc::platform::installQtTranslations();
    kc::shell::FrmQljs window;
    window.startUp(kc::shell::ReportMainWindow::commandLineDocument(app.arguments().mid(1)));
    window.showMaximized();
    return app.exec();
}
