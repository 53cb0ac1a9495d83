/*
 * Builds the bridge program's main window and routes its menu and toolbar commands to the document
 * functions of ReportMainWindow. The constructor fills catalog_ first; later a window name goes
 * through windowObject to its table row, and createFromCatalog builds the window with a context
 * pointing back here. New, open, exit and close all receive fileSave as a callback, so they share
 * one way of saving. Printing goes through a replaceable handler that the menu and the toolbar
 * both use.
 */
#include "frm_qljs.h"

#include "framework/form_window.h"
#include "shell/report_text_box.h"
#include "framework/stand_in_window.h"
#include "shell/printing/printing_windows.h"
#include "platform/program_info.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

namespace kc::shell {

namespace {
const QString StartUpFailedText = QStringLiteral("在启动Kelvra桥梁计算器时出错，请再试试。");
const QString ClearQuestion = QStringLiteral("真的要清空文件，确定吗？");
const QString ClearTitle = QStringLiteral("确认对话框");
const QString StatusText = QStringLiteral("截面特性→横向分布系数→配筋计算");

}  // namespace

const QString FrmQljs::Title = QStringLiteral("Kelvra桥梁计算器");

// Static because the constructor passes the result to the base class, before this object's own
// members exist.
DocumentProfile FrmQljs::documentProfile()
{
    DocumentProfile p;
    p.title = Title;
    // Descriptions and patterns alternate between the bars, so each description must be followed
    // by its pattern.
    p.openFilter = QStringLiteral("桥梁计算器文件(*.pvn)|*.pvn|所有文件(*.*)|*.*");
    p.saveFilter = QStringLiteral("pvn files(*.pvn)|*.pvn|all files(*.*)|*.*");
    p.program = QStringLiteral("berel");
    p.extension = QStringLiteral(".pvn");
    p.reportTitle = QStringLiteral("桥 梁 分 析 计 算 书");
    p.captionSeparator = QString();
    p.dropLeadingEmptyLines = true;
    p.openInProgramDirectory = false;
    return p;
}

// The handler lives in a function-local static, made on the first call and shared by every
// instance. It is returned by reference so that an assignment replaces it for all later print
// commands.
std::function<void(FrmQljs&)>& FrmQljs::printHandler()
{
    static std::function<void(FrmQljs&)> handler = [](FrmQljs& main) {
        // Print lays the report out through the preview window without showing it.
        printReport(&main, main.existingWindow(QStringLiteral("frmdyyl")), main, main.pageSettings(),
                    PrintProfile::berel());
    };
    return handler;
}

FrmQljs::FrmQljs(QWidget* parent) : ReportMainWindow(documentProfile(), parent)
{
    setObjectName(QStringLiteral("frmqljs"));
    // The catalog must be filled before a calculator is first asked for. In a build with
    // HAVE_SHELL_PRINTING this call also assigns printHandler, so a replacement set before
    // construction is overwritten.
    registerBerelWindows(catalog_);
    buildMenus();
    buildToolbar();
    buildStatusBar(StatusText);
    resize(1000, 720);
}

FrmQljs::~FrmQljs() = default;

// The first three fields all point to this window, and the two strings stay empty;
// createFromCatalog fills those from the table row and picks the owner per row.
framework::BerelContext FrmQljs::context()
{
    return framework::BerelContext{this, this, this, QString(), QString()};
}

void FrmQljs::buildMenus()
{
    QMenuBar* bar = menuBar();
    // Joins a new menu action to a slot. With this window as the connection's context, the link
    // ends when the window is destroyed; leaving out the shortcut gives an empty key sequence,
    // meaning none.
    auto command = [this](QMenu* menu, const QString& name, const QString& caption, auto slot,
                          const QKeySequence& shortcut = QKeySequence()) {
        connect(addMenuAction(menu, name, caption, shortcut), &QAction::triggered, this, slot);
    };
    QMenu* file = addSubMenu(bar, QStringLiteral("wenjian"), QStringLiteral("文件(&F)"));
    command(file, QStringLiteral("menunew"), QStringLiteral("新建(&N)"), [this] { fileNew(); },
            QKeySequence(Qt::CTRL | Qt::Key_N));
    command(file, QStringLiteral("dak"), QStringLiteral("打开(&O)"), [this] { fileOpen(); },
            QKeySequence(Qt::CTRL | Qt::Key_O));
    addMenuSeparator(file, QStringLiteral("sy8"));
    command(file, QStringLiteral("baoc"), QStringLiteral("保存(&S)"), [this] { fileSave(); },
            QKeySequence(Qt::CTRL | Qt::Key_S));
    addMenuSeparator(file, QStringLiteral("sl2"));
    addTableItems(file);  // page setup, preview
    // The handler is fetched at each click, so one replaced after the menus were built still takes
    // effect.
    command(file, QStringLiteral("dayin"), QStringLiteral("打印(&P)"), [this] { printHandler()(*this); });
    addMenuSeparator(file, QStringLiteral("sy1"));
    command(file, QStringLiteral("tchu"), QStringLiteral("退出(&X)"), [this] { fileExit(); },
            QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* edit = addSubMenu(bar, QStringLiteral("bianj"), QStringLiteral("编辑(&E)"));
    command(edit, QStringLiteral("jianq"), QStringLiteral("剪切(&T)"), [this] { cutToClipboard(); },
            QKeySequence(Qt::CTRL | Qt::Key_X));
    command(edit, QStringLiteral("fuzhi"), QStringLiteral("复制(&C)"), [this] { copyToClipboard(); },
            QKeySequence(Qt::CTRL | Qt::Key_C));
    command(edit, QStringLiteral("niant"), QStringLiteral("粘贴(&P)"), [this] { pasteFromClipboard(); },
            QKeySequence(Qt::CTRL | Qt::Key_V));
    addMenuSeparator(edit, QStringLiteral("sy10"));
    command(edit, QStringLiteral("menuqkwb"), QStringLiteral("清空文本"), [this] { clearReport(); });

    // The calculator menus and help, filled from the calculator table.
    addTableItems(addSubMenu(bar, QStringLiteral("jmtx"), QStringLiteral("截面特性(&T)")));
    addTableItems(addSubMenu(bar, QStringLiteral("hxfbxs"), QStringLiteral("分布系数(&P)")));
    addTableItems(addSubMenu(bar, QStringLiteral("jcjs"), QStringLiteral("基础计算(&J)")));
    addTableItems(addSubMenu(bar, QStringLiteral("pjjs"), QStringLiteral("配筋计算(&J)")));
    addTableItems(addSubMenu(bar, QStringLiteral("HELP"), QStringLiteral("帮助(&H)")));
}

void FrmQljs::buildToolbar()
{
    // The base class name is needed because this class's own buildToolbar hides the inherited one.
    // The first string of each entry is the key that toolbarClick compares, so a new button needs
    // a branch there as well.
    ReportMainWindow::buildToolbar({
        {"new", u"新建", u"新建"},           {"open", u"打开", u"打开"},
        {"save", u"保存", u"保存", true},     {"yulan", u"预览关闭", u"预览"},
        {"print", u"打印", u"打印", true},    {"jianq", u"剪切", u"剪切"},
        {"fuzhi", u"复制", u"复制"},          {"niant", u"粘贴", u"粘贴", true},
        {"ziti", u"字体", u"字体"},
    });
}

void FrmQljs::startUp(const QString& commandLine)
{
    startUpWithDocument(commandLine, StartUpFailedText);
}

// The save step is passed in as a callback, whose false result reports a cancelled or failed save.
void FrmQljs::fileNew()
{
    newDocument([this] { return fileSave(); });
}

void FrmQljs::fileOpen()
{
    // A modified report is never thrown away unasked: the save question comes first.
    openDocument([this] { return fileSave(); });
}

bool FrmQljs::fileSave()
{
    // Only a report without a file name asks for a path. Cancelling returns false before the name,
    // the file or the modified state is touched.
    if (reportFileName().isEmpty()) {
        const std::optional<QString> path = askSavePath();
        if (!path)
            return false;
        setFileName(*path);
    }
    // A modified report is written, also when it is blank, so the file matches the box.
    if (reportDirty() && !writeDocument(reportFileName()))
        return false;  // said so; the report stays modified and the caption as it was
    // Reached after a successful write or when there was nothing to write: a named, unmodified
    // report skips the disk and still returns true. Marking it clean must follow the write, or a
    // failed save would lose the modified state.
    showNameCaption();
    markClean();
    return true;
}

void FrmQljs::fileExit()
{
    exitProgram([this] { return fileSave(); });
}

void FrmQljs::clearReport()
{
    clearWithQuestion(ClearQuestion, ClearTitle);
}

void FrmQljs::chooseFont()
{
    // The printed body size follows the report font; the printed font name does not.
    if (chooseReportFont())
        pageSettings().fontSize = reportBox()->font().pointSizeF();
}

// Keys are matched exactly, and an unknown key does nothing. The result of fileSave is dropped
// here, since no further step depends on it.
void FrmQljs::toolbarClick(const QString& key)
{
    if (key == QLatin1String("new")) fileNew();
    else if (key == QLatin1String("open")) fileOpen();
    else if (key == QLatin1String("save")) fileSave();
    else if (key == QLatin1String("yulan")) openWindow(QStringLiteral("yulan"));
    else if (key == QLatin1String("print")) printHandler()(*this);
    else if (key == QLatin1String("jianq")) cutToClipboard();
    else if (key == QLatin1String("fuzhi")) copyToClipboard();
    else if (key == QLatin1String("niant")) pasteFromClipboard();
    else if (key == QLatin1String("ziti")) chooseFont();
}

// A name outside the calculator table gives null and creates nothing, so callers must check the
// result, as loadedSource does for the calculators.
framework::FormWindow* FrmQljs::windowObject(const QString& windowName)
{
    const CalculatorRow* row = rowOfWindow(calculators(), windowName);
    return row ? windowObjectOf(*row) : nullptr;
}

framework::FormWindow* FrmQljs::createFromCatalog(const CalculatorRow& row)
{
    // The owner comes from the row, since some windows belong to the main window and others stand
    // alone. The row's name and caption travel in the context, so one factory can serve several
    // rows.
    return catalog_.create(row.windowName,
                           framework::BerelContext{ownerOf(row), this, this, row.windowName, row.caption});
}

void FrmQljs::prepareStandIn(framework::StandInWindow& standIn)
{
    // Like the bridge calculators, a stand-in does not close on Esc.
    standIn.setEscCloses(false);
}

// The title bar's close box arrives here without passing through fileExit, so the same save
// callback is handed over again. Qt closes the window unless the event is ignored.
void FrmQljs::closeEvent(QCloseEvent* event)
{
    // A cancelled or failed save keeps the program open; otherwise every other window
    // goes: the calculators (hidden or shown), help, about, page setup and preview.
    if (closeWithQuestion([this] { return fileSave(); }))
        event->accept();
    else
        event->ignore();
}

}  // namespace kc::shell
