#include "frm_main.h"

#include "shell/form_window.h"
#include "shell/report_text_box.h"
#include "shell/stand_in_window.h"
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

const QList<FrmMain::Opener>& FrmMain::openers()
{
    static const QList<Opener> table = {
        {QStringLiteral("wjkzh"), QStringLiteral("frmwjkzh"), QStringLiteral("外距控制")},
        {QStringLiteral("qxckz"), QStringLiteral("frmqxckz"), QStringLiteral("切线长控制")},
        {QStringLiteral("zhijkzh"), QStringLiteral("frmzjkz"), QStringLiteral("支距控制")},
        {QStringLiteral("jbxfsh"), QStringLiteral("frmpqxfs"), QStringLiteral("基本型敷设")},
        {QStringLiteral("fdcxfs"), QStringLiteral("frmfdcfs"), QStringLiteral("非对称型敷设")},
        {QStringLiteral("quxfs"), QStringLiteral("frmqxfsu"), QStringLiteral("缓和曲线反算")},
        {QStringLiteral("qjxpqx"), QStringLiteral("frmqjxpqx"), QStringLiteral("切基线平曲线")},
        {QStringLiteral("fuquxian"), QStringLiteral("frmfuqx"), QStringLiteral("复曲线")},
        {QStringLiteral("xjdpqx"), QStringLiteral("frmxjdpqx"), QStringLiteral("虚交点平曲线")},
        {QStringLiteral("sxqxsj"), QStringLiteral("frmsxqxsj"), QStringLiteral("S型曲线设计")},
        {QStringLiteral("txqxsj"), QStringLiteral("frmtxpqx"), QStringLiteral("凸型平曲线")},
        {QStringLiteral("lxqxsj"), QStringLiteral("frmlxqxsj"), QStringLiteral("卵型曲线设计")},
        {QStringLiteral("lxqxjqj"), QStringLiteral("frmlxqxjj"), QStringLiteral("卵型曲线精解")},
        {QStringLiteral("sdyqxfs"), QStringLiteral("frmsdyqxsj"), QStringLiteral("三点圆曲线设计")},
        {QStringLiteral("hwxjzb"), QStringLiteral("frmhwxjzb"), QStringLiteral("红外线极坐标放样")},
        {QStringLiteral("zzddzb"), QStringLiteral("frmzzddzb"), QStringLiteral("中桩大地坐标")},
        {QStringLiteral("shzcl"), QStringLiteral("frmshzcl"), QStringLiteral("水准测量")},
        {QStringLiteral("tyzhb"), QStringLiteral("frmtyzhb"), QStringLiteral("缓和曲线计算")},
        {QStringLiteral("zhbzhh"), QStringLiteral("frmzhbzh"), QStringLiteral("坐标转换")},
        {QStringLiteral("gljsbz"), QStringLiteral("frmgljszz"), QStringLiteral("各级公路技术标准")},
        {QStringLiteral("jkchg"), QStringLiteral("frmjiakcg"), QStringLiteral("加宽超高")},
        {QStringLiteral("hjinj"), QStringLiteral("frmhjinj"), QStringLiteral("横净距计算")},
        {QStringLiteral("menushtsj"), QStringLiteral("frmsntshj"), QStringLiteral("水泥砼路面设计 (JTG D40-2002)")},
        {QStringLiteral("sqxjs"), QStringLiteral("frmsqxjs"), QStringLiteral("竖曲线计算")},
        {QStringLiteral("xxghqj"), QStringLiteral("frmghqj"), QStringLiteral("线形规划求解")},
        {QStringLiteral("sgwltjs"), QStringLiteral("frmsgwlt"), QStringLiteral("施工网络图")},
        {QStringLiteral("zdljjs"), QStringLiteral("frmzdljjs"), QStringLiteral("最短路径计算")},
        {QStringLiteral("menuhdchd"), QStringLiteral("frmhdchd"), QStringLiteral("涵洞长度")},
        {QStringLiteral("menubzyq"), QStringLiteral("frmbazyq"), QStringLiteral("八字翼墙")},
        {QStringLiteral("menuzhxhup"), QStringLiteral("frmzhxhp"), QStringLiteral("锥形护坡")},
        {QStringLiteral("hntphb"), QStringLiteral("frmhntphb"), QStringLiteral("混凝土配合比")},
        {QStringLiteral("tqdpd"), QStringLiteral("frmqdpd"), QStringLiteral("强度评定")},
        {QStringLiteral("shntlmphb"), QStringLiteral("frmshntpb"), QStringLiteral("水泥砼路面配合比")},
        {QStringLiteral("bklcwc"), QStringLiteral("frmbklcwc"), QStringLiteral("贝克曼梁测弯沉")},
        {QStringLiteral("plfbzft"), QStringLiteral("frmplfbzft"), QStringLiteral("频率分布直方图")},
        {QStringLiteral("yyqxnh"), QStringLiteral("frmyyqxnh"), QStringLiteral("一元曲线拟合")},
        {QStringLiteral("dcxnh"), QStringLiteral("frmdcnh"), QStringLiteral("n次多项式拟合")},
        {QStringLiteral("menuysdhd"), QStringLiteral("frmysdhd"), QStringLiteral("压实度和厚度计算")},
        {QStringLiteral("dbxmj"), QStringLiteral("frmdbxmj"), QStringLiteral("多边形面积计算")},
        {QStringLiteral("menuxxfc"), QStringLiteral("frmxxfc"), QStringLiteral("线性方程")},
        {QStringLiteral("menulxxjd"), QStringLiteral("frmjfcjd"), QStringLiteral("解方程")},
        {QStringLiteral("menucygsh"), QStringLiteral("frmcygs"), QStringLiteral("常用公式")},
        {QStringLiteral("menujsq"), QStringLiteral("frmjsq"), QStringLiteral("表达式计算器")},
        {QStringLiteral("mnuFilePageSetup"), QStringLiteral("frmyemsz"), QStringLiteral("页面设置")},
        {QStringLiteral("mnuFilePrintPreview"), QStringLiteral("frmdyyl"), QStringLiteral("打印预览")},
        {QStringLiteral("mnuHlp"), QStringLiteral("frmbzwjct"), QStringLiteral("帮助文件")},
        {QStringLiteral("mnuHelpAbout"), QStringLiteral("frmAbout"), QStringLiteral("关于 Kelvra公路测设软件")},
    };
    return table;
}

