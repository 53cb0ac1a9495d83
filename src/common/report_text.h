#pragma once
// Report-line conventions shared by the calculators: the separator line, the numbered
// heading series, fixed-width table text and the row count of a grid set from a count box.
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

namespace kc {

// Four blanks and 38 hyphens: the last line of a highway calculator's report block.
inline const QString ReportSeparator = QStringLiteral("    --------------------------------------");
// The common-formula calculator's variant: seven blanks and 38 hyphens.
inline const QString WideReportSeparator = QStringLiteral("       --------------------------------------");

// The texts of a list of UTF-16 literals (the calculators' fixed item and row texts).
QStringList textList(std::initializer_list<const char16_t*> items);

// The Chinese numeral 一 … 十五 of a heading number 1 … 15 (empty outside that range).
QString chineseNumeral(int n);

// "    一、外距控制曲线计算结果：" from (1, "外距控制曲线"): four blanks, the numeral, "、",
// the title and "计算结果：".
QString numberedHeading(int number, const QString& title);

// Rows written as fixed-width columns. Each cell is followed by blanks up to the column
// width; a cell longer than the width is followed by as many blanks as the cell written
// before it (none for the very first cell). The writer keeps that count across rows, as
// one window's table does. Characters are counted, not bytes.
class PaddedTableText {
public:
    explicit PaddedTableText(int width, QString indent = QStringLiteral("    "))
        : width_(width), indent_(std::move(indent)) {}
    QString row(const QStringList& cells);
    QString cell(const QString& text);  // one padded cell, updating the carried count
    const QString& indent() const { return indent_; }

private:
    int width_;
    QString indent_;
    int lastPad_ = 0;
};

// The result block of a calculator whose list begins with its own title and whose lines go
// into the report indented: an empty line, every list line after four blanks, the
// separator. Nothing for a list of one line or none.
QStringList indentedListBlock(const QStringList& listLines);
// A text without its leading and trailing blanks; other white space (tabs, line breaks,
// the ideographic space) stays, as the calculators trim cell and list texts.
QString trimBlanks(const QString& text);

// GridRowsFromCount: the total row count a grid takes for a count box value, or nothing
// when the count is below the minimum. count + fixedRows rounded to the nearest whole
// number, a half to the even one (2.5 with one fixed row gives 4).
std::optional<int> gridRowTotal(double count, int fixedRows, double minimumCount);

}  // namespace kc
