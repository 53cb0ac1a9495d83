/*
 * Turns the boxes of one input window into the inputs of the orthotropic-plate calculation. The
 * settings from spec() go to the base class at construction, buildControls creates the controls,
 * loadStep fills in one default, and compute collects the numbers and returns the Outcome of
 * runOrthotropicPlate unchanged. The steps meet through the controls' object names: the box table
 * sets them, and the tab order, the default and compute look them up again, so a renamed box has
 * to be renamed in each place.
 */
#include "bridge/distribution/frm_bnbf.h"

#include "bridge/distribution/distribution_messages.h"
#include "framework/controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kc::bridge::distribution {

using framework::CalculatorSpec;

namespace {

// The boxes of Frame1, top to bottom.
const framework::InputBoxSpec InputBoxes[] = {
    {"txtdx", "Label9", u"插值点间距(m)DX=", u"本值一般不用更改！"},
    {"txtn", "Label1", u"主梁的片数N="},
    {"txtl", "Label2", u"主梁计算跨径(m)L="},
    {"txtxb", "Label5", u"行车道宽度(m)XB="},
    {"txtrb", "Label4", u"单侧人行道宽度(m)RB="},
    {"txtlb", "Label3", u"单根主梁宽度(m)LB="},
    {"txtjx", "Label6", u"比拟板纵向截面抗弯惯矩(m3)JX="},
    {"txtjy", "Label7", u"比拟板横向截面抗弯惯矩(m3)JY="},
    {"txtjtxy", "Label8", u"比拟板纵向与横向截面抗扭惯矩之和(m3)JTX+JTY="},
};

}  // namespace

// spec() is static, so it can run here, before the base class is constructed.
FrmBnbf::FrmBnbf(const framework::BerelContext& context) : CalculatorWindow(context, spec()) {}

CalculatorSpec FrmBnbf::spec()
{
    CalculatorSpec s;
    s.rule = framework::ReportRule::ComputeAndHide;
    s.indent = 5;
    s.catchAll = computeError(DistributionComputeErrorMessage);
    s.doneText = OrthotropicDoneMessage;
    return s;
}

void FrmBnbf::buildControls(QWidget* host)
{
    using framework::makeFrame;
    auto* column = new QVBoxLayout(host);

    QGroupBox* frame1 = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据："));
    auto* inputs = new QGridLayout(frame1);
    // Check1 goes on the row that addInputBoxes returns, so its place follows the table instead of
    // a fixed row number.
    const int row = framework::addInputBoxes(inputs, frame1, InputBoxes);
    auto* detail = new QCheckBox(QStringLiteral("需要详细数据"), frame1);
    detail->setObjectName(QStringLiteral("Check1"));
    detail->setToolTip(QStringLiteral("本复选框一般不用选。"));
    inputs->addWidget(detail, row, 0, 1, 2);
    column->addWidget(frame1);

    auto* buttonRow = new QHBoxLayout;
    const QList<QPushButton*> buttons =
        framework::addButtonRow(buttonRow, host,
                                {{QStringLiteral("Command1"), QStringLiteral("帮助")},
                                 {QStringLiteral("Command3"), QStringLiteral("计算")},
                                 {QStringLiteral("Command2"), QStringLiteral("关闭")}});
    column->addLayout(buttonRow);

    // The list follows the button row, not the command numbers: index 0 is help (Command1), 1 is
    // compute (Command3), 2 is close (Command2).
    connect(buttons[0], &QPushButton::clicked, this, [this] { showHelpWindow(QStringLiteral("frmbnbfh")); });
    connectCompute(buttons[1]);
    connectClose(buttons[2]);

    // Tab order: N, L, XB, RB, LB, JX, JY, JTX+JTY, Check1, 计算, 关闭, 帮助, DX; the window
    // opens in N.
    QList<QWidget*> order;
    for (const char* name : {"txtn", "txtl", "txtxb", "txtrb", "txtlb", "txtjx", "txtjy", "txtjtxy", "Check1"})
        order << control(QString::fromLatin1(name));
    order << buttons[1] << buttons[2] << buttons[0] << control(QStringLiteral("txtdx"));
    setTabStops(order);
}

void FrmBnbf::loadStep()
{
    setControlText(QStringLiteral("txtdx"), QStringLiteral("0.05"));
}

Outcome FrmBnbf::compute()
{
    OrthotropicInputs in;
    in.beamCount = number(QStringLiteral("txtn"));
    // spacing is the step DX between interpolation points, not the distance between beams; the
    // width of one beam goes into beamWidth.
    in.spacing = number(QStringLiteral("txtdx"));
    in.span = number(QStringLiteral("txtl"));
    in.beamWidth = number(QStringLiteral("txtlb"));
    in.carriageway = number(QStringLiteral("txtxb"));
    in.sidewalk = number(QStringLiteral("txtrb"));
    in.jx = number(QStringLiteral("txtjx"));
    in.jy = number(QStringLiteral("txtjy"));
    in.torsionSum = number(QStringLiteral("txtjtxy"));
    in.detailTable = controlChecked(QStringLiteral("Check1"));
    return runOrthotropicPlate(in);
}

}  // namespace kc::bridge::distribution
