// The bridge main window driven offscreen: menus, toolbar, status bar, openers, the report
// document's states and commands, the ".pvn" bytes, start-up, the help and about windows.
#include "shell/berel/berel_about.h"
#include "framework/bridge_help.h"
#include "shell/berel/frm_qljs.h"
#include "framework/form_window.h"
#include "shell/report_text_box.h"
#include "platform/program_info.h"

#ifdef HAVE_SHELL_PRINTING
#include "shell/printing/printing_windows.h"
#endif

#include "scripted_ui.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QLayout>
#include <QToolBar>
#include <QToolButton>
#include <memory>

using namespace kc;
using namespace kc::shell;
using namespace kc::framework;
using platform::Answer;

namespace {

// The window title is this text followed directly by the document's path, with no separator, so
// the tests compare against Title + path.
const QString Title = QStringLiteral("Kelvra桥梁计算器");
const QString SaveQuestion = QStringLiteral("请问，是否要保存数据文件？");

// A file that cannot be opened gives a null array, which compares equal to the bytes of an empty
// file. Tests that need to know whether a file was created therefore ask QFile::exists() as well.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Replaces the whole content of the file. The file is closed on return, so the window under test
// can read it at once. A failed QVERIFY in here marks the test as failed but returns from this
// helper alone; the calling test runs on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Object names in menu order, separators included, so a comparison with a list also checks where
// the separators stand.
QStringList actionNames(const QList<QAction*>& actions)
{
    QStringList names;
    for (QAction* a : actions)
        names << a->objectName();
    return names;
}

}  // namespace

// Each test function, and each data row, runs on a fresh window and a fresh ScriptedUi. A test
// first gives the answers to the questions it expects, then runs a command, then looks at the
// recorded messages and file requests, the report's text, name, title and modified flag, and the
// bytes on disk.
class FrmQljsTest : public QObject {
    Q_OBJECT

private:
    // One directory serves the whole run, so files left by a test are visible to the next one;
    // cleanup() removes the two usual names.
    QTemporaryDir dir_;
    // Declared before main_, so it is also destroyed after it: the window may still use the
    // scripted dialogs while it goes.
    std::unique_ptr<test::ScriptedUi> ui_;
    std::unique_ptr<FrmQljs> main_;
    // Counts calls of the replaced exit handler, which lets a test see that the program would have
    // ended without ending the test run.
    int exits_ = 0;
    int prints_ = 0;
    std::function<void()> savedExit_;

