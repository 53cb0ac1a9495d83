#pragma once
// The highway program's about window and help window.
#include "framework/form_window.h"

#include <QUrl>

namespace kc::shell {

class FrmAbout : public framework::FormWindow {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget* owner);
    static const QString ContactAddress;
    // The mail link: a new message to the contact address with the fixed subject and body.
    static QUrl mailLink();
    void openMailLink();

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
};

class FrmBzwjct : public framework::FormWindow {
    Q_OBJECT
public:
    explicit FrmBzwjct(QWidget* owner);
    static QString helpText();

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
};

}  // namespace kc::shell
