#pragma once
// Reads back what an .xlsx file holds, independently of the writer: the zip is opened with
// zlib and the worksheet, styles, shared strings and workbook parts are parsed as XML.
// Only what the exports use is read. Cells are named "A1"; columns count from 1.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace kc::testkit {

struct XlsxFormat {
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    bool thinBorders = false;  // thin on all four edges
    QString horizontal;        // "center", … or empty
    QString vertical;
    bool wrap = false;
    QString numberFormat;  // the format code ("General", "0", "0.000", …)
};

class XlsxFile {
public:
    // false when the file is not a readable workbook.
    bool load(const QString& path);

    QByteArray part(const QString& name) const { return parts_.value(name); }
    bool hasCell(const QString& ref) const { return cells_.contains(ref); }
    // What the cell shows: a text cell its text, a number cell its value in its number
    // format (formats of zeros with an optional point: "0", "0.000", ".00"; others show
    // the value as stored).
    QString text(const QString& ref) const;
    // Whether the cell holds a number (not a text), and its value.
    bool isNumber(const QString& ref) const { return cells_.value(ref).number; }
    std::optional<double> number(const QString& ref) const;
    // The format of a cell, or of its column when the cell is not written.
    XlsxFormat format(const QString& ref) const;
    XlsxFormat columnFormat(int col) const;

    QStringList merges() const { return merges_; }
    std::optional<double> columnWidth(int col) const;  // as stored (the spreadsheet's padded width)
    QString orientation() const { return orientation_; }
    int paperSize() const { return paperSize_; }
    QMap<QString, double> margins() const { return margins_; }  // left, right, top, bottom, header, footer
    bool centredHorizontally() const { return centredHorizontally_; }
    QString printTitles() const { return printTitles_; }  // e.g. "Sheet1!$1:$3"
    int lastRow() const;

private:
    struct Cell {
        QString text;  // the text, or the number as stored
        int style = 0;
        bool number = false;
    };
    struct Column {
        int min = 0, max = 0;
        double width = 0;
        int style = 0;
    };
    XlsxFormat formatOf(int style) const;

    QMap<QString, QByteArray> parts_;
    QMap<QString, Cell> cells_;
    QList<Column> columns_;
    QStringList merges_;
    QString orientation_;
    int paperSize_ = 0;
    QMap<QString, double> margins_;
    bool centredHorizontally_ = false;
    QString printTitles_;
    QList<XlsxFormat> fonts_;  // font part only
    QList<bool> borders_;
    QList<XlsxFormat> xfs_;
    QMap<int, QString> numberFormats_;  // by id: the built-in ones used and the workbook's own
};

// "A1" from a row and column counted from 1.
QString cellName(int row, int col);

}  // namespace kc::testkit
