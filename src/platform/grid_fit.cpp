// Fitting the text: the grid's columns and rows sized from its texts, and the sizes given in
// twips that are their floors.
#include "grid.h"

#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QStyle>

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>
#include <vector>

namespace kc::platform {

// ---- heights and widths ----

int Grid::pixelsFromTwips(int twips, Qt::Orientation o) const
{
    const int dpi = o == Qt::Vertical ? logicalDpiY() : logicalDpiX();
    return qRound(twips * double(dpi) / 1440.0);
}

int Grid::twipsFromPixels(int pixels, Qt::Orientation o) const
{
    const int dpi = o == Qt::Vertical ? logicalDpiY() : logicalDpiX();
    return dpi > 0 ? qRound(pixels * 1440.0 / dpi) : 0;
}

void Grid::setRowHeightTwips(int row, int twips)
{
    fitWaitingTexts();
    if (row < 0 || row >= rowCount())
        return;
    const int linesBefore = rowLines(row);
    rowTwips_[row] = twips;
    // A row of more lines wraps its texts into them, of fewer lines needs wider columns: the
    // columns of the row's texts are measured afresh, then the row. The other rows' texts
    // need what they needed, so a row of as many lines as before changes no column (a long
    // grid given its heights row by row is not measured again for every row).
    if (rowLines(row) != linesBefore) {
        std::vector<int> cols;  // a merged span's cells all hold its text
        for (int c = 0; c < columnCount(); ++c)
            if (const QTableWidgetItem* cell = item(row, c); cell && !cell->text().isEmpty())
                cols.push_back(c);
        refitColumns(cols);
    }
    fitRow(row);
    fitSpans(row);
}

void Grid::setMinRowHeightTwips(int twips)
{
    fitWaitingTexts();
    minRowTwips_ = std::max(twips, 0);
    const int least = std::max(pixelsFromTwips(minRowTwips_, Qt::Vertical), 1);
    QHeaderView* rowsHeader = verticalHeader();
    rowsHeader->setMinimumSectionSize(least);
    if (rowsHeader->defaultSectionSize() < least)
        rowsHeader->setDefaultSectionSize(least);
    for (int r = 0; r < rowCount(); ++r)
        if (rowHeight(r) < least)
            setRowHeight(r, least);
    syncPanes();
}

int Grid::rowHeightTwips(int row) const
{
    const auto it = rowTwips_.find(row);
    return it != rowTwips_.end() ? it->second : twipsFromPixels(rowHeight(row), Qt::Vertical);
}

void Grid::setColWidthTwips(int col, int twips)
{
    fitWaitingTexts();
    if (col < 0 || col >= columnCount())
        return;
    colTwips_[col] = twips;
    refitColumns({col});
}

int Grid::colWidthTwips(int col) const
{
    const auto it = colTwips_.find(col);
    return it != colTwips_.end() ? it->second : twipsFromPixels(columnWidth(col), Qt::Horizontal);
}

// ---- fitting the text ----

namespace {

// The height of `lines` lines of text in the font, as the cells lay them out: lines of Latin
// and Chinese text, whose glyphs may come from a taller fallback face.
int linesHeight(const QFontMetrics& fm, int lines)
{
    QString probe = QStringLiteral("Xg国");
    for (int i = 1; i < lines; ++i)
        probe += QStringLiteral("\nXg国");
    return fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, probe).height();
}

// The lines of the design: a row of 180 twips (the line of a 9 point face) holds one.
constexpr int DesignLineTwips = 180;

// Figures whose digits the font sets alike: where every digit has the advance of "0" and
// each pair of a digit and a character a figure holds (digit, point, sign, degree, minute,
// second) measures as the pair with "0" in the digit's place (no digit kerned or joined
// apart), a figure's width is the sum of the same advances and pair adjustments as that of
// its pattern, the figure with each digit read as "0" ("3486597.127" needs what "0000000.000"
// needs). The font is measured pair by pair once, and a long table of figures is then
// measured once per pattern, not once per figure.
class FigurePatterns {
public:
    explicit FigurePatterns(const QFont& font)
    {
        const QFontMetricsF fm(font);
        const auto pattern = [](QChar c) { return c.isDigit() ? QLatin1Char('0') : c; };
        for (const QChar digit : QStringView(figureChars()).left(10)) {
            if (fm.horizontalAdvance(digit) != fm.horizontalAdvance(QChar(u'0')))
                return;
            for (const QChar other : figureChars())
                if (fm.horizontalAdvance(QString(digit) + other) != fm.horizontalAdvance(QString(u'0') + pattern(other))
                    || fm.horizontalAdvance(QString(other) + digit) != fm.horizontalAdvance(QString(pattern(other)) + u'0'))
                    return;
        }
        alike_ = true;
    }
    // The pattern of a figure, or a null string where the text is no figure or the font sets
    // its digits apart.
    QString of(const QString& text) const
    {
        if (!alike_ || text.isEmpty())
            return {};
        QString p(text.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c >= u'0' && c <= u'9')
                p[i] = u'0';
            else if (figureChars().contains(c))
                p[i] = c;
            else
                return {};
        }
        return p;
    }

private:
    static const QString& figureChars()
    {
        static const QString chars = QStringLiteral("0123456789.-+°′″");
        return chars;
    }
    bool alike_ = false;
};

