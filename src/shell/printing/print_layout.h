#pragma once
// The printed form of a report: the report laid out as pages with the print settings,
// and the drawing of one page. The same pages go to the preview, the printer, the PDF
// file and the HTML and RTF exports.
//
// Units: twips (1/1440 inch, 567 per centimetre), measured from the top left corner of
// the paper as it is oriented. Font sizes are points (20 twips each).
#include "shell/page_settings.h"
#include "shell/printing/print_profile.h"
#include "platform/printing.h"

#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

class QPainter;

namespace kc::shell {

struct PrintFont {
    QString family;
    double pointSize = 10;
    bool bold = false;
};

// The font of a PrintFont for layout and drawing: its pixel size is the size in twips,
// so measurements come out in twips when the painter's unit is the twip.
QFont qtPrintFont(const PrintFont& font);

// One line of text on a page.
struct PlacedLine {
    QString text;
    int font = 0;         // index into PrintDocument::fonts
    double x = 0;         // left edge of the text
    double top = 0;       // top of the line box
    double width = 0;     // advance width of the text
    double height = 0;    // height of the line box (the font's line spacing)
    double ascent = 0;    // from the top of the line box to the baseline
};

struct PrintedPage {
    QList<PlacedLine> lines;
};

struct PrintDocument {
    static constexpr double TwipsPerCentimetre = 567;
    // The printed top margin, whatever the settings' top margin holds.
    static constexpr double PrintedTopMargin = 1247;
    // The distance of the page header from the top edge, and of the footer from the bottom edge.
    static constexpr double HeaderMargin = 567;
    static constexpr double TitlePointSize = 18;
    enum FontRole { TitleFont = 0, BodyFont = 1 };

    int orientation = 1;  // 1 portrait, 2 landscape
    int paperSize = 1;    // 1 A4, 2 A3
    double paperWidth = 0;
    double paperHeight = 0;
    // The margins as set on the document (top always 1247, header 567). The layout keeps
    // text on the paper: a negative margin counts as 0 and one wider than the paper as the
    // paper's width or height.
    double marginLeft = 0, marginRight = 0, marginTop = PrintedTopMargin, marginBottom = 0;
    double marginHeader = HeaderMargin;
    QList<PrintFont> fonts;  // TitleFont, BodyFont
    // The footer "left|centre|right" with "%d" for the page number; empty for no footer.
    QString footerFormat;
    PrintFont footerFont;
    QList<PrintedPage> pages;

    int pageCount() const { return int(pages.size()); }
    // The footer's left, centre and right texts of a page (1-based number); three empty
    // texts when the document has no footer.
    QStringList footerParts(int pageNumber) const;
    // The non-empty footer parts of a page joined by a blank (what a reader sees).
    QString footerText(int pageNumber) const;
    // The box the footer line occupies: its top, and its height.
    double footerTop() const;
    double footerHeight() const;

    QPageSize pageSize() const;
    QPageLayout::Orientation pageOrientation() const;

    // The area the body text may occupy, after the margins were kept on the paper.
    double contentLeft() const;
    double contentRight() const;
    double contentTop() const;
    double contentBottom() const;
};

// Lays the report out: title line (font name, bold, 18 points, centred) and then the report
// text exactly as given (lines end at CR LF, lone CR or lone LF) in the chosen font and
// size, left-aligned; long lines wrap at the right margin; a line that does not fit on a
// page goes to the next (every page holds at least one line). Always at least one page.
PrintDocument layoutReport(const PageSettings& settings, const QString& reportText, const PrintProfile& profile);

// Draws one page (0-based) with the painter's unit the twip.
void paintPage(QPainter& painter, const PrintDocument& document, int pageIndex);

// The document as a print job; the document must outlive the job.
platform::PrintJob printJob(const PrintDocument& document, const QString& documentName);

}  // namespace kc::shell
