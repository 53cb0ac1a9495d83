#pragma once
// The export files of the print preview: the laid-out pages as HTML and as RTF.
#include "shell/printing/print_layout.h"

#include <QByteArray>
#include <QString>

namespace kc::shell {

// The pages as one HTML document in UTF-8: each page a box of the paper's size holding its
// lines where the layout placed them, in their fonts, and its footer. Text is escaped.
QByteArray htmlPages(const PrintDocument& document, const QString& documentTitle);

// The pages as an RTF document: paper, orientation and margins of the document, the footer
// with its page number field, and every line as a paragraph of its font and exact line
// height, each page after the first starting with a page break. Every character outside
// printable ASCII is written as a \uN escape (N the signed 16-bit UTF-16 unit).
QByteArray rtfPages(const PrintDocument& document);

// Text as RTF: "\", "{" and "}" escaped, a tab as \tab, other control characters dropped,
// every character above 127 as \uN followed by "?" for readers without Unicode.
QString rtfText(const QString& text);

// Text as HTML character data: &, <, > and " escaped.
QString htmlText(const QString& text);

}  // namespace kc::shell
