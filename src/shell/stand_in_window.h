#pragma once
#include "shell/form_window.h"

namespace kc::shell {

// The window of a calculator whose subsystem is not built yet: the right name and caption,
// an explanatory line, closes on Esc and appends nothing.
class StandInWindow : public FormWindow {
    Q_OBJECT
public:
    StandInWindow(QWidget* owner, const QString& windowName, const QString& caption);

protected:
    void buildControls(QWidget* host) override;
};

}  // namespace kc::shell
