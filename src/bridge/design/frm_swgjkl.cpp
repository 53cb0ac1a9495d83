/*
 * Runs one crack-width check per press of the compute button and collects the results for a report
 * written on closing. The load step fills the three lists, empties the boxes and leaves the result
 * list with its header alone. A computation then reads the controls into one input record,
 * searches for a result and, if there is one, appends its lines and takes a snapshot of the input
 * texts. On closing, the guard lets the report through only after such a success. The sheet joins
 * the snapshot, which covers the last run, with the result list, which covers all runs since
 * loading.
 */
#include "bridge/design/frm_swgjkl.h"

#include "bridge/design/crack_width.h"
#include "bridge/design/design_controls.h"
#include "bridge/design/design_messages.h"
#include "bridge/design/design_sheet.h"
#include "framework/controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kc::bridge::design {

using framework::CalculatorSpec;

namespace {

// Object name of the result list; building, loading, computing and closing all look the list up by
// it, so it has to stay the same for all four.
const QString ResultList = QStringLiteral("List3");
// The inputs the report echoes.
const QStringList InputNames = {QStringLiteral("Combo1"), QStringLiteral("Combo2"), QStringLiteral("Combo3"),
                                QStringLiteral("Text8"),  QStringLiteral("Text9"),  QStringLiteral("Text1"),
                                QStringLiteral("Text2"),  QStringLiteral("Text3"),  QStringLiteral("Text4"),
                                QStringLiteral("Text5"),  QStringLiteral("Text6"),  QStringLiteral("Text7")};

}  // namespace

FrmSwgjkl::FrmSwgjkl(const framework::BerelContext& context) : CalculatorWindow(context, spec()) {}

CalculatorSpec FrmSwgjkl::spec()
{
    CalculatorSpec s;
    s.rule = framework::ReportRule::ReportOnClose;
    s.indent = 4;
    // The same notice that compute() returns when the search finds nothing, so the user sees one
    // message whichever way a run fails.
    s.catchAll = notice(CrackWidthCheckInputsMessage);
    return s;
}

void FrmSwgjkl::buildControls(QWidget* host)
{
    auto* page = new QVBoxLayout(host);
    auto* top = new QHBoxLayout;

    QGroupBox* first = framework::makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("准备数据1"));
    auto* firstRows = new QGridLayout(first);
    framework::addLabelAndField(firstRows, 0, 0, QStringLiteral("Label10"), QStringLiteral("受拉筋分布形式"),
                                framework::makeEditableCombo(first, QStringLiteral("Combo1")));
    framework::addLabelAndField(firstRows, 1, 0, QStringLiteral("Label11"), QStringLiteral("容许裂缝宽度参数"),
                                framework::makeEditableCombo(first, QStringLiteral("Combo2")));
    framework::addLabelAndField(firstRows, 2, 0, QStringLiteral("Label12"), QStringLiteral("钢筋特征参数"),
                                framework::makeEditableCombo(first, QStringLiteral("Combo3")));
    framework::addLabelAndField(firstRows, 3, 0, QStringLiteral("Label8"), QStringLiteral("受拉钢筋直径(mm)"),
                                framework::makeInputBox(first, QStringLiteral("Text8")));
    framework::addLabelAndField(firstRows, 4, 0, QStringLiteral("Label9"), QStringLiteral("截面号码"),
                                framework::makeInputBox(first, QStringLiteral("Text9")));
    top->addWidget(first);

    QGroupBox* second = makeBoxFrame(host, QStringLiteral("Frame3"), QStringLiteral("准备数据2"),
                                     {{"Text1", u"永久荷载产生的弯距(KN.m)", "Label1"},
                                      {"Text2", u"汽车和人群荷载产生的弯距", "Label2"},
                                      {"Text3", u"挂车或履带车荷载产生的弯距", "Label3"},
                                      {"Text4", u"截面有效高度(cm)  ＝", "Label4"},
                                      {"Text5", u"梁肋宽度(cm)      ＝", "Label5"},
                                      {"Text6", u"受拉区翼缘厚度(cm)＝", "Label6"},
                                      {"Text7", u"受拉区翼缘宽度(cm)＝", "Label7"}});
    // Only the first caption above names the unit, so all three moment boxes get it as a tooltip.
    // The lookup result is used without a null test, so these names must match boxes created in
    // the table just above.
    for (const char* name : {"Text1", "Text2", "Text3"})
        second->findChild<QLineEdit*>(QString::fromLatin1(name))->setToolTip(QStringLiteral("单位：KN.m"));
    top->addWidget(second);
    page->addLayout(top);

    QGroupBox* results = framework::makeFrame(host, QStringLiteral("Frame4"), QStringLiteral("计算结果"));
    auto* resultRows = new QVBoxLayout(results);
    resultRows->addWidget(makeResultList(results, ResultList));
    page->addWidget(results);

    auto* buttonRow = new QHBoxLayout;
    const QList<QPushButton*> buttons = framework::addButtonRow(
        buttonRow, host,
        {{QStringLiteral("Command1"), QStringLiteral("计算")}, {QStringLiteral("Command2"), QStringLiteral("关闭")}});
    page->addLayout(buttonRow);
    // The buttons come back in the order they were listed, so index 0 is Command1 (compute) and
    // index 1 is Command2 (close); reordering the list means changing these indexes too.
    connectCompute(buttons[0]);
    connectClose(buttons[1]);
}

