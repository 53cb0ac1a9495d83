#pragma once
// The page setup window frmyemsz: shows the program's print settings and stores what the
// user chose when closed with "关闭"; Esc and the close box store nothing.
#include "framework/form_window.h"
#include "shell/page_settings.h"
#include "shell/printing/print_profile.h"

namespace kc::shell {

class FrmYemsz : public framework::FormWindow {
    Q_OBJECT
public:
    // settings: the program's print settings, alive as long as the window object.
    FrmYemsz(QWidget* owner, PageSettings& settings, PrintProfile profile);

    // A margin in twips as the window shows it in centimetres: Int(t / 5.67 + 0.001) / 100
    // with Int towards minus infinity, written without leading blank, with a zero before the
    // point and without trailing zeros ("2.5", "2", "0.75", "-1").
    static QString marginText(double twips);
    // The size box's text of a font size: NumberText (" 10"), or trimmed ("10").
    QString sizeText(double points) const;

    // Command1 "关闭": stores the controls into the settings and unloads the window.
    void storeAndClose();

    const PrintProfile& profile() const { return profile_; }

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    PageSettings& settings_;
    PrintProfile profile_;
};

}  // namespace kc::shell
