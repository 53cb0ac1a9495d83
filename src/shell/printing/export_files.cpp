/*
 * Turns a laid-out print document into the bytes of an HTML or an RTF file. Both walk the pages
 * and their lines in order and start from measures in twips, but HTML pins each line at its
 * laid-out position, while RTF states paper, margins, fonts and line heights and leaves the flow
 * to the reader. Line and footer text goes through htmlText or rtfText, so its special characters
 * are not read as markup.
 */
#include "export_files.h"

#include <QFontMetricsF>
#include <cmath>

namespace kc::shell {

namespace {

// A point is 20 twips, so 1134 twips become "56.70pt". QString::number ignores the locale, which
// keeps the decimal point CSS needs.
QString pt(double twips)
{
    return QString::number(twips / 20.0, 'f', 2) + QStringLiteral("pt");
}

// RTF measures are whole numbers; lround takes halves away from zero, so 1417.5 is written as
// 1418.
QString twipsInt(double twips)
{
    return QString::number(std::lround(twips));
}

// A font name as a CSS string: characters that could end the string or the rule dropped.
QString cssFamily(const QString& family)
{
    QString name;
    for (QChar c : family)
        if (c != QLatin1Char('\'') && c != QLatin1Char('"') && c != QLatin1Char('\\') && c != QLatin1Char('<')
            && c != QLatin1Char('>') && c != QLatin1Char(';') && c != QLatin1Char('{') && c != QLatin1Char('}')
            && c.unicode() >= 0x20)
            name += c;
    QString list;
    // A name that is empty, or loses all its characters above, adds no quoted entry and leaves
    // just the fallback fonts.
    if (!name.isEmpty())
        list = QLatin1Char('\'') + name + QStringLiteral("', ");
    return list + QStringLiteral("'SimSun', 'AR PL UMing CN', serif");
}

QString cssFont(const PrintFont& f)
{
    // One arg call with all three values fills the places in a single pass, so a "%2" inside a
    // font name is not taken for a place. The size keeps its fraction: 10.5 stays "10.5".
    return QStringLiteral("font-family:%1;font-size:%2pt;font-weight:%3;")
        .arg(cssFamily(f.family), QString::number(f.pointSize, 'g', 6),
             f.bold ? QStringLiteral("bold") : QStringLiteral("normal"));
}

// A footer part as RTF, its "%d" as the page number field.
QString rtfFooterPart(const QString& part)
{
    // There is one piece more than there are markers, so the field goes before each piece but the
    // first: "-%d-" gives "-", the field, "-". The pieces are escaped singly because escaping
    // afterwards would turn the field's own braces into text.
    const QStringList pieces = part.split(QStringLiteral("%d"));
    QString out;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i)
            out += QStringLiteral("{\\chpgn}");
        out += rtfText(pieces[i]);
    }
    return out;
}

}  // namespace

QString htmlText(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    // Each character is read once from the source, so the & of an entity just written is not
    // escaped again.
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

QString rtfText(const QString& text)
{
    QString out;
    out.reserve(text.size() * 2);
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == '\t') {
            // The space ends the control word; without it, letters that follow would become part
            // of its name.
            out += QStringLiteral("\\tab ");
        } else if (u < 0x20 || u == 0x7f) {
            // other control characters have no place in the text
        } else if (u < 0x80) {
            out += c;
        } else {
            out += QStringLiteral("\\u") + QString::number(int(static_cast<int16_t>(u))) + QLatin1Char('?');
        }
    }
    return out;
}

QByteArray htmlPages(const PrintDocument& document, const QString& documentTitle)
{
    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n<title>");
    html += htmlText(documentTitle);
    // white-space:pre keeps runs of spaces in the report lines, and the print rules take away the
    // grey surround and the gaps between pages.
    html += QStringLiteral("</title>\n<style>\n"
                           "body{margin:0;padding:12px 0;background:#808080;}\n"
                           ".page{position:relative;margin:0 auto 12px auto;background:#fff;overflow:hidden;"
                           "page-break-after:always;break-after:page;}\n"
                           ".page div{position:absolute;white-space:pre;margin:0;padding:0;color:#000;}\n"
                           "@media print{body{background:none;padding:0;}.page{margin:0;}}\n");
    // The class number is the index in fonts, which is also what line.font holds below.
    for (qsizetype i = 0; i < document.fonts.size(); ++i)
        html += QStringLiteral(".f%1{%2}\n").arg(i).arg(cssFont(document.fonts[i]));
    html += QStringLiteral(".ft{%1}\n").arg(cssFont(document.footerFont));
    html += QStringLiteral("</style>\n</head>\n<body>\n");

    const QString pageStyle =
        QStringLiteral("width:%1;height:%2;").arg(pt(document.paperWidth), pt(document.paperHeight));
    const double footerTop = document.footerTop();
    const double footerHeight = document.footerHeight();
    const double left = document.contentLeft();
    const double width = document.contentRight() - left;
    for (int p = 0; p < document.pageCount(); ++p) {
        html += QStringLiteral("<div class=\"page\" style=\"%1\">\n").arg(pageStyle);
        for (const PlacedLine& line : document.pages[p].lines) {
            // The first arg fills %1 and the next call fills the places that remain. A line height
            // equal to the box height centres the text vertically.
            html += QStringLiteral("<div class=\"f%1\" style=\"left:%2;top:%3;height:%4;line-height:%4;\">")
                        .arg(line.font)
                        .arg(pt(line.x), pt(line.top), pt(line.height));
            html += htmlText(line.text);
            html += QStringLiteral("</div>\n");
        }
        // Page numbers start at 1 while p starts at 0.
        const QStringList parts = document.footerParts(p + 1);
        static const char* const aligns[] = {"left", "center", "right"};
        // The three footer boxes lie over each other across the full content width, and only
        // text-align sets them apart. footerParts has to give at least three entries, since parts
        // is indexed up to 2.
        for (int k = 0; k < 3; ++k) {
            if (parts[k].isEmpty())
                continue;
            html += QStringLiteral("<div class=\"ft\" style=\"left:%1;top:%2;width:%3;height:%4;line-height:%4;"
                                   "text-align:%5;\">")
                        .arg(pt(left), pt(footerTop), pt(width), pt(footerHeight), QLatin1String(aligns[k]));
            html += htmlText(parts[k]);
            html += QStringLiteral("</div>\n");
        }
        html += QStringLiteral("</div>\n");
    }
    html += QStringLiteral("</body>\n</html>\n");
    return html.toUtf8();
}

