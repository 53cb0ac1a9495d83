#pragma once
// Enter (Return or the keypad's Enter) on a box runs an action and is swallowed. Not for
// buttons: Enter on a focused button presses it.
#include <functional>

class QWidget;

namespace kc::highway::tools {

void onEnterKey(QWidget* control, std::function<void()> action);

}  // namespace kc::highway::tools
