#include "bridge/foundations/frm_dpzjs.h"

#include "bridge/foundations/foundations_messages.h"
#include "bridge/foundations/single_row_pile.h"
#include "framework/controls.h"
#include "common/number_rules.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <array>

namespace kc::bridge::foundations {

namespace {

struct BoxSpec {
    const char* name;
    const char* label;
    const char* toolTip;
};


// The input boxes of the frame "原始数据：".
constexpr std::array<BoxSpec, 15> InputBoxes = {{
    {"txtzd", "桩直径(m)＝", "单位：米"},
    {"txtzz", "柱直径(m)＝", "单位：米"},
    {"txtzl", "两桩间中心距离＝", "单位：米"},
    {"txtnu", "桩排数   ＝", ""},
    {"txtnum", "每排桩根数          ＝", ""},
    {"txtbb", "两边桩外侧边缘距离  ＝", "单位：米"},
    {"txtm", "地基比例系数m ＝", ""},
    {"txtrb", "桩身混凝土标号＝", "等级：20、25、30"},
    {"txtzdg", "柱顶标高(m)   ＝", "单位：米"},
    {"txtzdb", "桩顶标高(m)   ＝", "单位：米"},
    {"txtzcb", "最大冲刷线标高＝", "单位：米"},
    {"txth", "最大冲刷线至桩底距离＝", ""},
    {"TXTQI", "柱顶水平力＝", "单位：千牛"},
    {"TXTMI", "柱顶弯矩  ＝", "单位：千牛*米"},
    {"Text1", "柱顶竖直力＝", ""},
}};

// The scour-line boxes, both results and inputs.
constexpr std::array<BoxSpec, 3> ScourBoxes = {{
    {"txtN0", "最大冲刷线处竖直力(KN)", "单位：千牛"},
    {"TXTQ0", "最大冲刷线处水平力(KN)", "单位：千牛"},
    {"TXTM0", "最大冲刷线处弯矩(KN.m)＝", "单位：千牛*米"},
}};

// The result boxes with their masks, in the order they are written.
struct ResultSpec {
    const char* name;
    const char* label;
    const char* mask;
};
constexpr std::array<ResultSpec, 8> ResultBoxes = {{
    {"txtmax", "最大弯矩＝", "###0.0000"},
    {"txtz", "最大弯矩至冲刷线距离Z ＝", "###0.0000"},
    {"txtaz", "α×Z ＝", "###0.0000"},
    {"txtx0", "X0＝", "###0.00000"},
    {"txtfa0", "Φ0   ＝", "###0.00000"},
    {"txtxct", "Xθ ＝", "###0.00000"},
    {"txtxm", " Xm＝", "###0.00000"},
    {"txtx1", "X1    ＝", "###0.00000"},
}};

// The sheet's lines after the indent: its label and the box it echoes ("" for none).
struct SheetLine {
    const char* label;
    const char* box;
};
constexpr std::array<SheetLine, 16> SheetInputs = {{
    {"桩直径              (m)＝", "txtzd"},
    {"柱直径              (m)＝", "txtzz"},
    {"桩排数                 ＝", "txtnu"},
    {"桩顶标高            (m)＝", "txtzdb"},
    {"柱顶标高            (m)＝", "txtzdg"},
    {"柱顶水平力         (KN)＝", "TXTQI"},
    {"两边桩外侧边缘距离  (m)＝", "txtbb"},
    {"两桩间中心距离      (m)＝", "txtzl"},
    {"最大冲刷线标高      (m)＝", "txtzcb"},
    {"最大冲刷线至桩底距离(m)＝", "txth"},
    {"每排桩根数         (根)＝", "txtnum"},
    {"地基比例系数m          ＝", "txtm"},
    {"桩身混凝土标号    (MPa)＝", "txtrb"},
    {"最大冲刷线处竖直力 (KN)＝", "txtN0"},
    {"最大冲刷线处水平力 (KN)＝", "TXTQ0"},
    {"最大冲刷线处弯矩 (KN.m)＝", "TXTM0"},
}};
constexpr std::array<SheetLine, 8> SheetResults = {{
    {"最大弯矩至冲刷线距离Z(m)＝", "txtz"},
    {"α×Z                   ＝", "txtaz"},
    {"Z处最大弯矩       (KN.m)＝", "txtmax"},
    {"Z处X0                (m)＝", "txtx0"},
    {"Z处Φ0             (rad)＝", "txtfa0"},
    {"Z处Xθ               (m)＝", "txtxct"},
    {"Z处Xm                (m)＝", "txtxm"},
    {"柱顶纵向水平位移X1   (m)＝", "txtx1"},
}};

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

// Label and box pairs into a two-column grid of a frame, two pairs a row.
template <size_t N>
void addBoxes(QGroupBox* frame, QGridLayout* grid, const std::array<BoxSpec, N>& boxes, int perRow, int firstRow = 0)
{
    for (size_t i = 0; i < N; ++i) {
        const BoxSpec& b = boxes[i];
        QLineEdit* box = framework::makeInputBox(frame, text(b.name), text(b.toolTip));
        framework::addLabelAndField(grid, firstRow + int(i) / perRow, 2 * (int(i) % perRow),
                                    QStringLiteral("lbl") + text(b.name), text(b.label), box);
    }
}

}  // namespace

FrmDpzjs::FrmDpzjs(const framework::BerelContext& context) : PileWindow(context, SingleRowCheckInputsMessage) {}

void FrmDpzjs::buildControls(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);