QByteArray rtfPages(const PrintDocument& document)
{
    // RTF margins are distances from the paper's edges, so right and bottom are the paper size
    // less the content's far edge.
    const double left = document.contentLeft();
    const double right = document.paperWidth - document.contentRight();
    const double top = document.contentTop();
    const double bottom = document.paperHeight - document.contentBottom();
    const double width = document.contentRight() - left;
    // Only the first font's family reaches the font table, as f0; body lines then differ in size
    // and weight alone.
    const QString bodyFamily = document.fonts.isEmpty() ? QString() : document.fonts[0].family;

    QString rtf;
    rtf += QStringLiteral("{\\rtf1\\ansi\\ansicpg936\\deff0\\uc1\n");
    rtf += QStringLiteral("{\\fonttbl{\\f0\\fnil\\fcharset134 %1;}{\\f1\\fnil\\fcharset134 %2;}}\n")
               .arg(rtfText(bodyFamily), rtfText(document.footerFont.family));
    const QString page = QStringLiteral("\\paperw%1\\paperh%2\\margl%3\\margr%4\\margt%5\\margb%6")
                             .arg(twipsInt(document.paperWidth), twipsInt(document.paperHeight), twipsInt(left),
                                  twipsInt(right), twipsInt(top), twipsInt(bottom));
    rtf += page;
    if (document.orientation == 2)
        rtf += QStringLiteral("\\landscape");
    // The section repeats the document's measures in its own control words, and %7 serves both
    // header and footer distance.
    rtf += QStringLiteral("\n\\sectd\\pgwsxn%1\\pghsxn%2\\marglsxn%3\\margrsxn%4\\margtsxn%5\\margbsxn%6"
                          "\\headery%7\\footery%7")
               .arg(twipsInt(document.paperWidth), twipsInt(document.paperHeight), twipsInt(left),
                    twipsInt(right), twipsInt(top), twipsInt(bottom), twipsInt(PrintDocument::HeaderMargin));
    if (document.orientation == 2)
        rtf += QStringLiteral("\\lndscpsxn");
    rtf += QLatin1Char('\n');

    if (!document.footerFormat.isEmpty()) {
        QStringList parts = document.footerFormat.split(QLatin1Char('|'));
        // Padding makes the indexes below valid: "a|b" gets an empty third part. Parts after the
        // third are not written.
        while (parts.size() < 3)
            parts << QString();
        // The tab stops lie at half and full content width, centring the second part and
        // right-aligning the third. RTF counts font sizes in half points, so 10.5 is written as
        // 21. All values go in with one arg call, so a percent sign in the footer text is not
        // mistaken for a place.
        rtf += QStringLiteral("{\\footer\\pard\\plain\\tqc\\tx%1\\tqr\\tx%2\\f1\\fs%3 %4\\tab %5\\tab %6\\par}\n")
                   .arg(twipsInt(width / 2), twipsInt(width),
                        QString::number(std::lround(document.footerFont.pointSize * 2)), rtfFooterPart(parts[0]),
                        rtfFooterPart(parts[1]), rtfFooterPart(parts[2]));
    }

    for (int p = 0; p < document.pageCount(); ++p) {
        const QList<PlacedLine>& lines = document.pages[p].lines;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const PlacedLine& line = lines[i];
            // value() gives a default-made font for an index outside the list, and the const
            // reference keeps the returned copy alive.
            const PrintFont& font = document.fonts.value(line.font);
            // Both resets are needed on every line, or bold and alignment would carry over from
            // the line before.
            rtf += QStringLiteral("\\pard\\plain");
            if (p > 0 && i == 0)
                rtf += QStringLiteral("\\pagebb");
            rtf += line.font == PrintDocument::TitleFont ? QStringLiteral("\\qc") : QStringLiteral("\\ql");
            // A negative \sl asks for exactly this line height; a positive one would let the
            // reader enlarge it.
            rtf += QStringLiteral("\\sl-%1\\slmult0\\f0\\fs%2").arg(twipsInt(line.height)).arg(std::lround(font.pointSize * 2));
            if (font.bold)
                rtf += QStringLiteral("\\b");
            // This space ends the last control word and is not part of the line.
            rtf += QLatin1Char(' ');
            rtf += rtfText(line.text);
            rtf += QStringLiteral("\\par\n");
        }
    }
    rtf += QStringLiteral("}\n");
    // rtfText has already turned everything above 127 into escapes, so Latin-1 loses no character.
    return rtf.toLatin1();
}

}  // namespace kc::shell