// Below this many texts a batch is measured text by text.
constexpr size_t FigurePatternsFrom = 2000;

}  // namespace

int Grid::defaultRowHeight() const
{
    // Room around a line of the face, and never less than a line of Chinese text needs.
    return std::max(fontMetrics().height() + 6, linesHeightNeeded(font(), 1));
}

int Grid::cellTextPadding() const
{
    // A cell's text stands inside the style's text margins on both sides and the grid line.
    return 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + (showGrid() ? 1 : 0);
}

int Grid::textWidthNeeded(const QString& text, const QFont& font, int lines) const
{
    if (text.isEmpty())
        return 0;
    const QFontMetrics fm(font);
    const int padding = cellTextPadding();
    const bool breaks = text.contains(QLatin1Char('\n'));
    if (lines <= 1 && !breaks)
        return fm.horizontalAdvance(text) + 1 + padding;
    // The least width at which the text, wrapped as the cells wrap it, takes no more than
    // the row's lines.
    const QRect huge(0, 0, 1 << 20, 1 << 20);
    const int allowed = linesHeight(fm, std::max(lines, 1));
    const auto fits = [&](int width) {
        const QRect used = fm.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text);
        return used.width() <= width && used.height() <= allowed;
    };
    int low = 1;
    int high = fm.boundingRect(huge, 0, text).width() + 1;
    if (!fits(high))
        return high + padding;  // more lines of its own than the row holds: each line whole
    while (low < high) {
        const int mid = (low + high) / 2;
        if (fits(mid))
            high = mid;
        else
            low = mid + 1;
    }
    return high + padding;
}

int Grid::linesHeightNeeded(const QFont& font, int lines) const
{
    // The text and the grid line.
    return linesHeight(QFontMetrics(font), std::max(lines, 1)) + (showGrid() ? 1 : 0);
}

int Grid::wrappedHeight(const QString& text, const QFont& font, int width) const
{
    const QFontMetrics fm(font);
    const int room = std::max(width - cellTextPadding(), 1);
    return fm.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, text).height() + (showGrid() ? 1 : 0);
}

int Grid::rowLines(int row) const
{
    const auto it = rowTwips_.find(row);
    int lines = it != rowTwips_.end() ? std::max(1, it->second / DesignLineTwips) : 1;
    if (!textsMayBreak_)
        return lines;
    for (int c = 0; c < columnCount(); ++c)
        if (const QTableWidgetItem* cell = item(row, c))
            lines = std::max(lines, int(cell->text().count(QLatin1Char('\n'))) + 1);
    return lines;
}

QFont Grid::cellFont(int row, int col) const
{
    if (const QTableWidgetItem* it = item(row, col)) {
        const QVariant own = it->data(Qt::FontRole);
        if (own.isValid())
            return own.value<QFont>();
    }
    return font();
}

int Grid::spanLines(const QRect& span) const
{
    int lines = 0;
    for (int r = span.top(); r <= span.bottom() && r < rowCount(); ++r)
        lines += rowLines(r);
    return lines;
}

bool Grid::hiddenCol(int col) const
{
    const auto it = colTwips_.find(col);
    return isColumnHidden(col) || (it != colTwips_.end() && it->second == 0);
}

