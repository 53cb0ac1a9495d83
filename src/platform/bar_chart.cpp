/*
 * Forwards chart work to a module whose functions are looked up by name at run time. Making a
 * chart falls back to a plain QWidget when the lookup or the call yields nothing, so the caller
 * gets a widget either way. Showing bars does nothing without the module.
 */
#include "platform/bar_chart.h"

#include "platform/modules.h"

#include <QWidget>

namespace kc::platform {

namespace {

// The two pointer types below must match the module's exported signatures exactly, because
// reinterpret_cast hides a mismatch from the compiler.
const char* const ChartModule = "kc_bar_chart";
using MakeChart = QWidget* (*)(QWidget*);
using ShowBars = bool (*)(QWidget*, const QString*, const double*, int, const QString*, const QString*);

}  // namespace

QWidget* makeBarChart(QWidget* parent, const QString& objectName)
{
    QWidget* chart = nullptr;
    if (auto make = reinterpret_cast<MakeChart>(moduleFunction(ChartModule, "kc_make_bar_chart")))
        chart = make(parent);
    if (!chart)
        chart = new QWidget(parent);
    chart->setObjectName(objectName);
    return chart;
}

void showBars(QWidget* chart, const QString& setName, const std::vector<double>& values,
              const QString& classTitle, const QString& valueTitle)
{
    if (auto show = reinterpret_cast<ShowBars>(moduleFunction(ChartModule, "kc_show_bars")))
        show(chart, &setName, values.data(), int(values.size()), &classTitle, &valueTitle);
}

}  // namespace kc::platform
