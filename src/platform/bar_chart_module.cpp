// The module behind platform/bar_chart.h: everything that touches Qt Charts.
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QValueAxis>

#include <algorithm>

extern "C" {

// C linkage keeps the exported name unmangled, which lets the loader find it by the plain string.
Q_DECL_EXPORT QWidget* kc_make_bar_chart(QWidget* parent)
{
    auto* view = new QChartView(parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->chart()->legend()->hide();
    return view;
}

// false when the widget is not a chart view (a stand-in).
Q_DECL_EXPORT bool kc_show_bars(QWidget* widget, const QString* setName, const double* values, int count,
                                const QString* classTitle, const QString* valueTitle)
{
    auto* view = qobject_cast<QChartView*>(widget);
    if (!view)
        return false;
    QChart* chart = view->chart();
    chart->removeAllSeries();
    // axes() returns a list of its own, so removing axes from the chart does not disturb the loop.
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);
    auto* bars = new QBarSet(*setName);
    QStringList classes;
    // Starting at 0 keeps negative values from setting the top of the axis; with no value above 0
    // the range becomes 0 to 1.
    double highest = 0;
    for (int i = 0; i < count; ++i) {
        *bars << values[i];
        // Labels count from 1 and are all different, which the category axis needs, as it does not
        // keep duplicate categories.
        classes << QString::number(i + 1);
        highest = std::max(highest, values[i]);
    }
    auto* series = new QBarSeries(chart);
    series->append(bars);
    // A width of 1.0 fills the whole category, so neighbouring bars touch as in a histogram.
    series->setBarWidth(1.0);
    chart->addSeries(series);
    auto* classAxis = new QBarCategoryAxis(chart);
    classAxis->append(classes);
    classAxis->setTitleText(*classTitle);
    auto* valueAxis = new QValueAxis(chart);
    valueAxis->setRange(0, highest > 0 ? highest * 1.1 : 1);
    valueAxis->setTitleText(*valueTitle);
    // The series and both axes must belong to the chart before attachAxis can link them.
    chart->addAxis(classAxis, Qt::AlignBottom);
    chart->addAxis(valueAxis, Qt::AlignLeft);
    series->attachAxis(classAxis);
    series->attachAxis(valueAxis);
    return true;
}

}
