/*
 * Runs a caller's action and turns a standard exception into one message and a false result; an
 * exception of another type passes through.
 */
#include "highway/tools/info_notice.h"

#include "highway/tools/tools_messages.h"
#include "platform/ui.h"

#include <exception>

namespace kc::highway::tools {

bool runWithInfoNotice(QWidget* parent, const QString& text, const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (const std::exception&) {
        platform::notice(parent, text, InfoTitle, platform::Icon::Information);
    }
    return false;
}

}  // namespace kc::highway::tools
