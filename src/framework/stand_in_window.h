#pragma once
#include "framework/form_window.h"

namespace kc::framework {

// The window of a calculator whose subsystem is not built yet: the right name and caption,
// an explanatory line, closes on Esc and appends nothing.
class StandInWindow : public FormWindow {
    Q_OBJECT
public:
    StandInWindow(QWidget* owner, const QString& windowName, const QString& caption);

protected:
    void buildControls(QWidget* host) override;
};

}  // namespace kc::framework
