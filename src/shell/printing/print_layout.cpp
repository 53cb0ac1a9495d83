/*
 * Turns the print settings and the report text into a PrintDocument, a list of pages with each
 * line already placed, and draws such pages. All positions and font sizes are in twips, so a
 * painter scaled to one unit per twip gives the same line breaks and pages on screen and on paper.
 * layoutReport() wraps the title and then the report lines and passes each piece to one Flow,
 * which opens pages as they fill. paintPage() draws a finished page without measuring the body
 * again, and printJob() hands it to the printing code as a callback.
 */
#include "print_layout.h"

#include "platform/fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kc::shell {

namespace {

constexpr double TwipsPerMillimetre = 1440.0 / 25.4;
// Sizes the layout accepts for the body text; a size outside (0, 1000] cannot print
// sensibly (a size of 0 comes from an emptied size box).
constexpr double SmallestPointSize = 1;
constexpr double LargestPointSize = 1000;

// Brings a margin into the range 0 to paper: negative, infinite and NaN values count as 0, and one
// larger than the paper becomes the paper's size.
double keptOnPaper(double margin, double paper)
{
    if (!std::isfinite(margin) || margin < 0)
        return 0;
    return std::min(margin, paper);
}

// The report text cut into its lines: a line ends at CR LF, at a lone CR or at a lone LF.
// A break at the very end ends the last line and starts none (nothing follows it).
QStringList reportLines(const QString& text)
{
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << text.mid(start, i - start);
            // The LF of a CR LF pair is skipped so that it does not count as a second, empty line:
            // "a\r\n\nb" gives "a", "" and "b".
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    // When the text is empty or ends in a break, start equals n and no further line is added.
    if (start < n)
        lines << text.mid(start);
    return lines;
}

// The running position while pages fill: y is the top of the next line, and top and bottom bound
// the text area on each page.
struct Flow {
    PrintDocument& doc;
    double top;
    double bottom;
    double y;

    void place(const QString& text, double width, double x, int font, double height, double ascent)
    {
        // A line that ends exactly at bottom still fits. One taller than the whole text area is
        // placed anyway, on a page of its own. Pages are opened only for a line that needs one, so
        // a document without lines has no pages.
        if (doc.pages.isEmpty() || (y + height > bottom && !doc.pages.last().lines.isEmpty())) {
            doc.pages << PrintedPage{};
            y = top;
        }
        doc.pages.last().lines << PlacedLine{text, font, x, y, width, height, ascent};
        y += height;
    }
};

}  // namespace

QFont qtPrintFont(const PrintFont& font)
{
    QFont f(font.family);
    // A point is 20 twips, and the pixel size is set in twips because the painter's unit is one
    // twip: 10.5 points become 210. A point size would depend on the resolution of the device
    // instead.
    const double twips = std::clamp(font.pointSize, SmallestPointSize, LargestPointSize) * 20.0;
    f.setPixelSize(std::max(1, int(std::lround(twips))));
    f.setBold(font.bold);
    f.setItalic(false);
    // Hinting fits glyphs to the pixel grid and can alter their widths, which would make the
    // measured lines differ from the drawn ones.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);  // blank-padded columns keep their places
    return f;
}

QStringList PrintDocument::footerParts(int pageNumber) const
{
    // There are always three parts, for left, centre and right, so paintPage() can index them
    // without a check. On page 3 "a|%d" gives "a", "3" and an empty part; pieces after the third
    // are ignored.
    QStringList parts = {QString(), QString(), QString()};
    if (footerFormat.isEmpty())
        return parts;
    const QStringList given = footerFormat.split(QLatin1Char('|'));
    const QString number = QString::number(pageNumber);
    for (int i = 0; i < 3 && i < given.size(); ++i)
        parts[i] = QString(given[i]).replace(QStringLiteral("%d"), number);
    return parts;
}

QString PrintDocument::footerText(int pageNumber) const
{
    QStringList shown;
    for (const QString& part : footerParts(pageNumber))
        if (!part.isEmpty())
            shown << part;
    return shown.join(QLatin1Char(' '));
}

double PrintDocument::footerHeight() const
{
    return QFontMetricsF(qtPrintFont(footerFont)).lineSpacing();
}

double PrintDocument::footerTop() const
{
    // The footer stands HeaderMargin above the lower paper edge, whatever the bottom margin is.
    return paperHeight - HeaderMargin - footerHeight();
}

QPageSize PrintDocument::pageSize() const
{
    return QPageSize(paperSize == 2 ? QPageSize::A3 : QPageSize::A4);
}