    // The file need not exist; the helper just places a name in the temporary directory.
    QString path(const QString& name) const { return dir_.filePath(name); }
    // A path whose directory does not exist: it can be named but not written.
    QString unwritablePath() const { return dir_.filePath(QStringLiteral("missing/doc.pvn")); }
    // Menu actions and toolbar buttons share some object names ("yulan", "jianq", "fuzhi",
    // "niant"), so the type given to findChild() decides which one is found. An unknown name gives
    // null, and most callers use the result without a check.
    QAction* action(const QString& name) const { return main_->findChild<QAction*>(name); }
    QToolButton* toolButton(const QString& key) const { return main_->findChild<QToolButton*>(key); }
    void typeIntoReport(const QString& text)
    {
        // Inserting at the cursor of the text box counts as an edit, which the tests rely on to
        // make the report modified. The cursor goes to the end first, so typing " more" after
        // startNamed() gives "old more".
        main_->reportBox()->moveCursor(QTextCursor::End);
        main_->reportBox()->insertPlainText(text);
    }
    // A named document "doc.pvn" read at start-up: unmodified, holding "old".
    QString startNamed()
    {
        const QString p = path(QStringLiteral("doc.pvn"));
        writeBytes(p, "\r\nold\r\n");  // a rewrite would drop the leading line break
        main_->startUp(p);
        return p;
    }

private slots:
    // Prepares what holds for the whole run: the data directory and the exit handler, which
    // belongs to ReportMainWindow and not to a single window.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // Start-up registers the ".pvn" file type under this directory. Setting it before a window
        // starts keeps the registration out of the user's own profile, and
        // startUpSettingsAndAssociation() reads the files back from here.
        qputenv("XDG_DATA_HOME", dir_.filePath(QStringLiteral("xdg")).toLocal8Bit());
        savedExit_ = ReportMainWindow::exitHandler();
        ReportMainWindow::exitHandler() = [this] { ++exits_; };
    }

    // The counting handler captures this test object, so it must not stay installed once the
    // object is gone.
    void cleanupTestCase() { ReportMainWindow::exitHandler() = savedExit_; }

    // Runs before each test function and each data row. The window is made but not started: a test
    // calls startUp() itself when it needs a document or the page settings.
    void init()
    {
        // The scripted dialogs are in place before the window exists, so a question asked from its
        // construction on would already meet them.
        ui_ = std::make_unique<test::ScriptedUi>();
        main_ = std::make_unique<FrmQljs>();
        // After the window: the program sets its own Print when it has the print module.
        FrmQljs::printHandler() = [this](FrmQljs&) { ++prints_; };
        // The counters live in the test object, which outlasts a single test; without the reset,
        // checks such as exits_ == 1 would depend on the tests run before.
        exits_ = 0;
        prints_ = 0;
    }

    // Takes down in reverse order of init(): first the window, then the dialogs it may use.
    // Removing the documents lets the next test assume that "new.pvn" does not exist, which
    // saveWithoutName() checks. QFile::remove() on a missing file just returns false.
    void cleanup()
    {
        main_.reset();
        QFile::remove(path(QStringLiteral("doc.pvn")));
        QFile::remove(path(QStringLiteral("new.pvn")));
        ui_.reset();
    }

    // ---- menus, toolbar, status bar ----

    void menuBarOrder()
    {
        const QList<QAction*> top = main_->menuBar()->actions();
        // Names and captions are compared separately: the names are what the other tests look the
        // menus up by, the captions are what the user reads.
        QCOMPARE(actionNames(top), (QStringList{"wenjian", "bianj", "jmtx", "hxfbxs", "jcjs", "pjjs", "HELP"}));
        QStringList captions;
        for (QAction* a : top)
            captions << a->text();
        // The foundation and design menus both carry the mnemonic J; the comparison fixes that
        // too.
        QCOMPARE(captions, (QStringList{"文件(&F)", "编辑(&E)", "截面特性(&T)", "分布系数(&P)", "基础计算(&J)",
                                        "配筋计算(&J)", "帮助(&H)"}));
    }

    // The expected entries of each menu from top to bottom. Names beginning with "sy" or "sl" are
    // separators, so moving a separator also needs a change here.
    void menuContents_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("file") << "wenjian"
                              << QStringList{"menunew", "dak", "sy8", "baoc", "sl2", "mnuFilePageSetup", "yulan",
                                             "dayin", "sy1", "tchu"};
        QTest::newRow("edit") << "bianj" << QStringList{"jianq", "fuzhi", "niant", "sy10", "menuqkwb"};
        QTest::newRow("sections") << "jmtx" << QStringList{"gjt", "yyljgtx", "sy6", "cdgjmjzl", "menutzhl"};
        QTest::newRow("distribution") << "hxfbxs" << QStringList{"pxsy", "gjjb", "bnb"};
        QTest::newRow("foundations") << "jcjs" << QStringList{"dpzhnl", "dupzhnl", "sl5", "yxpxsj"};
        QTest::newRow("design") << "pjjs"
                                << QStringList{"menuchdwj", "wjjl", "hzzh", "sy2", "jxl", "shouj", "klxys", "sl6",
                                               "jxpxsj", "sgjdyl"};
        QTest::newRow("help") << "HELP" << QStringList{"about", "sy3", "ab"};
    }

    // Compares the menu's entries in order, then ties the kind of entry to its name.
    void menuContents()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        auto* m = main_->findChild<QMenu*>(menu);
        QVERIFY(m);
        QCOMPARE(actionNames(m->actions()), items);
        // The check works both ways: a separator needs a name starting with "sy" or "sl", and a
        // command must not have one. A new command whose name happens to begin that way would fail
        // here.
        for (QAction* a : m->actions())
            QCOMPARE(a->isSeparator(), a->objectName().startsWith(QLatin1String("sy"))
                                           || a->objectName().startsWith(QLatin1String("sl")));
    }

    // One row per command with its name, caption and shortcut. An empty shortcut is an expectation
    // as well: the command must have none.
    void menuItems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        const char16_t* rows[][3] = {
            {u"menunew", u"新建(&N)", u"Ctrl+N"},      {u"dak", u"打开(&O)", u"Ctrl+O"},
            {u"baoc", u"保存(&S)", u"Ctrl+S"},         {u"mnuFilePageSetup", u"页面设置(&U)...", u""},
            {u"yulan", u"预览(&V)", u""},              {u"dayin", u"打印(&P)", u""},
            {u"tchu", u"退出(&X)", u"Ctrl+Q"},         {u"jianq", u"剪切(&T)", u"Ctrl+X"},
            {u"fuzhi", u"复制(&C)", u"Ctrl+C"},        {u"niant", u"粘贴(&P)", u"Ctrl+V"},
            {u"menuqkwb", u"清空文本", u""},           {u"gjt", u"钢筋砼构件", u""},
            {u"yyljgtx", u"预应力砼构件", u""},        {u"cdgjmjzl", u"钢筋面积重量", u""},
            {u"menutzhl", u"张拉伸长量", u""},         {u"pxsy", u"偏心受压法", u""},
            {u"gjjb", u"刚铰接板法", u""},             {u"bnb", u"比拟板法", u""},
            {u"dpzhnl", u"单排桩内力", u""},           {u"dupzhnl", u"多排桩内力", u""},
            {u"yxpxsj", u"圆形偏心设计", u""},         {u"menuchdwj", u"车道弯距剪力", u""},
            {u"wjjl", u"弯矩剪力", u""},               {u"hzzh", u"荷载组合", u""},
            {u"jxl", u"受弯计算", u""},                {u"shouj", u"受剪计算", u""},
            {u"klxys", u"抗裂性验算", u""},            {u"jxpxsj", u"矩形偏心设计", u""},
            {u"sgjdyl", u"施工阶段应力", u""},         {u"about", u"帮助(&H)", u""},
            {u"ab", u"关于(&A)", u""},
        };
        // The object name doubles as the row's tag, so a failure names the menu item. The names
        // are plain ASCII and survive the conversion to Latin-1.
        for (const auto& r : rows)
            QTest::newRow(QString::fromUtf16(r[0]).toLatin1().constData())
                << QString::fromUtf16(r[0]) << QString::fromUtf16(r[1]) << QString::fromUtf16(r[2]);
    }

    void menuItems()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QAction* a = action(name);
        QVERIFY(a);
        QCOMPARE(a->text(), caption);
        // An empty string makes an empty key sequence, which equals that of an action without a
        // shortcut.
        QCOMPARE(a->shortcut(), QKeySequence(shortcut));
    }

    void toolbar()
    {
        // The cool bar holds the toolbar; its buttons and separators stand in one row.
        QVERIFY(main_->findChild<QToolBar*>(QStringLiteral("CoolBar1")));
        auto* bar = main_->findChild<QWidget*>(QStringLiteral("Toolbar1"));
        QVERIFY(bar);
        QStringList keys, tips;
        // The layout is walked item by item because it gives the visible order and the gaps; a
        // search by type would lose the separators. A widget that is not a button is written as
        // "|".
        for (int i = 0; i < bar->layout()->count(); ++i) {
            QWidget* item = bar->layout()->itemAt(i)->widget();
            if (auto* b = qobject_cast<QToolButton*>(item)) {
                keys << b->objectName();
                tips << b->toolTip();
            } else {
                keys << QStringLiteral("|");
            }
        }
        QCOMPARE(keys, (QStringList{"new", "open", "save", "|", "yulan", "print", "|", "jianq", "fuzhi", "niant", "|",
                                    "ziti"}));
        // Separators add no tip, so the 12 keys stand against 9 tips.
        QCOMPARE(tips, (QStringList{"新建", "打开", "保存", "预览关闭", "打印", "剪切", "复制", "粘贴", "字体"}));
    }

    void statusBar()
    {
        QStatusBar* bar = main_->statusBar();
        QCOMPARE(bar->objectName(), QStringLiteral("StatusBar1"));
        // Labels nested deeper in the status bar are left out of the count of five.
        const QList<QLabel*> panels = bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(panels.size(), 5);
        auto* first = bar->findChild<QLabel*>(QStringLiteral("panelStatus"));
        QCOMPARE(first->text(), QStringLiteral("截面特性→横向分布系数→配筋计算"));
        // The tip repeats the panel's whole text, which a narrow window may cut off.
        QCOMPARE(first->toolTip(), first->text());
        // Date and time change from run to run, so it is enough that they show something.
        QVERIFY(!bar->findChild<QLabel*>(QStringLiteral("panelDate"))->text().isEmpty());
        QVERIFY(!bar->findChild<QLabel*>(QStringLiteral("panelTime"))->text().isEmpty());
        QCOMPARE(bar->findChild<QLabel*>(QStringLiteral("panelCaps"))->text(), QStringLiteral("CAPS"));
        QCOMPARE(bar->findChild<QLabel*>(QStringLiteral("panelNum"))->text(), QStringLiteral("NUM"));
    }

    // ---- openers ----

    void openers_data()
    {
        // For each menu item: the window it opens, the window's title, whether it is modal and
        // whether Esc closes it. Esc closes just the page setup and the preview; the other modal
        // windows ignore it.
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<bool>("escCloses");
        // A plain struct keeps the table readable; the captions are UTF-16 literals and become
        // QString when the rows are added.
        struct Row {
            const char* item;
            const char* window;
            const char16_t* caption;
            bool modal;
            bool esc;
        };
        const Row rows[] = {
            {"gjt", "frmjmtx", u"截面特性", false, false},
            {"yyljgtx", "frmzhuti", u"预应力砼构件几何性质", false, false},
            {"cdgjmjzl", "frmgjmjzl", u"钢筋面积重量", true, false},
            {"menutzhl", "frmzhlsh", u"桥梁后张法钢材伸长量", true, false},
            {"pxsy", "frmpxylf", u"修正偏心压力法计算横向分布系数：", false, false},
            {"gjjb", "frmgjj", u"刚（铰）接板（梁）法", false, false},
            {"bnb", "frmbnbf", u"比拟板法", false, false},
            {"dpzhnl", "frmdpzjs", u"单排桩基内力计算", false, false},
            {"dupzhnl", "frmdpzh", u"多排桩内力计算", false, false},
            {"yxpxsj", "frmyxpxgj", u"圆形偏心构件计算", false, false},
            {"menuchdwj", "frmchdwj", u"车道弯距剪力", false, false},
            {"wjjl", "frmwjjl", u"弯矩及剪力计算", false, false},
            {"hzzh", "frmhzzh", u"荷载组合", false, false},
            {"jxl", "frmswgj", u"受弯构件计算", false, false},
            {"shouj", "frmjljs", u"剪力计算：", false, false},
            {"klxys", "frmswgjkl", u"受弯构件抗裂性验算", false, false},
            {"jxpxsj", "frmjxpxjs", u"矩形偏心受压构件", false, false},
            {"sgjdyl", "frmsgjdyl", u"施工阶段应力验算", false, false},
            {"mnuFilePageSetup", "frmyemsz", u"页面设置", true, true},
            {"yulan", "frmdyyl", u"打印预览", true, true},
            {"about", "frmqljsh", u"帮助文件", true, false},
            {"ab", "frmAbout", u"关于 Kelvra桥梁计算器", true, false},
        };
        for (const Row& r : rows)
            QTest::newRow(r.item) << QString::fromLatin1(r.item) << QString::fromLatin1(r.window)
                                  << QString::fromUtf16(r.caption) << r.modal << r.esc;
    }

    // Opens a window from its menu item, checks how it is attached to the main window, opens it a
    // second time and tries Esc on it.
    void openers()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, windowName);
        QFETCH(QString, caption);
        QFETCH(bool, modal);
        QFETCH(bool, escCloses);
        main_->show();
        // The test relies on trigger() returning while the window is still open, modal ones
        // included; a nested event loop would hold it here.
        action(menuItem)->trigger();
        FormWindow* w = main_->existingWindow(windowName);
        QVERIFY(w);
        QCOMPARE(w->objectName(), windowName);
        QVERIFY(w->isVisible());
        QVERIFY(w->isLoaded());
        QCOMPARE(w->windowTitle(), caption);
        if (modal) {
            // Modal windows are children of the main window and block the whole program. The
            // calculation windows have no parent and do not block, so several can be used side by
            // side with the report.
            QCOMPARE(w->parentWidget(), static_cast<QWidget*>(main_.get()));
            QCOMPARE(w->windowModality(), Qt::ApplicationModal);
        } else {
            QCOMPARE(w->parentWidget(), nullptr);
            QCOMPARE(w->windowModality(), Qt::NonModal);
        }
        // The same object on every opening.
        action(menuItem)->trigger();
        QCOMPARE(main_->existingWindow(windowName), w);

        QTest::keyClick(w, Qt::Key_Escape);
        // isLoaded() tells whether the window is still in use, which is not the same as the
        // object's existence: w stays valid after the window has been unloaded.
        QCOMPARE(w->isLoaded(), !escCloses);
        // For the rows where Esc has already closed the window this is a second unload, which must
        // do no harm.
        w->unload();
        // No opener may ask a question that the test has not scripted.
        QVERIFY(ui_->unexpected.isEmpty());
    }

    void previewFromToolbarAndPrint()
    {
        // The button and the menu item for the preview share the name "yulan", but printing is
        // "dayin" in the menu and "print" on the toolbar. Both must reach the same print handler,
        // so the count ends at 2.
        toolButton(QStringLiteral("yulan"))->click();
        FormWindow* preview = main_->existingWindow(QStringLiteral("frmdyyl"));
        QVERIFY(preview && preview->isVisible());
        preview->unload();
        action(QStringLiteral("dayin"))->trigger();
        toolButton(QStringLiteral("print"))->click();
        QCOMPARE(prints_, 2);
    }

