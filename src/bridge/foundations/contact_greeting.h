#pragma once
// The contact greeting of the foundation calculators: a double click on the background of
// the window (not on a control, label or frame) shows a message box titled "提示" with the
// information icon: the welcome line, CR LF, "电子邮箱：" and the contact address.
#include <QString>

class QWidget;

namespace kc::bridge::foundations {

// The greeting's text.
QString contactGreetingText();

// Shows the greeting on a double click of host's own background, for as long as host lives.
void installContactGreeting(QWidget* host);

}  // namespace kc::bridge::foundations
