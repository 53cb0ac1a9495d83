#pragma once
// The text forms of the centre-stake calculator's tables: the input table as the
// original-data block (report, clipboard and paste), and the report block written on
// closing (input table, curve elements, main points and the stake table).
#include "highway/alignment/centre_stakes.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kc::highway::alignment {

// A grid's cell texts, row by row (every row as many cells as the grid has columns).
using GridTexts = std::vector<QStringList>;

// The original-data block: for every row, CR LF, then its cells trimmed of blanks and
// joined by "/" (the label first). Nothing is escaped. Begins with CR LF, ends without.
QString originalDataBlock(const GridTexts& input);

// The clipboard text of the copy button: the original-data heading line, CR LF, the block.
QString clipboardBlock(const GridTexts& input);

// The appends of the save button, each one call of the report's append: an empty line,
// heading 十五, the original-data heading line, the block followed by CR LF, an empty line.
QStringList saveBlockAppends(const GridTexts& input);

// A paste of a clipboard text into the input table.
struct PasteResult {
    QStringList entries;  // the clipboard's lines, trimmed, as the scratch list receives them
    GridTexts grid;       // the table after the paste
};
// Lines are cut at CR LF or LF; a trailing empty line is dropped. Entries that are empty
// or begin with "～" are skipped; every other entry fills the next row from column 1 with
// its "/"-separated fields after the label, trimmed. An entry with more than two fields
// among the first three lines sets the column count to its field count. The paste stops
// (keeping what it wrote) at an entry with fewer fields than the table has curve columns,
// at an entry beyond the last row, and at an entry of more than 32 767 fields; a text of
// more than 32 767 lines changes nothing.
PasteResult pasteBlock(const QString& clipboard, GridTexts grid);

// The appends of the close button, each one call of the report's append: heading 十五,
// the original-data block, the fifteen element lines and five main points of the curve
// computed last (with the side distances the last added stake read), and the stake table
// of the result grid without its empty last row (resultRows[0] is the heading row),
// padded to 13 characters a cell; then the separator.
QStringList closeBlockAppends(const GridTexts& input, const CentreCurve& curve, const GridTexts& resultRows);

}  // namespace kc::highway::alignment
