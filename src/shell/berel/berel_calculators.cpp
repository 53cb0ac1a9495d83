// The bridge program's calculator table and the windows the program builds itself.
#include "shell/berel/frm_qljs.h"

#include "framework/bridge_help.h"
#include "shell/areas.h"
#include "shell/berel/berel_about.h"
#include "shell/printing/printing_windows.h"

namespace kc::shell {

namespace {

// The bridge calculators are modeless windows without owner unless said otherwise.
CalculatorRow row(const char* menu, const char* separator, const char* item, const char* text, const char* window,
                  const char* caption, const char* area, Modality modality = Modality::Modeless,
                  Owner owner = Owner::None)
{
    // The values are passed by position, and the order differs from the parameters: the area goes
    // last in CalculatorRow, but comes before modality and owner here so that those two can be
    // left out. The literals hold Chinese text and are read as UTF-8.
    return CalculatorRow{QString::fromUtf8(menu),   QString::fromUtf8(separator), QString::fromUtf8(item),
                         QString::fromUtf8(text),   QString::fromUtf8(window),    QString::fromUtf8(caption),
                         modality,                  owner,                        QString::fromUtf8(area)};
}

// Area names are folders under src/, written as in the area lists; Shell marks the windows that do
// not come from a calculator area.
const char* const Sections = "bridge/sections";
const char* const Distribution = "bridge/distribution";
const char* const Foundations = "bridge/foundations";
const char* const Design = "bridge/design";
const char* const Shell = "shell";
const Modality Modal = Modality::Modal;
const Owner Main = Owner::MainWindow;

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. An empty second field means no separator: "cdgjmjzl" has "sy6" before it, "gjt" has
// none. A row without modality and owner is modeless and has no owner; the rows that name them are
// modal over the main window. The window name must match the one in the catalog letter for letter,
// as "frmAbout" does below.
const CalculatorTable& FrmQljs::calculators()
{
    // menu, separator before, menu item, its text, window, caption, area[, modality, owner]
    static const CalculatorTable table = {
        row("wenjian", "", "mnuFilePageSetup", "页面设置(&U)...", "frmyemsz", "页面设置", Shell, Modal, Main),
        row("wenjian", "", "yulan", "预览(&V)", "frmdyyl", "打印预览", Shell, Modal, Main),

        row("jmtx", "", "gjt", "钢筋砼构件", "frmjmtx", "截面特性", Sections),
        row("jmtx", "", "yyljgtx", "预应力砼构件", "frmzhuti", "预应力砼构件几何性质", Sections),
        row("jmtx", "sy6", "cdgjmjzl", "钢筋面积重量", "frmgjmjzl", "钢筋面积重量", Sections, Modal, Main),
        row("jmtx", "", "menutzhl", "张拉伸长量", "frmzhlsh", "桥梁后张法钢材伸长量", Sections, Modal, Main),

        row("hxfbxs", "", "pxsy", "偏心受压法", "frmpxylf", "修正偏心压力法计算横向分布系数：", Distribution),
        row("hxfbxs", "", "gjjb", "刚铰接板法", "frmgjj", "刚（铰）接板（梁）法", Distribution),
        row("hxfbxs", "", "bnb", "比拟板法", "frmbnbf", "比拟板法", Distribution),

        row("jcjs", "", "dpzhnl", "单排桩内力", "frmdpzjs", "单排桩基内力计算", Foundations),
        row("jcjs", "", "dupzhnl", "多排桩内力", "frmdpzh", "多排桩内力计算", Foundations),
        row("jcjs", "sl5", "yxpxsj", "圆形偏心设计", "frmyxpxgj", "圆形偏心构件计算", Foundations),

        row("pjjs", "", "menuchdwj", "车道弯距剪力", "frmchdwj", "车道弯距剪力", Design),
        row("pjjs", "", "wjjl", "弯矩剪力", "frmwjjl", "弯矩及剪力计算", Design),
        row("pjjs", "", "hzzh", "荷载组合", "frmhzzh", "荷载组合", Design),
        row("pjjs", "sy2", "jxl", "受弯计算", "frmswgj", "受弯构件计算", Design),
        row("pjjs", "", "shouj", "受剪计算", "frmjljs", "剪力计算：", Design),
        row("pjjs", "", "klxys", "抗裂性验算", "frmswgjkl", "受弯构件抗裂性验算", Design),
        row("pjjs", "sl6", "jxpxsj", "矩形偏心设计", "frmjxpxjs", "矩形偏心受压构件", Design),
        row("pjjs", "", "sgjdyl", "施工阶段应力", "frmsgjdyl", "施工阶段应力验算", Design),

        row("HELP", "", "about", "帮助(&H)", "frmqljsh", "帮助文件", Shell, Modal, Main),
        row("HELP", "sy3", "ab", "关于(&A)", "frmAbout", "关于 Kelvra桥梁计算器", Shell, Modal, Main),
    };
    return table;
}

// Fills the catalog from three sources: the about and help windows here, the printing windows, and
// the calculators of the areas.
void registerBerelWindows(framework::BerelCatalog& catalog)
{
    using framework::BerelContext;
    // Only a recipe is stored: the window is made when the function is called, with the owner from
    // the context of that call.
    catalog.add(QStringLiteral("frmAbout"), [](const BerelContext& c) { return new BerelAbout(c.owner); });
    // The name is given twice, once as the catalog's key and once to the help window itself; keep
    // the two alike.
    catalog.add(QStringLiteral("frmqljsh"), [](const BerelContext& c) {
        return framework::createBridgeHelpWindow(QStringLiteral("frmqljsh"), c.owner);
    });
    // The printing windows are registered with the bridge program's own print profile.
    registerPrintingWindows(catalog, PrintProfile::berel());
    registerBerelAreas(catalog);
}

}  // namespace kc::shell
