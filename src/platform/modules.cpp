#include "platform/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

#include <map>
#include <memory>
#include <string>

namespace kc::platform {

QFunctionPointer moduleFunction(const char* name, const char* symbol)
{
    // One library object per module for the life of the process: a module's code is never
    // unloaded while a window may still hold its widgets.
    static std::map<std::string, std::unique_ptr<QLibrary>> loaded;
    auto& library = loaded[name];
    if (!library) {
        const QString file = QStringLiteral("lib%1").arg(QLatin1String(name));
        const QString programDir = QCoreApplication::applicationDirPath();
        const QStringList places = {programDir, programDir + QStringLiteral("/modules"),
                                    QStringLiteral(KC_MODULE_DIR)};
        for (const QString& place : places) {
            auto candidate = std::make_unique<QLibrary>(QDir(place).filePath(file));
            if (candidate->load()) {
                library = std::move(candidate);
                break;
            }
        }
        if (!library)
            return nullptr;
    }
    return library->resolve(symbol);
}

}  // namespace kc::platform
