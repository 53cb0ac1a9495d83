/*
 * Builds the input form for a rectangular section under eccentric compression, reads it in the
 * units typed and converts to kPa and m for the shared calculation. compute follows one of two
 * branches, steel design or strength check. Each branch fills its own result boxes, empties those
 * of the other and hands a finished text sheet to keepSheet. Controls are found by object name, so
 * the names given in buildControls must agree with those used in chooseMode and compute. The
 * sheet's input part is the same for both branches and comes from sheetHead.
 */
#include "bridge/design/frm_jxpxjs.h"

#include "bridge/design/design_messages.h"
#include "bridge/design/rectangular_eccentric.h"
#include "common/calc_error.h"
#include "common/number_rules.h"
#include "framework/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace kc::bridge::design {

namespace {

// One input row: the object name, which also gives the label its name with "lbl" put in front, and
// the caption in UTF-16.
struct Box {
    const char* name;
    const char16_t* label;
};

// The input boxes of the frame "设计数据：" after the grade, in order.
constexpr std::array<Box, 12> InputBoxes = {{
    {"txtrgl", u"受拉钢筋强度(Mpa) ＝"},
    {"txtbcl", u"受拉钢筋保护层(cm)＝"},
    {"txtagl", u"受拉钢筋面积(cm2) ＝"},
    {"txtrgy", u"受压钢筋强度(Mpa) ＝"},
    {"txtbcy", u"受压钢筋保护层(cm)＝"},
    {"txtagy", u"受压钢筋面积(cm2) ＝"},
    {"txtbj", u"截面宽度B(cm)     ＝"},
    {"txthj", u"截面高度H(cm)     ＝"},
    {"txtl0", u"计算长度L0(cm)    ＝"},
    {"txtnj", u"纵向计算力Nj(KN)  ＝"},
    {"txtmj", u"计算弯距Mj(KN.m)  ＝"},
    {"txtaf", u"纵向弯曲系数φ    ＝"},
}};

// Shown on the two strength boxes only; the figures are in MPa, the unit in which those boxes are
// read.
const QString SteelToolTip = QStringLiteral("Ⅰ－240mpa、Ⅱ－340mpa、Ⅲ－380mpa、5号－280mpa、Ⅱd≥28mm－320mpa。");

// The bar diameters of the count boxes: tension txtl12 … txtl30, compression txty12 … txty18.
constexpr std::array<int, 9> TensionDiameters = {12, 14, 16, 18, 20, 22, 25, 28, 30};
// The position in each diameter list is also the index into tensionBars or compressionBars of the
// design result, so a size added or moved here needs the same change there.
constexpr std::array<int, 4> CompressionDiameters = {12, 14, 16, 18};

// Gives the object name for a diameter, 12 giving "txtl12". buildControls and compute both go
// through it, so the boxes made are the boxes filled. The input box "txtl0" shares the prefix but
// holds the effective length, not a bar count.
QString tensionBox(int diameter)
{
    return QStringLiteral("txtl%1").arg(diameter);
}

// The same scheme for the compression layer, 16 giving "txty16".
QString compressionBox(int diameter)
{
    return QStringLiteral("txty%1").arg(diameter);
}

// The lines of the sheet's input part, by the held value each prints.
constexpr std::array<const char16_t*, 14> InputLines = {
    u"       混凝土标号          ＝", u"       混凝土强度(kpa)     ＝", u"       受拉钢筋强度(kpa)   ＝",
    u"       受拉钢筋保护层厚(cm)＝", u"       受压钢筋强度(kpa)   ＝", u"       受压钢筋保护层厚(cm)＝",
    u"       截面宽度(cm)        ＝", u"       截面高度(cm)        ＝", u"       计算长度(cm)        ＝",
    u"       纵向计算力Nj(kN)    ＝", u"       计算弯距Mj(kN.m)    ＝", u"       纵向弯曲系数Φ      ＝",
    u"       受拉钢筋面积(cm2)   ＝", u"       受压钢筋面积(cm2)   ＝",
};

// Serves as the blank line of the sheet, between its parts and at its end.
const QString Blank7 = QStringLiteral("       ");

// Indented further than the heading above it, so the counts stand as a list under their steel
// layer.
QString barLine(int diameter)
{
    return QStringLiteral("                      Φ%1＝").arg(diameter);
}

// Builds the title and the input part for both modes. The two areas come as separate arguments
// already in cm2, because in a design they are results and in.Ag is still 0, while in a check they
// are the typed areas.
QStringList sheetHead(const RectInputs& in, int grade, double AgCm2, double ApgCm2)
{
    // Paired with InputLines by index, so both arrays must keep the same order. Lengths go back
    // from m to cm, a cover held as 0.04 printing as 4, while the strengths stay in kPa as their
    // captions say.
    const std::array<double, 14> values = {double(grade), in.Ra, in.Rg, in.a * 100, in.Rpg, in.ap * 100,
                                           in.b * 100, in.h * 100, in.l0 * 100, in.N, in.M, in.phi,
                                           AgCm2, ApgCm2};
    QStringList sheet;
    sheet << QStringLiteral("       －－－－－－矩形偏心受压构件计算结果－－－－－－") << Blank7
          << QStringLiteral("                 原始数据：");
    for (size_t i = 0; i < values.size(); ++i)
        sheet << QString::fromUtf16(InputLines[i]) + numberText(values[i]);
    sheet << Blank7 << QStringLiteral("                 计算结果：");
    return sheet;
}

}  // namespace

