#pragma once
// What the two programs set differently in the shared page setup and print preview.
#include "shell/page_settings.h"

#include <QString>

namespace kc::shell {

struct PrintProfile {
    QString program;             // "vanto" or "berel"
    QString defaultReportTitle;  // the report title of the program's default settings
    // The font size is a whole number (rounded, halves to even, when stored by the page
    // setup); otherwise the number read is kept as it is.
    bool wholeFontSize = true;
    // The page setup's size box shows the size without the leading blank of NumberText.
    bool trimmedSizeText = false;
    // The page footer in three parts "left|centre|right"; "%d" stands for the page number.
    QString footerFormat;
    // Points of the header and footer font (宋体, not bold).
    double footerFontSize = 8;

    // The highway program: title "公 路 测 设 计 算 书", whole font sizes, size box " 10",
    // footer "-N" centred in 8 points.
    static PrintProfile vanto();
    // The bridge program: title "桥 梁 分 析 计 算 书", real font sizes, size box "10",
    // footer "-N-" on the right in 10 points.
    static PrintProfile berel();

    // The program's print settings at start-up.
    PageSettings defaultSettings() const { return defaultPageSettings(defaultReportTitle); }
};

inline PrintProfile PrintProfile::vanto()
{
    PrintProfile p;
    p.program = QStringLiteral("vanto");
    p.defaultReportTitle = QStringLiteral("公 路 测 设 计 算 书");
    p.wholeFontSize = true;
    p.trimmedSizeText = false;
    p.footerFormat = QStringLiteral("|-%d");
    p.footerFontSize = 8;
    return p;
}

inline PrintProfile PrintProfile::berel()
{
    PrintProfile p;
    p.program = QStringLiteral("berel");
    p.defaultReportTitle = QStringLiteral("桥 梁 分 析 计 算 书");
    p.wholeFontSize = false;
    p.trimmedSizeText = true;
    p.footerFormat = QStringLiteral("||-%d-");
    p.footerFontSize = 10;
    return p;
}

}  // namespace kc::shell
