/*
 * Wires up the highway program's main window: the constructor fills the window catalog, then
 * builds menus, toolbar and status bar, whose items lead to the same document commands. New, open,
 * exit and close each hand the base class a save function whose bool tells whether the save went
 * through. File name, modified state and caption are kept through base class calls, and the save
 * functions mark the report clean only at their end. Calculator windows are created from table
 * rows through the catalog.
 */
#include "frm_main.h"

#include "framework/form_window.h"
#include "shell/printing/printing_windows.h"
#include "shell/report_text_box.h"
#include "platform/program_info.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

namespace kc::shell {

namespace {
const QString Title = QStringLiteral("Kelvra公路测设");
const QString HomePage = QStringLiteral("https://kelvra.example/");
}  // namespace

DocumentProfile FrmMain::documentProfile()
{
    DocumentProfile p;
    p.title = Title;
    // Captions and patterns alternate between the bars, so this string holds two pairs.
    p.openFilter = QStringLiteral("公路测设(*.kvd)|*.kvd|所有文件(*.*)|*.*");
    p.saveFilter = QStringLiteral("公路测设(*.kvd)|*.kvd|all files(*.*)|*.*");
    p.program = QStringLiteral("vanto");
    p.extension = QStringLiteral(".kvd");
    p.reportTitle = QStringLiteral("公 路 测 设 计 算 书");
    return p;
}

std::function<void(FrmMain&)>& FrmMain::printHandler()
{
    // The static is built at the first call and handed out by reference, so assigning to the
    // result changes what both the Print menu item and the toolbar's print button do, for the
    // whole process.
    static std::function<void(FrmMain&)> handler = [](FrmMain& main) {
        // frmdyyl is the name the preview window passes to its own base class, so an open preview
        // is looked up under it.
        printReport(&main, main.existingWindow(QStringLiteral("frmdyyl")), main, main.pageSettings(),
                    PrintProfile::vanto());
    };
    return handler;
}

FrmMain::FrmMain(QWidget* parent) : ReportMainWindow(documentProfile(), parent)
{
    setObjectName(QStringLiteral("frmMain"));
    registerVantoWindows(catalog_);
    buildMenus();
    buildToolbar();
    buildStatusBar(QStringLiteral("状态"));
}

void FrmMain::buildMenus()
{
    QMenuBar* bar = menuBar();

    QMenu* file = addSubMenu(bar, QStringLiteral("mnuFile"), QStringLiteral("文件(&F)"));
    connect(addMenuAction(file, QStringLiteral("mnuFileNew"), QStringLiteral("新建(&N)"), QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, &FrmMain::fileNew);
    connect(addMenuAction(file, QStringLiteral("dakai"), QStringLiteral("打开(&O)"), QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, &FrmMain::fileOpen);
    addMenuSeparator(file, QStringLiteral("mnuFileBar0"));
    connect(addMenuAction(file, QStringLiteral("mnuFileSave"), QStringLiteral("保存(&S)")), &QAction::triggered,
            this, [this] { fileSave(); });
    connect(addMenuAction(file, QStringLiteral("mnuFileSaveAs"), QStringLiteral("另存为(&A)...")),
            &QAction::triggered, this, [this] { fileSaveAs(); });
    addMenuSeparator(file, QStringLiteral("mnuFileBar1"));
    addTableItems(file);  // page setup, preview
    connect(addMenuAction(file, QStringLiteral("mnuFilePrint"), QStringLiteral("打印(&P)...")),
            &QAction::triggered, this, [this] {
                // Qt does not support exceptions leaving a slot, so those derived from
                // std::exception stop here and the command simply ends.
                try {
                    printHandler()(*this);
                } catch (const std::exception&) {
                }
            });
    addMenuSeparator(file, QStringLiteral("mnuFileBar2"));
    connect(addMenuAction(file, QStringLiteral("mnuFileExit"), QStringLiteral("退出(&X)")), &QAction::triggered,
            this, &FrmMain::fileExit);

    QMenu* edit = addSubMenu(bar, QStringLiteral("mnuEdit"), QStringLiteral("编辑(&E)"));
    connect(addMenuAction(edit, QStringLiteral("mnuEditCut"), QStringLiteral("剪切(&T)"), QKeySequence(Qt::CTRL | Qt::Key_X)),
            &QAction::triggered, this, [this] { cutToClipboard(); });
    connect(addMenuAction(edit, QStringLiteral("mnuEditCopy"), QStringLiteral("复制(&C)"), QKeySequence(Qt::CTRL | Qt::Key_C)),
            &QAction::triggered, this, [this] { copyToClipboard(); });
    connect(addMenuAction(edit, QStringLiteral("mnuEditPaste"), QStringLiteral("粘贴(&P)"), QKeySequence(Qt::CTRL | Qt::Key_V)),
            &QAction::triggered, this, [this] { pasteFromClipboard(); });
    addMenuSeparator(edit, QStringLiteral("sy5"));
    connect(addMenuAction(edit, QStringLiteral("menuqdwb"), QStringLiteral("清空文本")), &QAction::triggered, this,
            &FrmMain::clearReport);

    // The calculator menus, filled from the calculator table.
    addTableItems(addSubMenu(bar, QStringLiteral("mnuceliang"), QStringLiteral("测量(&S)")));
    addTableItems(addSubMenu(bar, QStringLiteral("shej"), QStringLiteral("设计(&D)")));
    addTableItems(addSubMenu(bar, QStringLiteral("shigong"), QStringLiteral("施工(&C)")));
    addTableItems(addSubMenu(bar, QStringLiteral("shiyan"), QStringLiteral("试验(&E)")));
    addTableItems(addSubMenu(bar, QStringLiteral("menutool"), QStringLiteral("工具(&T)")));

    QMenu* help = addSubMenu(bar, QStringLiteral("mnuHelp"), QStringLiteral("帮助(&H)"));
    addTableItems(help);  // help, a separator, about
    // The home page stands between the separator and about.
    auto* homePage = new QAction(QStringLiteral("软件主页"), this);
    homePage->setObjectName(QStringLiteral("rjzhuy"));
    // insertAction puts the item before the given action, so the table items must already be in
    // the menu and about must be the last of them. With an empty menu there would be no last
    // action to take.
    help->insertAction(help->actions().last(), homePage);
    connect(homePage, &QAction::triggered, this, [] { platform::openWithDefaultProgram(QUrl(HomePage)); });
}

void FrmMain::buildToolbar()
{
    // The first string of each entry is the key that toolbarClick compares; a key changed here has
    // to change there too.
    ReportMainWindow::buildToolbar({
        {"xinjian", u"新建", u"新建"},   {"dakai", u"打开", u"打开"},     {"baoc", u"保存", u"保存"},
        {"yulan", u"打印预览", u"预览"}, {"dayin", u"打印", u"打印"},     {"jianqie", u"剪切", u"剪切"},
        {"fuzhi", u"复制", u"复制"},     {"niantie", u"niantie", u"粘贴"}, {"zuoduiq", u"左对齐", u"左对齐"},
        {"juzhong", u"居中", u"居中"},   {"youduiq", u"右对齐", u"右对齐"}, {"ziti", u"字体", u"字体"},
    });
}

void FrmMain::startUp(const QString& commandLine)
{
    startUpWithDocument(commandLine, QStringLiteral("在启动软件时出错，请重新安装"));
}

void FrmMain::fileNew()
{
    newDocument([this] { return fileSaveAs(); });
}

void FrmMain::fileOpen()
{
    openDocument([this] { return fileSaveAs(); });
}

bool FrmMain::fileSave()
{
    // A modified report is written, also when it is blank, so the file matches the box.
    if (reportDirty()) {
        // A path is asked for only while the report has no name. Cancelling returns before
        // setFileName, so the report stays modified and unnamed.
        if (reportFileName().isEmpty()) {
            const std::optional<QString> path = askSavePath();
            if (!path)
                return false;
            setFileName(*path);
        }
        // A failed write returns before markClean is reached. The name chosen above is kept, so a
        // second attempt goes to the same file without asking again.
        if (!writeDocument(reportFileName()))
            return false;
    }
    // Also reached when the report was not modified: no path is asked for, no file is written, and
    // the result is still true.
    showNameCaption();
    markClean();
    return true;
}

bool FrmMain::fileSaveAs()
{
    // With the name dropped first, a blank report ends up unnamed and clean without a file being
    // written. After a cancelled dialog the name stays empty too, so a later fileSave of a
    // modified report asks for a path.
    setFileName(QString());
    if (!reportIsEmpty()) {
        const std::optional<QString> path = askSavePath();
        if (!path)
            return false;
        setFileName(*path);
        if (!writeDocument(*path))
            return false;
    }
    showNameCaption();
    markClean();
    return true;
}

void FrmMain::fileExit()
{
    // Exit saves through fileSave, which reuses a known file name; new, open and closing the
    // window pass fileSaveAs, which asks for a path whenever the report is not empty.
    exitProgram([this] { return fileSave(); });
}

void FrmMain::clearReport()
{
    clearWithQuestion(QStringLiteral("将清空文本文件，确定吗？"), platform::NoticeTitle);
}

void FrmMain::toolbarClick(const QString& key)
{
    // The keys are those given in buildToolbar. An unknown key matches no branch and nothing
    // happens, and the results of the save and edit commands are not used here.
    if (key == QLatin1String("xinjian")) fileNew();
    else if (key == QLatin1String("dakai")) fileOpen();
    else if (key == QLatin1String("baoc")) fileSave();
    else if (key == QLatin1String("yulan")) openWindow(QStringLiteral("mnuFilePrintPreview"));
    else if (key == QLatin1String("dayin")) printHandler()(*this);
    else if (key == QLatin1String("jianqie")) cutToClipboard();
    else if (key == QLatin1String("fuzhi")) copyToClipboard();
    else if (key == QLatin1String("niantie")) pasteFromClipboard();
    else if (key == QLatin1String("zuoduiq")) setReportAlignment(Qt::AlignLeft);
    else if (key == QLatin1String("juzhong")) setReportAlignment(Qt::AlignHCenter);
    else if (key == QLatin1String("youduiq")) setReportAlignment(Qt::AlignRight);
    else if (key == QLatin1String("ziti")) chooseReportFont();
}

framework::FormWindow* FrmMain::createFromCatalog(const CalculatorRow& row)
{
    // The context carries the owner chosen for this row, this window as the place the results are
    // reported to, and the row's own name and caption, so a factory need not repeat them.
    return catalog_.create(row.windowName, framework::VantoContext{ownerOf(row), this, row.windowName, row.caption});
}

// Qt closes the window on accept and keeps it open on ignore, so the answer of closeWithQuestion
// alone decides.
void FrmMain::closeEvent(QCloseEvent* event)
{
    // A cancelled or failed save keeps the program open.
    if (closeWithQuestion([this] { return fileSaveAs(); }))
        event->accept();
    else
        event->ignore();
}

}  // namespace kc::shell