void FrmSwgjkl::loadStep()
{
    // The last argument is the text shown at the start. compute() passes the texts of these three
    // lists on to barArrangement, exposureFactor and surfaceFactor, so a reworded entry must still
    // be understood there.
    refillList(control<QComboBox>(QStringLiteral("Combo1")),
               {QStringLiteral("分散式"), QStringLiteral("钢筋骨架"), QStringLiteral("钢束")}, QStringLiteral("分散式"));
    refillList(control<QComboBox>(QStringLiteral("Combo2")), {QStringLiteral("正常大气下"), QStringLiteral("严重暴露下")},
               QStringLiteral("正常大气下"));
    refillList(control<QComboBox>(QStringLiteral("Combo3")), {QStringLiteral("光圆钢筋"), QStringLiteral("螺纹钢筋")},
               QStringLiteral("螺纹钢筋"));
    for (int k = 1; k <= 9; ++k)
        setControlText(QStringLiteral("Text%1").arg(k), QString());
    // Replaces whatever earlier runs left with the header line; each later computation appends
    // below it.
    framework::setListLines(control<QListWidget>(ResultList), {crackListHeader()});
    // Flag and snapshot are reset together with the list, so closing a freshly loaded window
    // without computing reports nothing.
    computed_ = false;
    computedInputs_.clear();
}

// Takes the texts as typed, not the parsed numbers, so the report repeats the user's own notation.
// Each box named in closingSheet() needs an entry in InputNames: a missing one would print as an
// empty value, because QHash::value returns an empty string for an unknown key.
QHash<QString, QString> FrmSwgjkl::inputTexts() const
{
    QHash<QString, QString> texts;
    for (const QString& name : InputNames)
        texts.insert(name, controlText(name));
    return texts;
}

// Reads all inputs first and changes the window only after the search has succeeded, so a failed
// run leaves the list, the flag and the snapshot of the last good run untouched.
Outcome FrmSwgjkl::compute()
{
    CrackInputs in;
    // The lists are editable, so what arrives here may be any typed text and not just one of the
    // loaded entries.
    in.arrangement = barArrangement(controlText(QStringLiteral("Combo1")));
    in.exposure = exposureFactor(controlText(QStringLiteral("Combo2")));
    in.surface = surfaceFactor(controlText(QStringLiteral("Combo3")));
    in.permanent = number(QStringLiteral("Text1"));
    in.vehicle = number(QStringLiteral("Text2"));
    in.trailer = number(QStringLiteral("Text3"));
    in.depth = number(QStringLiteral("Text4"));
    in.web = number(QStringLiteral("Text5"));
    in.flangeThickness = number(QStringLiteral("Text6"));
    in.flangeWidth = number(QStringLiteral("Text7"));
    in.diameter = number(QStringLiteral("Text8"));
    in.section = controlText(QStringLiteral("Text9"));

    const CrackSearch search = crackCheck(in);
    if (!search.found)  // no count up to the bound meets the allowed width
        return notice(CrackWidthCheckInputsMessage);
    auto* list = control<QListWidget>(ResultList);
    // Sets the old lines plus the new ones, so results pile up in the order they were computed.
    framework::setListLines(list, framework::listLines(list) + crackListLines(in, search.result));
    computed_ = true;
    // Overwrites the previous snapshot. After runs for three sections, the report echoes the
    // inputs of the third only, while the list still holds the lines of all three.
    computedInputs_ = inputTexts();
    // Puts the cursor in the diameter box with its text selected, so the next trial diameter can
    // be typed straight over the old one.
    if (auto* diameter = control<QLineEdit>(QStringLiteral("Text8"))) {
        diameter->setFocus();
        diameter->selectAll();
    }
    return Outcome();
}

bool FrmSwgjkl::reportGuard() const
{
    return computed_;
}

Outcome FrmSwgjkl::closingSheet()
{
    // The echo uses the snapshot, not the boxes, so edits made after the last successful run do
    // not reach the report.
    const QHash<QString, QString>& in = computedInputs_;
    QStringList out = sheetLines(
        {
            {nullptr},
            {u"    ～～～～～～受弯构件抗裂性验算～～～～～～"},
            {nullptr},
            {u"    输入数据："},
            {nullptr},
            {u"    受拉筋分布形式  ＝", "Combo1"},
            {u"    容许裂缝宽度参数＝", "Combo2"},
            {u"    钢筋特征参数    ＝", "Combo3"},
            {u"    受拉钢筋直径(mm)＝", "Text8"},
            {u"    截面号码        ＝", "Text9"},
            {u"    永久荷载产生的弯距(KN.m)  ＝", "Text1"},
            {u"    汽车和人群荷载产生的弯距  ＝", "Text2"},
            {u"    挂车或履带车荷载产生的弯距＝", "Text3"},
            {u"    截面有效高度(cm)  ＝", "Text4"},
            {u"    梁肋宽度(cm)      ＝", "Text5"},
            {u"    受拉区翼缘厚度(cm)＝", "Text6"},
            {u"    受拉区翼缘宽度(cm)＝", "Text7"},
            {u"    "},
            {u"    计算结果："},
            {nullptr},
        },
        [&in](const QString& box) { return in.value(box); });
    // Copies the header and every run's lines, indented by four spaces to line up with the
    // captions above. The list widget must still exist at this point, as the result lines are kept
    // nowhere else.
    for (const QString& line : framework::listLines(control<QListWidget>(ResultList)))
        out << QStringLiteral("    ") + line;
    out << QString();
    return Outcome(out);
}

}  // namespace kc::bridge::design
