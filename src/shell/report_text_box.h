#pragma once
// The report box of a main window: a multi-line plain-text editor whose text is the
// report, lines separated by CR LF. A lone LF inside a line (which only a document can
// bring) is kept as a line separator within its line, so it survives save and open.
#include <QPlainTextEdit>

namespace kc::shell {

class ReportTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ReportTextBox(QWidget* parent = nullptr);

    // The whole text, lines separated by CR LF.
    QString text() const;
    // Replaces the whole text (CR LF, lone CR and lone LF understood as in the report).
    void setText(const QString& text);
    // The text becomes the old text, CR LF, then the line; the caret goes to the start.
    void appendLine(const QString& line);
    // Empty or blanks (character 32) only.
    bool isBlank() const;

    static QString toWidgetText(const QString& text);
    // How much memory setText(text) may take at once, at most: the editor keeps some 500 bytes
    // for each line (a block of its document) and the text itself several times over while it
    // is converted and stored. An allocation that fails inside the editor ends the program, so
    // a text is put in only when that much can be had (platform::memoryAvailable).
    static qint64 memoryToHold(const QString& text);
    // The screen font of report text: the report box and the calculators' result lists.
    static QFont screenFont();

    // The longest line, in characters, the box takes in at once from a document or a paste.
    // The editor lays a line out whole at every key typed in it (some microseconds a
    // character), so a longer line would hold the window for seconds at each key; report
    // lines are a few hundred characters at most.
    static constexpr qsizetype MaxLineLength = 10000;
    // The length of the longest line of a report text: lines end at CR LF or a lone CR; a
    // lone LF stays inside its line, as the box keeps it.
    static qsizetype longestLine(const QString& text);
    // Said when a paste is refused because a line would be longer than MaxLineLength.
    static const QString PasteTooLongText;
    // Paste: replaces the selection (or inserts at the caret) with text, whose CR LF, lone CR
    // and lone LF all become line breaks. A paste that would leave a line of the box longer
    // than MaxLineLength changes nothing, says so (PasteTooLongText) and returns false.
    bool pasteText(const QString& text);

    // Appended lines wait until the text is next read, the event loop runs or the box
    // receives an event, and then enter the document in one edit: appending line by line
    // to a long report would otherwise lay the document out once per line.
    void flushPendingLines();

protected:
    bool event(QEvent* e) override;
    // The editor's own pastes (its context menu, the X selection, a drop) go through the
    // same check as the window's Paste.
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* e) override;

private:
    // Whether replacing the selection of `at` with text (lines ending at LF) leaves every line
    // it touches within MaxLineLength.
    bool fitsAt(const QTextCursor& at, const QString& text) const;
    // The text of a paste with its line breaks as the box takes them (LF).
    static QString pastedText(const QString& text);

    QString pending_;
    bool flushQueued_ = false;
    bool movingWithin_ = false;  // text dragged within the box is being dropped
};

}  // namespace kc::shell
