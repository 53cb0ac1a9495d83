#pragma once
// The help windows of the bridge program: the general help opened from the main window,
// and the three method help windows opened by the "帮助" buttons of the distribution
// calculators. Each holds one read-only text box `Text1` filling the window and one close
// button; it is shown modal, owned by the window that opened it; no key closes it.
#include "framework/form_window.h"

namespace kc::framework {

class BridgeHelpWindow : public FormWindow {
    Q_OBJECT
public:
    BridgeHelpWindow(QWidget* owner, const QString& windowName, const QString& caption,
                     const QString& closeButtonName, const QString& text);

    // The help text, lines separated by CR LF.
    QString helpText() const { return text_; }

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    QString closeButtonName_;
    QString text_;
};

// The help window of a name: "frmqljsh" (帮助文件), "frmgjjbz" (帮助), "frmbnbfh"
// (比拟板法计算说明), "frmpxyl" (帮助); nullptr for any other name.
BridgeHelpWindow* createBridgeHelpWindow(const QString& windowName, QWidget* owner);

// The text of a help window of that name ("" for another name).
QString bridgeHelpText(const QString& windowName);

}  // namespace kc::framework
