/*
 * Turns the stake calculator's grids into text and reads such text back into a grid.
 * originalDataBlock is the shared form: the clipboard text, the save block and the closing report
 * all embed it, and pasteBlock reads its slash-separated rows again. A change to the separators or
 * line breaks must therefore be made on both sides. The functions keep no state between calls; the
 * results are lists of appends, or a new grid, for the caller to apply.
 */
#include "highway/alignment/stake_report.h"

#include "highway/alignment/alignment_messages.h"
#include "common/number_rules.h"
#include "common/report_text.h"

#include <QRegularExpression>

#include <utility>

namespace kc::highway::alignment {

namespace {

const QString CrLf = QStringLiteral("\r\n");

constexpr int Limit16 = 32767;  // lines and fields are counted in 16-bit integers

}  // namespace

QString originalDataBlock(const GridTexts& input)
{
    QString block;
    for (const QStringList& row : input) {
        QStringList cells;
        cells.reserve(row.size());
        for (const QString& cell : row)
            cells << trimBlanks(cell);
        block += CrLf + cells.join(QLatin1Char('/'));
    }
    return block;
}

QString clipboardBlock(const GridTexts& input)
{
    // The block starts with its own line break, so an empty line stands between the heading and
    // the first row. pasteBlock's column rule counts on that position.
    return OriginalDataLine + CrLf + originalDataBlock(input);
}

QStringList saveBlockAppends(const GridTexts& input)
{
    return {QString(), CentreStakeHeading, OriginalDataLine, originalDataBlock(input) + CrLf, QString()};
}

PasteResult pasteBlock(const QString& clipboard, GridTexts grid)
{
    PasteResult result;
    // The added break ends the last line even if the text did not, so there are always at least
    // two pieces. The pattern tries CR LF first, which keeps the CR out of the entry.
    const QStringList pieces = (clipboard + CrLf).split(QRegularExpression(QStringLiteral("\r\n|\n")));
    // Piece n, after the appended line break, is never looked at.
    const qsizetype n = pieces.size() - 1;
    // Returned before anything is collected, so the entries stay empty as well.
    if (n > Limit16) {
        result.grid = std::move(grid);
        return result;
    }
    for (qsizetype i = 1; i <= n; ++i) {
        const QString entry = trimBlanks(pieces[i - 1]);
        // Only the final piece may be dropped. Empty lines further up stay in the list because k
        // below counts them.
        if (i == n && entry.isEmpty())
            break;
        result.entries << entry;
    }

    int columns = grid.empty() ? 0 : int(grid.front().size());
    int row = 0;
    for (qsizetype k = 0; k < result.entries.size(); ++k) {
        const QString& entry = result.entries[k];
        if (entry.isEmpty() || entry.startsWith(QChar(0xFF5E)))  // "～": a heading line
            continue;
        const QStringList fields = entry.split(QLatin1Char('/'));
        const qsizetype f = fields.size() - 1;
        if (fields.size() > Limit16)
            break;  // more fields than a 16-bit count holds: the paste stops at this entry
        // In the copy button's text entry 0 is the heading, entry 1 is empty and entry 2 is the
        // first data row, whose field count sets the table's width. All rows are cut or filled
        // with empty cells on the right.
        if (f > 1 && k <= 2) {
            columns = int(f + 1);
            for (QStringList& cells : grid) {
                while (cells.size() > columns)
                    cells.removeLast();
                while (cells.size() < columns)
                    cells << QString();
            }
        }
        bool stopped = false;
        // Column 0, the label, is left as it is. In a table of 4 columns a later entry 3/200/50
        // fills columns 1 and 2, finds no field for column 3, and the paste ends with those two
        // cells written.
        for (int c = 1; c < columns && !stopped; ++c) {
            if (row >= int(grid.size()) || c > f)
                stopped = true;
            else
                grid[size_t(row)][c] = trimBlanks(fields[c]);
        }
        if (stopped)
            break;
        // Skipped entries do not get here, so they leave no gap between the filled rows.
        ++row;
    }
    result.grid = std::move(grid);
    return result;
}

QStringList closeBlockAppends(const GridTexts& input, const CentreCurve& c, const GridTexts& resultRows)
{
    QStringList out;
    out << QString() << CentreStakeHeading << OriginalDataLine << originalDataBlock(input) + CrLf
        << QStringLiteral("        ～～～～～～～曲线要素～～～～～～～");

    // The order is the printing order. JD and the deflection stand outside this list because they
    // are printed without roundStake.
    const std::pair<const char16_t*, double> rounded[] = {
        {u"    圆曲线半径   （m）R ＝  ", c.radius},
        {u"    缓和曲线长度 （m）Ls1＝ ", c.spiral1},
        {u"    缓和曲线长度 （m）Ls2＝ ", c.spiral2},
        {u"    切线长度     （m）Th1＝ ", c.tangent1},
        {u"    切线长度     （m）Th2＝ ", c.tangent2},
        {u"    中间圆曲线长 （m）Ly＝  ", c.arcLength},
        {u"    平曲线全长   （m）Lh＝  ", c.curveLength},
        {u"    系数         （m）P1＝  ", c.shift1},
        {u"    系数         （m）P2＝  ", c.shift2},
        {u"    系数         （m）Q1＝  ", c.extension1},
        {u"    系数         （m）Q2＝  ", c.extension2},
        {u"    左侧距离     （m）Lz＝  ", c.leftDistance},
        {u"    右侧距离     （m）Yz＝  ", c.rightDistance},
    };
    out << QStringLiteral("    路线交点     （m）JD＝  ") + numberText(c.stationJD)
        << QStringLiteral("    路线偏角（°′″）PJ＝  ") + numberText(c.deflectionDms);
    for (const auto& [label, value] : rounded)
        out << QString::fromUtf16(label) + numberText(roundStake(value));

    out << QString() << QStringLiteral("         －－－－－－控制点桩号－－－－－－");
    const std::pair<const char*, double> stations[] = {
        {"    ZH=   ", c.zh}, {"    HY=   ", c.hy}, {"    QZ=   ", c.qz}, {"    YH=   ", c.yh}, {"    HZ=   ", c.hz}};
    for (const auto& [label, value] : stations)
        out << QLatin1String(label) + numberText(roundStake(value));

    out << QString() << QStringLiteral("        －－－－－－－加桩坐标－－－－－－－");
    // The heading line's runs of blanks between the 13 headings do not depend on their lengths.
    static const int HeadingGaps[] = {9, 8, 9, 7, 2, 3, 6, 2, 6, 2, 4, 5};
    PaddedTableText table(13);
    for (size_t r = 0; r < resultRows.size(); ++r) {
        const QStringList& cells = resultRows[r];
        if (r == 0) {
            QString heading = QStringLiteral("    ");
            for (qsizetype k = 0; k < cells.size(); ++k) {
                heading += cells[k];
                // No gap follows the last heading, and a heading beyond the end of the gap list
                // would be joined to the next without blanks.
                if (k < qsizetype(std::size(HeadingGaps)) && k + 1 < cells.size())
                    heading += QString(HeadingGaps[k], QLatin1Char(' '));
            }
            // The indent goes out as an append of its own, a line between the headings and the
            // first stake.
            out << heading << table.indent();
        } else {
            // Every row given is printed, so the caller must already have left out the grid's
            // empty last row.
            out << table.row(cells);
        }
    }
    out << ReportSeparator;
    return out;
}

}  // namespace kc::highway::alignment
