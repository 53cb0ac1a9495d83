#pragma once
// The failure path of the tools windows whose messages are titled "信息提示".
#include <QString>
#include <functional>

class QWidget;

namespace kc::highway::tools {

// Runs body; a kc::CalcError or any other std::exception shows text in a NoticeMessage titled
// "信息提示" (information icon) over parent and ends. Returns whether body ran to its end.
bool runWithInfoNotice(QWidget* parent, const QString& text, const std::function<void()>& body);

}  // namespace kc::highway::tools