int Grid::cellWidthNeeded(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    if (!it || it->text().isEmpty())
        return 0;
    return textWidthNeeded(it->text(), cellFont(row, col), rowLines(row));
}

void Grid::widenForCell(int row, int col)
{
    // A merged cell is fitted over its whole span (fitSpans).
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount() || hiddenCol(col)
        || rowSpan(row, col) > 1 || columnSpan(row, col) > 1)
        return;
    const int need = cellWidthNeeded(row, col);
    if (need > columnWidth(col))
        setColumnWidth(col, need);
}

void Grid::textChanged(int row, int col)
{
    const QTableWidgetItem* cell = item(row, col);
    if (cell && cell->text().contains(QLatin1Char('\n')))
        textsMayBreak_ = true;
    if (batches_ > 0) {
        if (waitingTexts_.empty() || waitingTexts_.back() != std::pair(row, col))
            waitingTexts_.emplace_back(row, col);
    }
    else
        fitChangedText(row, col);
}

void Grid::fitChangedText(int row, int col)
{
    // A text written or typed (or a cell made bold) widens its column where it needs;
    // a row given a height, or a text of several lines, may need a taller row.
    widenForCell(row, col);
    const QTableWidgetItem* cell = item(row, col);
    if (rowTwips_.count(row) || (cell && cell->text().contains(QLatin1Char('\n'))))
        fitRow(row);
    if (mergeRow(row) || mergeCol(col))
        updateMerges();
}

Grid::Batch::Batch(Grid* grid) : grid_(grid)
{
    ++grid_->batches_;
}

Grid::Batch::~Batch()
{
    if (grid_ && --grid_->batches_ == 0)
        grid_->fitWaitingTexts();
}

void Grid::fitWaitingTexts()
{
    if (waitingTexts_.empty())
        return;
    std::vector<std::pair<int, int>> cells;
    cells.swap(waitingTexts_);
    const auto inGrid = [this](int row, int col) {
        return row >= 0 && col >= 0 && row < rowCount() && col < columnCount();
    };
    // The merged neighbours first, as the texts now stand; then each column widens once, to
    // the widest of its new texts, the rows of given heights or of several lines fit once, and
    // the merged texts fit their spans.
    const bool merges = std::any_of(cells.begin(), cells.end(), [&](const std::pair<int, int>& cell) {
        return inGrid(cell.first, cell.second) && (mergeRow(cell.first) || mergeCol(cell.second));
    });
    if (merges)
        updateMerges();
    std::vector<int> widest(size_t(columnCount()), -1);
    std::set<int> rowsToFit;
    // The figures of one line in the grid's own type, measured once per pattern.
    std::optional<FigurePatterns> patterns;
    if (cells.size() >= FigurePatternsFrom)
        patterns.emplace(font());
    QHash<QString, int> patternWidths;
    const auto widthNeeded = [&](int row, int col, const QTableWidgetItem* cell) {
        if (patterns && cell && !cell->data(Qt::FontRole).isValid() && rowLines(row) == 1) {
            const QString pattern = patterns->of(cell->text());
            if (!pattern.isNull()) {
                auto known = patternWidths.constFind(pattern);
                if (known == patternWidths.constEnd())
                    known = patternWidths.insert(pattern, textWidthNeeded(pattern, font(), 1));
                return *known;
            }
        }
        return cellWidthNeeded(row, col);
    };
    for (const auto& [row, col] : cells) {
        if (!inGrid(row, col))
            continue;
        const QTableWidgetItem* cell = item(row, col);
        if (!hiddenCol(col) && rowSpan(row, col) == 1 && columnSpan(row, col) == 1)
            widest[size_t(col)] = std::max(widest[size_t(col)], widthNeeded(row, col, cell));
        if (rowTwips_.count(row) || (cell && cell->text().contains(QLatin1Char('\n'))))
            rowsToFit.insert(row);
    }
    for (int c = 0; c < int(widest.size()); ++c)
        if (widest[size_t(c)] > columnWidth(c))
            setColumnWidth(c, widest[size_t(c)]);
    for (int row : rowsToFit)
        fitRow(row);
    if (merges)
        fitSpans();
}

