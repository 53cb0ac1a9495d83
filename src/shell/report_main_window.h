#pragma once
// What the two main windows share: the report box and its document (text, modified flag,
// file name, caption), the save question, reading and writing report documents, the
// clipboard commands, and the windows opened from the menus (one object per window for
// the life of the process).
#include "framework/report_sink.h"
#include "shell/calculator_table.h"
#include "shell/page_settings.h"
#include "platform/ui.h"

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <initializer_list>

class QAction;
class QMenu;
class QToolBar;

namespace kc::framework {
class FormWindow;
class StandInWindow;
}  // namespace kc::framework

namespace kc::shell {

class ReportTextBox;

struct DocumentProfile {
    QString title;              // the caption at start-up, e.g. "Kelvra公路测设"
    QString openFilter;         // "desc|pattern|…"
    QString saveFilter;
    QString program;            // "vanto"
    QString extension;          // ".kvd"
    QString reportTitle;        // PageSettings' default report title
    // Between the title and the file name in the caption.
    QString captionSeparator = QStringLiteral("    ");
    // Reading a document skips the empty lines before its first non-empty one.
    bool dropLeadingEmptyLines = false;
    // The open dialog starts in the program directory (else in the dialog's own default).
    bool openInProgramDirectory = true;
};

class ReportMainWindow : public QMainWindow, public framework::ReportSink {
    Q_OBJECT
public:
    explicit ReportMainWindow(const DocumentProfile& profile, QWidget* parent = nullptr);
    ~ReportMainWindow() override;

    // ReportSink
    void appendReportLine(const QString& line) override;
    QString reportText() const override;

    void setReportText(const QString& text);
    bool reportIsEmpty() const;  // empty or blanks only
    bool reportDirty() const { return dirty_; }
    QString reportFileName() const { return fileName_; }
    ReportTextBox* reportBox() const { return text1_; }
    PageSettings& pageSettings() { return pageSettings_; }
    const DocumentProfile& profile() const { return profile_; }

    // The window object of a name, when it has been created.
    framework::FormWindow* existingWindow(const QString& windowName) const { return windows_.value(windowName); }
    // Unloads every loaded window the main window opened.
    void unloadAllWindows();

    // The program's calculator table.
    virtual const CalculatorTable& calculatorTable() const = 0;
    // Opens the window of a menu item as its menu command does: the window object of its
    // row, shown as the row says. Returns the window; nullptr for a name the table does not
    // know, and when creating, loading or showing the window failed (which ends silently).
    framework::FormWindow* openWindow(const QString& menuItem);
    // The window object of a row, created on first use: by the factory the row's area
    // registered, else a stand-in with the row's name and caption. Not loaded by this call.
    framework::FormWindow* windowObjectOf(const CalculatorRow& row);

    // How the program ends from Exit. The program sets it to quit the application; tests
    // replace it to observe the request.
    static std::function<void()>& exitHandler();

    // The start-up document from the command-line arguments (after the program name):
    // the arguments joined by blanks, with surrounding double quotes removed.
    static QString commandLineDocument(const QStringList& arguments);

    // Said when a document chosen in the open dialog, or named on the command line, is there
    // but cannot be read: the message names the file.
    static QString openFailedText(const QString& path);

    // Said on opening a document that holds bytes which are not text of its code page.
    static const QString NotAllTextMessage;

protected:
    // The caption: the title alone, or the title, the separator and the file name.
    void showTitleCaption();
    void showNameCaption();
    void markClean() { dirty_ = false; }

    // The save question "请问，是否要保存数据文件？" with Yes, No and Cancel.
    platform::Answer askSaveQuestion();
    // The save question, then: Yes runs save; No goes on; Cancel stops. Returns whether
    // the command goes on: false after Cancel and after a save that was cancelled or
    // failed, so that nothing unsaved is lost.
    bool saveQuestionAllows(const std::function<bool()>& save);

