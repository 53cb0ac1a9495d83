#include "frm_qljs.h"

#include "shell/form_window.h"
#include "shell/report_text_box.h"
#include "shell/stand_in_window.h"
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

bool isPrintingWindow(const QString& windowName)
{
    return windowName == QLatin1String("frmyemsz") || windowName == QLatin1String("frmdyyl");
}
}  // namespace

const QString FrmQljs::Title = QStringLiteral("Kelvra桥梁计算器");

const QList<FrmQljs::Opener>& FrmQljs::openers()
{
    static const QList<Opener> table = {
        {QStringLiteral("gjt"), QStringLiteral("frmjmtx"), QStringLiteral("截面特性"), false},
        {QStringLiteral("yyljgtx"), QStringLiteral("frmzhuti"), QStringLiteral("预应力砼构件几何性质"), false},
        {QStringLiteral("cdgjmjzl"), QStringLiteral("frmgjmjzl"), QStringLiteral("钢筋面积重量"), true},
        {QStringLiteral("menutzhl"), QStringLiteral("frmzhlsh"), QStringLiteral("桥梁后张法钢材伸长量"), true},
        {QStringLiteral("pxsy"), QStringLiteral("frmpxylf"), QStringLiteral("修正偏心压力法计算横向分布系数："), false},
        {QStringLiteral("gjjb"), QStringLiteral("frmgjj"), QStringLiteral("刚（铰）接板（梁）法"), false},
        {QStringLiteral("bnb"), QStringLiteral("frmbnbf"), QStringLiteral("比拟板法"), false},
        {QStringLiteral("dpzhnl"), QStringLiteral("frmdpzjs"), QStringLiteral("单排桩基内力计算"), false},
        {QStringLiteral("dupzhnl"), QStringLiteral("frmdpzh"), QStringLiteral("多排桩内力计算"), false},
        {QStringLiteral("yxpxsj"), QStringLiteral("frmyxpxgj"), QStringLiteral("圆形偏心构件计算"), false},
        {QStringLiteral("menuchdwj"), QStringLiteral("frmchdwj"), QStringLiteral("车道弯距剪力"), false},
        {QStringLiteral("wjjl"), QStringLiteral("frmwjjl"), QStringLiteral("弯矩及剪力计算"), false},
        {QStringLiteral("hzzh"), QStringLiteral("frmhzzh"), QStringLiteral("荷载组合"), false},
        {QStringLiteral("jxl"), QStringLiteral("frmswgj"), QStringLiteral("受弯构件计算"), false},
        {QStringLiteral("shouj"), QStringLiteral("frmjljs"), QStringLiteral("剪力计算："), false},
        {QStringLiteral("klxys"), QStringLiteral("frmswgjkl"), QStringLiteral("受弯构件抗裂性验算"), false},
        {QStringLiteral("jxpxsj"), QStringLiteral("frmjxpxjs"), QStringLiteral("矩形偏心受压构件"), false},
        {QStringLiteral("sgjdyl"), QStringLiteral("frmsgjdyl"), QStringLiteral("施工阶段应力验算"), false},
        {QStringLiteral("mnuFilePageSetup"), QStringLiteral("frmyemsz"), QStringLiteral("页面设置"), true},
        {QStringLiteral("yulan"), QStringLiteral("frmdyyl"), QStringLiteral("打印预览"), true},
        {QStringLiteral("about"), QStringLiteral("frmqljsh"), QStringLiteral("帮助文件"), true},
        {QStringLiteral("ab"), QStringLiteral("frmAbout"), QStringLiteral("关于 Kelvra桥梁计算器"), true},
    };
    return table;
}