QPageLayout::Orientation PrintDocument::pageOrientation() const
{
    return orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

double PrintDocument::contentLeft() const
{
    return keptOnPaper(marginLeft, paperWidth);
}

double PrintDocument::contentRight() const
{
    // When the two margins overlap, the right edge falls back to the left one, so the text width
    // is 0 and never negative. contentBottom() does the same for the height.
    return std::max(contentLeft(), paperWidth - keptOnPaper(marginRight, paperWidth));
}

double PrintDocument::contentTop() const
{
    return keptOnPaper(marginTop, paperHeight);
}

double PrintDocument::contentBottom() const
{
    return std::max(contentTop(), paperHeight - keptOnPaper(marginBottom, paperHeight));
}

PrintDocument layoutReport(const PageSettings& settings, const QString& reportText, const PrintProfile& profile)
{
    PrintDocument doc;
    // Orientation and paper: 1 portrait / A4, 2 landscape / A3.
    doc.orientation = settings.orientation == 2 ? 2 : 1;
    doc.paperSize = settings.paperSize == 2 ? 2 : 1;
    const double shortSide = (doc.paperSize == 2 ? 297.0 : 210.0) * TwipsPerMillimetre;
    const double longSide = (doc.paperSize == 2 ? 420.0 : 297.0) * TwipsPerMillimetre;
    // Landscape swaps the sides: A4 becomes about 16838 twips wide and 11906 high.
    doc.paperWidth = doc.orientation == 2 ? longSide : shortSide;
    doc.paperHeight = doc.orientation == 2 ? shortSide : longSide;

    // Margins: the settings' values, then the header margin, then the fixed top margin,
    // which replaces the settings' top margin.
    doc.marginLeft = settings.marginLeft;
    doc.marginRight = settings.marginRight;
    doc.marginTop = settings.marginTop;
    doc.marginBottom = settings.marginBottom;
    doc.marginHeader = PrintDocument::HeaderMargin;
    doc.marginTop = PrintDocument::PrintedTopMargin;

    // Otherwise footerFormat stays empty, which is how paintPage() knows to draw no footer.
    if (settings.showPageNumbers == 1)
        doc.footerFormat = profile.footerFormat;
    doc.footerFont = PrintFont{platform::printHeaderFontName(), profile.footerFontSize, false};

    double bodySize = settings.fontSize;
    // Tested separately because std::clamp passes NaN through unchanged.
    if (!std::isfinite(bodySize))
        bodySize = SmallestPointSize;
    bodySize = std::clamp(bodySize, SmallestPointSize, LargestPointSize);
    // The order must match the TitleFont and BodyFont indices, which are used below and stored
    // with each placed line.
    doc.fonts = {PrintFont{settings.fontName, PrintDocument::TitlePointSize, true},
                 PrintFont{settings.fontName, bodySize, false}};

    const double left = doc.contentLeft();
    const double width = doc.contentRight() - left;
    // Title and body share this one flow, so the body starts right below the last title line and
    // both break pages by the same rule.
    Flow flow{doc, doc.contentTop(), doc.contentBottom(), doc.contentTop()};

    // The title line, centred between the margins.
    {
        const QFont font = qtPrintFont(doc.fonts[PrintDocument::TitleFont]);
        const QFontMetricsF metrics(font);
        // Each wrapped piece is centred on its own: 3000 twips in a width of 9000 start 3000 right
        // of the margin. A piece wider than the area starts at the left margin.
        for (const platform::WrappedLine& p : platform::wrappedLines(settings.reportTitle, font, width))
            flow.place(p.text, p.width, left + std::max(0.0, (width - p.width) / 2), PrintDocument::TitleFont,
                       metrics.lineSpacing(), metrics.ascent());
    }
    // The report text, left-aligned.
    {
        const QFont font = qtPrintFont(doc.fonts[PrintDocument::BodyFont]);
        const QFontMetricsF metrics(font);
        const double height = metrics.lineSpacing();
        const double ascent = metrics.ascent();
        for (const QString& line : reportLines(reportText))
            for (const platform::WrappedLine& p : platform::wrappedLines(line, font, width))
                flow.place(p.text, p.width, left, PrintDocument::BodyFont, height, ascent);
    }
    return doc;
}

void paintPage(QPainter& painter, const PrintDocument& document, int pageIndex)
{
    // An index outside the document draws nothing.
    if (pageIndex < 0 || pageIndex >= document.pageCount())
        return;
    // Pen and font are changed below, so the caller's painter state is saved here and restored at
    // the end.
    painter.save();
    painter.setPen(Qt::black);
    QList<QFont> fonts;
    for (const PrintFont& f : document.fonts)
        fonts << qtPrintFont(f);
    // Starts at an index no font has, so the first line sets its font; after that the font is set
    // only when it changes.
    int current = -1;
    for (const PlacedLine& line : document.pages[pageIndex].lines) {
        if (line.text.isEmpty())
            continue;
        if (line.font != current && line.font >= 0 && line.font < fonts.size()) {
            painter.setFont(fonts[line.font]);
            current = line.font;
        }
        // drawText takes the baseline, which lies the font's ascent below the top of the line.
        painter.drawText(QPointF(line.x, line.top + line.ascent), line.text);
    }
    // Page indexes count from 0, the printed numbers from 1.
    const QStringList parts = document.footerParts(pageIndex + 1);
    if (!document.footerFormat.isEmpty()) {
        const QFont font = qtPrintFont(document.footerFont);
        const QFontMetricsF metrics(font);
        painter.setFont(font);
        const double baseline = document.footerTop() + metrics.ascent();
        const double left = document.contentLeft();
        const double right = document.contentRight();
        if (!parts[0].isEmpty())
            painter.drawText(QPointF(left, baseline), parts[0]);
        // Centred between the margins, not on the paper, so unequal margins shift it sideways.
        if (!parts[1].isEmpty())
            painter.drawText(QPointF((left + right - metrics.horizontalAdvance(parts[1])) / 2, baseline), parts[1]);
        if (!parts[2].isEmpty())
            painter.drawText(QPointF(right - metrics.horizontalAdvance(parts[2]), baseline), parts[2]);
    }
    painter.restore();
}

platform::PrintJob printJob(const PrintDocument& document, const QString& documentName)
{
    platform::PrintJob job;
    job.documentName = documentName;
    job.pageSize = document.pageSize();
    job.orientation = document.pageOrientation();
    job.pageCount = document.pageCount();
    // The callback keeps only this pointer, so the document must stay alive and unchanged until
    // the job has finished printing.
    const PrintDocument* doc = &document;
    job.paintPage = [doc](QPainter& painter, int pageIndex) { paintPage(painter, *doc, pageIndex); };
    return job;
}

}  // namespace kc::shell