    // The document commands' shared steps; `save` is the program's save for the save
    // question (Save or Save As). Each returns early, changing nothing, after Cancel or a
    // save that was cancelled or failed, so nothing unsaved is lost.
    // New: the question when the report is not empty; then an empty, unnamed, clean report.
    void newDocument(const std::function<bool()>& save);
    // Open: the question when the report is modified; then the open dialog.
    void openDocument(const std::function<bool()>& save);
    // Exit: the question when the report is modified; then the program ends at once.
    void exitProgram(const std::function<bool()>& save);
    // Clear: a Yes/No question; Yes empties the report.
    void clearWithQuestion(const QString& question, const QString& title);
    // Closing the window: the question when the report is not empty; then every other
    // window is unloaded. False when the closing is cancelled.
    bool closeWithQuestion(const std::function<bool()>& save);

    // One button of the toolbar, dispatched by its key to toolbarClick.
    struct ToolbarButton {
        const char* key;
        const char16_t* toolTip;
        const char16_t* label;
        bool separatorAfter = false;
    };
    void buildToolbar(std::initializer_list<ToolbarButton> buttons);
    virtual void toolbarClick(const QString& key) = 0;
    // The status bar: the status text, the date, the time, "CAPS" and "NUM".
    void buildStatusBar(const QString& statusText);
    // Writes the report to path; on failure says so and leaves the report modified.
    bool writeDocument(const QString& path);
    // Shows the save dialog; nothing when cancelled.
    std::optional<QString> askSavePath();
    // Shows the open dialog and reads the chosen document; the report changes only when
    // the document was read. A document that cannot be read is said (openFailedText).
    bool openDocumentFromDialog();
    // Reads a document into the report: true when read.
    bool readDocument(const QString& path);
    // The start-up steps common to both programs: document-type association, empty and
    // unmodified report without a name, default page settings; then the document named on
    // the command line, if any. A name of no file shows failureText and is kept (Save then
    // creates it); a file that is there but cannot be read, or a name holding bytes that
    // are not UTF-8, shows openFailedText and is not kept, so a later Save never overwrites
    // a file that could not be read nor writes one under a garbled name.
    void startUpWithDocument(const QString& commandLine, const QString& failureText);

    // The window of a row made by the factory its area registered in the program's catalog
    // (given the row's owner, name and caption); nullptr when there is none.
    virtual framework::FormWindow* createFromCatalog(const CalculatorRow& row) = 0;
    // A program's own settings of a stand-in.
    virtual void prepareStandIn(framework::StandInWindow& standIn) { (void)standIn; }
    // The owner a row gives its window: this window, or nullptr.
    QWidget* ownerOf(const CalculatorRow& row) { return row.owner == Owner::MainWindow ? this : nullptr; }
    // Adds to a menu the items and submenus the calculator table puts in it (by the
    // menu's objectName), in table order, with their separators; each item opens its
    // window.
    void addTableItems(QMenu* menu);

    // Clipboard commands on the report box.
    void cutToClipboard();
    void copyToClipboard();
    void pasteFromClipboard();
    // The font dialog applied to the report box; false when cancelled.
    bool chooseReportFont();
    void setReportAlignment(Qt::Alignment alignment);

    QAction* addMenuAction(QMenu* menu, const QString& name, const QString& caption,
                           const QKeySequence& shortcut = QKeySequence());
    QAction* addMenuSeparator(QMenu* menu, const QString& name);
    QMenu* addSubMenu(QWidget* parent, const QString& name, const QString& caption);

private:
    DocumentProfile profile_;
    ReportTextBox* text1_ = nullptr;
    bool dirty_ = false;
    bool settingText_ = false;
    QString fileName_;
    PageSettings pageSettings_;
    QHash<QString, framework::FormWindow*> windows_;
    platform::FontChoice fontChoice_;

protected:
    void setFileName(const QString& name) { fileName_ = name; }
};

}  // namespace kc::shell