DocumentProfile FrmMain::documentProfile()
{
    DocumentProfile p;
    p.title = Title;
    p.openFilter = QStringLiteral("公路测设(*.kvd)|*.kvd|所有文件(*.*)|*.*");
    p.saveFilter = QStringLiteral("公路测设(*.kvd)|*.kvd|all files(*.*)|*.*");
    p.program = QStringLiteral("vanto");
    p.extension = QStringLiteral(".kvd");
    p.reportTitle = QStringLiteral("公 路 测 设 计 算 书");
    return p;
}

std::function<void(FrmMain&)>& FrmMain::printHandler()
{
    static std::function<void(FrmMain&)> handler = [](FrmMain&) {};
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
    auto opener = [this](QMenu* menu, const QString& name, const QString& caption) {
        QAction* a = addMenuAction(menu, name, caption);
        connect(a, &QAction::triggered, this, [this, name] { openWindow(name); });
    };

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
    opener(file, QStringLiteral("mnuFilePageSetup"), QStringLiteral("页面设置(&U)..."));
    opener(file, QStringLiteral("mnuFilePrintPreview"), QStringLiteral("打印预览(&V)"));
    connect(addMenuAction(file, QStringLiteral("mnuFilePrint"), QStringLiteral("打印(&P)...")),
            &QAction::triggered, this, [this] {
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

    QMenu* survey = addSubMenu(bar, QStringLiteral("mnuceliang"), QStringLiteral("测量(&S)"));
    QMenu* single = addSubMenu(survey, QStringLiteral("djdpqx"), QStringLiteral("单交点平曲线"));
    opener(single, QStringLiteral("wjkzh"), QStringLiteral("外距控制"));
    opener(single, QStringLiteral("qxckz"), QStringLiteral("切线长控制"));
    opener(single, QStringLiteral("zhijkzh"), QStringLiteral("支距控制"));
    opener(single, QStringLiteral("jbxfsh"), QStringLiteral("基本型敷设"));
    opener(single, QStringLiteral("fdcxfs"), QStringLiteral("非对称型敷设"));
    opener(single, QStringLiteral("quxfs"), QStringLiteral("曲线反算"));
    addMenuSeparator(survey, QStringLiteral("sl1"));
    opener(survey, QStringLiteral("qjxpqx"), QStringLiteral("切基线平曲线"));
    opener(survey, QStringLiteral("fuquxian"), QStringLiteral("复曲线平曲线"));
    opener(survey, QStringLiteral("xjdpqx"), QStringLiteral("虚交点平曲线"));
    addMenuSeparator(survey, QStringLiteral("sl2"));
    QMenu* special = addSubMenu(survey, QStringLiteral("tspqx"), QStringLiteral("特殊平曲线"));
    opener(special, QStringLiteral("sxqxsj"), QStringLiteral("S型曲线设计"));
    opener(special, QStringLiteral("txqxsj"), QStringLiteral("凸型曲线设计"));
    opener(special, QStringLiteral("lxqxsj"), QStringLiteral("卵型曲线设计"));
    opener(special, QStringLiteral("lxqxjqj"), QStringLiteral("卵型曲线精确解"));
    opener(special, QStringLiteral("sdyqxfs"), QStringLiteral("三点圆曲线设计"));
    addMenuSeparator(survey, QStringLiteral("sl3"));
    opener(survey, QStringLiteral("hwxjzb"), QStringLiteral("红外线极坐标"));
    opener(survey, QStringLiteral("zzddzb"), QStringLiteral("中桩大地坐标"));
    addMenuSeparator(survey, QStringLiteral("sl8"));
    opener(survey, QStringLiteral("shzcl"), QStringLiteral("水准测量"));
    opener(survey, QStringLiteral("tyzhb"), QStringLiteral("缓和曲线统一坐标"));
    opener(survey, QStringLiteral("zhbzhh"), QStringLiteral("坐标转换"));

    QMenu* design = addSubMenu(bar, QStringLiteral("shej"), QStringLiteral("设计(&D)"));
    opener(design, QStringLiteral("gljsbz"), QStringLiteral("公路技术标准"));
    opener(design, QStringLiteral("jkchg"), QStringLiteral("加宽超高"));
    opener(design, QStringLiteral("hjinj"), QStringLiteral("横净距"));
    addMenuSeparator(design, QStringLiteral("sy33"));
    opener(design, QStringLiteral("menushtsj"), QStringLiteral("水泥砼路面"));
    opener(design, QStringLiteral("sqxjs"), QStringLiteral("竖曲线计算"));

    QMenu* build = addSubMenu(bar, QStringLiteral("shigong"), QStringLiteral("施工(&C)"));
    opener(build, QStringLiteral("xxghqj"), QStringLiteral("线性规划求解"));
    opener(build, QStringLiteral("sgwltjs"), QStringLiteral("施工网络图"));
    opener(build, QStringLiteral("zdljjs"), QStringLiteral("最短路径计算"));
    addMenuSeparator(build, QStringLiteral("sy25"));
    QMenu* culvert = addSubMenu(build, QStringLiteral("menuhd"), QStringLiteral("涵洞工程"));
    opener(culvert, QStringLiteral("menuhdchd"), QStringLiteral("涵洞长度计算"));
    opener(culvert, QStringLiteral("menubzyq"), QStringLiteral("八字翼墙"));
    opener(culvert, QStringLiteral("menuzhxhup"), QStringLiteral("锥形护坡"));

    QMenu* test = addSubMenu(bar, QStringLiteral("shiyan"), QStringLiteral("试验(&E)"));
    opener(test, QStringLiteral("hntphb"), QStringLiteral("混凝土配合比"));
    opener(test, QStringLiteral("tqdpd"), QStringLiteral("水泥砼强度评定"));
    addMenuSeparator(test, QStringLiteral("sl9"));
    opener(test, QStringLiteral("shntlmphb"), QStringLiteral("水泥砼路面配合比"));
    opener(test, QStringLiteral("bklcwc"), QStringLiteral("贝克曼梁测弯沉"));
    addMenuSeparator(test, QStringLiteral("sy12"));
    opener(test, QStringLiteral("plfbzft"), QStringLiteral("频率分布直方图"));
    opener(test, QStringLiteral("yyqxnh"), QStringLiteral("一元曲线拟合"));
    opener(test, QStringLiteral("dcxnh"), QStringLiteral("多次项拟合"));
    opener(test, QStringLiteral("menuysdhd"), QStringLiteral("压实度厚度评定"));

    QMenu* tool = addSubMenu(bar, QStringLiteral("menutool"), QStringLiteral("工具(&T)"));
    opener(tool, QStringLiteral("dbxmj"), QStringLiteral("多边形面积"));
    addMenuSeparator(tool, QStringLiteral("sy35"));
    opener(tool, QStringLiteral("menuxxfc"), QStringLiteral("线性方程"));
    opener(tool, QStringLiteral("menulxxjd"), QStringLiteral("两线相交"));
    addMenuSeparator(tool, QStringLiteral("sy36"));
    opener(tool, QStringLiteral("menucygsh"), QStringLiteral("常用公式"));
    addMenuSeparator(tool, QStringLiteral("sy30"));
    opener(tool, QStringLiteral("menujsq"), QStringLiteral("计算器"));

    QMenu* help = addSubMenu(bar, QStringLiteral("mnuHelp"), QStringLiteral("帮助(&H)"));
    opener(help, QStringLiteral("mnuHlp"), QStringLiteral("帮助(&S)..."));
    addMenuSeparator(help, QStringLiteral("mnuHelpBar0"));
    connect(addMenuAction(help, QStringLiteral("rjzhuy"), QStringLiteral("软件主页")), &QAction::triggered, this,
            [] { platform::openWithDefaultProgram(QUrl(HomePage)); });
    opener(help, QStringLiteral("mnuHelpAbout"), QStringLiteral("关于本程序(&A) "));
}

void FrmMain::buildToolbar()
{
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
        if (reportFileName().isEmpty()) {
            const std::optional<QString> path = askSavePath();
            if (!path)
                return false;
            setFileName(*path);
        }
        if (!writeDocument(reportFileName()))
            return false;
    }
    showNameCaption();
    markClean();
    return true;
}

bool FrmMain::fileSaveAs()
{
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
    exitProgram([this] { return fileSave(); });
}

void FrmMain::clearReport()
{
    clearWithQuestion(QStringLiteral("将清空文本文件，确定吗？"), platform::NoticeTitle);
}

void FrmMain::toolbarClick(const QString& key)
{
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

FormWindow* FrmMain::openWindow(const QString& menuItem)
{
    const Opener* found = nullptr;
    for (const Opener& o : openers())
        if (o.menuItem == menuItem)
            found = &o;
    if (!found)
        return nullptr;
    const bool modeless = found->windowName == QLatin1String("frmjsq");
    const VantoContext context{modeless ? nullptr : this, this};
    // A failure while the window is created, loaded or shown ends the opener silently.
    try {
        FormWindow* w = windowFor(found->windowName, [&]() -> FormWindow* {
            if (FormWindow* made = catalog_.create(found->windowName, context))
                return made;
            return new StandInWindow(context.mainWindow, found->windowName, found->caption);
        });
        if (!w)
            return nullptr;
        if (modeless) {
            w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
            w->showModeless();
        } else {
            w->showModal();
        }
        return w;
    } catch (const std::exception&) {
        return nullptr;
    }
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    // A cancelled or failed save keeps the program open.
    if (closeWithQuestion([this] { return fileSaveAs(); }))
        event->accept();
    else
        event->ignore();
}

}  // namespace kc::shell
