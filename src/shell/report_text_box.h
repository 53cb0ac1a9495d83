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

    // Appended lines wait until the text is next read, the event loop runs or the box
    // receives an event, and then enter the document in one edit: appending line by line
    // to a long report would otherwise lay the document out once per line.
    void flushPendingLines();

protected:
    bool event(QEvent* e) override;

private:
    QString pending_;
    bool flushQueued_ = false;
};

}  // namespace kc::shell
