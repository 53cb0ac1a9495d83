#pragma once
// The bridge program's about window `frmAbout`: title, version, two mail links, two static
// texts, the system-information button and the OK button. No key closes it.
#include "framework/form_window.h"
#include "platform/program_info.h"

namespace kc::shell {

class BerelAbout : public framework::FormWindow {
    Q_OBJECT
public:
    explicit BerelAbout(QWidget* owner);

    static const QString ProgramName;      // "Kelvra桥梁计算器"
    static const QString ProgramTitle;     // the title of the program's own message boxes
    static const QString SysInfoUnavailable;  // "此时系统信息不可用"
    static const QString MailAddress;      // of Label2
    static const QString SupportAddress;   // of lblDescription

    // "版本 " and major.minor.revision as plain digits.
    static QString versionLabel(const platform::ProgramVersion& version);
    // "mailto:" address " ?subject=" subject " &body=本软件存在以下问题：".
    static QString mailLink(const QString& address, const QString& subject);

    // The system-information button. This platform has no system information tool to
    // start, so it says that system information is not available.
    void startSysInfo();
    // The mail links of Label2 (on a click) and lblDescription (on any button's release).
    void openLabel2Link();
    void openDescriptionLink();

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
};

}  // namespace kc::shell