    auto* inputs = framework::makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据："));
    auto* inputGrid = new QGridLayout(inputs);
    addBoxes(inputs, inputGrid, InputBoxes, 2);
    // The label of the vertical force carries its unit.
    if (auto* label = inputs->findChild<QLabel*>(QStringLiteral("lblText1")))
        label->setToolTip(QStringLiteral("单位：KN"));
    layout->addWidget(inputs);

    auto* scour = framework::makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("最大冲刷线处："));
    auto* scourGrid = new QGridLayout(scour);
    scourGrid->addWidget(framework::makeLabel(scour, QStringLiteral("lblNote"), QStringLiteral("可修改为适合的数值")),
                         0, 0, 1, 2);
    addBoxes(scour, scourGrid, ScourBoxes, 1, 1);
    scourGrid->setRowStretch(int(ScourBoxes.size()) + 1, 1);

    auto* results = framework::makeFrame(host, QStringLiteral("Frame3"), QStringLiteral("计算结果："));
    auto* resultGrid = new QGridLayout(results);
    for (size_t i = 0; i < ResultBoxes.size(); ++i) {
        const ResultSpec& r = ResultBoxes[i];
        framework::addLabelAndField(resultGrid, int(i) / 2, 2 * (int(i) % 2), QStringLiteral("lbl") + text(r.name),
                                    text(r.label), framework::makeInputBox(results, text(r.name)));
    }
    resultGrid->setRowStretch(int(ResultBoxes.size()) / 2, 1);
    // The scour-line loads beside the results: the window stays low enough for a laptop
    // screen at a large desktop font.
    auto* lower = new QHBoxLayout;
    lower->addWidget(scour);
    lower->addWidget(results, 1);
    layout->addLayout(lower);

    addUnitsAndButtons(host, layout, QStringLiteral("cmdrun"), QStringLiteral("cmdend"));
    setControlText(QStringLiteral("txtnu"), QStringLiteral("1"));
}

void FrmDpzjs::loadStep()
{
    forgetSheet();
    writtenScour_ = {};
    setControlText(QStringLiteral("Text1"), QString());
}

