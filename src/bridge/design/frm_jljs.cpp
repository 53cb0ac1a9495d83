/*
 * Collects the data for the shear reinforcement of a beam or a solid slab, has shearDesign work on
 * them and returns the sheet lines. Five editable lists and nine boxes hold the inputs, and two
 * option buttons choose the member; there are no result boxes, so a run changes nothing in the
 * window. loadStep and clearInputs both restore the defaults, but only loadStep takes values from
 * other windows.
 */
#include "bridge/design/frm_jljs.h"

#include "bridge/design/design_controls.h"
#include "bridge/design/design_messages.h"
#include "bridge/design/shear_design.h"
#include "framework/berel_program.h"
#include "framework/controls.h"
#include "platform/ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kc::bridge::design {

using framework::CalculatorSpec;

namespace {

QString box(int k) { return QStringLiteral("Text%1").arg(k); }
QString combo(int k) { return QStringLiteral("Combo%1").arg(k); }

// The beam wording repeats the caption that buildControls gives the fourth box, so the label reads
// the same before and after a switch to the slab and back.
const QString BeamWidthCaption = QStringLiteral("梁截面腹板宽度(m)");
const QString SlabWidthCaption = QStringLiteral("板的截面宽度(m)");
// The defaults of Combo1 … Combo5.
const QStringList Defaults = {QStringLiteral("25号"), QStringLiteral("Ⅱ级"), QStringLiteral("Ⅰ级"),
                              QStringLiteral("2"), QStringLiteral("8")};

}  // namespace

FrmJljs::FrmJljs(const framework::BerelContext& context) : CalculatorWindow(context, spec()) {}

CalculatorSpec FrmJljs::spec()
{
    CalculatorSpec s = computeAndHideSpec(computeError(DesignComputeErrorMessage));
    // Its "section too small" box has no title of its own: the program's title.
    s.noticeTitle = framework::berelProgramTitle();
    return s;
}

void FrmJljs::buildControls(QWidget* host)
{
    auto* page = new QVBoxLayout(host);
    QGroupBox* frame = framework::makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("设计数据："));
    auto* grid = new QGridLayout(frame);
    auto* beam = new QRadioButton(QStringLiteral("T形或空心板"), frame);
    beam->setObjectName(QStringLiteral("Option1"));
    auto* slab = new QRadioButton(QStringLiteral("实心板"), frame);
    slab->setObjectName(QStringLiteral("Option2"));
    // The clicked signal comes from the user's click, not from setting the button in code.
    // loadStep and clearInputs therefore call chooseBeam themselves after checking Option1.
    connect(beam, &QRadioButton::clicked, this, [this] { chooseBeam(true); });
    connect(slab, &QRadioButton::clicked, this, [this] { chooseBeam(false); });
    grid->addWidget(beam, 0, 0);
    grid->addWidget(slab, 0, 1);

    const char16_t* const comboCaptions[] = {u"混凝土标号", u"弯起钢筋等级", u"箍筋强度等级", u"箍筋肢数",
                                             u"箍筋直径(mm)"};
    // List k stands in row k beside Label k, and its caption is entry k − 1, since the array
    // counts from 0.
    for (int k = 1; k <= 5; ++k)
        framework::addLabelAndField(grid, k, 0, QStringLiteral("Label%1").arg(k),
                                    QString::fromUtf16(comboCaptions[k - 1]),
                                    framework::makeEditableCombo(frame, combo(k)));
    const char16_t* const boxCaptions[] = {u"梁的计算跨径(m)", u"梁的支点剪力(KN)", u"梁的跨中剪力(KN)",
                                           u"梁截面腹板宽度(m)", u"梁的截面高度(m)", u"受拉筋配筋率(%)",
                                           u"跨中主筋保护层(m)", u"支点主筋保护层(m)", u"受压筋保护层(m)"};
    // Labels go on from the five of the lists: box k has Label(5 + k), in row 6 + k. Text4, the
    // width, thus has Label9, the label that chooseBeam rewrites.
    for (int k = 1; k <= 9; ++k)
        framework::addLabelAndField(grid, 6 + k, 0, QStringLiteral("Label%1").arg(5 + k),
                                    QString::fromUtf16(boxCaptions[k - 1]), framework::makeInputBox(frame, box(k)));
    page->addWidget(frame);

    auto* buttonRow = new QHBoxLayout;
    // Clear stands between compute and close, so the positions differ from the Command numbers:
    // buttons[1] is Command3 and buttons[2] is Command2.
    const QList<QPushButton*> buttons = framework::addButtonRow(buttonRow, host,
                                                                {{QStringLiteral("Command1"), QStringLiteral("计算")},
                                                                 {QStringLiteral("Command3"), QStringLiteral("清空")},
                                                                 {QStringLiteral("Command2"), QStringLiteral("关闭")}});
    page->addLayout(buttonRow);
    connectCompute(buttons[0]);
    connect(buttons[1], &QPushButton::clicked, this, [this] { clearInputs(); });
    connectClose(buttons[2]);
}

