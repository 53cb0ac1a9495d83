/*
 * Unpacks a zip archive in memory with zlib and turns its XML parts into lookups by cell name and
 * column number. XlsxFile::load() drives it: unzip() fills the part table, then the shared strings
 * and styles are parsed before the worksheet, whose cells refer to the strings by index. The query
 * methods read what load() stored and resolve a cell's style index through formatOf(), so load()
 * has to come first.
 */
#include "xlsx_reader.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <zlib.h>

#include <cmath>

namespace kc::testkit {

namespace {

// Reads an unsigned little-endian integer of up to four bytes, starting with the highest byte: 50
// 4B 01 02 gives 0x02014b50. The caller must keep at + bytes within the array.
quint32 le(const QByteArray& b, qsizetype at, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

// Unpacks one deflate stream into a buffer of outSize bytes, the size recorded in the zip
// directory. A stream that is damaged or needs more room gives nullopt.
std::optional<QByteArray> inflateRaw(const QByteArray& in, qsizetype outSize)
{
    QByteArray out(outSize, Qt::Uninitialized);
    z_stream z{};
    // Negative window bits select raw deflate: zip members carry no zlib header or checksum, and
    // the default setting would reject them.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    // All input and output space is supplied at once, so a single call has to reach the end of the
    // stream.
    const int rc = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    if (rc != Z_STREAM_END)
        return std::nullopt;
    return out;
}

// Every member of a zip archive, by the central directory.
std::optional<QMap<QString, QByteArray>> unzip(const QByteArray& zip)
{
    // The end record closes the archive, with at most a comment after it, so the search runs
    // backwards.
    qsizetype eocd = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (eocd < 0)
        return std::nullopt;
    const int count = int(le(zip, eocd + 10, 2));
    qsizetype at = le(zip, eocd + 16, 4);
    QMap<QString, QByteArray> parts;
    for (int i = 0; i < count; ++i) {
        if (le(zip, at, 4) != 0x02014b50)
            return std::nullopt;
        const int method = int(le(zip, at + 10, 2));
        const qsizetype packed = le(zip, at + 20, 4);
        const qsizetype size = le(zip, at + 24, 4);
        const int nameLen = int(le(zip, at + 28, 2));
        const int extraLen = int(le(zip, at + 30, 2));
        const int commentLen = int(le(zip, at + 32, 2));
        const qsizetype local = le(zip, at + 42, 4);
        const QString name = QString::fromUtf8(zip.mid(at + 46, nameLen));
        // The local header has its own name and extra lengths, and its extra field may differ from
        // the directory's, so the data offset comes from there. A 20-byte name without extra field
        // puts the data at local + 50.
        const qsizetype data = local + 30 + le(zip, local + 26, 2) + le(zip, local + 28, 2);
        const QByteArray raw = zip.mid(data, packed);
        // Method 0 is stored, 8 is deflate; another method fails the whole archive.
        if (method == 0) {
            parts.insert(name, raw);
        } else if (method == 8) {
            auto out = inflateRaw(raw, size);
            if (!out)
                return std::nullopt;
            parts.insert(name, *out);
        } else {
            return std::nullopt;
        }
        // A directory entry is 46 fixed bytes followed by name, extra field and comment.
        at += 46 + nameLen + extraLen + commentLen;
    }
    return parts;
}

QString attr(const QXmlStreamAttributes& a, const char* name)
{
    return a.value(QLatin1String(name)).toString();
}

// XML booleans have two spellings. An absent attribute arrives as an empty string and counts as
// false.
bool isTrue(const QString& v)
{
    return v == QLatin1String("1") || v == QLatin1String("true");
}

}  // namespace

QString cellName(int row, int col)
{
    QString letters;
    // Letters count in base 26 without a zero digit, hence the c - 1. Column 28 gives 'B', then
    // (28 - 1) / 26 = 1 gives 'A': "AB".
    for (int c = col; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row);
}

// Call it once per object: fonts, borders, formats and columns are appended, and their positions
// are the indexes the file refers to.
bool XlsxFile::load(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    auto parts = unzip(f.readAll());
    if (!parts)
        return false;
    parts_ = *parts;

    // Kept in file order, because a cell of type "s" stores a position in this list.
    QStringList shared;
    {
        QXmlStreamReader x(part(QStringLiteral("xl/sharedStrings.xml")));
        QString current;
        bool inSi = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"si") {
                inSi = true;
                current.clear();
            } else if (x.isStartElement() && x.name() == u"t" && inSi) {
                // A string with mixed formatting is split into several runs; their texts are
                // joined.
                current += x.readElementText();
            } else if (x.isEndElement() && x.name() == u"si") {
                shared << current;
                inSi = false;
            }
        }
    }
    {
        QXmlStreamReader x(part(QStringLiteral("xl/styles.xml")));
        // The section matters because the same tags occur elsewhere: cellStyleXfs also holds xf
        // elements, and counting them would shift the style indexes of the cells.
        enum { None, Fonts, Borders, CellXfs } section = None;
        // Built-in formats are not written to the file, so the ones needed are seeded here.
        numberFormats_ = {{0, QStringLiteral("General")}, {1, QStringLiteral("0")}, {2, QStringLiteral("0.00")}};
        while (!x.atEnd()) {
            x.readNext();
            if (x.isEndElement() && (x.name() == u"fonts" || x.name() == u"borders" || x.name() == u"cellXfs"))
                section = None;
            if (!x.isStartElement())
                continue;
            const auto a = x.attributes();
            if (x.name() == u"fonts")
                section = Fonts;
            else if (x.name() == u"borders")
                section = Borders;
            else if (x.name() == u"cellXfs")
                section = CellXfs;
            else if (x.name() == u"numFmt")
                numberFormats_.insert(attr(a, "numFmtId").toInt(), attr(a, "formatCode"));
            else if (section == Fonts && x.name() == u"font")
                fonts_.append(XlsxFormat());
            else if (section == Fonts && x.name() == u"sz")
                fonts_.last().fontSize = attr(a, "val").toDouble();
            else if (section == Fonts && x.name() == u"name")
                fonts_.last().fontName = attr(a, "val");
            else if (section == Fonts && x.name() == u"b")
                fonts_.last().bold = !a.hasAttribute(QLatin1String("val")) || isTrue(attr(a, "val"));
            else if (section == Borders && x.name() == u"border")
                borders_.append(true);
            else if (section == Borders
                     && (x.name() == u"left" || x.name() == u"right" || x.name() == u"top" || x.name() == u"bottom"))
                borders_.last() = borders_.last() && attr(a, "style") == u"thin";
            else if (section == CellXfs && x.name() == u"xf") {
                // The font is copied and completed with border and number format. Indexes out of
                // range give defaults; an unknown format id gives "?".
                XlsxFormat f = fonts_.value(attr(a, "fontId").toInt());
                f.thinBorders = borders_.value(attr(a, "borderId").toInt());
                f.numberFormat = numberFormats_.value(attr(a, "numFmtId").toInt(), QStringLiteral("?"));
                xfs_.append(f);
            } else if (section == CellXfs && x.name() == u"alignment") {
                xfs_.last().horizontal = attr(a, "horizontal");
                xfs_.last().vertical = attr(a, "vertical");
                xfs_.last().wrap = isTrue(attr(a, "wrapText"));
            }
        }
    }
    {
        QXmlStreamReader x(part(QStringLiteral("xl/worksheets/sheet1.xml")));
        // The value element is a child of the cell element, so the cell's name and type are
        // remembered until it arrives.
        QString ref;
        QString type;
        while (!x.atEnd()) {
            x.readNext();
            if (!x.isStartElement())
                continue;
            const auto a = x.attributes();
            if (x.name() == u"col") {
                Column col;
                col.min = attr(a, "min").toInt();
                col.max = attr(a, "max").toInt();
                col.width = attr(a, "width").toDouble();
                col.style = attr(a, "style").toInt();
                columns_.append(col);
            } else if (x.name() == u"c") {
                ref = attr(a, "r");
                type = attr(a, "t");
                // The entry is made even if no value follows, so a blank formatted cell counts in
                // hasCell(), format() and lastRow().
                cells_[ref].style = attr(a, "s").toInt();
                cells_[ref].number = false;
            } else if (x.name() == u"v") {
                const QString v = x.readElementText();
                cells_[ref].text = type == u"s" ? shared.value(v.toInt()) : v;
                // A value in a cell without a type, or of type "n", is a number.
                cells_[ref].number = type.isEmpty() || type == u"n";
            } else if (x.name() == u"mergeCell") {
                merges_ << attr(a, "ref");
            } else if (x.name() == u"printOptions") {
                centredHorizontally_ = isTrue(attr(a, "horizontalCentered"));
            } else if (x.name() == u"pageMargins") {
                for (const auto& at : a)
                    margins_.insert(at.name().toString(), at.value().toDouble());
            } else if (x.name() == u"pageSetup") {
                orientation_ = attr(a, "orientation");
                paperSize_ = attr(a, "paperSize").toInt();
            }
        }
    }
    {
        QXmlStreamReader x(part(QStringLiteral("xl/workbook.xml")));
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"definedName"
                && attr(x.attributes(), "name") == u"_xlnm.Print_Titles")
                printTitles_ = x.readElementText();
        }
    }
    return !parts_.isEmpty();
}

