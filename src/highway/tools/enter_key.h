#pragma once
// Enter (Return or the keypad's Enter) on a control runs an action and is swallowed.
#include <functional>

class QWidget;

namespace kc::highway::tools {

void onEnterKey(QWidget* control, std::function<void()> action);

}  // namespace kc::highway::tools
