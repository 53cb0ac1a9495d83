/*
 * Reads the boxes of a symmetric curve with one spiral length for both ends, has it laid out and
 * returns the lines to list. The base class LayoutDialog calls in for the rows and for each
 * layout, and takes the stakes from the curve stored by the last success.
 */
#include "highway/curves/frm_pqxfs.h"

#include "common/report_text.h"

namespace kc::highway::curves {

FrmPqxfs::FrmPqxfs(const kc::framework::VantoContext& context)
    : LayoutDialog(context, QStringLiteral("frmpqxfs"), QStringLiteral("基本型敷设"),
                   {QStringLiteral("Command3"), QStringLiteral("Command2"), QStringLiteral("确定")}, QSize(560, 360))
{
}

QString FrmPqxfs::resultHeading() const
{
    return kc::numberedHeading(4, QStringLiteral("对称基本型平曲线"));
}

QLineEdit* FrmPqxfs::addInputRows(QGroupBox* data)
{
    // Indexes match the box names and entry 0 stays null, so loops over text_ start at 1.
    text_[1] = addInputRow(data, QStringLiteral("Label1"), QStringLiteral("交点桩号JD＝"), QStringLiteral("Text1"));
    text_[2] = addInputRow(data, QStringLiteral("Label2"), QStringLiteral("路线偏角PJ＝"), QStringLiteral("Text2"),
                           AngleToolTip);
    text_[3] = addInputRow(data, QStringLiteral("Label3"), QStringLiteral("曲线半径R ＝"), QStringLiteral("Text3"));
    text_[4] = addInputRow(data, QStringLiteral("Label4"), QStringLiteral("缓和曲线LS＝"), QStringLiteral("Text4"));
    text_[5] = addInputRow(data, QStringLiteral("Label5"), QStringLiteral("加桩间距Lj＝"), QStringLiteral("Text5"));
    // The base receives the interval box, since the spacing Lj is no part of SymmetricLayoutInputs
    // as filled below.
    return text_[5];
}

std::optional<QStringList> FrmPqxfs::layOut()
{
    SymmetricLayoutInputs in;
    in.jd = readNumber(text_[1]);
    in.pj = readNumber(text_[2]);
    in.R = readNumber(text_[3]);
    in.Ls = readNumber(text_[4]);
    const SymmetricLayout c = layOutSymmetric(in);
    // An empty result tells the base there is no curve, and held_ keeps the previous one.
    if (!c.e.exists())
        return std::nullopt;
    const QStringList lines = symmetricResultLines(c);
    // Stored last, once both the layout and its lines exist, so held_ is never a curve whose
    // listing failed.
    held_ = c;
    return lines;
}

}  // namespace kc::highway::curves
