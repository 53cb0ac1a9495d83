// The highway main window driven offscreen: the report's state table, document files,
// menus and openers.
#include "full_disk.h"
#include "scripted_ui.h"
#include "shell/frm_main.h"
#include "framework/form_window.h"
#include "shell/report_text_box.h"
#include "platform/text_files.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

using kc::platform::Answer;
using kc::shell::FrmMain;
using kc::test::ScriptedUi;

namespace {
// The caption without a document. With one, the tests expect this text, four spaces and the full
// path.
const QString Title = QStringLiteral("Kelvra公路测设");
const QString SaveQuestion = QStringLiteral("请问，是否要保存数据文件？");
}

// Each private slot is one test, and a slot ending in _data supplies the rows for the slot of the
// same name. Qt Test runs init and cleanup around each row, so tests share no window, folder or
// scripted answers. A test queues its answers on ui, runs a command through a QAction, a tool
// button or a direct call, then compares the report, the caption, the name, the dirty flag, the
// recorded dialogs and the bytes on disk.
class FrmMainTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Declared before the window, so default destruction also takes the window first and the
    // scripted dialogs after it, the same order as in cleanup.
    std::unique_ptr<ScriptedUi> ui;
    std::unique_ptr<FrmMain> w;
    // How often the window asked the program to end. The handler set in init only counts, so the
    // test process lives on and can look at the window after Exit.
    int exits = 0;

    QString path(const QString& name) const { return dir->filePath(name); }
    // Gives the exact bytes, with no line-end conversion. A file that cannot be opened yields
    // "<missing>", which keeps it apart from an empty file in a comparison.
    QByteArray fileBytes(const QString& p) const
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Opened without the Text flag, so CR and LF reach the disk exactly as given. The QFile closes
    // at the end of the function, so the window under test reads a complete file.
    void writeBytes(const QString& p, const QByteArray& b) const
    {
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // A report typed by the user: modified.
    void type(const QString& text) { w->reportBox()->insertPlainText(text); }
    // Runs a menu command by object name, as a click on the menu item would. The name must belong
    // to an existing action, because the search result is used without a null check.
    void trigger(const char* action) { w->findChild<QAction*>(QLatin1String(action))->trigger(); }
    bool closeMain() { return w->close(); }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        // Has to be set before startUp, which writes the desktop registration below this folder.
        // This keeps the files out of the user's own data directory and lets startUpState look for
        // them.
        qputenv("XDG_DATA_HOME", dir->filePath(QStringLiteral("xdg")).toLocal8Bit());
        // In place before the window is built and started, so a dialog raised during start-up
        // already meets the script.
        ui = std::make_unique<ScriptedUi>();
        w = std::make_unique<FrmMain>();
        exits = 0;
        // The handler is reached through the class, not through one window, so it also serves the
        // extra FrmMain objects that some tests create. It captures this test object and is set
        // anew for each test.
        FrmMain::exitHandler() = [this] { ++exits; };
        // An empty path means start-up without a document.
        w->startUp(QString());
        w->show();
    }
    void cleanup()
    {
        // Dialogs that had no queued answer are listed in unexpected. Checking here makes every
        // test also prove that no unplanned question appeared, which is why many tests need no
        // explicit check for that.
        QVERIFY2(ui->unexpected.isEmpty(), qPrintable(ui->unexpected.join(QLatin1Char('\n'))));
        // The window goes while the scripted dialogs still exist, so anything it does during
        // teardown still finds them.
        w.reset();
        ui.reset();
    }

    void startUpState()
    {
        QCOMPARE(w->windowTitle(), Title);
        QCOMPARE(w->reportText(), QString());
        QVERIFY(!w->reportDirty());
        QCOMPARE(w->reportFileName(), QString());
        // The document type is registered for the desktop.
        QVERIFY(QFile::exists(dir->filePath(QStringLiteral("xdg/applications/vanto.desktop"))));
        QVERIFY(QFile::exists(dir->filePath(QStringLiteral("xdg/mime/packages/vanto.xml"))));
    }

    void startUpWithDocument()
    {
        writeBytes(path(QStringLiteral("a.kvd")), "line1\r\nline2\r\n");
        FrmMain m;
        m.startUp(path(QStringLiteral("a.kvd")));
        // The final CR LF of the file ends the last line and is not part of the report:
        // "line1\r\nline2\r\n" reads as two lines with no empty third. Saving puts it back.
        QCOMPARE(m.reportText(), QStringLiteral("line1\r\nline2"));
        QCOMPARE(m.windowTitle(), Title + QStringLiteral("    ") + path(QStringLiteral("a.kvd")));
        QVERIFY(!m.reportDirty());
    }

    void quotedCommandLinePath()
    {
        // A quoted path with a blank arrives split into two arguments. They are joined again with
        // one blank and the surrounding quotes are dropped: "/tmp/my and report.kvd" become
        // /tmp/my report.kvd.
        QCOMPARE(FrmMain::commandLineDocument({QStringLiteral("\"/tmp/my"), QStringLiteral("report.kvd\"")}),
                 QStringLiteral("/tmp/my report.kvd"));
        QCOMPARE(FrmMain::commandLineDocument({}), QString());
    }

    // A name that does not exist yet is kept as the target of the next Save, although start-up
    // reports an error and the caption stays bare. Compare the next test, where something exists
    // under the name but cannot be read.
    void startUpWithMissingDocumentKeepsItsName()
    {
        const QString missing = path(QStringLiteral("new.kvd"));
        FrmMain m;
        m.startUp(missing);
        QCOMPARE(ui->messageTexts(), QStringList{QStringLiteral("在启动软件时出错，请重新安装")});
        QCOMPARE(m.reportText(), QString());
        QCOMPARE(m.reportFileName(), missing);
        QCOMPARE(m.windowTitle(), Title);
        QVERIFY(!m.reportDirty());
        m.appendReportLine(QStringLiteral("x"));
        QVERIFY(m.fileSave());  // no dialog: the name from the command line is used
        // The first CR LF comes from appendReportLine, which puts its line break before the text
        // even in an empty report. The last one is added by the save.
        QCOMPARE(fileBytes(missing), QByteArray("\r\nx\r\n"));
    }

    void startUpWithUnreadableExistingDocumentDropsItsName()
    {
        // A directory exists but cannot be read as a document: Save must not aim at it.
        const QString folder = path(QStringLiteral("folder.kvd"));
        QVERIFY(QDir().mkpath(folder));
        FrmMain m;
        m.startUp(folder);
        QCOMPARE(ui->messageTexts(), QStringList{QStringLiteral("打开文件时出错，文件未能打开：") + folder});
        QCOMPARE(m.reportFileName(), QString());
        m.appendReportLine(QStringLiteral("x"));
        // Queued before the call because the save dialog is answered while fileSave runs. With the
        // name dropped, Save has to ask.
        ui->answerFile(path(QStringLiteral("chosen.kvd")));
        QVERIFY(m.fileSave());
        QCOMPARE(ui->fileRequests.size(), 1);
        QCOMPARE(fileBytes(path(QStringLiteral("chosen.kvd"))), QByteArray("\r\nx\r\n"));
    }

    // A document that is there but cannot be opened, named on the command line or chosen in
    // the open dialog, is said with its name; it is not kept as the report's name. A name in
    // GBK bytes (from a Windows archive) reads with replacement characters: it is said the
    // same way, and a later Save asks for a name instead of writing a second, garbled file.
    void documentThatCannotBeOpenedIsSaid_data()
    {
        QTest::addColumn<bool>("fromDialog");
        QTest::addColumn<bool>("gbkName");
        QTest::newRow("command_line_folder") << false << false;
        QTest::newRow("command_line_gbk_name") << false << true;
        QTest::newRow("dialog_folder") << true << false;
        QTest::newRow("dialog_gbk_name") << true << true;
    }
    void documentThatCannotBeOpenedIsSaid()
    {
        QFETCH(bool, fromDialog);
        QFETCH(bool, gbkName);
        const QString folder = path(QStringLiteral("docs"));
        QVERIFY(QDir().mkpath(folder));
        QString name;
        if (gbkName) {
            // 测试.kvd in GBK bytes, a real file.
            const QByteArray raw = QFile::encodeName(folder) + "/\xB2\xE2\xCA\xD4.kvd";
            // Opened through fopen with the raw bytes, since a QString name could not carry them
            // to the file system unchanged. AutoCloseHandle makes f.close() also close the C
            // stream.
            QFile f;
            QVERIFY(f.open(::fopen(raw.constData(), "wb"), QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
            f.write("old\r\n");
            f.close();
            // Decoding loses the original bytes, so encoding this name again leads to a different
            // file name. That is why the real file cannot be opened through it, and why saving
            // under it would create a second file.
            name = QFile::decodeName(raw);
            QVERIFY(name.contains(QChar::ReplacementCharacter));
        } else {
            name = folder + QStringLiteral("/sub.kvd");
            QVERIFY(QDir().mkpath(name));
        }
        // Snapshot of the folder before the window touches it. The same listing at the end shows
        // that neither the failed open nor the Save left a file behind.
        const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const QString said = QStringLiteral("打开文件时出错，文件未能打开：") + name;
        FrmMain m;
        m.startUp(QString());
        // Makes the report modified, so the open command in the dialog rows first asks the save
        // question. In the other rows nothing asks, because startUp is called directly.
        m.appendReportLine(QStringLiteral("kept"));
        if (fromDialog) {
            ui->answerMessage(Answer::No);  // the save question
            ui->answerFile(name);
            m.findChild<QAction*>(QStringLiteral("dakai"))->trigger();
        } else {
            m.startUp(name);
        }
        // Only the last message is compared: in the dialog rows the save question comes before it.
        QCOMPARE(ui->messageTexts().last(), said);
        QCOMPARE(m.reportFileName(), QString());
        QCOMPARE(m.windowTitle(), Title);
        m.appendReportLine(QStringLiteral("x"));
        // An answer of nullopt stands for a cancelled dialog. fileSave then returns false and
        // writes nothing.
        ui->answerFile(std::nullopt);  // Save asks for a name
        QVERIFY(!m.fileSave());
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entries);
    }

    void keyboardClipboardGoesThroughTheCommands()
    {
        w->activateWindow();
        // Key sequences sent to the box need an active window and the focus, so the test waits for
        // activation before it sets the focus.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->reportBox()->setFocus();
        type(QStringLiteral("ab"));
        QTextCursor c = w->reportBox()->textCursor();
        c.insertBlock();
        c.insertText(QStringLiteral("c"));
        // Setting the position without KeepAnchor moves the anchor to the start too. The move to
        // the end then keeps the anchor, which selects the whole report.
        c.setPosition(0);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        w->reportBox()->setTextCursor(c);
        QTest::keySequence(w->reportBox(), QKeySequence::Copy);
        // The two paragraphs of the box are joined with CR LF on the clipboard, not with Qt's own
        // paragraph separator.
        QCOMPARE(kc::platform::clipboardText(), QStringLiteral("ab\r\nc"));
        // Cut with nothing selected empties the clipboard, as the menu command does.
        c.clearSelection();
        // textCursor() returned a copy, so clearing its selection has no effect on the box until
        // the cursor is set back. The caret stays at the end of the report, where the paste below
        // goes in.
        w->reportBox()->setTextCursor(c);
        QTest::keySequence(w->reportBox(), QKeySequence::Cut);
        QCOMPARE(kc::platform::clipboardText(), QString());
        // A lone LF from the clipboard is a line break of the report.
        kc::platform::setClipboardText(QStringLiteral("X\nY"));
        QTest::keySequence(w->reportBox(), QKeySequence::Paste);
        // The pasted text joins the last line: "c" followed by "X\nY" gives "cX" and "Y". The
        // single LF has become a paragraph break and reads back as CR LF.
        QCOMPARE(w->reportText(), QStringLiteral("ab\r\ncX\r\nY"));
    }

    void firstAppendStartsWithLineBreak()
    {
        w->appendReportLine(QStringLiteral("    一、外距"));
        QCOMPARE(w->reportText(), QStringLiteral("\r\n    一、外距"));
        QVERIFY(w->reportDirty());
        // The caret stays at the start instead of following the appended line.
        QCOMPARE(w->reportBox()->textCursor().position(), 0);
    }

    // Destroying a shown window whose report still holds appended lines not yet entered:
    // the box enters them while it is torn down, and nothing of the half-destroyed window
    // may run then (the sanitizer build reports it otherwise).
    void destroyingWithPendingLinesRunsNothingOfTheWindow()
    {
        // Created and deleted by hand so that destruction happens at a known point inside the
        // test. There is nothing to compare: the test passes when delete returns without a crash
        // or a sanitizer report.
        auto* m = new FrmMain;
        m->show();
        for (int k = 0; k < 3; ++k)
            m->appendReportLine(QStringLiteral("pending %1").arg(k));
        delete m;
    }

    void saveWritesGbkCrLfAndOpenReadsBack()
    {
        type(QStringLiteral("计算"));
        w->appendReportLine(QStringLiteral("R= 500"));
        ui->answerFile(path(QStringLiteral("r.kvd")));
        trigger("mnuFileSave");
        // The first four bytes are the two typed characters in GBK. The CR LF before R comes from
        // the append, the one at the end from the save.
        QCOMPARE(fileBytes(path(QStringLiteral("r.kvd"))), QByteArray("\xBC\xC6\xCB\xE3\r\nR= 500\r\n"));
        QCOMPARE(w->windowTitle(), Title + QStringLiteral("    ") + path(QStringLiteral("r.kvd")));
        QVERIFY(!w->reportDirty());
        QCOMPARE(ui->fileRequests.size(), 1);
        QCOMPARE(ui->fileRequests[0].filter, QStringLiteral("公路测设(*.kvd)|*.kvd|all files(*.*)|*.*"));
        QCOMPARE(ui->fileRequests[0].kind, kc::platform::FileRequest::Save);
        // Open it again (not modified: no question) and save repeatedly: no lines added.
        for (int i = 0; i < 2; ++i) {
            ui->answerFile(path(QStringLiteral("r.kvd")));
            trigger("dakai");
            QCOMPARE(w->reportText(), QStringLiteral("计算\r\nR= 500"));
            // A blank typed and removed leaves the text as it was but marks the report modified.
            // Without it the Save below would write nothing, and the loop could not show that
            // repeated saves add no lines.
            type(QStringLiteral(" "));
            QTest::keyClick(w->reportBox(), Qt::Key_Backspace);
            trigger("mnuFileSave");
        }
        QCOMPARE(fileBytes(path(QStringLiteral("r.kvd"))), QByteArray("\xBC\xC6\xCB\xE3\r\nR= 500\r\n"));
        // The open dialog words its second filter entry differently from the save dialog checked
        // above, so the two strings must not be merged.
        QCOMPARE(ui->fileRequests.last().filter, QStringLiteral("公路测设(*.kvd)|*.kvd|所有文件(*.*)|*.*"));
    }

    void openReadingRuleAndEmptyFile()
    {
        // One of each line end: the lone CR and the CR LF pair become line breaks of the report,
        // while the lone LF stays a character inside its line.
        writeBytes(path(QStringLiteral("cr.kvd")), "a\rb\nc\r\nlast");
        ui->answerFile(path(QStringLiteral("cr.kvd")));
        trigger("dakai");
        QCOMPARE(w->reportText(), QStringLiteral("a\r\nb\nc\r\nlast"));
        // The lone LF survives a save.
        trigger("mnuFileSaveAs");
        QCOMPARE(ui->unexpected.size(), 1);  // the Save As dialog had no answer: cancelled
        // The missing answer was intended, so the entry is removed. Otherwise cleanup would fail
        // the test.
        ui->unexpected.clear();
        ui->answerFile(path(QStringLiteral("cr2.kvd")));
        trigger("mnuFileSaveAs");
        // The file had no line end after "last", but the save adds one. Only the lone CR and this
        // ending differ from the bytes read.
        QCOMPARE(fileBytes(path(QStringLiteral("cr2.kvd"))), QByteArray("a\r\nb\nc\r\nlast\r\n"));

        // An empty file is a valid document: it gives an empty, unmodified report, yet its name is
        // adopted and shown in the caption.
        writeBytes(path(QStringLiteral("empty.kvd")), "");
        ui->answerFile(path(QStringLiteral("empty.kvd")));
        trigger("dakai");
        QCOMPARE(w->reportText(), QString());
        QCOMPARE(w->windowTitle(), Title + QStringLiteral("    ") + path(QStringLiteral("empty.kvd")));
        QVERIFY(!w->reportDirty());
    }

    void documentWithBytesThatAreNotTextOpensWithAWord_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("saved");  // the bytes the first Save writes
        QTest::addColumn<bool>("warned");
        // U+FFFD is written as 84 31 A4 37.
        const QString r(QChar(0xFFFD));
        // The single byte 80 is the euro sign in this code page and is written back as 80, so it
        // counts as text and brings no warning.
        QTest::newRow("gbk document") << QByteArray("\xBC\xC6\xCB\xE3\r\n\x80 5\r\n") << QStringLiteral("计算\r\n€ 5")
                                      << QByteArray("\xBC\xC6\xCB\xE3\r\n\x80 5\r\n") << false;
        // "桥" in UTF-8 is E6 A1 A5: A5 followed by CR is not a character.
        QTest::newRow("utf-8 document") << QByteArray("\xE6\xA1\xA5\r\nx") << QString(QChar(0x5997)) + r + QStringLiteral("\r\nx")
                                        << QByteArray("\xE6\xA1\x84\x31\xA4\x37\r\nx\r\n") << true;
        // The lead byte 81 has no second byte. It is left out of the text altogether instead of
        // becoming a replacement character, so the saved file lacks it, and the warning still has
        // to appear.
        QTest::newRow("lone lead byte at the end") << QByteArray("ab\r\ncd\x81") << QStringLiteral("ab\r\ncd")
                                                   << QByteArray("ab\r\ncd\r\n") << true;
    }

    void documentWithBytesThatAreNotTextOpensWithAWord()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QByteArray, saved);
        QFETCH(bool, warned);
        const QString file = path(QStringLiteral("d.kvd"));
        writeBytes(file, bytes);
        ui->answerFile(file);
        trigger("dakai");
        // The document opens as it always did, named and unmodified.
        QCOMPARE(w->reportText(), text);
        QCOMPARE(w->reportFileName(), file);
        QCOMPARE(w->windowTitle(), Title + QStringLiteral("    ") + file);
        QVERIFY(!w->reportDirty());
        if (!warned) {
            QCOMPARE(ui->messages.size(), 0);
        } else {
            QCOMPARE(ui->messages.size(), 1);
            QCOMPARE(ui->messages[0].text, QStringLiteral("文件中有不是本代码页文字的字节，保存文件时这些字节将被替换。"));
            QCOMPARE(ui->messages[0].title, QStringLiteral("问题提示"));
            QCOMPARE(ui->messages[0].icon, kc::platform::Icon::Information);
            QCOMPARE(ui->messages[0].buttons, kc::platform::Buttons::Ok);
        }
        // What the message says: Save writes the text as read.
        type(QStringLiteral(" "));
        QTest::keyClick(w->reportBox(), Qt::Key_Backspace);
        trigger("mnuFileSave");
        QCOMPARE(fileBytes(file), saved);
        // The same at start-up from the command line.
        ui->messages.clear();
        // The Save above has replaced the file, so the original bytes are put back before the
        // second reading. The messages were cleared so that the count below covers only this
        // start-up.
        writeBytes(file, bytes);
        FrmMain m;
        m.startUp(file);
        QCOMPARE(m.reportText(), text);
        QCOMPARE(m.reportFileName(), file);
        QCOMPARE(ui->messages.size(), warned ? 1 : 0);
    }

    // A report made only of blanks is treated as having nothing to save, even though its dirty
    // flag is set.
    void blankReportCountsAsEmpty()
    {
        type(QStringLiteral("   "));
        QVERIFY(w->reportDirty());
        trigger("mnuFileNew");  // no question
        QVERIFY(ui->messages.isEmpty());
        QCOMPARE(w->reportText(), QString());
        type(QStringLiteral("  "));
        trigger("mnuFileSaveAs");  // no dialog, no file, name stays empty
        QVERIFY(ui->fileRequests.isEmpty());
        QCOMPARE(w->reportFileName(), QString());
        // Save As on a blank report still renews the caption. With an empty name that leaves the
        // four separating spaces after the title, which differs from the bare title of a fresh
        // window.
        QCOMPARE(w->windowTitle(), Title + QStringLiteral("    "));
        // A tab or a line break makes it non-empty.
        type(QStringLiteral("\t"));
        ui->answerMessage(Answer::Cancel);
        trigger("mnuFileNew");
        QCOMPARE(ui->messageTexts(), QStringList{SaveQuestion});
    }

    void saveOfBlankReportAfterAChangeWritesIt()
    {
        type(QStringLiteral("abc"));
        ui->answerFile(path(QStringLiteral("b.kvd")));
        trigger("mnuFileSave");
        ui->answerMessage(Answer::Yes);
        // Clearing empties the text but keeps the name and sets the dirty flag. The Save after it
        // therefore runs without a dialog, and unlike Save As it does write an empty report, as a
        // single CR LF.
        trigger("menuqdwb");
        QVERIFY(w->reportDirty());
        QCOMPARE(w->reportFileName(), path(QStringLiteral("b.kvd")));
        trigger("mnuFileSave");
        QCOMPARE(fileBytes(path(QStringLiteral("b.kvd"))), QByteArray("\r\n"));
        QVERIFY(!w->reportDirty());
    }

    void saveUnmodifiedWritesNothing()
    {
        writeBytes(path(QStringLiteral("u.kvd")), "old\r\n");
        ui->answerFile(path(QStringLiteral("u.kvd")));
        trigger("dakai");
        // The file is changed behind the window's back. Save checks the dirty flag first, so these
        // bytes survive, and a write would show at once.
        writeBytes(path(QStringLiteral("u.kvd")), "changed elsewhere\r\n");
        trigger("mnuFileSave");
        QCOMPARE(fileBytes(path(QStringLiteral("u.kvd"))), QByteArray("changed elsewhere\r\n"));
        QVERIFY(!w->reportDirty());
    }

    // Open and Exit decide by the dirty flag, whereas New asks whenever the report is not blank,
    // even just after loading. The three commands must not share one condition.
    void newAsksEvenWhenUnmodified_openAndExitDoNot()
    {
        writeBytes(path(QStringLiteral("n.kvd")), "text\r\n");
        ui->answerFile(path(QStringLiteral("n.kvd")));
        trigger("dakai");
        ui->answerFile(std::nullopt);
        trigger("dakai");  // not modified: no question, dialog cancelled
        QVERIFY(ui->messages.isEmpty());
        trigger("mnuFileExit");
        QVERIFY(ui->messages.isEmpty());
        QCOMPARE(exits, 1);
        ui->answerMessage(Answer::No);
        trigger("mnuFileNew");
        QCOMPARE(ui->messageTexts(), QStringList{SaveQuestion});
        QCOMPARE(ui->messages[0].icon, kc::platform::Icon::Exclamation);
        QCOMPARE(ui->messages[0].buttons, kc::platform::Buttons::YesNoCancel);
        QCOMPARE(w->reportText(), QString());
        QCOMPARE(w->windowTitle(), Title);
        QCOMPARE(w->reportFileName(), QString());
    }

    void yesWithCancelledSaveLosesNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("new") << QStringLiteral("mnuFileNew");
        QTest::newRow("open") << QStringLiteral("dakai");
        QTest::newRow("exit") << QStringLiteral("mnuFileExit");
        QTest::newRow("close") << QStringLiteral("close");
    }
    void yesWithCancelledSaveLosesNothing()
    {
        QFETCH(QString, command);
        type(QStringLiteral("precious"));
        ui->answerMessage(Answer::Yes);
        // Used up after the Yes: the unnamed report needs a name, and the dialog is cancelled. The
        // command itself then has to stop as well, or the text would be lost.
        ui->answerFile(std::nullopt);  // the save dialog is cancelled
        // Closing the window has no action to trigger. close() returns false when the window
        // refuses to close.
        if (command == QLatin1String("close"))
            QVERIFY(!closeMain());
        else
            trigger(command.toLatin1().constData());
        QCOMPARE(w->reportText(), QStringLiteral("precious"));
        QVERIFY(w->reportDirty());
        QCOMPARE(w->windowTitle(), Title);
        QCOMPARE(exits, 0);
        QVERIFY(w->isVisible());
    }

    void yesWithFailedSaveLosesNothing()
    {
        type(QStringLiteral("precious"));
        ui->answerMessage(Answer::Yes);
        // The parent folder does not exist, so the dialog succeeds but the write fails. A failed
        // save has to stop Exit just as a cancelled one does.
        ui->answerFile(dir->filePath(QStringLiteral("no/such/dir/x.kvd")));
        trigger("mnuFileExit");
        QCOMPARE(exits, 0);
        QCOMPARE(w->reportText(), QStringLiteral("precious"));
        QVERIFY(w->reportDirty());
        QCOMPARE(ui->messageTexts().size(), 2);  // the question and the failed-save notice
        QCOMPARE(ui->messages[1].title, QStringLiteral("问题提示"));
        QCOMPARE(w->windowTitle(), Title);
    }

    void aFullDiskKeepsTheDocumentAndTheReportModified_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("report");  // bytes of the report
        // Each size is well above the limit of 4096 bytes set in the test. The large row covers a
        // report several times longer than the small one.
        QTest::newRow("save_small_report") << "mnuFileSave" << 10400;
        QTest::newRow("save_as_small_report") << "mnuFileSaveAs" << 10400;
        QTest::newRow("save_large_report") << "mnuFileSave" << 40000;
    }
    // A disk with 4 KB free: the save fails and says so, the document keeps every byte of
    // its last save, no other file appears, and the report stays modified (Exit asks).
    void aFullDiskKeepsTheDocumentAndTheReportModified()
    {
        QFETCH(QString, command);
        QFETCH(int, report);
        const QString file = path(QStringLiteral("r.kvd"));
        type(QStringLiteral("第一稿"));
        ui->answerFile(file);
        trigger("mnuFileSaveAs");
        const QByteArray saved = fileBytes(file);
        QCOMPARE(saved, QByteArray("\xB5\xDA\xD2\xBB\xB8\xE5\r\n"));
        QVERIFY(!w->reportDirty());
        QString more;
        // Each piece has 37 ASCII characters, so characters equal bytes in the file. For 10400 the
        // loop stops after 282 pieces, at 10434; for 40000 after 1082 pieces, at 40034.
        while (more.size() < report)
            more += QStringLiteral("\r\n    R= 500  K1+234.567  3456789.123");
        type(more);
        // Save As asks for the file on each call, while Save already has the name from the first
        // save and must show no dialog.
        if (command == QLatin1String("mnuFileSaveAs"))
            ui->answerFile(file);
        {
            // The limit holds only inside this block. It has to be lifted before the second save,
            // which is expected to succeed.
            kc::test::FileSizeLimit limit(4096);
            QVERIFY(limit.isSet());
            trigger(command.toLatin1().constData());
        }
        QCOMPARE(ui->messageTexts(), QStringList{QStringLiteral("保存文件时出错，数据未能写入文件。")});
        QCOMPARE(fileBytes(file), saved);
        // Lists files but not folders, so the xdg folder made by start-up does not count. A
        // temporary file left by the failed save would show up here, hidden or not.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("r.kvd")});
        QVERIFY(w->reportDirty());
        ui->answerMessage(Answer::Cancel);
        trigger("mnuFileExit");
        QCOMPARE(exits, 0);
        QCOMPARE(ui->messageTexts().last(), SaveQuestion);
        // With room again, the same save writes the whole report.
        if (command == QLatin1String("mnuFileSaveAs"))
            ui->answerFile(file);
        trigger(command.toLatin1().constData());
        // The expected bytes are built from the current report text by the platform's own
        // conversion, so this proves a complete write. The exact encoding is checked with literal
        // bytes in other tests.
        QCOMPARE(fileBytes(file), kc::platform::reportDocumentBytes(w->reportText()));
        QVERIFY(!w->reportDirty());
    }

    void exitWithYesSavesToTheKnownName()
    {
        type(QStringLiteral("a"));
        ui->answerFile(path(QStringLiteral("e.kvd")));
        trigger("mnuFileSave");
        type(QStringLiteral("b"));
        ui->answerMessage(Answer::Yes);
        trigger("mnuFileExit");  // Save, not Save As: no dialog
        QCOMPARE(ui->fileRequests.size(), 1);
        QCOMPARE(fileBytes(path(QStringLiteral("e.kvd"))), QByteArray("ab\r\n"));
        QCOMPARE(exits, 1);
    }

    void exitAnsweredNoOrCancel()
    {
        type(QStringLiteral("x"));
        ui->answerMessage(Answer::Cancel);
        trigger("mnuFileExit");
        QCOMPARE(exits, 0);
        // The cancelled Exit left the report modified, so the question comes again. No ends the
        // program without any save dialog.
        ui->answerMessage(Answer::No);
        trigger("mnuFileExit");
        QCOMPARE(exits, 1);
    }

    void openReplacesTheReportOnlyOnceRead()
    {
        type(QStringLiteral("keep me"));
        // No to the question, then Cancel in the open dialog: nothing changes.
        ui->answerMessage(Answer::No);
        ui->answerFile(std::nullopt);
        trigger("dakai");
        QCOMPARE(w->reportText(), QStringLiteral("keep me"));
        QCOMPARE(w->reportFileName(), QString());
        // An unreadable file: the report, name and caption stay; the file is named in the
        // message that it could not be opened.
        ui->answerMessage(Answer::No);
        ui->answerFile(path(QStringLiteral("missing.kvd")));
        trigger("dakai");
        QCOMPARE(w->reportText(), QStringLiteral("keep me"));
        // A missing file chosen in the dialog does not become the report's name, unlike one named
        // on the command line.
        QCOMPARE(w->reportFileName(), QString());
        QCOMPARE(w->windowTitle(), Title);
        QCOMPARE(ui->messageTexts(), (QStringList{SaveQuestion, SaveQuestion,
                                                  QStringLiteral("打开文件时出错，文件未能打开：") + path(QStringLiteral("missing.kvd"))}));
    }

    // Closing the window follows other rules than the Exit command: it asks for an unmodified
    // report with text, and Yes goes to Save As even when a name is known.
    void closeAsksEvenUnmodifiedAndYesAlwaysShowsSaveAs()
    {
        writeBytes(path(QStringLiteral("c.kvd")), "doc\r\n");
        ui->answerFile(path(QStringLiteral("c.kvd")));
        trigger("dakai");
        ui->answerMessage(Answer::Cancel);
        QVERIFY(!closeMain());
        QCOMPARE(w->reportText(), QStringLiteral("doc"));
        QCOMPARE(w->windowTitle(), Title + QStringLiteral("    ") + path(QStringLiteral("c.kvd")));
        ui->answerMessage(Answer::Yes);
        ui->answerFile(path(QStringLiteral("c2.kvd")));
        QVERIFY(closeMain());
        // One request from opening the document and one from the save on closing.
        QCOMPARE(ui->fileRequests.size(), 2);  // the dialog opened although the report had a name
        QCOMPARE(fileBytes(path(QStringLiteral("c2.kvd"))), QByteArray("doc\r\n"));
    }

    void closeUnloadsEveryOpenWindow()
    {
        kc::framework::FormWindow* about = w->openWindow(QStringLiteral("mnuHelpAbout"));
        QVERIFY(about && about->isLoaded());
        // A hidden window is still loaded, so looking only at visible windows would miss it. The
        // report is empty here, so the close raises no question, which cleanup confirms.
        about->hide();  // closing the main window while another window is loaded
        QVERIFY(closeMain());
        QVERIFY(!about->isLoaded());
    }

    void clearAsksAndKeepsTheName()
    {
        writeBytes(path(QStringLiteral("k.kvd")), "doc\r\n");
        ui->answerFile(path(QStringLiteral("k.kvd")));
        trigger("dakai");
        ui->answerMessage(Answer::No);
        trigger("menuqdwb");
        QCOMPARE(w->reportText(), QStringLiteral("doc"));
        QVERIFY(!w->reportDirty());
        // The question comes again because the No left everything as it was. After the Yes the
        // report counts as modified, although the caption and the name stay.
        ui->answerMessage(Answer::Yes);
        trigger("menuqdwb");
        QCOMPARE(w->reportText(), QString());
        QVERIFY(w->reportDirty());
        QCOMPARE(ui->messages[0].text, QStringLiteral("将清空文本文件，确定吗？"));
        QCOMPARE(ui->messages[0].buttons, kc::platform::Buttons::YesNo);
        QCOMPARE(w->windowTitle(), Title + QStringLiteral("    ") + path(QStringLiteral("k.kvd")));
    }

    void clipboardCommands()
    {
        type(QStringLiteral("hello"));
        // A known text beforehand, so that a cut which left the clipboard alone would be noticed.
        kc::platform::setClipboardText(QStringLiteral("old"));
        trigger("mnuEditCut");  // nothing selected: the clipboard holds an empty text
        QCOMPARE(kc::platform::clipboardText(), QString());
        QTextCursor c = w->reportBox()->textCursor();
        c.setPosition(0);
        // Selects the first two characters. Cut leaves "llo" with the caret at the start, so the
        // paste restores "hello".
        c.setPosition(2, QTextCursor::KeepAnchor);
        w->reportBox()->setTextCursor(c);
        trigger("mnuEditCopy");
        QCOMPARE(kc::platform::clipboardText(), QStringLiteral("he"));
        trigger("mnuEditCut");
        QCOMPARE(w->reportText(), QStringLiteral("llo"));
        trigger("mnuEditPaste");
        QCOMPARE(w->reportText(), QStringLiteral("hello"));
    }

    void alignmentAndFontDoNotTouchTheReport()
    {
        writeBytes(path(QStringLiteral("f.kvd")), "doc\r\n");
        ui->answerFile(path(QStringLiteral("f.kvd")));
        trigger("dakai");
        for (const char* key : {"zuoduiq", "juzhong", "youduiq"})
            w->findChild<QToolButton*>(QLatin1String(key))->click();
        // The three buttons were clicked in turn, so the last one, right, decides. The alignment
        // is read from the document's default option, not from its paragraphs.
        QCOMPARE(w->reportBox()->document()->defaultTextOption().alignment(), Qt::AlignRight);
        QFont big(QStringLiteral("宋体"), 20);
        ui->answerFont(kc::platform::FontChoice{big, Qt::red});
        w->findChild<QToolButton*>(QStringLiteral("ziti"))->click();
        QCOMPARE(w->reportBox()->font().pointSize(), 20);
        QCOMPARE(w->reportText(), QStringLiteral("doc"));
        // Alignment and font concern only the display. If they set the dirty flag, Open and Exit
        // would ask about a document whose text has not changed.
        QVERIFY(!w->reportDirty());
    }

    void toolbarKeysAndTips()
    {
        const QStringList keys = {"xinjian", "dakai", "baoc", "yulan", "dayin", "jianqie",
                                  "fuzhi", "niantie", "zuoduiq", "juzhong", "youduiq", "ziti"};
        // Matched with keys by position, so both lists must keep the same length and order. The
        // tip of niantie is the key itself, and the test holds it to that.
        const QStringList tips = {"新建", "打开", "保存", "打印预览", "打印", "剪切",
                                  "复制", "niantie", "左对齐", "居中", "右对齐", "字体"};
        for (int i = 0; i < keys.size(); ++i) {
            auto* b = w->findChild<QToolButton*>(keys[i]);
            QVERIFY2(b, qPrintable(keys[i]));
            QCOMPARE(b->toolTip(), tips[i]);
        }
        // The toolbar's save is the Save command.
        type(QStringLiteral("t"));
        ui->answerFile(path(QStringLiteral("t.kvd")));
        w->findChild<QToolButton*>(QStringLiteral("baoc"))->click();
        QCOMPARE(fileBytes(path(QStringLiteral("t.kvd"))), QByteArray("t\r\n"));
    }

    void menuItems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("new") << "mnuFileNew" << "新建(&N)" << "Ctrl+N";
        // The name dakai belongs to both this action and a toolbar button. Searches stay
        // unambiguous because they also name the type, QAction or QToolButton.
        QTest::newRow("open") << "dakai" << "打开(&O)" << "Ctrl+O";
        QTest::newRow("save") << "mnuFileSave" << "保存(&S)" << "";
        QTest::newRow("save_as") << "mnuFileSaveAs" << "另存为(&A)..." << "";
        QTest::newRow("page_setup") << "mnuFilePageSetup" << "页面设置(&U)..." << "";
        QTest::newRow("preview") << "mnuFilePrintPreview" << "打印预览(&V)" << "";
        QTest::newRow("print") << "mnuFilePrint" << "打印(&P)..." << "";
        QTest::newRow("exit") << "mnuFileExit" << "退出(&X)" << "";
        QTest::newRow("cut") << "mnuEditCut" << "剪切(&T)" << "Ctrl+X";
        QTest::newRow("copy") << "mnuEditCopy" << "复制(&C)" << "Ctrl+C";
        QTest::newRow("paste") << "mnuEditPaste" << "粘贴(&P)" << "Ctrl+V";
        QTest::newRow("clear") << "menuqdwb" << "清空文本" << "";
        QTest::newRow("quxfs") << "quxfs" << "曲线反算" << "";
        QTest::newRow("fuquxian") << "fuquxian" << "复曲线平曲线" << "";
        QTest::newRow("dcxnh") << "dcxnh" << "多次项拟合" << "";
        QTest::newRow("home_page") << "rjzhuy" << "软件主页" << "";
        // The blank after the caption is part of the expected text, so an editor or formatter must
        // not trim it.
        QTest::newRow("about_with_blank") << "mnuHelpAbout" << "关于本程序(&A) " << "";
        // Whole menus are also found as a QAction with their own name, so the same check serves
        // them and their items.
        QTest::newRow("menu_file") << "mnuFile" << "文件(&F)" << "";
        QTest::newRow("menu_culverts") << "menuhd" << "涵洞工程" << "";
    }
    void menuItems()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QAction* a = w->findChild<QAction*>(name);
        QVERIFY2(a, qPrintable(name));
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->shortcut().toString(), shortcut);
    }

    void everyOpenerShowsItsWindow()
    {
        for (const kc::shell::CalculatorRow& o : FrmMain::calculators()) {
            // Submenu rows have no window to open.
            if (o.isSubmenu())
                continue;
            kc::framework::FormWindow* win = w->openWindow(o.menuItem);
            QVERIFY2(win, qPrintable(o.menuItem));
            QCOMPARE(win->objectName(), o.windowName);
            QCOMPARE(win->windowTitle(), o.caption);
            QVERIFY(win->isVisible());
            // Every calculator window is modal except frmjsq, which leaves the main window usable
            // beside it.
            QCOMPARE(win->isModal(), o.windowName != QLatin1String("frmjsq"));
            // Esc closes without output.
            const QString before = w->reportText();
            QTest::keyClick(win, Qt::Key_Escape);
            QVERIFY2(!win->isVisible(), qPrintable(o.windowName));
            QCOMPARE(w->reportText(), before);
            // One object per window for the life of the program.
            QCOMPARE(w->openWindow(o.menuItem), win);
            QTest::keyClick(win, Qt::Key_Escape);
        }
        QVERIFY(!w->reportDirty());
    }

    void aboutWindow()
    {
        kc::framework::FormWindow* about = w->openWindow(QStringLiteral("mnuHelpAbout"));
        auto* version = about->findChild<QLabel*>(QStringLiteral("lblVersion"));
        QVERIFY(QRegularExpression(QStringLiteral("^版本 ：V\\d+\\.\\d+\\.\\d+$")).match(version->text()).hasMatch());
        auto* thanks = about->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
        // The text starts with an empty line and the next one is indented by two blanks. Two line
        // breaks in all make three lines.
        QVERIFY(thanks->toPlainText().startsWith(QStringLiteral("\n  ")));
        QCOMPARE(thanks->toPlainText().count(QLatin1Char('\n')), 2);
        QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("Label2")), Qt::LeftButton);
        // The address is recorded by the scripted interface, so the test can examine it without
        // starting a mail program.
        QCOMPARE(ui->openedUrls.size(), 1);
        QVERIFY(ui->openedUrls[0].toString().startsWith(QStringLiteral("mailto:")));
        QVERIFY(ui->openedUrls[0].toString().contains(QStringLiteral("subject=对Kelvra公路测设问题或建议")));
        QVERIFY(about->isVisible());
        about->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QVERIFY(!about->isVisible());
    }

    void helpWindowText()
    {
        kc::framework::FormWindow* help = w->openWindow(QStringLiteral("mnuHlp"));
        auto* text = help->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
        const QStringList lines = text->toPlainText().split(QLatin1Char('\n'));
        // Pins the line count, so the index checks below address fixed lines. The tenth line is
        // empty and sets off the closing thanks.
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines[0], QStringLiteral("   关于本软件的说明："));
        QCOMPARE(lines[5], QStringLiteral("5、每个小程序关闭后，相应的计算数据都输出到软件的主界面中，以便您的编辑。"));
        QCOMPARE(lines[9], QString());
        QCOMPARE(lines[10], QStringLiteral("            谢谢各位的使用！ "));
        QVERIFY(text->isReadOnly());
        // Esc closes it wherever the focus is; the text is the same at every opening.
        text->setFocus();
        // Sent to the text box, not to the window: the box has the focus and must not swallow Esc.
        QTest::keyClick(text, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        help = w->openWindow(QStringLiteral("mnuHlp"));
        // The window object is reused, so this would catch text being appended again at each
        // opening.
        QCOMPARE(help->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText().split(QLatin1Char('\n')), lines);
        help->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    }

    void homePageOpensWithTheDesktop()
    {
        trigger("rjzhuy");
        QCOMPARE(ui->openedUrls.size(), 1);
        // Only the scheme is checked, so the page address can change without touching the test.
        QCOMPARE(ui->openedUrls[0].scheme(), QStringLiteral("https"));
    }
};

// Supplies main with the application object the widgets need. The moc file has to be included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(FrmMainTest)
#include "frm_main_test.moc"
