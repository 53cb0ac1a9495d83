/*
 * Shows the form for a circular section under eccentric compression, runs either the design of its
 * steel or the check of a given area, and keeps a text sheet of the run. buildControls() creates
 * the boxes under object names, and compute() reads inputs and writes results by those same names,
 * which are the only link between the two. A run goes from the option and the grades through the
 * numbers into circleCompute(); its result is turned into sheet lines and box texts before any box
 * changes. The tables at the top fix the order of boxes and lines.
 */
#include "bridge/foundations/frm_yxpxgj.h"

#include "bridge/foundations/circular_eccentric.h"
#include "bridge/foundations/foundations_messages.h"
#include "common/number_rules.h"
#include "framework/controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace kc::bridge::foundations {

namespace {

// name is the Qt object name the box is later found by, label the caption in front of it. The
// caption is UTF-16 and is read up to its terminating null.
struct Box {
    const char* name;
    const char16_t* label;
};

// The order here only sets the rows of the form. compute() reads each box by name, so an entry
// renamed here has to be renamed there too.
constexpr std::array<Box, 5> InputBoxes = {{
    {"txtnj", u"轴向力(KN)    ＝"},
    {"txtmj", u"计算弯矩(KN.m)＝"},
    {"txtzd", u"圆形直径(m)   ＝"},
    {"txtbc", u"保护层厚度(m) ＝"},
    {"txtlj", u"计算长度(m)   ＝"},
}};

// The bar sizes of the count boxes txtd12 … txtd36, their labels and their sheet lines.
constexpr std::array<int, 11> Diameters = {12, 14, 16, 18, 20, 22, 25, 28, 32, 34, 36};

// Used both to create the count boxes and to fill or clear them, so the names cannot drift apart:
// 25 gives txtd25.
QString barBox(int diameter)
{
    return QStringLiteral("txtd%1").arg(diameter);
}

// Gives the line up to the equals sign, D12＝ for 12; compute() appends the count.
QString barSheetLine(int diameter)
{
    // The 20 mm line is written with a lower-case d.
    const QString letter = diameter == 20 ? QStringLiteral("d") : QStringLiteral("D");
    return QStringLiteral("                  ") + letter + QString::number(diameter) + QStringLiteral("＝");
}

// The coefficient boxes in the order of the sheet's lines: ξ, A, B, C, D.
constexpr std::array<const char*, 5> CoefficientBoxes = {"txtss", "txtsa", "txtsb", "txtsc", "txtsd"};
// Entry i belongs to entry i of CoefficientBoxes and of the coefficients array in compute();
// reordering one means reordering all three.
constexpr std::array<const char16_t*, 5> CoefficientLines = {
    u"       系数ξ           ＝", u"           A            ＝", u"           B            ＝",
    u"           C            ＝", u"           D            ＝"};

const QString Blank7 = QStringLiteral("       ");

// Takes the values from the CircleInputs the computation got, not from the boxes, so the sheet
// shows the numbers actually used, with the strength and modulus behind each chosen grade instead
// of its text.
QStringList sheetHead(const CircleInputs& in)
{
    QStringList sheet;
    sheet << QStringLiteral("       －－－－－－圆形偏心构件计算结果－－－－－－") << Blank7
          << QStringLiteral("                 原始数据：")
          << QStringLiteral("       混凝土标号(KPa)    ＝") + numberText(in.Ra)
          << QStringLiteral("       混凝土弹性模量(KPa)＝") + numberText(in.Eh)
          << QStringLiteral("       钢筋强度(KPa)      ＝") + numberText(in.Rg)
          << QStringLiteral("       钢筋弹性模量(KPa)  ＝") + numberText(in.Eg)
          << QStringLiteral("       纵向力(KN)       Nj＝") + numberText(in.N)
          << QStringLiteral("       弯矩(KN-m)       Mj＝") + numberText(in.M)
          << QStringLiteral("       直径(m)            ＝") + numberText(in.d)
          << QStringLiteral("       保护层厚度(M)      ＝") + numberText(in.a)
          << QStringLiteral("       计算长度(M)        ＝") + numberText(in.l0) << Blank7
          << QStringLiteral("                 计算结果：");
    return sheet;
}

// The auto parameter lets the concrete and steel tables share this function even if their
// container types differ.
QStringList gradeTexts(const auto& rows)
{
    QStringList texts;
    for (const CircleGrade& g : rows)
        texts << QString::fromUtf16(g.text);
    return texts;
}

}  // namespace