// Rounds a number to as many decimals as its format has zeros after the point: 12.3456 in "0.000"
// shows "12.346". Formats such as "General" do not match the pattern and leave the stored text.
QString XlsxFile::text(const QString& ref) const
{
    const Cell cell = cells_.value(ref);
    if (!cell.number || cell.text.isEmpty())
        return cell.text;
    static const QRegularExpression zeros(QStringLiteral("^(0?)(?:\\.(0+))?$"));
    const QRegularExpressionMatch m = zeros.match(formatOf(cell.style).numberFormat);
    if (!m.hasMatch())
        return cell.text;
    const double value = cell.text.toDouble();
    QString shown = QString::number(value, 'f', int(m.captured(2).size()));
    // A format without an integer digit shows no "0" before the point.
    if (m.captured(1).isEmpty() && !m.captured(2).isEmpty() && std::abs(value) < 1)
        shown.remove(shown.indexOf(QLatin1String("0.")), 1);
    return shown;
}

// Gives the stored value without display rounding; nullopt for a text, a blank cell or an absent
// one.
std::optional<double> XlsxFile::number(const QString& ref) const
{
    const Cell cell = cells_.value(ref);
    if (!cell.number || cell.text.isEmpty())
        return std::nullopt;
    return cell.text.toDouble();
}

