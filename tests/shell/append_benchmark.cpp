// Times appending 20,000 lines to a 20,000-line report through AppendReportLine.
#include "shell/frm_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    kc::shell::FrmMain w;
    w.startUp(QString());
    w.show();
    QStringList lines;
    for (int i = 0; i < 20000; ++i)
        lines << QStringLiteral("    K%1+000.000   1234.5678   5678.1234").arg(i);
    w.setReportText(lines.join(QStringLiteral("\r\n")));
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 20000; ++i)
        w.appendReportLine(lines[i]);
    // Work the appends left in the event queue, such as repainting, counts towards the time.
    app.processEvents();
    std::printf("appended 20000 lines to a 20000-line report in %lld ms\n", static_cast<long long>(t.elapsed()));
    // Joining 20,000 lines gives 19,999 breaks and the appends add 20,000 more; another total
    // makes the exit code 1.
    return w.reportText().count(QStringLiteral("\r\n")) == 39999 ? 0 : 1;
}