FrmJxpxjs::FrmJxpxjs(const framework::BerelContext& context)
    : KeptSheetWindow(context, RectCheckInputsMessage)
{
}

void FrmJxpxjs::buildControls(QWidget* host)
{
    auto* layout = new QHBoxLayout(host);

    QGroupBox* frame1 = framework::makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("设计数据："));
    auto* grid1 = new QGridLayout(frame1);
    QStringList grades;
    for (const RectConcreteGrade& g : rectConcreteGrades())
        grades << QString::fromUtf16(g.text);
    QComboBox* grade = framework::makeEditableCombo(frame1, QStringLiteral("cbohnt"), grades);
    // The list opens with no grade chosen, so the user has to pick or type one before a run.
    grade->setEditText(QString());
    framework::addLabelAndField(grid1, 0, 0, QStringLiteral("lblcbohnt"), QStringLiteral("混凝土标号        ＝"), grade);
    int row = 1;
    for (const Box& b : InputBoxes) {
        const QString name = QString::fromLatin1(b.name);
        // These two boxes take a steel strength as a number, not a grade name, hence the tooltip
        // that lists the values by grade.
        const bool strength = name == QLatin1String("txtrgl") || name == QLatin1String("txtrgy");
        framework::addLabelAndField(grid1, row++, 0, QStringLiteral("lbl") + name, QString::fromUtf16(b.label),
                                    makeInputBox(frame1, name, strength ? SteelToolTip : QString()));
    }
    // Neither option is checked here, which is why compute has to handle the case of no mode. Both
    // buttons share the parent frame1, so Qt keeps at most one of them checked.
    auto* design = new QRadioButton(QStringLiteral("配筋计算"), frame1);
    design->setObjectName(QStringLiteral("optpj"));
    auto* check = new QRadioButton(QStringLiteral("强度复核"), frame1);
    check->setObjectName(QStringLiteral("optqd"));
    auto* symmetric = new QCheckBox(QStringLiteral("对称配筋"), frame1);
    symmetric->setObjectName(QStringLiteral("chkdc"));
    grid1->addWidget(design, row, 0);
    grid1->addWidget(check, row, 1);
    grid1->addWidget(symmetric, row + 1, 0);
    // clicked comes from the user's click and not from setChecked, and it comes again when the
    // chosen option is clicked a second time, which empties the boxes of chooseMode once more.
    connect(design, &QRadioButton::clicked, this, [this] { chooseMode(false); });
    connect(check, &QRadioButton::clicked, this, [this] { chooseMode(true); });
    layout->addWidget(frame1);

    auto* right = new QVBoxLayout;
    QGroupBox* frame2 = framework::makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("配筋结果："));
    auto* grid2 = new QGridLayout(frame2);
    // Result boxes are ordinary input boxes made read-only: the user can't type into them, but
    // compute can still set their text by name.
    auto resultBox = [this](QWidget* parent, const QString& name) {
        QLineEdit* box = makeInputBox(parent, name);
        box->setReadOnly(true);
        return box;
    };
    framework::addLabelAndField(grid2, 0, 0, QStringLiteral("lbltxtmjl"), QStringLiteral("受拉钢筋面积(cm2)＝"),
                                resultBox(frame2, QStringLiteral("txtmjl")));
    framework::addLabelAndField(grid2, 0, 2, QStringLiteral("lbltxtmjy"), QStringLiteral("受压钢筋面积(cm2)＝"),
                                resultBox(frame2, QStringLiteral("txtmjy")));
    grid2->addWidget(framework::makeLabel(frame2, QStringLiteral("lblBars"), QStringLiteral("主筋根数(根)")), 1, 0);
    // The counts start in row 2, below the area row and the heading. Φ12 is in row 2 and Φ30 in
    // row 10, and the compression layer uses rows 2 to 5 of the columns beside it.
    for (size_t i = 0; i < TensionDiameters.size(); ++i) {
        const int dia = TensionDiameters[i];
        framework::addLabelAndField(grid2, 2 + int(i), 0, QStringLiteral("lbll%1").arg(dia),
                                    QStringLiteral("Φ%1").arg(dia), resultBox(frame2, tensionBox(dia)));
    }
    for (size_t i = 0; i < CompressionDiameters.size(); ++i) {
        const int dia = CompressionDiameters[i];
        framework::addLabelAndField(grid2, 2 + int(i), 2, QStringLiteral("lbly%1").arg(dia),
                                    QStringLiteral("Φ%1").arg(dia), resultBox(frame2, compressionBox(dia)));
    }
    right->addWidget(frame2);

    QGroupBox* frame3 = framework::makeFrame(host, QStringLiteral("Frame3"), QStringLiteral("强度复核："));
    auto* grid3 = new QGridLayout(frame3);
    framework::addLabelAndField(grid3, 0, 0, QStringLiteral("lbltxtnpd"), QStringLiteral("Npd"),
                                resultBox(frame3, QStringLiteral("txtnpd")));
    framework::addLabelAndField(grid3, 1, 0, QStringLiteral("lbltxtnpj"), QStringLiteral("Nφ"),
                                resultBox(frame3, QStringLiteral("txtnpj")));
    framework::addLabelAndField(grid3, 2, 0, QStringLiteral("lbltxtpd"), QStringLiteral("是否复核强度要求："),
                                resultBox(frame3, QStringLiteral("txtpd")));
    right->addWidget(frame3);

    addButtonsAndGreeting(host, right, QStringLiteral("cmdrun"), QStringLiteral("cmdexit"), RectGreetingLine);
    right->addStretch(1);
    layout->addLayout(right);
}

