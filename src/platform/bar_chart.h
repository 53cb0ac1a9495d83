#pragma once
// The bar chart of one series (the frequency histogram's chart control): drawn with Qt Charts,
// which is loaded with the first chart made, so that a program start does not pay for it.
#include <QString>

#include <vector>

class QWidget;

namespace kc::platform {

// A chart view (a QChartView) without series, legend hidden, named objectName. When the chart
// library cannot be loaded, an empty widget of that name stands in its place.
QWidget* makeBarChart(QWidget* parent, const QString& objectName);

// Replaces the chart's series and axes by one bar set named setName, a bar per value
// labelled 1, 2, … on a category axis titled classTitle, and a value axis titled valueTitle
// from 0 to 1.1 times the highest value (0 to 1 when no value is above 0). Nothing happens
// on a stand-in.
void showBars(QWidget* chart, const QString& setName, const std::vector<double>& values,
              const QString& classTitle, const QString& valueTitle);

}  // namespace kc::platform