DocumentProfile FrmQljs::documentProfile()
{
    DocumentProfile p;
    p.title = Title;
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

std::function<void(FrmQljs&)>& FrmQljs::printHandler()
{
    static std::function<void(FrmQljs&)> handler = [](FrmQljs&) {};
    return handler;
}

FrmQljs::FrmQljs(QWidget* parent) : ReportMainWindow(documentProfile(), parent)
{
    setObjectName(QStringLiteral("frmqljs"));
    registerBerelWindows(catalog_);
    buildMenus();
    buildToolbar();
    buildStatusBar(StatusText);
    resize(1000, 720);
}

FrmQljs::~FrmQljs() = default;

BerelContext FrmQljs::context()
{
    return BerelContext{this, this, this};
}

void FrmQljs::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto command = [this](QMenu* menu, const QString& name, const QString& caption, auto slot,
                          const QKeySequence& shortcut = QKeySequence()) {
        connect(addMenuAction(menu, name, caption, shortcut), &QAction::triggered, this, slot);
    };
    auto opener = [this](QMenu* menu, const QString& name, const QString& caption) {
        connect(addMenuAction(menu, name, caption), &QAction::triggered, this, [this, name] { openWindow(name); });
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
    opener(file, QStringLiteral("mnuFilePageSetup"), QStringLiteral("页面设置(&U)..."));
    opener(file, QStringLiteral("yulan"), QStringLiteral("预览(&V)"));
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

    QMenu* sections = addSubMenu(bar, QStringLiteral("jmtx"), QStringLiteral("截面特性(&T)"));
    opener(sections, QStringLiteral("gjt"), QStringLiteral("钢筋砼构件"));
    opener(sections, QStringLiteral("yyljgtx"), QStringLiteral("预应力砼构件"));
    addMenuSeparator(sections, QStringLiteral("sy6"));
    opener(sections, QStringLiteral("cdgjmjzl"), QStringLiteral("钢筋面积重量"));
    opener(sections, QStringLiteral("menutzhl"), QStringLiteral("张拉伸长量"));

    QMenu* distribution = addSubMenu(bar, QStringLiteral("hxfbxs"), QStringLiteral("分布系数(&P)"));
    opener(distribution, QStringLiteral("pxsy"), QStringLiteral("偏心受压法"));
    opener(distribution, QStringLiteral("gjjb"), QStringLiteral("刚铰接板法"));
    opener(distribution, QStringLiteral("bnb"), QStringLiteral("比拟板法"));

    QMenu* foundations = addSubMenu(bar, QStringLiteral("jcjs"), QStringLiteral("基础计算(&J)"));
    opener(foundations, QStringLiteral("dpzhnl"), QStringLiteral("单排桩内力"));
    opener(foundations, QStringLiteral("dupzhnl"), QStringLiteral("多排桩内力"));
    addMenuSeparator(foundations, QStringLiteral("sl5"));
    opener(foundations, QStringLiteral("yxpxsj"), QStringLiteral("圆形偏心设计"));

    QMenu* design = addSubMenu(bar, QStringLiteral("pjjs"), QStringLiteral("配筋计算(&J)"));
    opener(design, QStringLiteral("menuchdwj"), QStringLiteral("车道弯距剪力"));
    opener(design, QStringLiteral("wjjl"), QStringLiteral("弯矩剪力"));
    opener(design, QStringLiteral("hzzh"), QStringLiteral("荷载组合"));
    addMenuSeparator(design, QStringLiteral("sy2"));
    opener(design, QStringLiteral("jxl"), QStringLiteral("受弯计算"));
    opener(design, QStringLiteral("shouj"), QStringLiteral("受剪计算"));
    opener(design, QStringLiteral("klxys"), QStringLiteral("抗裂性验算"));
    addMenuSeparator(design, QStringLiteral("sl6"));
    opener(design, QStringLiteral("jxpxsj"), QStringLiteral("矩形偏心设计"));
    opener(design, QStringLiteral("sgjdyl"), QStringLiteral("施工阶段应力"));

    QMenu* help = addSubMenu(bar, QStringLiteral("HELP"), QStringLiteral("帮助(&H)"));
    opener(help, QStringLiteral("about"), QStringLiteral("帮助(&H)"));
    addMenuSeparator(help, QStringLiteral("sy3"));
    opener(help, QStringLiteral("ab"), QStringLiteral("关于(&A)"));
}

void FrmQljs::buildToolbar()
{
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
    if (reportFileName().isEmpty()) {
        const std::optional<QString> path = askSavePath();
        if (!path)
            return false;
        setFileName(*path);
    }
    // A modified report is written, also when it is blank, so the file matches the box.
    if (reportDirty() && !writeDocument(reportFileName()))
        return false;  // said so; the report stays modified and the caption as it was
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

FormWindow* FrmQljs::windowObject(const QString& windowName)
{
    const Opener* found = nullptr;
    for (const Opener& o : openers())
        if (o.windowName == windowName)
            found = &o;
    return windowFor(windowName, [&]() -> FormWindow* {
        if (FormWindow* made = catalog_.create(windowName, context()))
            return made;
        if (!found)
            return nullptr;
        auto* standIn = new StandInWindow(found->modal ? this : nullptr, found->windowName, found->caption);
        // Only the page setup and the preview close on Esc.
        standIn->setEscCloses(isPrintingWindow(windowName));
        return standIn;
    });
}

FormWindow* FrmQljs::openWindow(const QString& menuItem)
{
    const Opener* found = nullptr;
    for (const Opener& o : openers())
        if (o.menuItem == menuItem)
            found = &o;
    if (!found)
        return nullptr;
    try {
        FormWindow* w = windowObject(found->windowName);
        if (!w)
            return nullptr;
        if (found->modal)
            w->showModal();
        else
            w->showModeless();
        return w;
    } catch (...) {
        return nullptr;  // a failing opener ends without a message
    }
}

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
