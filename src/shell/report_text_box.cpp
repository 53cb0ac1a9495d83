#include "report_text_box.h"

#include "platform/fonts.h"

#include <QKeyEvent>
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
    const qint64 lines = text.count(QLatin1String("\r\n")) + 1;
    return PerLine * lines + PerCharacter * qint64(text.size());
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
    pending_.clear();
    setPlainText(toWidgetText(text));
}

void ReportTextBox::appendLine(const QString& line)
{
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
    if (doc->blockCount() > 1)
        return false;
    const QString t = doc->begin().text();
    for (QChar c : t)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

}  // namespace kc::shell
