#include "shell/frm_main.h"
#include "platform/fonts.h"
#include "platform/ui.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vanto"));
    kc::platform::installFontSubstitutions();
    kc::platform::installQtTranslations();
    kc::shell::FrmMain window;
    window.startUp(kc::shell::ReportMainWindow::commandLineDocument(app.arguments().mid(1)));
    window.showMaximized();
    return app.exec();
}
