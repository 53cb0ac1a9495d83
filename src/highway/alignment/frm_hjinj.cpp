/*
 * Lays out the bend sight window and turns each press of its first button into result lines. A
 * press reads the boxes into SightInputs, has layOutSight produce a layout unless the stored one
 * can be reused, then asks clearanceAt for the typed station. layout_ and clearanceShown_ carry
 * the state from press to press, and loadStep resets both. The second button copies the list to
 * the report and unloads the window.
 */
#include "highway/alignment/frm_hjinj.h"

#include "highway/alignment/alignment_messages.h"
#include "framework/controls.h"
#include "common/calc_error.h"
#include "common/number_rules.h"
#include "common/report_text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cmath>
#include <exception>

namespace kc::highway::alignment {

namespace {

// Entry i captions box Text(i+1): the first six belong to the input frame and index 6 to the
// station box Text7. The order must match the box numbers that inputs() reads.
const char16_t* const InputCaptions[] = {u"偏角角度  PJ＝", u"中线半径  R ＝", u"缓和曲线长LS＝", u"交点桩号JD＝",
                                         u"路面宽度BB＝",   u"视距长度S ＝",   u"中桩桩号JZ＝"};

}  // namespace

FrmHjinj::FrmHjinj(const framework::VantoContext& context) : CalculatorDialog(context)
{
    setFailureIcon(platform::Icon::Exclamation);
}

void FrmHjinj::buildControls(QWidget* host)
{
    auto* layout = new QGridLayout(host);

    QGroupBox* frame1 = framework::makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
    auto* grid1 = new QGridLayout(frame1);
    for (int i = 0; i < 6; ++i) {
        const QString n = QString::number(i + 1);
        framework::addLabelledRow(grid1, i, 0, QStringLiteral("Label") + n, QString::fromUtf16(InputCaptions[i]),
                                  makeInputBox(frame1, QStringLiteral("Text") + n));
    }
    QGroupBox* frame3 = framework::makeFrame(host, QStringLiteral("Frame3"), QStringLiteral("中桩桩号"));
    auto* grid3 = new QGridLayout(frame3);
    framework::addLabelledRow(grid3, 0, 0, QStringLiteral("Label7"), QString::fromUtf16(InputCaptions[6]),
                              makeInputBox(frame3, QStringLiteral("Text7")));

    QGroupBox* frame2 = framework::makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("计算结果"));
    auto* listLayout = new QHBoxLayout(frame2);
    QListWidget* list = makeResultList(frame2);
    list->setMinimumSize(320, 300);
    listLayout->addWidget(list);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> made = framework::addButtonRow(
        buttons, host, {{QStringLiteral("Command1"), QStringLiteral("计算")}, {QStringLiteral("Command2"), QStringLiteral("关闭")}});

    layout->addWidget(frame1, 0, 0);
    layout->addWidget(frame3, 1, 0);
    layout->addWidget(frame2, 0, 1, 2, 1);
    layout->addLayout(buttons, 2, 0, 1, 2);

    connect(made[0], &QPushButton::clicked, this, [this] { compute(); });
    connect(made[1], &QPushButton::clicked, this, [this] { closeWithReport(); });
}

void FrmHjinj::loadStep()
{
    for (int n = 1; n <= 7; ++n)
        box(n)->clear();
    setListLines({QStringLiteral("偏角角度按度分秒输入："), QStringLiteral("    如32°23′45″按32.2345输入")});
    layout_.reset();
    clearanceShown_ = false;
}

// Looks the box up by object name, so it needs buildControls to have run and the names Text1 to
// Text7 to stay as they are.
QLineEdit* FrmHjinj::box(int n) const
{
    return host()->findChild<QLineEdit*>(QStringLiteral("Text") + QString::number(n));
}

SightInputs FrmHjinj::inputs() const
{
    // Tests after narrowing, so a number that is finite as a double but too large for a float,
    // such as 1e39, is refused here.
    auto single = [this](int n) {
        const float v = float(readNumber(box(n)));
        if (!std::isfinite(v))
            throw CalcError("overflow");
        return v;
    };
    // Text1, the angle, stays a double while the other five become floats. Braces evaluate left to
    // right, so of several bad boxes the lowest-numbered one raises the error.
    return {readNumber(box(1)), single(2), single(3), single(4), single(5), single(6)};
}

void FrmHjinj::compute()
{
    runGuarded(
        [this] {
            const SightInputs in = inputs();
            // Inputs that still give the layout the list shows only add a clearance;
            // otherwise the press lays out anew.
            if (!(clearanceShown_ && layout_ && layout_->inputs == in)) {
                // Both are reset before layOutSight runs, so a failure or an exception leaves no
                // older layout for the next press to reuse.
                clearanceShown_ = false;
                layout_.reset();
                const LayoutOutcome outcome = layOutSight(in);
                // Comes before the failure test because a failed outcome can also bring lines that
                // replace the list.
                if (outcome.listReplaced)
                    setListLines(outcome.lines);
                if (outcome.failure) {
                    showFailure(*outcome.failure);
                    return;
                }
                layout_ = outcome.layout;
            }

            const QString typed = box(7)->text();
            // A blank station ends the press with the layout alone. If no clearance has been added
            // yet, the next press lays out again.
            if (typed.isEmpty())
                return;
            const float jz = float(lenientNumber(typed));
            if (jz < 0)
                return;
            const Result<Clearance> clearance = clearanceAt(*layout_, jz, typed);
            // The station text stays in the box on either kind of failure, since it is cleared
            // only after its lines have been added.
            if (!clearance) {
                if (clearance.failure().text == SightRangeMessage)
                    showNotice(SightRangeMessage);
                else
                    showFailure(clearance.failure());
                return;
            }
            for (const QString& line : clearance->lines)
                addListLine(line);
            // From now on a press with equal inputs skips the layout: stations 100 and then 120
            // add two clearances under one layout.
            clearanceShown_ = true;
            box(7)->clear();
            box(7)->setFocus();
        },
        SightComputeMessage);
}

void FrmHjinj::closeWithReport()
{
    bool typed = false;
    for (int n = 1; n <= 5; ++n)
        typed = typed || !box(n)->text().isEmpty();
    const QStringList lines = listLines();
    if (typed && lines.size() > 1) {
        appendReportLine(QString());
        appendReportLine(SightHeading);
        for (const QString& line : lines)
            appendReportLine(QStringLiteral("  ") + line);
        appendReportLine(ReportSeparator);
    }
    unload();
}

}  // namespace kc::highway::alignment