#ifdef HAVE_SHELL_PRINTING
    // The page setup and the preview are the shared ones, set for this program.
    void printingWindowsOfThisProgram()
    {
        main_->startUp(QString());
        // Gives the preview a report to lay out; the check of document() below depends on the
        // preview having built its pages.
        main_->setReportText(QStringLiteral("桥梁"));
        action(QStringLiteral("mnuFilePageSetup"))->trigger();
        auto* setup = qobject_cast<FrmYemsz*>(main_->existingWindow(QStringLiteral("frmyemsz")));
        QVERIFY(setup && setup->isVisible());
        // The page setup window is shared between programs, so the profile has to say which one it
        // was opened for.
        QCOMPARE(setup->profile().program, QStringLiteral("berel"));
        setup->unload();
        action(QStringLiteral("yulan"))->trigger();
        auto* preview = qobject_cast<FrmDyyl*>(main_->existingWindow(QStringLiteral("frmdyyl")));
        QVERIFY(preview && preview->isVisible());
        QVERIFY(preview->document());
        preview->unload();
    }
#endif

    void closingUnloadsEveryWindow()
    {
        // Brings windows into three states: shown, loaded without being shown, and modal. Closing
        // the main window has to unload all three.
        main_->startUp(QString());
        main_->show();
        action(QStringLiteral("gjt"))->trigger();             // shown
        // windowObject() hands out the window object without showing it, and load() then makes it
        // count as loaded.
        main_->windowObject(QStringLiteral("frmgjj"))->load(); // loaded hidden
        action(QStringLiteral("ab"))->trigger();              // modal about
        QVERIFY(main_->close());                               // blank report: no question
        QVERIFY(ui_->messages.isEmpty());
        // The objects can still be looked up after closing: unloading hides a window and ends its
        // use but does not delete it.
        for (const char* name : {"frmjmtx", "frmgjj", "frmAbout"}) {
            FormWindow* w = main_->existingWindow(QString::fromLatin1(name));
            QVERIFY(w);
            QVERIFY2(!w->isLoaded(), name);
            QVERIFY(!w->isVisible());
        }
    }

    // ---- start-up ----

    void startUp_data()
    {
        // Each row gives the command-line arguments as the program receives them and the one
        // document they should lead to.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expectedName");  // "" for none
        QTest::addColumn<QString>("expectedText");
        const QString plain = path(QStringLiteral("doc.pvn"));
        const QString spaced = path(QStringLiteral("my doc.pvn"));
        QTest::newRow("no document") << QStringList{} << QString() << QString();
        QTest::newRow("document") << QStringList{plain} << plain << QStringLiteral("first\r\nsecond");
        // The quotation marks are part of the argument here and must be gone from the name.
        QTest::newRow("quoted path with a blank") << QStringList{QLatin1Char('"') + spaced + QLatin1Char('"')} << spaced
                                                  << QStringLiteral("first\r\nsecond");
        // An unquoted path is cut at its blank into two arguments. ".../my" and "doc.pvn" must
        // come back together as ".../my doc.pvn". The cut is at the first blank, so the row
        // assumes a temporary directory without blanks in its path.
        const QString left = spaced.section(QLatin1Char(' '), 0, 0);
        QTest::newRow("path with a blank split in two") << QStringList{left, QStringLiteral("doc.pvn")} << spaced
                                                         << QStringLiteral("first\r\nsecond");
    }

    // Runs the arguments through commandLineDocument() and starts with the result, as the program
    // itself would.
    void startUp()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expectedName);
        QFETCH(QString, expectedText);
        // Both files hold the same text, so the report's name, and not its text, shows which of
        // the two was opened.
        writeBytes(path(QStringLiteral("doc.pvn")), "first\r\nsecond\r\n");
        writeBytes(path(QStringLiteral("my doc.pvn")), "first\r\nsecond\r\n");
        main_->startUp(ReportMainWindow::commandLineDocument(arguments));
        QVERIFY(ui_->messages.isEmpty());
        // The break after "second" ends that line and does not start another, so it is missing
        // from the report's text.
        QCOMPARE(main_->reportText(), expectedText);
        QCOMPARE(main_->reportFileName(), expectedName);
        QCOMPARE(main_->windowTitle(), Title + expectedName);
        QVERIFY(!main_->reportDirty());
        // cleanup() does not know this name. If a check above fails, the file stays until the next
        // row overwrites it.
        QFile::remove(path(QStringLiteral("my doc.pvn")));
    }

    void startUpWithMissingDocumentKeepsItsPath()
    {
        const QString p = path(QStringLiteral("new.pvn"));
        // The document does not exist at this point. Its path is kept as the report's name, but
        // the title leaves it out until a save has succeeded.
        main_->startUp(p);
        QCOMPARE(ui_->messages.size(), 1);
        QCOMPARE(ui_->messages[0].text, QStringLiteral("在启动Kelvra桥梁计算器时出错，请再试试。"));
        QCOMPARE(ui_->messages[0].title, QStringLiteral("问题提示"));
        QCOMPARE(ui_->messages[0].icon, platform::Icon::Information);
        QCOMPARE(main_->reportText(), QString());
        QCOMPARE(main_->reportFileName(), p);
        QCOMPARE(main_->windowTitle(), Title);
        QVERIFY(!main_->reportDirty());
        // A later Save of a modified report creates the document there, without a dialog.
        typeIntoReport(QStringLiteral("abc"));
        QVERIFY(main_->fileSave());
        QVERIFY(ui_->fileRequests.isEmpty());
        QCOMPARE(fileBytes(p), QByteArray("abc\r\n"));
        QCOMPARE(main_->windowTitle(), Title + p);
    }

    // A command-line name in GBK bytes (from a Windows archive) reads with replacement
    // characters: the message names it as a document that could not be opened, and a later
    // Save asks for a name instead of writing a second file under the garbled one.
    void startUpWithAGbkNameSaysItAndKeepsNoGarbledName()
    {
        // The name is built from bytes, not from a QString: C7 C5 C1 BA is not valid UTF-8, and a
        // QString could not carry it to the file system unchanged.
        const QByteArray raw = QFile::encodeName(dir_.path()) + "/\xC7\xC5\xC1\xBA.pvn";  // 桥梁.pvn
        QFile f;
        // fopen() takes the raw bytes as the name, where QFile would encode its own.
        // AutoCloseHandle hands the stream over, so f.close() also closes it.
        QVERIFY(f.open(::fopen(raw.constData(), "wb"), QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        f.write("old\r\n");
        f.close();
        // Under a UTF-8 locale the invalid bytes become replacement characters, so this name no
        // longer leads to the file just written.
        const QString name = QFile::decodeName(raw);
        // Taken before start-up and compared at the end: an extra entry would be a document
        // written under the garbled name.
        const QStringList entries = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
        main_->startUp(name);
        QCOMPARE(ui_->messages.size(), 1);
        QCOMPARE(ui_->messages[0].text, QStringLiteral("打开文件时出错，文件未能打开：") + name);
        // This differs from a plainly missing document, whose path is kept for a later Save.
        QCOMPARE(main_->reportFileName(), QString());
        QCOMPARE(main_->windowTitle(), Title);
        typeIntoReport(QStringLiteral("abc"));
        // An empty answer stands for a cancelled file dialog, so fileSave() has to report failure.
        ui_->answerFile(std::nullopt);
        QVERIFY(!main_->fileSave());
        QCOMPARE(ui_->fileRequests.size(), 1);
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), entries);
    }

    void startUpSettingsAndAssociation()
    {
        // A value that differs from the expected 10, to show that startUp() sets the page settings
        // itself and does not keep what was there before.
        main_->pageSettings().fontSize = 3;
        main_->startUp(QString());
        const PageSettings& s = main_->pageSettings();
        QCOMPARE(s.orientation, 1);
        QCOMPARE(s.paperSize, 1);
        QCOMPARE(s.marginTop, 1417.5);
        QCOMPARE(s.marginBottom, 1417.5);
        QCOMPARE(s.marginLeft, 1134.0);
        QCOMPARE(s.marginRight, 1134.0);
        QCOMPARE(s.fontName, QStringLiteral("宋体"));
        QCOMPARE(s.reportTitle, QStringLiteral("桥 梁 分 析 计 算 书"));
        QCOMPARE(s.fontSize, 10.0);
        QCOMPARE(s.showPageNumbers, 1);

        // The same directory that initTestCase() put into XDG_DATA_HOME. If the registration wrote
        // nothing there, fileBytes() would give an empty text and the checks below would fail.
        const QString xdg = dir_.filePath(QStringLiteral("xdg"));
        const QString mime = QString::fromUtf8(fileBytes(xdg + QStringLiteral("/mime/packages/berel.xml")));
        QVERIFY(mime.contains(QStringLiteral("pattern=\"*.pvn\"")));
        QVERIFY(mime.contains(QStringLiteral("berel document")));
        const QString desktop = QString::fromUtf8(fileBytes(xdg + QStringLiteral("/applications/berel.desktop")));
        // The open command names the program "berel" in the directory of the running program
        // (a plain folder name here, so it stands in the line as it is), the document last.
        const QStringList execLines = desktop.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^Exec=")));
        // The line is checked from its end. The expected text begins with a blank before the
        // opening quotation mark, so something must stand between "Exec=" and the quoted program
        // path; what it is stays open.
        QCOMPARE(execLines.size(), 1);
        QVERIFY2(execLines.first().endsWith(QStringLiteral(" \"") + QCoreApplication::applicationDirPath()
                                            + QStringLiteral("/berel\" %f")),
                 qPrintable(execLines.first()));
        QVERIFY(desktop.contains(QStringLiteral("MimeType=application/x-berel-document;")));
    }

    // ---- the state table ----

    void typingMarksModifiedOnly()
    {
        // The title carries no sign of a modified report: it is the same before and after typing,
        // and the flag alone changes.
        const QString p = startNamed();
        typeIntoReport(QStringLiteral("x"));
        QVERIFY(main_->reportDirty());
        QCOMPARE(main_->reportFileName(), p);
        QCOMPARE(main_->windowTitle(), Title + p);
    }

    // Which commands ask the save question, by the state of the report; Cancel stops them.
    void saveQuestion_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("report");  // blank (modified), unmodified, modified
        QTest::addColumn<bool>("asked");
        const char* commands[] = {"new", "exit", "close"};
        // One line per command and one column per report state, in the order of the two name lists
        // around it. A new command or state has to be added at the same position in both places,
        // and the loop limits follow.
        const bool asks[3][3] = {
            // blank, unmodified, modified
            {false, true, true},   // New: whenever not blank
            {false, false, true},  // Exit: only when modified
            {false, true, true},   // closing: whenever not blank
        };
        const char* reports[] = {"blank", "unmodified", "modified"};
        // Combines the lists into nine rows with tags such as "new, blank".
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(commands[c], reports[r])))
                    << QString::fromLatin1(commands[c]) << QString::fromLatin1(reports[r]) << asks[c][r];
    }

    // Brings the report into the wanted state, answers Cancel in advance and runs the command. The
    // cases without a question must go through; the others must leave the report, its flag, its
    // name and the file as they were.
    void saveQuestion()
    {
        QFETCH(QString, command);
        QFETCH(QString, report);
        QFETCH(bool, asked);
        const QString p = startNamed();
        // Three blanks: a report of nothing but blanks counts as blank, so it is given up without
        // a question even though it differs from the file.
        if (report == QLatin1String("blank"))
            main_->setReportText(QStringLiteral("   "));
        else if (report == QLatin1String("modified"))
            typeIntoReport(QStringLiteral(" more"));
        // Compared after Cancel, so the test does not need to know the text of each state.
        const QString before = main_->reportText();
        const bool dirtyBefore = main_->reportDirty();
        // In the rows where no question is expected this answer is simply not used; the message
        // count then has to be 0.
        ui_->answerMessage(Answer::Cancel);

        // Whether the command took effect shows differently for each: New empties the text and the
        // name, Exit calls the replaced exit handler once, and closing returns true.
        bool went = false;
        if (command == QLatin1String("new")) {
            main_->fileNew();
            went = main_->reportText().isEmpty() && main_->reportFileName().isEmpty();
        } else if (command == QLatin1String("exit")) {
            main_->fileExit();
            went = exits_ == 1;
        } else {
            went = main_->close();
        }
        QCOMPARE(ui_->messages.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(ui_->messages[0].text, SaveQuestion);
            QCOMPARE(ui_->messages[0].title, QStringLiteral("问题提示"));
            QCOMPARE(ui_->messages[0].icon, platform::Icon::Exclamation);
            QCOMPARE(ui_->messages[0].buttons, platform::Buttons::YesNoCancel);
            // Cancel: nothing changes.
            QVERIFY(!went);
            QCOMPARE(main_->reportText(), before);
            QCOMPARE(main_->reportDirty(), dirtyBefore);
            QCOMPARE(main_->reportFileName(), p);
        } else {
            QVERIFY(went);
        }
        QVERIFY(ui_->fileRequests.isEmpty());
        // The leading line break is still there, so the document has not been written again: a
        // save would have left "old\r\n".
        QCOMPARE(fileBytes(p), QByteArray("\r\nold\r\n"));
    }

    // Yes to the save question: the command goes on only when the save succeeded.
    void yesToSaveQuestion_data()
    {
        // Three commands times three ways a save can end. The command may go on in the "saved"
        // rows only; otherwise the user would lose the text just asked about.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("save");  // saved, dialog cancelled, write failed
        QTest::addColumn<bool>("goesOn");
        for (const char* command : {"new", "exit", "close"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, saved").arg(command)))
                << QString::fromLatin1(command) << QStringLiteral("saved") << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, dialog cancelled").arg(command)))
                << QString::fromLatin1(command) << QStringLiteral("cancelled") << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, write failed").arg(command)))
                << QString::fromLatin1(command) << QStringLiteral("failed") << false;
        }
    }

    // Sets up one of three ways for the save to end, modifies the report, answers Yes and checks
    // whether the command went on.
    void yesToSaveQuestion()
    {
        QFETCH(QString, command);
        QFETCH(QString, save);
        QFETCH(bool, goesOn);
        QString target;
        if (save == QLatin1String("saved")) {
            // The report has a name, so the save writes there without a dialog.
            target = startNamed();
        } else if (save == QLatin1String("cancelled")) {
            // Without a document the report has no name. The save must ask for one, and the dialog
            // is cancelled.
            main_->startUp(QString());
            ui_->answerFile(std::nullopt);
        } else {
            // A named report in a directory that does not exist: the save asks nothing and fails
            // while writing.
            target = unwritablePath();
            main_->startUp(target);
            ui_->messages.clear();  // the start-up message
        }
        // Makes the report modified and not blank, the one state in which all three commands ask.
        typeIntoReport(QStringLiteral(" new text"));
        const QString before = main_->reportText();
        ui_->answerMessage(Answer::Yes);

        bool went = false;
        if (command == QLatin1String("new")) {
            main_->fileNew();
            went = main_->reportText().isEmpty();
        } else if (command == QLatin1String("exit")) {
            main_->fileExit();
            went = exits_ == 1;
        } else {
            went = main_->close();
        }
        QCOMPARE(went, goesOn);
        QVERIFY(ui_->unexpected.isEmpty());
        if (save == QLatin1String("saved")) {
            // The leading line break was dropped when the document was read, so the text was
            // "old"; the typed part follows and one line break ends the file.
            QCOMPARE(fileBytes(target), QByteArray("old new text\r\n"));
            QVERIFY(ui_->fileRequests.isEmpty());
        } else {
            // After a failed save the text is unchanged and still counts as modified, so the user
            // can try again.
            QCOMPARE(main_->reportText(), before);
            QVERIFY(main_->reportDirty());
        }
        if (save == QLatin1String("cancelled"))
            QCOMPARE(ui_->fileRequests.size(), 1);
        if (save == QLatin1String("failed")) {
            // The save question comes first, at index 0, and the write error second.
            QCOMPARE(ui_->messages.size(), 2);
            QCOMPARE(ui_->messages[1].text, QStringLiteral("保存文件时出错，数据未能写入文件。"));
            QVERIFY(!QFile::exists(target));
        }
    }

    void noToSaveQuestionWritesNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("new") << "new";
        QTest::newRow("exit") << "exit";
        QTest::newRow("close") << "close";
    }

    // Answering No lets the command go on and drops the changes. New also has to forget the
    // document's name, or a later Save would overwrite the old document with the new report.
    void noToSaveQuestionWritesNothing()
    {
        QFETCH(QString, command);
        const QString p = startNamed();
        typeIntoReport(QStringLiteral(" more"));
        ui_->answerMessage(Answer::No);
        if (command == QLatin1String("new")) {
            main_->fileNew();
            QCOMPARE(main_->reportText(), QString());
            QCOMPARE(main_->reportFileName(), QString());
            QCOMPARE(main_->windowTitle(), Title);
            QVERIFY(!main_->reportDirty());
        } else if (command == QLatin1String("exit")) {
            main_->fileExit();
            QCOMPARE(exits_, 1);
        } else {
            QVERIFY(main_->close());
        }
        // Neither the typed text nor a rewrite of the old one has reached the file.
        QCOMPARE(fileBytes(p), QByteArray("\r\nold\r\n"));
    }

    void newOnBlankReportEmptiesIt()
    {
        main_->startUp(QString());
        // The blanks make the report differ from an empty one, so the test sees that New really
        // clears it and does not skip the work because nothing needs asking.
        main_->setReportText(QStringLiteral("  "));
        main_->fileNew();
        QVERIFY(ui_->messages.isEmpty());
        QCOMPARE(main_->reportText(), QString());
        QVERIFY(!main_->reportDirty());
        QCOMPARE(main_->windowTitle(), Title);
    }

    // ---- Open ----

    void openAsksBeforeDroppingAModifiedReport()
    {
        // Uses a report without a name, so nothing but the text itself could be lost.
        main_->startUp(QString());
        typeIntoReport(QStringLiteral("unsaved"));
        // Cancel keeps the report and asks for no file.
        ui_->answerMessage(platform::Answer::Cancel);
        toolButton(QStringLiteral("open"))->click();
        QCOMPARE(ui_->messageTexts(), QStringList{QStringLiteral("请问，是否要保存数据文件？")});
        // The question comes before the file dialog, so Cancel ends the command before a file is
        // chosen.
        QVERIFY(ui_->fileRequests.isEmpty());
        QCOMPARE(main_->reportText(), QStringLiteral("unsaved"));
        // No drops it and reads the chosen document.
        ui_->messages.clear();
        const QString p = path(QStringLiteral("doc.pvn"));
        writeBytes(p, "A\r\nB\r\n");
        // The two answers are used one after the other: No to the question, then the path to the
        // file dialog.
        ui_->answerMessage(platform::Answer::No);
        ui_->answerFile(p);
        toolButton(QStringLiteral("open"))->click();
        QCOMPARE(ui_->messages.size(), 1);
        QCOMPARE(ui_->fileRequests.size(), 1);
        QCOMPARE(ui_->fileRequests[0].kind, platform::FileRequest::Open);
        // Open suggests no directory, where Save starts in the program's own; saveWithoutName()
        // checks that side.
        QCOMPARE(ui_->fileRequests[0].initialDirectory, QString());
        // Label and pattern alternate, separated by bars: first the program's own documents, then
        // all files.
        QCOMPARE(ui_->fileRequests[0].filter, QStringLiteral("桥梁计算器文件(*.pvn)|*.pvn|所有文件(*.*)|*.*"));
        QCOMPARE(main_->reportText(), QStringLiteral("A\r\nB"));
        QCOMPARE(main_->reportFileName(), p);
        QCOMPARE(main_->windowTitle(), Title + p);
        QVERIFY(!main_->reportDirty());
    }

    void openCancelledOrUnreadableChangesNothing_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("dialog cancelled") << true;
        QTest::newRow("file cannot be read") << false;
    }

    // The user has already answered No to saving, but the old report may be given up only once the
    // new document has been read. Both rows stop before that, so text, name, title and modified
    // flag must survive.
    void openCancelledOrUnreadableChangesNothing()
    {
        QFETCH(bool, cancel);
        const QString p = startNamed();
        typeIntoReport(QStringLiteral(" edited"));
        ui_->answerMessage(platform::Answer::No);
        if (cancel)
            ui_->answerFile(std::nullopt);
        else
            ui_->answerFile(path(QStringLiteral("nowhere.pvn")));
        action(QStringLiteral("dak"))->trigger();
        QCOMPARE(main_->reportText(), QStringLiteral("old edited"));
        QCOMPARE(main_->reportFileName(), p);
        QCOMPARE(main_->windowTitle(), Title + p);
        QVERIFY(main_->reportDirty());
        // The save question; a failed read also says which file could not be opened.
        QStringList said{QStringLiteral("请问，是否要保存数据文件？")};
        if (!cancel)
            said << QStringLiteral("打开文件时出错，文件未能打开：") + path(QStringLiteral("nowhere.pvn"));
        QCOMPARE(ui_->messageTexts(), said);
        // A later Save writes to the document that was read, not to the one that was not.
        main_->fileSave();
        QCOMPARE(fileBytes(p), QByteArray("old edited\r\n"));
        // The failed name must neither become the report's name nor be created by the Save.
        QVERIFY(!QFile::exists(path(QStringLiteral("nowhere.pvn"))));
    }

    // ---- ".pvn" reading and writing ----

    void readingRule_data()
    {
        // File bytes against the text of the report. A CR LF pair or a lone CR ends a line, the
        // lines are joined again with CR LF, and the break that ends the last line is not part of
        // the text.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty lines at the start dropped") << QByteArray("\r\n\r\nA\r\nB\r\n") << QStringLiteral("A\r\nB");
        QTest::newRow("empty lines inside kept") << QByteArray("A\r\n\r\n\r\nB\r\n") << QStringLiteral("A\r\n\r\n\r\nB");
        // Two lines, "A" and an empty one, joined by one break: an empty line at the end is kept,
        // unlike those at the start.
        QTest::newRow("last line empty") << QByteArray("A\r\n\r\n") << QStringLiteral("A\r\n");
        QTest::newRow("last line without break") << QByteArray("A\r\nB") << QStringLiteral("A\r\nB");
        QTest::newRow("lone CR ends a line") << QByteArray("A\rB\r\n") << QStringLiteral("A\r\nB");
        QTest::newRow("lone LF stays in its line") << QByteArray("A\nB\r\n") << QStringLiteral("A\nB");
        // Dropping stops at a line with a blank in it; the rule is about empty lines, not blank
        // ones.
        QTest::newRow("blank first line is not empty") << QByteArray(" \r\nA\r\n") << QStringLiteral(" \r\nA");
        QTest::newRow("empty file") << QByteArray() << QString();
        // All lines are empty and stand at the start, so nothing remains.
        QTest::newRow("empty lines only") << QByteArray("\r\n\r\n\r\n") << QString();
        // C7 C5 and C1 BA are two-byte characters of code page 936.
        QTest::newRow("code page 936") << QByteArray("\xC7\xC5\xC1\xBA\r\n") << QStringLiteral("桥梁");
    }

    // Reads the bytes through the Open command. The window is fresh, with nothing to save, so the
    // file answer is enough.
    void readingRule()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const QString p = path(QStringLiteral("doc.pvn"));
        writeBytes(p, bytes);
        ui_->answerFile(p);
        main_->fileOpen();
        QCOMPARE(main_->reportText(), text);
        QCOMPARE(main_->windowTitle(), Title + p);
        QVERIFY(!main_->reportDirty());
    }

    void bytesThatAreNotTextAreToldOnOpening()
    {
        // A UTF-8 document: "桥" is E6 A1 A5; A5 before CR is a lead byte without its
        // second byte.
        const QString p = path(QStringLiteral("doc.pvn"));
        writeBytes(p, "\r\n\xE6\xA1\xA5\r\n");
        // First by way of start-up, below by way of Open: both must give the same message and the
        // same text, and both keep the document's name.
        main_->startUp(p);
        QCOMPARE(ui_->messages.size(), 1);
        QCOMPARE(ui_->messages[0].text, ReportMainWindow::NotAllTextMessage);
        QCOMPARE(ui_->messages[0].title, QStringLiteral("问题提示"));
        QCOMPARE(main_->reportFileName(), p);
        QVERIFY(!main_->reportDirty());
        // E6 A1 is 妗 (U+5997); the lone A5 ends the last line read and is dropped.
        const QString read = main_->reportText();
        QCOMPARE(read, QString(QChar(0x5997)));
        // Opened again from the dialog: the same text and the same word.
        ui_->answerFile(p);
        main_->fileOpen();
        QCOMPARE(main_->reportText(), read);
        // Exactly two messages, both about the bytes: opening over an unmodified report asks no
        // save question, even if the report is not blank.
        QCOMPARE(ui_->messageTexts(), QStringList(2, ReportMainWindow::NotAllTextMessage));
        // A document in the code page opens without a word.
        writeBytes(p, "\xC7\xC5\xC1\xBA\r\n");
        ui_->answerFile(p);
        main_->fileOpen();
        QCOMPARE(main_->reportText(), QStringLiteral("桥梁"));
        // Still two, so the last opening added none.
        QCOMPARE(ui_->messages.size(), 2);
    }

    // A saved document is the text in code page 936 with one line break after the last line.
    // Blanks at the start of a line are kept.
    void documentBytes()
    {
        main_->startUp(QString());
        main_->setReportText(QStringLiteral("桥梁\r\n  计算书"));
        const QString p = path(QStringLiteral("new.pvn"));
        ui_->answerFile(p);
        QVERIFY(main_->fileSave());
        QCOMPARE(fileBytes(p), QByteArray("\xC7\xC5\xC1\xBA\r\n  \xBC\xC6\xCB\xE3\xCA\xE9\r\n"));
    }

    void reportStartingWithLineBreakLosesItOnReopen()
    {
        main_->startUp(QString());
        // Appending puts the line break before the new line, even in an empty report, so a report
        // made by appending begins with an empty line.
        main_->appendReportLine(QStringLiteral("       桥梁"));
        QCOMPARE(main_->reportText(), QStringLiteral("\r\n       桥梁"));
        const QString p = path(QStringLiteral("new.pvn"));
        ui_->answerFile(p);
        QVERIFY(main_->fileSave());
        // The first break comes from the text, the last one from the saving rule.
        QCOMPARE(fileBytes(p), QByteArray("\r\n       \xC7\xC5\xC1\xBA\r\n"));
        ui_->answerFile(p);
        // The report is unmodified after the save, so Open goes straight to the file dialog, which
        // uses the second answer.
        main_->fileOpen();
        QCOMPARE(main_->reportText(), QStringLiteral("       桥梁"));
    }

    // ---- Save ----

    void saveWithoutName_data()
    {
        // An empty text means that the test types nothing, which leaves the report both blank and
        // unmodified.
        QTest::addColumn<QString>("text");  // "" keeps the fresh, unmodified report
        QTest::addColumn<QByteArray>("written");  // null: nothing written
        QTest::newRow("modified report written") << QStringLiteral("abc") << QByteArray("abc\r\n");
        QTest::newRow("blank unmodified report: named, nothing written") << QString() << QByteArray();
    }

    // Saves a report that has no name. The dialog's answer becomes the name in both rows, but a
    // file appears only if the report was modified.
    void saveWithoutName()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, written);
        main_->startUp(QString());
        if (!text.isEmpty())
            typeIntoReport(text);
        const QString p = path(QStringLiteral("new.pvn"));
        ui_->answerFile(p);
        QVERIFY(main_->fileSave());
        QCOMPARE(ui_->fileRequests.size(), 1);
        QCOMPARE(ui_->fileRequests[0].kind, platform::FileRequest::Save);
        QCOMPARE(ui_->fileRequests[0].initialDirectory, platform::programDirectory() + QLatin1Char('/'));
        QCOMPARE(ui_->fileRequests[0].filter, QStringLiteral("pvn files(*.pvn)|*.pvn|all files(*.*)|*.*"));
        // A null array means that no file is expected, which is why the data row uses QByteArray()
        // and the test asks isNull() and not isEmpty().
        QCOMPARE(QFile::exists(p), !written.isNull());
        if (!written.isNull())
            QCOMPARE(fileBytes(p), written);
        QCOMPARE(main_->reportFileName(), p);
        QCOMPARE(main_->windowTitle(), Title + p);
        QVERIFY(!main_->reportDirty());
    }

    void saveDialogCancelledChangesNothing()
    {
        main_->startUp(QString());
        typeIntoReport(QStringLiteral("abc"));
        ui_->answerFile(std::nullopt);
        // The return value tells callers such as New, Exit and closing that they must not go on.
        QVERIFY(!main_->fileSave());
        QCOMPARE(main_->reportFileName(), QString());
        QCOMPARE(main_->windowTitle(), Title);
        QVERIFY(main_->reportDirty());
    }

    void saveUnmodifiedNamedWritesNothing()
    {
        const QString p = startNamed();
        toolButton(QStringLiteral("save"))->click();
        QVERIFY(ui_->fileRequests.isEmpty());
        // The leading break shows that the file was not touched: writing the report would have
        // given "old\r\n".
        QCOMPARE(fileBytes(p), QByteArray("\r\nold\r\n"));
        QVERIFY(!main_->reportDirty());
    }

    // Clearing counts as a modification and keeps the name, so the next Save really overwrites the
    // document. An empty report is written as one empty line, which leaves a single line break in
    // the file.
    void clearThenSaveWritesTheBlankReport()
    {
        const QString p = startNamed();
        ui_->answerMessage(Answer::Yes);
        action(QStringLiteral("menuqkwb"))->trigger();
        QVERIFY(main_->fileSave());
        QCOMPARE(fileBytes(p), QByteArray("\r\n"));
        QVERIFY(!main_->reportDirty());
    }

    void saveWriteFailureSaysSoAndStaysModified()
    {
        // The path was given at start-up but could not be read, so the report has the name while
        // the title still lacks it. The failed save must not add it.
        const QString p = unwritablePath();
        main_->startUp(p);
        // Removes the start-up message about the unreadable document, so that the list below holds
        // just the save error.
        ui_->messages.clear();
        typeIntoReport(QStringLiteral("abc"));
        QVERIFY(!main_->fileSave());
        QCOMPARE(ui_->messageTexts(), QStringList{QStringLiteral("保存文件时出错，数据未能写入文件。")});
        QVERIFY(main_->reportDirty());
        QCOMPARE(main_->windowTitle(), Title);
        QCOMPARE(main_->reportText(), QStringLiteral("abc"));
    }

    // ---- Clear, font, clipboard ----

    void clear_data()
    {
        // The answer travels as an int and is turned back into an Answer in the test.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("yes") << int(Answer::Yes) << true;
        QTest::newRow("no") << int(Answer::No) << false;
    }

    // Clear always asks, here even for an unmodified report. Yes empties the text and marks the
    // report modified; No changes nothing. Name and title stay in both cases, so the cleared
    // report still belongs to its document.
    void clear()
    {
        QFETCH(int, answer);
        QFETCH(bool, cleared);
        const QString p = startNamed();
        ui_->answerMessage(Answer(answer));
        main_->clearReport();
        QCOMPARE(ui_->messages.size(), 1);
        QCOMPARE(ui_->messages[0].text, QStringLiteral("真的要清空文件，确定吗？"));
        QCOMPARE(ui_->messages[0].title, QStringLiteral("确认对话框"));
        QCOMPARE(ui_->messages[0].icon, platform::Icon::Information);
        QCOMPARE(ui_->messages[0].buttons, platform::Buttons::YesNo);
        QCOMPARE(main_->reportText(), cleared ? QString() : QStringLiteral("old"));
        QCOMPARE(main_->reportDirty(), cleared);
        QCOMPARE(main_->reportFileName(), p);
        QCOMPARE(main_->windowTitle(), Title + p);
    }

    void fontSetsPrintedSize_data()
    {
        // When the dialog is cancelled, the size stays at the 12 points set in the test.
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<double>("fontSize");
        QTest::newRow("chosen 10.5 points") << true << 10.5;
        QTest::newRow("cancelled") << false << 12.0;
    }

    // A chosen font changes the size used for printing and the size in the text box. The family
    // for printing stays: 楷体 is chosen, yet the page settings keep 黑体.
    void fontSetsPrintedSize()
    {
        QFETCH(bool, chosen);
        QFETCH(double, fontSize);
        const QString p = startNamed();
        main_->pageSettings().fontSize = 12;
        main_->pageSettings().fontName = QStringLiteral("黑体");
        platform::FontChoice choice;
        choice.font = QFont(QStringLiteral("楷体"));
        choice.font.setPointSizeF(10.5);
        ui_->answerFont(chosen ? std::optional<platform::FontChoice>(choice) : std::nullopt);
        // The default size depends on the system, so it is read here and not written as a number.
        const double sizeBefore = main_->reportBox()->font().pointSizeF();
        toolButton(QStringLiteral("ziti"))->click();
        QCOMPARE(main_->pageSettings().fontSize, fontSize);
        QCOMPARE(main_->pageSettings().fontName, QStringLiteral("黑体"));
        QCOMPARE(main_->reportBox()->font().pointSizeF(), chosen ? 10.5 : sizeBefore);
        // The font is no part of the document; changing it must not lead to a save question.
        QVERIFY(!main_->reportDirty());
        QCOMPARE(main_->reportText(), QStringLiteral("old"));
        QCOMPARE(main_->windowTitle(), Title + p);
    }

    void clipboardCommands()
    {
        main_->startUp(QString());
        main_->setReportText(QStringLiteral("abcdef"));
        QTextCursor c = main_->reportBox()->textCursor();
        // Selects from position 1 to 3, the two letters "bc" of "abcdef".
        c.setPosition(1);
        c.setPosition(3, QTextCursor::KeepAnchor);
        main_->reportBox()->setTextCursor(c);
        toolButton(QStringLiteral("fuzhi"))->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("bc"));
        QCOMPARE(main_->reportText(), QStringLiteral("abcdef"));
        // Uses the selection that Copy has left in place; the text shrinks to "adef".
        toolButton(QStringLiteral("jianq"))->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("bc"));
        QCOMPARE(main_->reportText(), QStringLiteral("adef"));
        c = main_->reportBox()->textCursor();
        // Position 4 is the end of "adef", so pasting gives "adefbc" and leaves nothing selected
        // for the cut that follows.
        c.setPosition(4);
        main_->reportBox()->setTextCursor(c);
        toolButton(QStringLiteral("niant"))->click();
        QCOMPARE(main_->reportText(), QStringLiteral("adefbc"));
        // Cut with nothing selected leaves an empty text on the clipboard.
        action(QStringLiteral("jianq"))->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        QCOMPARE(main_->reportText(), QStringLiteral("adefbc"));
    }

    void unknownToolbarKeyDoesNothing()
    {
        main_->startUp(QString());
        typeIntoReport(QStringLiteral("x"));
        main_->toolbarClick(QStringLiteral("xinjian"));
        // "baoc" is the menu item for saving, but the toolbar's key is "save". Menu names must
        // have no effect here, even with a modified report that Save would act on.
        main_->toolbarClick(QStringLiteral("baoc"));
        QVERIFY(ui_->messages.isEmpty());
        QVERIFY(ui_->fileRequests.isEmpty());
        QCOMPARE(main_->reportText(), QStringLiteral("x"));
    }

    void exitWithoutQuestionWhenUnmodified()
    {
        // The report has a name and a text but no changes; Exit asks less often than New and
        // closing, which would ask here.
        startNamed();
        action(QStringLiteral("tchu"))->trigger();
        QVERIFY(ui_->messages.isEmpty());
        QCOMPARE(exits_, 1);
    }

    // ---- help and about ----

    void helpWindows_data()
    {
        // Texts that each help window must contain and must lack. The windows for a single method
        // show just their own part, so headings and numbers of the other parts must not appear in
        // them.
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("closeButton");
        QTest::addColumn<QStringList>("contains");
        QTest::addColumn<QStringList>("lacks");
        // The complete help has all three parts and nothing it must lack. Its close button is
        // Command2, where the others use Command1.
        QTest::newRow("frmqljsh") << "frmqljsh" << "帮助文件" << "Command2"
                                  << QStringList{"一、偏心压力法：", "二、刚（铰）接梁法：", "三、比拟板法：",
                                                 "JTJ001-97", "谢谢您的使用！"}
                                  << QStringList{};
        QTest::newRow("frmgjjbz") << "frmgjjbz" << "帮助" << "Command1" << QStringList{"空心板", "翼缘"}
                                  << QStringList{"二、", "1、", "偏心", "比拟板"};
        QTest::newRow("frmbnbfh") << "frmbnbfh" << "比拟板法计算说明" << "Command1"
                                  << QStringList{"三、比拟板法：", "1、", "4、", "JX", "JTX+JTY"}
                                  << QStringList{"5、", "偏心", "空心板"};
        QTest::newRow("frmpxyl") << "frmpxyl" << "帮助" << "Command1" << QStringList{"B/l≤0.5", "JTJ001-97"}
                                 << QStringList{"一、", "1、", "比拟板"};
    }

    void helpWindows()
    {
        QFETCH(QString, windowName);
        QFETCH(QString, caption);
        QFETCH(QString, closeButton);
        QFETCH(QStringList, contains);
        QFETCH(QStringList, lacks);
        // Created without a parent window, so the unique_ptr is the sole owner.
        std::unique_ptr<BridgeHelpWindow> help(createBridgeHelpWindow(windowName, nullptr));
        QVERIFY(help);
        // Has to return while the window is still open, since the checks that follow look at it on
        // screen.
        help->showModal();
        QCOMPARE(help->objectName(), windowName);
        QCOMPARE(help->windowTitle(), caption);
        auto* box = help->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
        QVERIFY(box && box->isReadOnly());
        for (const QString& s : contains)
            QVERIFY2(box->toPlainText().contains(s), qPrintable(s));
        for (const QString& s : lacks)
            QVERIFY2(!box->toPlainText().contains(s), qPrintable(s));
        QTest::keyClick(help.get(), Qt::Key_Escape);
        // Esc must not close a help window; the button does.
        QVERIFY(help->isLoaded());
        auto* close = help->findChild<QPushButton*>(closeButton);
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("关闭"));
        close->click();
        // The window is unloaded but not deleted: the object belongs to the test until the end of
        // this function.
        QVERIFY(!help->isLoaded());
    }

    void aboutWindow()
    {
        action(QStringLiteral("ab"))->trigger();
        auto* about = qobject_cast<BerelAbout*>(main_->existingWindow(QStringLiteral("frmAbout")));
        QVERIFY(about && about->isVisible());
        QCOMPARE(about->windowTitle(), QStringLiteral("关于 Kelvra桥梁计算器"));
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("Kelvra桥梁计算器"));
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
                 BerelAbout::versionLabel(platform::programVersion()));
        for (const char* name : {"picIcon", "Label2", "lblDescription", "Label1", "lblDisclaimer"})
            QVERIFY2(about->findChild<QLabel*>(QString::fromLatin1(name)), name);
        QVERIFY(about->findChild<QLabel*>(QStringLiteral("Label2"))->text().startsWith(QStringLiteral("电子信箱：")));
        QVERIFY(about->findChild<QLabel*>(QStringLiteral("lblDescription"))->text().startsWith(QStringLiteral("电子信箱：")));
        QCOMPARE(about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->text(), QStringLiteral("系统信息(&S)"));

        about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
        // The click has to produce exactly this one message, and the count is used again further
        // down.
        QCOMPARE(ui_->messages.size(), 1);
        QCOMPARE(ui_->messages[0].text, QStringLiteral("此时系统信息不可用"));
        QCOMPARE(ui_->messages[0].icon, platform::Icon::None);
        QCOMPARE(ui_->messages[0].buttons, platform::Buttons::Ok);
        QCOMPARE(ui_->messages[0].title, QStringLiteral("berel"));

        auto* label2 = about->findChild<QLabel*>(QStringLiteral("Label2"));
        // One label is clicked with the left button and the other with the right one: either
        // button must open the mail program.
        QTest::mouseClick(label2, Qt::LeftButton);
        auto* description = about->findChild<QLabel*>(QStringLiteral("lblDescription"));
        QTest::mouseClick(description, Qt::RightButton);
        QCOMPARE(ui_->openedUrls.size(), 2);
        // The blanks before "?subject" and "&body" belong to the expected address, and each label
        // has its own recipient and subject text.
        QCOMPARE(ui_->openedUrls[0], QUrl(QStringLiteral("mailto:") + BerelAbout::MailAddress
                                          + QStringLiteral(" ?subject=对桥梁计算器问题或建议 &body=本软件存在以下问题：")));
        QCOMPARE(ui_->openedUrls[1], QUrl(QStringLiteral("mailto:") + BerelAbout::SupportAddress
                                          + QStringLiteral(" ?subject=对桥梁计算器件问题或建议 &body=本软件存在以下问题：")));
        // A failing mail link does nothing visible.
        ui_->openUrlResult = false;
        QTest::mouseClick(label2, Qt::LeftButton);
        // Still the one message from the system information button: the failed link has added
        // none.
        QCOMPARE(ui_->messages.size(), 1);

        QTest::keyClick(about, Qt::Key_Escape);
        QVERIFY(about->isVisible());
        about->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QVERIFY(!about->isLoaded());
    }

    void versionLabel()
    {
        // The three numbers are joined by points as they are, without leading zeros; the second
        // case shows that a zero in the middle is kept.
        QCOMPARE(BerelAbout::versionLabel({1, 28, 133}), QStringLiteral("版本 1.28.133"));
        QCOMPARE(BerelAbout::versionLabel({2, 0, 7}), QStringLiteral("版本 2.0.7"));
    }
};

// Supplies main() with a QApplication and runs the private slots as tests. Because the class is
// declared in this source file, the moc output has to be included after it; without it the
// Q_OBJECT parts would be undefined at link time.
QTEST_MAIN(FrmQljsTest)
#include "frm_qljs_test.moc"
