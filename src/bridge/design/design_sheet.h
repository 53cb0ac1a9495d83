#pragma once
// The report blocks of the design calculators that echo their boxes: each line of the block
// is a fixed text, optionally followed by the current text of one box.
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

namespace kc::bridge::design {

struct SheetRow {
    const char16_t* text;           // the whole line before the value (blanks included); nullptr: empty line
    const char* box = nullptr;      // the box whose text follows, or nullptr
};

// The text a box shows, by its name.
using BoxText = std::function<QString(const QString& boxName)>;

// The lines of the block, one per row.
QStringList sheetLines(std::initializer_list<SheetRow> rows, const BoxText& boxText);

}  // namespace kc::bridge::design