FrmYxpxgj::FrmYxpxgj(const framework::BerelContext& context)
    : KeptSheetWindow(context, CircleCheckInputsMessage)
{
}

void FrmYxpxgj::buildControls(QWidget* host)
{
    auto* layout = new QHBoxLayout(host);
    auto* left = new QVBoxLayout;

    QGroupBox* frame1 = framework::makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("数据输入："));
    auto* grid1 = new QGridLayout(frame1);
    // Both lists show a single blank at load.
    QComboBox* concrete =
        framework::makeEditableCombo(frame1, QStringLiteral("cbohnt"), gradeTexts(circleConcreteGrades()));
    concrete->setEditText(QStringLiteral(" "));
    QComboBox* steel = framework::makeEditableCombo(frame1, QStringLiteral("cbogj"), gradeTexts(circleSteelGrades()));
    steel->setEditText(QStringLiteral(" "));
    framework::addLabelAndField(grid1, 0, 0, QStringLiteral("lblcbohnt"), QStringLiteral("混凝土标号    ＝"), concrete);
    framework::addLabelAndField(grid1, 1, 0, QStringLiteral("lblcbogj"), QStringLiteral("钢筋等级      ＝"), steel);
    int row = 2;
    for (const Box& b : InputBoxes) {
        const QString name = QString::fromLatin1(b.name);
        framework::addLabelAndField(grid1, row++, 0, QStringLiteral("lbl") + name, QString::fromUtf16(b.label),
                                    makeInputBox(frame1, name));
    }
    left->addWidget(frame1);

    QGroupBox* frame4 = framework::makeFrame(host, QStringLiteral("Frame4"), QStringLiteral("计算类型："));
    auto* grid4 = new QGridLayout(frame4);
    // The two buttons exclude each other because they share frame4 as parent. Neither is checked
    // here, so a run before a choice ends in CircleChooseModeMessage.
    auto* design = new QRadioButton(QStringLiteral("配筋计算"), frame4);
    design->setObjectName(QStringLiteral("optpj"));
    auto* check = new QRadioButton(QStringLiteral("强度校核"), frame4);
    check->setObjectName(QStringLiteral("optqd"));
    grid4->addWidget(design, 0, 0);
    grid4->addWidget(check, 0, 1);
    QLineEdit* area = makeInputBox(frame4, QStringLiteral("txtag1"));
    framework::addLabelAndField(grid4, 1, 0, QStringLiteral("lbltxtag1"), QStringLiteral("纵向钢筋面积(cm2)"), area);
    // clicked comes from a click, not from setChecked(), so code that sets an option has to show
    // or hide the area box itself. Passing area as the context ends the connection when the box is
    // destroyed, so the captured pointer is not used after that.
    connect(design, &QRadioButton::clicked, area, [area] { area->setVisible(false); });
    connect(check, &QRadioButton::clicked, area, [area] { area->setVisible(true); });
    left->addWidget(frame4);

    addButtonsAndGreeting(host, left, QStringLiteral("cmdrun"), QStringLiteral("cmdexit"), ContactGreetingLine);
    left->addStretch(1);
    layout->addLayout(left);

    auto resultBox = [this](QWidget* parent, const QString& name) {
        QLineEdit* box = makeInputBox(parent, name);
        box->setReadOnly(true);
        return box;
    };
    auto* right = new QVBoxLayout;
    QGroupBox* frame2 = framework::makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("配筋结果："));
    auto* grid2 = new QGridLayout(frame2);
    for (size_t i = 0; i < Diameters.size(); ++i) {
        const int dia = Diameters[i];
        const QString caption = i == 0 ? QStringLiteral("钢筋根数D12 ＝") : QStringLiteral("D%1 ＝").arg(dia);
        framework::addLabelAndField(grid2, int(i), 0, QStringLiteral("lbld%1").arg(dia), caption,
                                    resultBox(frame2, barBox(dia)));
    }
    const std::array<Box, 7> designBoxes = {{
        {"txtag2", u"纵向钢筋(cm2)＝"},
        {"txtpjl", u"配筋率＝"},
        {"txtss", u"计算系数ξ ＝"},
        {"txtsa", u"计算系数A ＝"},
        {"txtsb", u"B ＝"},
        {"txtsc", u"C ＝"},
        {"txtsd", u"D ＝"},
    }};
    // Column 2 puts these seven boxes beside the bar counts, which start in column 0 of the same
    // grid.
    for (size_t i = 0; i < designBoxes.size(); ++i) {
        const QString name = QString::fromLatin1(designBoxes[i].name);
        framework::addLabelAndField(grid2, int(i), 2, QStringLiteral("lbl") + name,
                                    QString::fromUtf16(designBoxes[i].label), resultBox(frame2, name));
    }
    right->addWidget(frame2);

    QGroupBox* frame3 = framework::makeFrame(host, QStringLiteral("Frame3"), QStringLiteral("校核结果："));
    auto* grid3 = new QGridLayout(frame3);
    const std::array<Box, 4> checkBoxes = {{
        {"txtnq", u"竖直力Nq＝"},
        {"txtmq", u"弯矩Mq  ＝"},
        {"txtqjl", u"配筋率"},
        {"txtjg", u"校核结果"},
    }};
    // Two boxes to a row: i = 3 lands in row 1, column 2.
    for (size_t i = 0; i < checkBoxes.size(); ++i) {
        const QString name = QString::fromLatin1(checkBoxes[i].name);
        framework::addLabelAndField(grid3, int(i) / 2, 2 * (int(i) % 2), QStringLiteral("lbl") + name,
                                    QString::fromUtf16(checkBoxes[i].label), resultBox(frame3, name));
    }
    right->addWidget(frame3);
    layout->addLayout(right);
}