// A style index out of range gives a default XlsxFormat: empty font name, size 0.
XlsxFormat XlsxFile::formatOf(int style) const
{
    return xfs_.value(style);
}

// The first range containing the column wins; a column outside the ranges has style 0.
XlsxFormat XlsxFile::columnFormat(int col) const
{
    for (const Column& c : columns_)
        if (col >= c.min && col <= c.max)
            return formatOf(c.style);
    return formatOf(0);
}

XlsxFormat XlsxFile::format(const QString& ref) const
{
    if (cells_.contains(ref))
        return formatOf(cells_.value(ref).style);
    static const QRegularExpression letters(QStringLiteral("^[A-Z]+"));
    const QString l = letters.match(ref).captured();
    int col = 0;
    for (QChar c : l)
        col = col * 26 + (c.unicode() - u'A' + 1);
    return columnFormat(col);
}

std::optional<double> XlsxFile::columnWidth(int col) const
{
    for (const Column& c : columns_)
        if (col >= c.min && col <= c.max)
            return c.width;
    return std::nullopt;
}

// The map sorts names as text, "A10" before "A2", so the rows are compared as numbers. Without
// cells the result is 0.
int XlsxFile::lastRow() const
{
    static const QRegularExpression digits(QStringLiteral("[0-9]+$"));
    int last = 0;
    for (auto it = cells_.begin(); it != cells_.end(); ++it)
        last = std::max(last, digits.match(it.key()).captured().toInt());
    return last;
}

}  // namespace kc::testkit