void FrmJljs::chooseBeam(bool beam)
{
    // Changes the wording only. The choice itself is kept by the option buttons, and compute reads
    // it from there.
    setControlText(QStringLiteral("Label9"), beam ? BeamWidthCaption : SlabWidthCaption);
}

void FrmJljs::loadStep()
{
    // The order is that of Combo1 to Combo5 and of Defaults. The two steel lists have the same
    // items but different defaults: Ⅱ级 for the bent-up bars, Ⅰ级 for the stirrups.
    const QStringList lists[] = {
        concreteGradeItems(),
        steelGradeItems(),
        steelGradeItems(),
        {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
         QStringLiteral("7"), QStringLiteral("8")},
        {QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14")},
    };
    for (int k = 1; k <= 5; ++k)
        refillList(control<QComboBox>(combo(k)), lists[k - 1], Defaults[k - 1]);
    // The boxes are emptied before the prefill below; in the reverse order the span, width and
    // height just fetched would be lost.
    for (int k = 1; k <= 9; ++k)
        setControlText(box(k), QString());
    setControlChecked(QStringLiteral("Option1"), true);
    chooseBeam(true);
    // The flexural window holds its width and height in metres, as the boxes here do, so the texts
    // need no conversion.
    prefill({{QStringLiteral("frmwjjl"), QStringLiteral("Text1"), box(1)},
             {QStringLiteral("frmswgj"), QStringLiteral("Text5"), box(4)},
             {QStringLiteral("frmswgj"), QStringLiteral("Text6"), box(5)}});
}

void FrmJljs::clearInputs()
{
    // The items of the lists stay and the shown text alone is reset, so refillList is not needed
    // here.
    for (int k = 1; k <= 5; ++k)
        setControlText(combo(k), Defaults[k - 1]);
    // No prefill follows, so the span, width and height taken over at loading are emptied too and
    // have to be typed again.
    for (int k = 1; k <= 9; ++k)
        setControlText(box(k), QString());
    setControlChecked(QStringLiteral("Option1"), true);
    chooseBeam(true);
}

Outcome FrmJljs::compute()
{
    ShearInputs in;
    in.concreteGrade = controlText(combo(1));
    in.bentUpGrade = controlText(combo(2));
    in.stirrupGrade = controlText(combo(3));
    // The number of legs and the diameter are read as numbers from editable lists, so values
    // outside the offered items can reach the design.
    in.legs = number(combo(4));
    in.stirrupDiameter = number(combo(5));
    in.span = number(box(1));
    in.supportShear = number(box(2));
    in.midspanShear = number(box(3));
    in.width = number(box(4));
    in.height = number(box(5));
    in.ratio = number(box(6));
    in.coverMidspan = number(box(7));
    in.coverSupport = number(box(8));
    in.coverCompression = number(box(9));
    // One button is enough, as the two options share a parent and exclude each other: with Option1
    // checked this is false and the member is a beam.
    in.solidSlab = controlChecked(QStringLiteral("Option2"));

    // A refused design comes back as a value and is passed on unchanged; the result may be
    // dereferenced only after this test.
    const Result<ShearDesign> design = shearDesign(in);
    if (!design)
        return design.failure();
    // The design and the number of legs go in as values, while the lookup lets the sheet fetch the
    // inputs as typed.
    const QStringList sheet = shearSheet(*design, in.legs, [this](const QString& name) { return controlText(name); });
    // This case is a success: the message informs the user and the sheet, already formed, is still
    // returned.
    if (design->form == ShearForm::ConstructionalOnly)  // no title of its own: the program's title
        platform::message(this, ConstructionalStirrupsMessage, framework::berelProgramTitle(),
                          platform::Icon::Information, platform::Buttons::Ok);
    return Outcome(sheet);
}

}  // namespace kc::bridge::design
