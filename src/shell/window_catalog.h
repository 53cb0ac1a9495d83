#pragma once
// The table of windows a main window opens: a factory per window name. Each area
// registers the windows it has built; a window without a factory opens as a stand-in.
#include <QHash>
#include <QString>
#include <functional>

class QWidget;

namespace kc::shell {

class FormWindow;
class ReportSink;

// What a highway window is given when it is created: its owner and the report.
struct VantoContext {
    QWidget* mainWindow = nullptr;
    ReportSink* report = nullptr;
};

template <typename Context>
class BasicWindowCatalog {
public:
    using Factory = std::function<FormWindow*(const Context&)>;
    void add(const QString& windowName, Factory factory) { factories_.insert(windowName, std::move(factory)); }
    bool has(const QString& windowName) const { return factories_.contains(windowName); }
    FormWindow* create(const QString& windowName, const Context& context) const
    {
        auto it = factories_.find(windowName);
        return it == factories_.end() ? nullptr : it.value()(context);
    }

private:
    QHash<QString, Factory> factories_;
};

using WindowCatalog = BasicWindowCatalog<VantoContext>;

}  // namespace kc::shell
