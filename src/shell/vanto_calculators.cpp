// The highway program's calculator table and the windows the program builds itself.
#include "shell/frm_main.h"

#include "shell/about_help.h"
#include "shell/areas.h"
#include "shell/printing/printing_windows.h"

namespace kc::shell {

namespace {

// Builds one table row from UTF-8 literals. The area comes before modality and owner here, though
// CalculatorRow stores it last, so that those two can be left off: a row without them is modal and
// owned by the main window. Only menujsq overrides them, with ModelessOnTop and Owner::None, and
// ownerOf then gives its window no owner. The first seven arguments are all plain strings, so two
// that are swapped still compile; check their order against the column list above the table.
CalculatorRow row(const char* menu, const char* separator, const char* item, const char* text, const char* window,
                  const char* caption, const char* area, Modality modality = Modality::Modal,
                  Owner owner = Owner::MainWindow)
{
    return CalculatorRow{QString::fromUtf8(menu),   QString::fromUtf8(separator), QString::fromUtf8(item),
                         QString::fromUtf8(text),   QString::fromUtf8(window),    QString::fromUtf8(caption),
                         modality,                  owner,                        QString::fromUtf8(area)};
}

// Makes a row that adds a submenu instead of a window. Its name is what later rows give as their
// menu: djdpqx is declared under mnuceliang, and the rows that start with djdpqx then fill it. A
// misspelt menu in one of those rows is not caught when compiling.
CalculatorRow submenu(const char* menu, const char* separator, const char* name, const char* text)
{
    return submenuRow(QString::fromUtf8(menu), QString::fromUtf8(separator), QString::fromUtf8(name),
                      QString::fromUtf8(text));
}

// Values of the area column, named once so that rows of one area cannot differ in spelling. The
// area is independent of the menu an item sits in: shzcl is in the mnuceliang menu but belongs to
// Testing, while its neighbour tyzhb belongs to Curves.
const char* const Curves = "highway/curves";
const char* const Multipoint = "highway/curves/multipoint";
const char* const Alignment = "highway/alignment";
const char* const Testing = "highway/testing";
const char* const Materials = "highway/materials";
const char* const Structures = "highway/structures";
const char* const Tools = "highway/tools";
const char* const Shell = "shell";

}  // namespace

// The table is built on the first call and kept for the life of the process, so references to its
// rows stay valid. Row order is menu order, because addTableItems adds items as they come, and
// each submenu row stands before the rows that fill it. The menu item and the window have separate
// names that cannot be derived from each other (zhijkzh opens frmzjkz): openWindow is given the
// first, existingWindow the second. Menu text and caption may differ as well, as for quxfs.
const CalculatorTable& FrmMain::calculators()
{
    // menu, separator before, menu item, its text, window, caption, area[, modality, owner]
    static const CalculatorTable table = {
        row("mnuFile", "", "mnuFilePageSetup", "页面设置(&U)...", "frmyemsz", "页面设置", Shell),
        row("mnuFile", "", "mnuFilePrintPreview", "打印预览(&V)", "frmdyyl", "打印预览", Shell),

        submenu("mnuceliang", "", "djdpqx", "单交点平曲线"),
        row("djdpqx", "", "wjkzh", "外距控制", "frmwjkzh", "外距控制", Curves),
        row("djdpqx", "", "qxckz", "切线长控制", "frmqxckz", "切线长控制", Curves),
        row("djdpqx", "", "zhijkzh", "支距控制", "frmzjkz", "支距控制", Curves),
        row("djdpqx", "", "jbxfsh", "基本型敷设", "frmpqxfs", "基本型敷设", Curves),
        row("djdpqx", "", "fdcxfs", "非对称型敷设", "frmfdcfs", "非对称型敷设", Curves),
        row("djdpqx", "", "quxfs", "曲线反算", "frmqxfsu", "缓和曲线反算", Curves),
        row("mnuceliang", "sl1", "qjxpqx", "切基线平曲线", "frmqjxpqx", "切基线平曲线", Multipoint),
        row("mnuceliang", "", "fuquxian", "复曲线平曲线", "frmfuqx", "复曲线", Multipoint),
        row("mnuceliang", "", "xjdpqx", "虚交点平曲线", "frmxjdpqx", "虚交点平曲线", Multipoint),
        submenu("mnuceliang", "sl2", "tspqx", "特殊平曲线"),
        row("tspqx", "", "sxqxsj", "S型曲线设计", "frmsxqxsj", "S型曲线设计", Multipoint),
        row("tspqx", "", "txqxsj", "凸型曲线设计", "frmtxpqx", "凸型平曲线", Multipoint),
        row("tspqx", "", "lxqxsj", "卵型曲线设计", "frmlxqxsj", "卵型曲线设计", Multipoint),
        row("tspqx", "", "lxqxjqj", "卵型曲线精确解", "frmlxqxjj", "卵型曲线精解", Multipoint),
        row("tspqx", "", "sdyqxfs", "三点圆曲线设计", "frmsdyqxsj", "三点圆曲线设计", Multipoint),
        row("mnuceliang", "sl3", "hwxjzb", "红外线极坐标", "frmhwxjzb", "红外线极坐标放样", Alignment),
        row("mnuceliang", "", "zzddzb", "中桩大地坐标", "frmzzddzb", "中桩大地坐标", Alignment),
        row("mnuceliang", "sl8", "shzcl", "水准测量", "frmshzcl", "水准测量", Testing),
        row("mnuceliang", "", "tyzhb", "缓和曲线统一坐标", "frmtyzhb", "缓和曲线计算", Curves),
        row("mnuceliang", "", "zhbzhh", "坐标转换", "frmzhbzh", "坐标转换", Alignment),

        row("shej", "", "gljsbz", "公路技术标准", "frmgljszz", "各级公路技术标准", Structures),
        row("shej", "", "jkchg", "加宽超高", "frmjiakcg", "加宽超高", Alignment),
        row("shej", "", "hjinj", "横净距", "frmhjinj", "横净距计算", Alignment),
        row("shej", "sy33", "menushtsj", "水泥砼路面", "frmsntshj", "水泥砼路面设计 (JTG D40-2002)", Materials),
        row("shej", "", "sqxjs", "竖曲线计算", "frmsqxjs", "竖曲线计算", Alignment),

        row("shigong", "", "xxghqj", "线性规划求解", "frmghqj", "线形规划求解", Tools),
        row("shigong", "", "sgwltjs", "施工网络图", "frmsgwlt", "施工网络图", Tools),
        row("shigong", "", "zdljjs", "最短路径计算", "frmzdljjs", "最短路径计算", Tools),
        submenu("shigong", "sy25", "menuhd", "涵洞工程"),
        row("menuhd", "", "menuhdchd", "涵洞长度计算", "frmhdchd", "涵洞长度", Structures),
        row("menuhd", "", "menubzyq", "八字翼墙", "frmbazyq", "八字翼墙", Structures),
        row("menuhd", "", "menuzhxhup", "锥形护坡", "frmzhxhp", "锥形护坡", Structures),

        row("shiyan", "", "hntphb", "混凝土配合比", "frmhntphb", "混凝土配合比", Materials),
        row("shiyan", "", "tqdpd", "水泥砼强度评定", "frmqdpd", "强度评定", Testing),
        row("shiyan", "sl9", "shntlmphb", "水泥砼路面配合比", "frmshntpb", "水泥砼路面配合比", Materials),
        row("shiyan", "", "bklcwc", "贝克曼梁测弯沉", "frmbklcwc", "贝克曼梁测弯沉", Testing),
        row("shiyan", "sy12", "plfbzft", "频率分布直方图", "frmplfbzft", "频率分布直方图", Testing),
        row("shiyan", "", "yyqxnh", "一元曲线拟合", "frmyyqxnh", "一元曲线拟合", Tools),
        row("shiyan", "", "dcxnh", "多次项拟合", "frmdcnh", "n次多项式拟合", Tools),
        row("shiyan", "", "menuysdhd", "压实度厚度评定", "frmysdhd", "压实度和厚度计算", Testing),

        row("menutool", "", "dbxmj", "多边形面积", "frmdbxmj", "多边形面积计算", Tools),
        row("menutool", "sy35", "menuxxfc", "线性方程", "frmxxfc", "线性方程", Tools),
        row("menutool", "", "menulxxjd", "两线相交", "frmjfcjd", "解方程", Tools),
        row("menutool", "sy36", "menucygsh", "常用公式", "frmcygs", "常用公式", Tools),
        row("menutool", "sy30", "menujsq", "计算器", "frmjsq", "表达式计算器", Tools, Modality::ModelessOnTop,
            Owner::None),

        row("mnuHelp", "", "mnuHlp", "帮助(&S)...", "frmbzwjct", "帮助文件", Shell),
        row("mnuHelp", "mnuHelpBar0", "mnuHelpAbout", "关于本程序(&A) ", "frmAbout", "关于 Kelvra公路测设软件", Shell),
    };
    return table;
}

void registerVantoWindows(framework::VantoCatalog& catalog)
{
    using framework::VantoContext;
    catalog.add(QStringLiteral("frmAbout"), [](const framework::VantoContext& c) { return new FrmAbout(c.owner); });
    catalog.add(QStringLiteral("frmbzwjct"), [](const framework::VantoContext& c) { return new FrmBzwjct(c.owner); });
    // The printing windows need a profile besides the catalog, and this program hands over the
    // vanto() one.
    registerPrintingWindows(catalog, PrintProfile::vanto());
    registerVantoAreas(catalog);
}

}  // namespace kc::shell