void Grid::fitColumn(int col)
{
    if (col < 0 || col >= columnCount())
        return;
    const auto it = colTwips_.find(col);
    if (hiddenCol(col)) {
        if (it != colTwips_.end())
            setColumnWidth(col, 0);
        return;
    }
    // A column never given a width keeps the width it has.
    int width = it != colTwips_.end() ? pixelsFromTwips(it->second, Qt::Horizontal) : columnWidth(col);
    for (int r = 0; r < rowCount(); ++r)
        if (rowSpan(r, col) == 1 && columnSpan(r, col) == 1)
            width = std::max(width, cellWidthNeeded(r, col));
    setColumnWidth(col, width);
}

void Grid::refitColumns(std::vector<int> cols)
{
    if (cols.empty())
        return;
    // A merged span tops up the last of its columns to what the others leave it, so with any
    // span every column is measured afresh and the spans spread again.
    if (!spans_.empty()) {
        cols.resize(size_t(columnCount()));
        std::iota(cols.begin(), cols.end(), 0);
    }
    std::vector<int> was;
    for (int c = 0; c < columnCount(); ++c)
        was.push_back(columnWidth(c));
    for (int c : cols)
        fitColumn(c);
    fitSpans();
    std::vector<int> resized;
    for (int c = 0; c < columnCount(); ++c)
        if (columnWidth(c) != was[size_t(c)])
            resized.push_back(c);
    if (resized.empty())
        return;
    // The rows given a height wrap their texts at the columns' new widths.
    for (const auto& given : rowTwips_) {
        const int row = given.first;
        if (std::any_of(resized.begin(), resized.end(), [&](int c) {
                const QTableWidgetItem* cell = item(row, c);
                return cell && !cell->text().isEmpty();
            }))
            fitRow(row);
    }
    fitSpans();
}

void Grid::fitRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // A line of the face at least, and each text wrapped at its column's width.
    int need = linesHeightNeeded(font(), 1);
    for (int c = 0; c < columnCount(); ++c) {
        const QTableWidgetItem* cell = item(row, c);
        if (cell && !cell->text().isEmpty() && !hiddenCol(c) && rowSpan(row, c) == 1 && columnSpan(row, c) == 1)
            need = std::max(need, wrappedHeight(cell->text(), cellFont(row, c), columnWidth(c)));
    }
    const auto it = rowTwips_.find(row);
    if (it == rowTwips_.end()) {
        // A row never given a height keeps the height it has where that is enough.
        if (rowHeight(row) > 0 && rowHeight(row) < need)
            setRowHeight(row, need);
        return;
    }
    const int given =
        std::max(pixelsFromTwips(it->second, Qt::Vertical), pixelsFromTwips(minRowTwips_, Qt::Vertical));
    // A row given no height stays hidden.
    setRowHeight(row, given == 0 ? 0 : std::max(given, need));
}

void Grid::fitSpans(int onlyRow)
{
    for (const QRect& span : spans_) {
        if (onlyRow >= 0 && (onlyRow < span.top() || onlyRow > span.bottom()))
            continue;
        const QTableWidgetItem* it = item(span.y(), span.x());
        if (!it || it->text().isEmpty())
            continue;
        const int need = textWidthNeeded(it->text(), cellFont(span.y(), span.x()), spanLines(span));
        int have = 0, last = -1;
        for (int c = span.left(); c <= span.right() && c < columnCount(); ++c)
            if (!hiddenCol(c)) {
                have += columnWidth(c);
                last = c;
            }
        if (last >= 0 && need > have)
            setColumnWidth(last, columnWidth(last) + need - have);
        // The wrapped text within the span's rows: its last row grows where they are too low.
        int height = 0, lastRow = -1;
        for (int r = span.top(); r <= span.bottom() && r < rowCount(); ++r)
            if (rowHeight(r) > 0) {
                height += rowHeight(r);
                lastRow = r;
            }
        int width = 0;
        for (int c = span.left(); c <= span.right() && c < columnCount(); ++c)
            width += columnWidth(c);
        const int tall = wrappedHeight(it->text(), cellFont(span.y(), span.x()), width);
        if (lastRow >= 0 && tall > height)
            setRowHeight(lastRow, rowHeight(lastRow) + tall - height);
    }
}

void Grid::fitToText()
{
    fitWaitingTexts();
    for (int c = 0; c < columnCount(); ++c)
        fitColumn(c);
    for (int r = 0; r < rowCount(); ++r)
        fitRow(r);
    fitSpans();
    syncPanes();
}

}  // namespace kc::platform
