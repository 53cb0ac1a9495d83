#pragma once
// What a calculator window is given when it is created, and the catalog of window factories
// by window name that each area fills. The program's calculator table (in src/shell) says,
// for every menu item, which window it opens, its caption, modality, owner and area; a
// window whose name has no factory in the catalog opens as a stand-in.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace kc::framework {

class FormWindow;
class ReportSink;

// What a highway window is given when it is created: its owner, the report, and its name
// and caption as the program's calculator table gives them.
struct VantoContext {
    QWidget* owner = nullptr;     // the main window, or nullptr for a window without owner
    ReportSink* report = nullptr;
    QString windowName;           // e.g. "frmwjkzh"
    QString caption;              // e.g. "外距控制"
};

template <typename Context>
class BasicWindowCatalog {
public:
    using Factory = std::function<FormWindow*(const Context&)>;
    void add(const QString& windowName, Factory factory) { factories_.insert(windowName, std::move(factory)); }
    bool has(const QString& windowName) const { return factories_.contains(windowName); }
    QStringList windowNames() const { return factories_.keys(); }
    FormWindow* create(const QString& windowName, const Context& context) const
    {
        auto it = factories_.find(windowName);
        return it == factories_.end() ? nullptr : it.value()(context);
    }

private:
    QHash<QString, Factory> factories_;
};

using VantoCatalog = BasicWindowCatalog<VantoContext>;

}  // namespace kc::framework
