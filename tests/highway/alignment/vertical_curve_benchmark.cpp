// Not a test: times 100,000 vertical-curve stake lines through the real window (offscreen):
// the boxes typed, 计算 clicked, the list shown and drawn.
#include "highway/alignment/frm_sqxjs.h"
#include "framework/report_sink.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstdio>

namespace {

class NoReport : public kc::framework::ReportSink {
public:
    void appendReportLine(const QString&) override {}
    QString reportText() const override { return {}; }
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    NoReport report;
    kc::highway::alignment::FrmSqxjs window({nullptr, &report, QStringLiteral("frmsqxjs"), QStringLiteral("竖曲线计算")});
    window.showModeless();
    QApplication::processEvents();
    // 2T = 99999 from station 0 at the interval 1: exactly 100,000 stakes.
    const char* inputs[][2] = {{"Text1", "49999.5"}, {"Text2", "100"}, {"Text3", "5"},
                               {"Text4", "-5"},      {"Text5", "999990"}, {"Text7", "1"}};
    for (const auto& in : inputs)
        window.findChild<QLineEdit*>(QString::fromLatin1(in[0]))->setText(QString::fromLatin1(in[1]));
    QElapsedTimer timer;
    timer.start();
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QApplication::processEvents();
    const qint64 listed = timer.elapsed();
    std::printf("%d list lines computed, listed and drawn in %lld ms\n", int(window.listLines().size()),
                static_cast<long long>(listed));
    window.unload();
    return 0;
}
