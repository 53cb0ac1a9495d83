/*
 * Builds report lines from row tables, reading box texts through a callback.
 */
#include "bridge/design/design_sheet.h"

namespace kc::bridge::design {

QStringList sheetLines(std::initializer_list<SheetRow> rows, const BoxText& boxText)
{
    QStringList out;
    for (const SheetRow& row : rows) {
        QString line = row.text ? QString::fromUtf16(row.text) : QString();
        if (row.box)
            line += boxText(QString::fromLatin1(row.box));
        // Rows without text still yield a line, because flexureSheet indexes out[11].
        out << line;
    }
    return out;
}

}  // namespace kc::bridge::design