Outcome FrmYxpxgj::compute()
{
    // The mode follows the option shown.
    const bool design = controlChecked(QStringLiteral("optpj"));
    // Both options are read because neither may be checked yet; one being off does not mean the
    // other is on.
    const bool check = controlChecked(QStringLiteral("optqd"));
    if (!design && !check) {
        tell(CircleChooseModeMessage);
        return Outcome();  // nothing changes, and the run does not count
    }
    // The grades from the texts the lists show: a text of no row (typed, or the blank of a
    // freshly opened window) is an input error.
    const std::optional<CircleGrade> concrete = circleConcreteGrade(controlText(QStringLiteral("cbohnt")));
    const std::optional<CircleGrade> steel = circleSteelGrade(controlText(QStringLiteral("cbogj")));
    if (!concrete || !steel)
        return notice(CircleCheckInputsMessage);
    // The numbers go in the units of the captions, kN, kN·m and m, with the steel area in cm²;
    // nothing is converted here.
    CircleInputs in;
    in.Ra = concrete->strength;
    in.Eh = concrete->modulus;
    in.Rg = steel->strength;
    in.Eg = steel->modulus;
    in.M = number(QStringLiteral("txtmj"));
    in.N = number(QStringLiteral("txtnj"));
    in.d = number(QStringLiteral("txtzd"));
    in.a = number(QStringLiteral("txtbc"));
    in.l0 = number(QStringLiteral("txtlj"));
    // The hidden area box keeps what was typed for an earlier check, so design mode passes 0
    // instead of reading it.
    in.Ag = check ? number(QStringLiteral("txtag1")) : 0;  // no area: the design runs

    const Result<CircleResult> result = circleCompute(in);
    if (!result.ok()) {
        // The section to enlarge is said under the program's title; a design refused (more steel
        // than a column may hold) is the window's failure message. Nothing changes.
        if (result.failure().text != CircleEnlargeSectionMessage)
            return result.failure();
        tell(result.failure().text);
        return Outcome();
    }
    const CircleResult& r = result.value();

    // Every text first, so a failure leaves the boxes as they were.
    QStringList sheet = sheetHead(in);
    QList<QPair<QString, QString>> boxes;
    // From here on the branches follow what the result holds, not the option. When design is
    // empty, check is dereferenced without a test, so a successful circleCompute() has to fill one
    // of them.
    const CircleCoefficients& k = r.design ? r.design->k : r.check->k;
    const double xi = r.design ? r.design->xi : r.check->xi;
    const std::array<double, 5> coefficients = {xi, k.A, k.B, k.C, k.D};
    if (r.design) {
        const CircleDesign& d = *r.design;
        sheet << QStringLiteral("       钢筋直径(根)");
        // bars is read by the index of Diameters: bars[0] is the count of 12 mm bars, and eleven
        // entries in that order are needed.
        for (size_t i = 0; i < Diameters.size(); ++i) {
            sheet << barSheetLine(Diameters[i]) + numberText(d.bars[i]);
            boxes << qMakePair(barBox(Diameters[i]), numberText(d.bars[i]));
        }
        sheet << QStringLiteral("       纵向钢筋面积(cm2)＝") + numberText(d.As)
              << QStringLiteral("       配筋率           ＝") + numberText(d.rho);
        boxes << qMakePair(QStringLiteral("txtag2"), numberText(d.As))
              << qMakePair(QStringLiteral("txtpjl"), numberText(d.rho));
        // The empty texts clear the check boxes, so the verdict of an earlier check does not stay
        // beside a new design.
        for (const char* name : {"txtnq", "txtmq", "txtqjl", "txtjg"})
            boxes << qMakePair(QString::fromLatin1(name), QString());
    } else {
        const CircleCheck& c = *r.check;
        const QString verdict = c.passes ? CirclePassesText : CircleFailsText;
        sheet << QStringLiteral("       竖直力(KPa)    Nq＝") + numberText(c.Nq)
              << QStringLiteral("       弯矩(KN-m)     Mq＝") + numberText(c.Mq)
              << QStringLiteral("       配筋率           ＝") + numberText(c.rho)
              << QStringLiteral("       校核结果         ＝") + verdict;
        boxes << qMakePair(QStringLiteral("txtnq"), numberText(c.Nq))
              << qMakePair(QStringLiteral("txtmq"), numberText(c.Mq))
              << qMakePair(QStringLiteral("txtqjl"), numberText(c.rho)) << qMakePair(QStringLiteral("txtjg"), verdict);
        // Clears the design's own boxes: eleven counts, then area and ratio. With four check
        // values and five coefficients that makes 22 texts, one for each result box, as in design
        // mode (13 + 4 + 5).
        for (int dia : Diameters)
            boxes << qMakePair(barBox(dia), QString());
        boxes << qMakePair(QStringLiteral("txtag2"), QString()) << qMakePair(QStringLiteral("txtpjl"), QString());
    }
    for (size_t i = 0; i < coefficients.size(); ++i) {
        sheet << QString::fromUtf16(CoefficientLines[i]) + numberText(coefficients[i]);
        boxes << qMakePair(QString::fromLatin1(CoefficientBoxes[i]), numberText(coefficients[i]));
    }
    sheet << Blank7;

    for (const auto& [name, text] : boxes)
        setControlText(name, text);
    // Reached only after a successful computation; the earlier returns skip it, so a refused run
    // keeps no new sheet.
    keepSheet(sheet);
    return Outcome();
}

}  // namespace kc::bridge::foundations
