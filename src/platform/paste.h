#pragma once
// Pasting into a one-line box: a box never holds a line break or a tab.
//
// A pasted text with one trailing line end (LF, CR LF or CR, as a copied spreadsheet cell
// carries) goes in without it. A text of several lines or of several tab-separated values
// (a spreadsheet block) is not pasted at all: the box keeps its text and the window says
// why (PasteOneValueText, a NoticeMessage through notice()). A cell editor of a grid (or of
// any item view) that refuses a paste is closed without committing: the cell keeps its text
// and no edit is reported, so no message opens while an edit is being committed.
//
// The rule holds for every line edit of the application once installOneLinePaste() ran:
// the boxes of the windows, the edit boxes of drop-down lists and the grids' cell editors,
// for the paste keys (Ctrl+V, Shift+Insert), the context menu's paste, a dropped text and
// the middle button's paste of the selection, and for a text an input method commits (its
// clipboard history, a phrase of several lines). Typed keys and the program's own texts are
// left alone.
#include <QString>
#include <optional>

namespace kc::platform {

// The message a refused paste shows.
inline const QString PasteOneValueText = QStringLiteral("只能粘贴一个数值或一行文字。");

// The text a one-line box takes from a pasted text: the text without one trailing line end
// (CR LF, LF or CR); nothing when the rest still holds a line break (CR, LF, U+2028,
// U+2029) or a tab.
std::optional<QString> oneLinePasteText(const QString& pasted);

// Installs the paste rule for every line edit of the application (needs the application
// object). Later calls do nothing.
void installOneLinePaste();

}  // namespace kc::platform
