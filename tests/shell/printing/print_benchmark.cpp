// Benchmark (not a test): laying out a 10,000-line report for the preview, and the preview
// window opening with its first page drawn. Prints the times in milliseconds.
//
//   QT_QPA_PLATFORM=offscreen ./print_benchmark [lines]
#include "shell/printing/preview_view.h"
#include "shell/printing/printing_windows.h"
#include "framework/report_sink.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <cstdio>

using namespace kc::shell;
using namespace kc::framework;

namespace {

// Builds a synthetic report in memory, times five layouts of it on their own, then five openings
// of one preview window up to its first painted page, and prints median, minimum and maximum of
// both. This small report class serves as the source the window reads its text from. Both
// measurements use the same settings and text, so the second figure can be set against the first
// to see what loading and painting add.
class Report : public ReportSink {
public:
    void appendReportLine(const QString& line) override { text += QStringLiteral("\r\n") + line; }
    QString reportText() const override { return text; }
    QString text;
};

// A report shaped like a real one: blocks of a heading, result lines and a separator.
QString longReport(int lines)
{
    QStringList out;
    // The empty first entry makes the joined text start with CR LF, as text built by
    // appendReportLine does.
    out << QString();
    int block = 0;
    while (out.size() < lines) {
        ++block;
        out << QStringLiteral("    %1、外距控制曲线计算结果：").arg(block);
        for (int k = 0; k < 12 && out.size() < lines; ++k)
            out << QStringLiteral("    K%1+%2.000    X=%3.4567    Y=%4.1234    交点桩号 ZH HY QZ")
                       .arg(block).arg(k * 20, 3, 10, QLatin1Char('0')).arg(3000000 + block * 37 + k)
                       .arg(500000 + k * 13);
        out << QStringLiteral("    --------------------------------------");
    }
    // A block is 14 lines: heading, 12 results and separator. The separator is added without a
    // check, so the list can end one line too long and is cut here.
    out = out.mid(0, lines);
    return out.join(QStringLiteral("\r\n"));
}

double median(QList<double> v)
{
    // Sorts its own copy, so the caller's list keeps its order. Of five runs it returns the third
    // smallest; the list must not be empty.
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    kc::platform::installFontSubstitutions();
    const int lines = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    Report report;
    report.text = longReport(lines);
    PageSettings settings = PrintProfile::vanto().defaultSettings();

    QList<double> layoutTimes;
    int pages = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer t;
        t.start();
        const PrintDocument doc = layoutReport(settings, report.text, PrintProfile::vanto());
        layoutTimes << t.nsecsElapsed() / 1e6;
        pages = doc.pageCount();
    }

    QList<double> openTimes;
    QWidget owner;
    // Created once outside the loop, so the times cover loading and painting but not the creation
    // of the window object.
    FrmDyyl* preview = createPreviewWindow(&owner, report, settings, PrintProfile::vanto());
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer t;
        t.start();
        preview->showModal();  // loads the window: its load step lays the report out
        PreviewView* vp = preview->vp();
        // Painting needs the event loop, so events are processed in short slices until a page is
        // reported as painted. After 10 seconds the wait ends, so a window that never paints
        // cannot hang the run.
        while (vp->lastPaintedPages().isEmpty() && t.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        openTimes << t.nsecsElapsed() / 1e6;
        // Pages are counted from 0 here, so the first page is 0.
        if (vp->lastPaintedPages().isEmpty() || vp->lastPaintedPages().first() != 0)
            std::printf("warning: the first page was not drawn\n");
        preview->unload();
        // Handles events left over from unloading now, outside the measured time of the next run.
        QApplication::processEvents();
    }

    std::printf("report: %d lines, %d pages (A4 portrait, 宋体 10 pt)\n", lines, pages);
    std::printf("layout for preview:                 median %.1f ms, min %.1f ms, max %.1f ms (5 runs)\n",
                median(layoutTimes), *std::min_element(layoutTimes.begin(), layoutTimes.end()),
                *std::max_element(layoutTimes.begin(), layoutTimes.end()));
    std::printf("preview opened, first page drawn:   median %.1f ms, min %.1f ms, max %.1f ms (5 runs)\n",
                median(openTimes), *std::min_element(openTimes.begin(), openTimes.end()),
                *std::max_element(openTimes.begin(), openTimes.end()));
    return 0;
}