void FrmJxpxjs::chooseMode(bool check)
{
    // Tension area and φ are inputs of the check only. The boxes alone are hidden; their labels
    // are not touched.
    for (const char* name : {"txtagl", "txtaf"})
        if (QWidget* box = control(QString::fromLatin1(name)))
            box->setVisible(check);
    // Emptied whichever option is clicked, so an area or φ typed for one mode is not carried into
    // the other. The compression area is emptied too, although its box stays visible in both
    // modes.
    for (const char* name : {"txtaf", "txtagl", "txtagy"})
        setControlText(QString::fromLatin1(name), QString());
}

// Reads the mode, the grade and the boxes, then runs rectDesign or rectCheck. Each branch builds
// its whole sheet before it fills its result boxes, and only a branch that succeeds gets as far as
// keepSheet.
Outcome FrmJxpxjs::compute()
{
    const bool design = controlChecked(QStringLiteral("optpj"));
    const bool check = controlChecked(QStringLiteral("optqd"));
    if (!design && !check)
        return Outcome();  // no mode: nothing is computed, and the run does not count

    // The grade from the text the list shows; a text of no row is an input error.
    const std::optional<RectConcreteGrade> grade = rectConcreteGrade(controlText(QStringLiteral("cbohnt")));
    if (!grade)
        return notice(RectCheckInputsMessage);
    // Held in kPa, m and m2: 340 MPa becomes 340000, a cover of 4 cm becomes 0.04 and an area of
    // 20 cm2 becomes 0.002. The forces stay in kN and kN.m as typed.
    RectInputs in;
    in.Ra = grade->Ra;
    in.Eh = grade->Eh;
    const double typedRg = number(QStringLiteral("txtrgl"));
    in.steel = rectSteelRow(typedRg);  // by the typed MPa, before the conversion
    in.Rg = typedRg * 1000;
    in.a = number(QStringLiteral("txtbcl")) / 100;
    // In a design the tension area is what is sought, so it goes in as 0 and the hidden box is not
    // read.
    in.Ag = check ? number(QStringLiteral("txtagl")) / 10000 : 0;
    in.Rpg = number(QStringLiteral("txtrgy")) * 1000;
    in.ap = number(QStringLiteral("txtbcy")) / 100;
    in.Apg = number(QStringLiteral("txtagy")) / 10000;
    in.b = number(QStringLiteral("txtbj")) / 100;
    in.h = number(QStringLiteral("txthj")) / 100;
    in.l0 = number(QStringLiteral("txtl0")) / 100;
    in.N = number(QStringLiteral("txtnj"));
    in.M = number(QStringLiteral("txtmj"));
    in.phi = number(QStringLiteral("txtaf"));

    QStringList sheet;
    if (design) {
        // Messages raised through the callback are shown at once and do not end the run here; only
        // a failed result does.
        const Result<RectDesign> r =
            rectDesign(in, controlChecked(QStringLiteral("chkdc")), [this](const QString& m) { tell(m); });
        // Emptied before the result is looked at, so a design that fails also clears the
        // capacities and verdict of an earlier check.
        for (const char* name : {"txtnpd", "txtnpj", "txtpd"})
            setControlText(QString::fromLatin1(name), QString());
        if (!r.ok()) {
            // The section is too small for the steel: the run ends, the results and the
            // sheet of the last computation stay.
            tell(r.failure().text);
            return Outcome();
        }
        const RectDesign& d = r.value();
        // Every text first, so a failure leaves the boxes as they were.
        sheet = sheetHead(in, grade->number, d.AgCm2, d.ApgCm2);
        sheet << QStringLiteral("       受拉主筋根数(根)");
        for (size_t i = 0; i < TensionDiameters.size(); ++i)
            sheet << barLine(TensionDiameters[i]) + numberText(d.tensionBars[i]);
        sheet << QStringLiteral("       受压主筋根数(根)");
        for (size_t i = 0; i < CompressionDiameters.size(); ++i)
            sheet << barLine(CompressionDiameters[i]) + numberText(d.compressionBars[i]);
        for (size_t i = 0; i < TensionDiameters.size(); ++i)
            setControlText(tensionBox(TensionDiameters[i]), numberTextTrimmed(d.tensionBars[i]));
        for (size_t i = 0; i < CompressionDiameters.size(); ++i)
            setControlText(compressionBox(CompressionDiameters[i]), numberTextTrimmed(d.compressionBars[i]));
        setControlText(QStringLiteral("txtmjl"), numberTextTrimmed(d.AgCm2));
        setControlText(QStringLiteral("txtmjy"), numberTextTrimmed(d.ApgCm2));
    } else {
        const Result<RectCheck> checked = rectCheck(in);
        if (!checked.ok()) {
            // A member beyond its buckling load: the boxes and the sheet stay as they were.
            tell(checked.failure().text);
            return Outcome();
        }
        const RectCheck& r = checked.value();
        // The capacities are cut to three decimals for display, 1234.5678 becoming 1234.567; the
        // boxes and the sheet use the same cut values.
        const double Nu = floorDecimals(r.Nu, 3);
        const double Nphi = floorDecimals(r.Nphi, 3);
        const QString verdict = r.passes ? RectPassesText : RectFailsText;  // on the uncut values
        // The typed areas were converted to m2 above, so they are brought back to cm2 for the
        // sheet.
        sheet = sheetHead(in, grade->number, rectAreaCm2(in.Ag), rectAreaCm2(in.Apg));
        sheet << QStringLiteral("       判断结果           ＝") + verdict
              << QStringLiteral("       竖直力(kN)         ＝") + numberText(Nu)
              << QStringLiteral("       弯距作用平面(kN)   ＝") + numberText(Nphi);
        // The design's bar counts and areas are emptied, so they never stand beside the verdict of
        // a check.
        for (int dia : TensionDiameters)
            setControlText(tensionBox(dia), QString());
        for (int dia : CompressionDiameters)
            setControlText(compressionBox(dia), QString());
        setControlText(QStringLiteral("txtmjl"), QString());
        setControlText(QStringLiteral("txtmjy"), QString());
        setControlText(QStringLiteral("txtpd"), verdict);
        setControlText(QStringLiteral("txtnpd"), numberText(Nu));
        setControlText(QStringLiteral("txtnpj"), numberText(Nphi));
    }
    sheet << Blank7;
    // Both branches end here, while the returns above leave before it, so a run that stops early
    // does not replace the kept sheet.
    keepSheet(sheet);
    return Outcome();
}

}  // namespace kc::bridge::design
