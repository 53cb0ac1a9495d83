/*
 * Keeps the report in a plain-text editor while taking it in and giving it out as CR LF text.
 * toWidgetText turns incoming breaks into the editor's own and text() turns them back, so a lone
 * LF survives as a line separator. Appended lines gather in pending_ until flushPendingLines
 * inserts them as one edit; text(), isBlank(), pasteText() and event() flush before they use the
 * document, while setText() drops what is waiting. Pastes, and drops from elsewhere, are measured
 * by fitsAt before they change anything.
 */
#include "report_text_box.h"

#include "platform/fonts.h"
#include "platform/ui.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <utility>

namespace kc::shell {

ReportTextBox::ReportTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("Text1"));
    setFont(screenFont());
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QFont ReportTextBox::screenFont()
{
    return platform::reportScreenFont();
}

// CR LF is replaced first so that its LF is not taken for a lone one, and the paragraph separator
// stands in for line ends until the lone LFs have become line separators. Thus a CR LF b LF c CR d
// gives three lines: a, then b and c joined by a line separator, then d.
QString ReportTextBox::toWidgetText(const QString& text)
{
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QString(QChar::ParagraphSeparator));
    s.replace(QLatin1Char('\n'), QChar::LineSeparator);
    s.replace(QLatin1Char('\r'), QChar::ParagraphSeparator);
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return s;
}

qint64 ReportTextBox::memoryToHold(const QString& text)
{
    constexpr qint64 PerLine = 500;
    constexpr qint64 PerCharacter = 12;
    // For ab CR LF cd this is 2 lines and 6 characters: 2 × 500 + 6 × 12 = 1072 bytes.
    const qint64 lines = text.count(QLatin1String("\r\n")) + 1;
    return PerLine * lines + PerCharacter * qint64(text.size());
}

const QString ReportTextBox::PasteTooLongText =
    QStringLiteral("粘贴的文字中有超过%1个字符的行，报告中容不下，未能粘贴。").arg(MaxLineLength);

qsizetype ReportTextBox::longestLine(const QString& text)
{
    qsizetype longest = 0;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text.at(i) != QLatin1Char('\r'))
            continue;
        longest = std::max(longest, i - start);
        if (i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // The last line has no break after it and is measured here: for ab CR LF cdef the loop records
    // 2 and leaves start at 4, and 8 − 4 gives 4.
    return std::max(longest, n - start);
}

bool ReportTextBox::fitsAt(const QTextCursor& at, const QString& text) const
{
    const QTextBlock first = document()->findBlock(at.selectionStart());
    const QTextBlock last = document()->findBlock(at.selectionEnd());
    // What stays of the lines the selection starts and ends in, before and after it.
    const qsizetype before = at.selectionStart() - first.position();
    // A block's length counts its closing separator, hence the − 1. With cd selected in abcdef,
    // before and after are both 2, so pasting X LF YZ makes lines of 3 and 4 characters.
    const qsizetype after = last.position() + last.length() - 1 - at.selectionEnd();
    const qsizetype firstBreak = text.indexOf(QLatin1Char('\n'));
    if (firstBreak < 0)
        return before + text.size() + after <= MaxLineLength;
    const qsizetype lastBreak = text.lastIndexOf(QLatin1Char('\n'));
    if (before + firstBreak > MaxLineLength || text.size() - lastBreak - 1 + after > MaxLineLength)
        return false;
    qsizetype start = firstBreak + 1;
    while (start <= lastBreak) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end - start > MaxLineLength)
            return false;
        start = end + 1;
    }
    return true;
}

QString ReportTextBox::pastedText(const QString& text)
{
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

bool ReportTextBox::pasteText(const QString& text)
{
    // The flush may move the caret to the start, so it has to precede textCursor().
    flushPendingLines();
    const QString lines = pastedText(text);
    QTextCursor c = textCursor();
    if (!fitsAt(c, lines)) {
        platform::notice(window(), PasteTooLongText);
        return false;
    }
    c.insertText(lines);
    setTextCursor(c);
    return true;
}

void ReportTextBox::insertFromMimeData(const QMimeData* source)
{
    // Text moved within the box adds no character to it.
    if (!movingWithin_ && source && source->hasText() && !fitsAt(textCursor(), pastedText(source->text()))) {
        platform::notice(window(), PasteTooLongText);
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void ReportTextBox::dropEvent(QDropEvent* e)
{
    // The flag covers just the base call, during which the dropped text reaches
    // insertFromMimeData; left set, it would let later pastes skip the length check.
    movingWithin_ = e->source() == this || e->source() == viewport();
    QPlainTextEdit::dropEvent(e);
    movingWithin_ = false;
}

QString ReportTextBox::text() const
{
    const_cast<ReportTextBox*>(this)->flushPendingLines();
    QString out;
    const QTextDocument* doc = document();
    // One character a block stands for its line end; CR LF takes two.
    out.reserve(2 * doc->characterCount());
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (b != doc->begin())
            out += QStringLiteral("\r\n");
        QString t = b.text();
        t.replace(QChar::LineSeparator, QLatin1Char('\n'));
        out += t;
    }
    return out;
}

void ReportTextBox::setText(const QString& text)
{
    // A flush already queued then finds nothing to insert and only resets its flag.
    pending_.clear();
    setPlainText(toWidgetText(text));
}

void ReportTextBox::appendLine(const QString& line)
{
    // The break goes in front of the line, so a line appended to an empty box lands on the second
    // line.
    pending_ += QChar::ParagraphSeparator;
    pending_ += toWidgetText(line);
    if (!flushQueued_) {
        flushQueued_ = true;
        QMetaObject::invokeMethod(this, &ReportTextBox::flushPendingLines, Qt::QueuedConnection);
    }
}

void ReportTextBox::flushPendingLines()
{
    flushQueued_ = false;
    if (pending_.isEmpty())
        return;
    // pending_ is emptied before the edit, so a text() call made from a change signal during
    // insertText does not insert the same lines again.
    const QString lines = std::exchange(pending_, QString());
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    c.insertText(lines);
    // The caret goes to the start of the text and the box shows the top of the report.
    setTextCursor(QTextCursor(document()));
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

bool ReportTextBox::event(QEvent* e)
{
    flushPendingLines();
    // Ctrl+X, Ctrl+C and Ctrl+V are the window's Cut, Copy and Paste commands, not the
    // editor's own: left to the shortcut system, they reach the menu items.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste)) {
            e->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(e);
}

bool ReportTextBox::isBlank() const
{
    const_cast<ReportTextBox*>(this)->flushPendingLines();
    const QTextDocument* doc = document();
    // Two empty lines already count as content; within a single line, a tab or a line separator
    // does too.
    if (doc->blockCount() > 1)
        return false;
    const QString t = doc->begin().text();
    for (QChar c : t)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

}  // namespace kc::shell
