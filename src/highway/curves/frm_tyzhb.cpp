/*
 * Computes a symmetric spiral curve and its stakes in one coordinate system, first as a whole
 * table and then stake by stake on request. Both paths share curve_: compute() sets it and
 * addStake() reads it, which is why the stake button is off after loading until a table has been
 * made. Each path turns exceptions into its own notice. Closing writes the list to the report
 * before the window is unloaded.
 */
#include "highway/curves/frm_tyzhb.h"

#include "common/report_text.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace kc::highway::curves {

FrmTyzhb::FrmTyzhb(const kc::framework::VantoContext& context)
    : CurveDialog(context, QStringLiteral("frmtyzhb"), QStringLiteral("缓和曲线计算"))
{
}

QString FrmTyzhb::resultHeading() const
{
    return QStringLiteral("    缓和曲线统一坐标计算结果：");
}

void FrmTyzhb::buildControls(QWidget* host)
{
    auto* layout = new QHBoxLayout(host);
    auto* left = new QVBoxLayout;
    QGroupBox* data = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("原始数据"));
    text_[1] = addInputRow(data, QStringLiteral("Label1"), QStringLiteral("交点桩号JD＝"), QStringLiteral("Text1"));
    text_[2] = addInputRow(data, QStringLiteral("Label2"), QStringLiteral("曲线半径R ＝"), QStringLiteral("Text2"));
    text_[3] = addInputRow(data, QStringLiteral("Label3"), QStringLiteral("偏角角度AL＝"), QStringLiteral("Text3"));
    text_[4] = addInputRow(data, QStringLiteral("Label4"), QStringLiteral("缓和曲线LS＝"), QStringLiteral("Text4"));
    left->addWidget(data);
    QGroupBox* interval = makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("加桩间距"));
    text_[5] = addInputRow(interval, QStringLiteral("Label5"), QStringLiteral("加桩间距Lj＝"), QStringLiteral("Text5"));
    left->addWidget(interval);
    QGroupBox* stake = makeFrame(host, QStringLiteral("Frame3"), QStringLiteral("加桩桩号"));
    text_[6] = addInputRow(stake, QStringLiteral("Label6"), QStringLiteral("加桩桩号JZ＝"), QStringLiteral("Text6"));
    left->addWidget(stake);
    QPushButton* computeButton = makeButton(host, QStringLiteral("Command2"), QStringLiteral("曲线要素"));
    command1_ = makeButton(host, QStringLiteral("Command1"), QStringLiteral("加桩计算"));
    QPushButton* close = makeButton(host, QStringLiteral("Command3"), QStringLiteral("关闭"));
    left->addWidget(computeButton);
    left->addWidget(command1_);
    left->addWidget(close);
    left->addStretch();
    layout->addLayout(left);

    addResultFrame(host, layout, QStringLiteral("Frame4"), QSize(420, 400));

    connect(computeButton, &QPushButton::clicked, this, [this] { compute(); });
    connect(command1_, &QPushButton::clicked, this, [this] { addStake(); });
    connect(close, &QPushButton::clicked, this, [this] { closeWithReport(); });
}

void FrmTyzhb::loadStep()
{
    for (int i = 1; i <= 6; ++i)
        text_[i]->clear();
    setListLines({QStringLiteral("偏角按度分秒输入："), QStringLiteral("如32°23′19″按32.2319输入"), QString(),
                  QStringLiteral("本程序的X、Y是"), QStringLiteral("以ZH为原点的统一坐标。")});
    // curve_ may still hold values from an earlier opening, but stakes have to wait for a new
    // table.
    command1_->setEnabled(false);
}

void FrmTyzhb::notice(const QString& text)
{
    // This window's messages carry the exclamation icon.
    showNotice(text, kc::platform::NoticeTitle, kc::platform::Icon::Exclamation);
}

void FrmTyzhb::compute()
{
    // The handler spans reading, calculating and listing, so a std::exception from any of these
    // steps ends as one notice and does not escape into Qt's event handling.
    try {
        UnifiedInputs in;
        in.jd = readNumber(text_[1]);
        in.R = readNumber(text_[2]);
        in.deflection = readNumber(text_[3]);
        in.Ls = readNumber(text_[4]);
        // curve_ goes in as the previous values, and the new ones come back in r.curve, so nothing
        // held changes until the status has been checked.
        const UnifiedResult r = unifiedElements(in, curve_);
        if (r.status == UnifiedStatus::NoCurve) {
            // Refused: the list and the values the added stake reads stay as they were.
            notice(UnifiedNoCurveMessage);
            return;
        }
        // Set before the stakes, which are computed from it. The element lines are listed even if
        // the interval then gives no table.
        curve_ = r.curve;
        setListLines(r.lines);
        const double Lj = readNumber(text_[5]);
        // Rows are gathered apart from the list, so a table that fails halfway adds none of its
        // rows.
        QStringList rows;
        if (appendUnifiedStakes(curve_, Lj, rows)) {
            for (const QString& row : rows)
                addListLine(row);
            // Reached only with a complete table. A false return leaves the button in whatever
            // state it had.
            command1_->setEnabled(true);
            text_[6]->setFocus();
        }
    } catch (const std::exception&) {
        notice(UnifiedFailureMessage);
    }
}

void FrmTyzhb::addStake()
{
    try {
        // The stake is narrowed to float once, and the same value is stored, used for the
        // coordinates and printed, so the row agrees with the held stake.
        const float s = singlePrecision(readNumber(text_[6]));
        curve_.stake = s;
        addListLine(unifiedRow(s, unifiedCoordinates(curve_, s)));
        // Clearing and refocusing lets the next stake be typed at once. After an exception this is
        // skipped, and the typed text stays for correction.
        text_[6]->clear();
        text_[6]->setFocus();
    } catch (const std::exception&) {
        notice(UnifiedStakeFailureMessage);
    }
}

void FrmTyzhb::closeWithReport()
{
    bool typed = false;
    // Only JD, R, the deflection and Ls count as typed data. An interval or a stake alone does not
    // bring about a report.
    for (int i = 1; i <= 4; ++i)
        typed = typed || !text_[i]->text().isEmpty();
    const QStringList lines = listLines();
    // The listing is copied as it stands, each line indented by two spaces, between a blank line
    // with the heading and the separator. With no data typed, or at most one line listed, nothing
    // is written.
    if (typed && lines.size() > 1) {
        appendReportLine(QString());
        appendReportLine(resultHeading());
        for (const QString& line : lines)
            appendReportLine(QStringLiteral("  ") + line);
        appendReportLine(kc::ReportSeparator);
    }
    // Outside the condition, so the window closes whether or not a report was written.
    unload();
}

}  // namespace kc::highway::curves
