#pragma once
// One program's print settings, living as long as the process.
#include <QString>

namespace kc::shell {

struct PageSettings {
    int orientation = 1;   // 1 portrait, 2 landscape
    int paperSize = 1;     // 1 A4, 2 A3
    double marginTop = 1417.5;     // twips (567 per centimetre)
    double marginBottom = 1417.5;
    double marginLeft = 1134;
    double marginRight = 1134;
    QString fontName = QStringLiteral("宋体");
    QString reportTitle;
    double fontSize = 10;  // points; whole in the highway program, may hold a fraction in the bridge one
    int showPageNumbers = 1;  // 1 shows them in the footer
};

// The defaults of a program's settings, set at start-up.
inline PageSettings defaultPageSettings(const QString& reportTitle)
{
    PageSettings s;
    s.reportTitle = reportTitle;
    return s;
}

}  // namespace kc::shell
