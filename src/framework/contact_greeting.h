#pragma once
// The contact greeting of the bridge calculators that have one: a double click on the
// background of the window (not on a control, label or frame) shows a message box titled
// "提示" with the information icon: the calculator's welcome line, CR LF, "电子邮箱：" and
// the program's contact address.
#include <QString>

class QWidget;

namespace kc::framework {

inline const QString ContactGreetingTitle = QStringLiteral("提示");
inline const QString ContactMailPrefix = QStringLiteral("电子邮箱：");

// The greeting's text with the calculator's welcome line.
QString contactGreetingText(const QString& welcomeLine);

// Shows the greeting on a double click of host's own background, for as long as host lives.
void installContactGreeting(QWidget* host, const QString& welcomeLine);

}  // namespace kc::framework