Outcome FrmDpzjs::compute()
{
    // A CalcError anywhere (overflow in a box, a division by zero, a negative root, a
    // grade without a modulus) shows "请检查输入的数据"; the result boxes stay as they were.
    SingleRowInputs in;
    in.d = number(QStringLiteral("txtzd"));
    in.D = number(QStringLiteral("txtzz"));
    in.L = number(QStringLiteral("txtzl"));
    in.rows = number(QStringLiteral("txtnu"));
    in.n = number(QStringLiteral("txtnum"));
    in.B = number(QStringLiteral("txtbb"));
    in.m = number(QStringLiteral("txtm"));
    in.grade = number(QStringLiteral("txtrb"));
    in.pileTop = number(QStringLiteral("txtzdb"));
    in.columnTop = number(QStringLiteral("txtzdg"));
    in.scourLine = number(QStringLiteral("txtzcb"));
    in.h = number(QStringLiteral("txth"));
    in.Q = number(QStringLiteral("TXTQI"));
    in.M = number(QStringLiteral("TXTMI"));
    in.N = number(QStringLiteral("Text1"));

    // The scour-line loads go into boxes that read 0 or still show what the last computation
    // wrote there; a value the user typed wins.
    const ScourLineLoads loads = scourLineLoads(in);
    const std::array<double, 3> computed = {loads.N0, loads.H0, loads.M0};
    std::array<QString, 3> scourTexts;
    std::array<bool, 3> refreshed{};
    for (size_t i = 0; i < ScourBoxes.size(); ++i) {
        const QString box = text(ScourBoxes[i].name);
        const QString now = controlText(box);
        refreshed[i] = number(box) == 0 || (!writtenScour_[i].isEmpty() && now == writtenScour_[i]);
        scourTexts[i] = refreshed[i] ? numberTextTrimmed(roundHalfUp(computed[i], 3)) : now;
    }
    const double H0 = lenientNumber(scourTexts[1]);
    const double M0 = lenientNumber(scourTexts[2]);

    const SingleRowStiffness stiffness = singleRowStiffness(in);
    if (!elasticPileCondition(stiffness.pile.alphaH))  // a notice only: the run goes on
        warnNotElastic();
    const SingleRowResults r = singleRowResults(in, stiffness, H0, M0);

    // Every text first, so a failure leaves the result boxes as they were.
    const std::array<double, 8> values = {r.Mmax, r.Z, r.alphaZ, r.x0, r.phi0, r.Xtheta, r.Xm, r.X1};
    std::array<QString, 8> texts;
    for (size_t i = 0; i < values.size(); ++i)
        texts[i] = formatMask(values[i], text(ResultBoxes[i].mask));
    for (size_t i = 0; i < ScourBoxes.size(); ++i) {
        setControlText(text(ScourBoxes[i].name), scourTexts[i]);
        writtenScour_[i] = refreshed[i] ? scourTexts[i] : QString();
    }
    for (const ResultSpec& box : ResultBoxes)
        setControlText(text(box.name), QString());
    for (size_t i = 0; i < texts.size(); ++i)
        setControlText(text(ResultBoxes[i].name), texts[i]);

    // The sheet of this computation: the boxes as they stand now, so boxes edited later
    // never stand beside these results.
    keepSheet(sheetOfBoxes());
    return Outcome();
}

QStringList FrmDpzjs::sheetOfBoxes() const
{
    framework::CalculationSheet sheet = newSheet();
    sheet.emptyLine();
    sheet.line(QStringLiteral("————————单排桩基内力计算书——————————"));
    sheet.line(QStringLiteral("原始数据："));
    for (const SheetLine& l : SheetInputs)
        sheet.input(text(l.label), controlText(text(l.box)), QString());
    sheet.emptyLine();
    sheet.line(QStringLiteral("计算结果："));
    for (const SheetLine& l : SheetResults)
        sheet.input(text(l.label), controlText(text(l.box)), QString());
    sheet.line(QString());
    return sheet.lines();
}

}  // namespace kc::bridge::foundations
