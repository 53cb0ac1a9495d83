/*
 * Feeds the asymmetric curve calculation from the window's boxes and keeps its outcome for later
 * stakes. LayoutDialog drives the order: it asks for the input rows, then for layOut() on a
 * compute, and reads the stored curve back through heldStakeCurve().
 */
#include "highway/curves/frm_fdcfs.h"

#include "common/report_text.h"

namespace kc::highway::curves {

FrmFdcfs::FrmFdcfs(const kc::framework::VantoContext& context)
    : LayoutDialog(context, QStringLiteral("frmfdcfs"), QStringLiteral("非对称型敷设"),
                   {QStringLiteral("Command2"), QStringLiteral("Command3"), QStringLiteral("关闭")}, QSize(560, 380))
{
}

QString FrmFdcfs::resultHeading() const
{
    return kc::numberedHeading(5, QStringLiteral("非对称基本型平曲线"));
}

QLineEdit* FrmFdcfs::addInputRows(QGroupBox* data)
{
    // The array index follows the box name, not the screen order: Text7 (Ls2) sits between Text4
    // and Text5. Entries 0 and 6 stay null here, so a loop over text_ must skip them.
    text_[1] = addInputRow(data, QStringLiteral("Label1"), QStringLiteral("交点桩号JD ＝"), QStringLiteral("Text1"));
    text_[2] = addInputRow(data, QStringLiteral("Label2"), QStringLiteral("路线偏角PJ ＝"), QStringLiteral("Text2"),
                           AngleToolTip);
    text_[3] = addInputRow(data, QStringLiteral("Label3"), QStringLiteral("曲线半径R  ＝"), QStringLiteral("Text3"));
    text_[4] = addInputRow(data, QStringLiteral("Label4"), QStringLiteral("缓和曲线LS1＝"), QStringLiteral("Text4"));
    text_[7] = addInputRow(data, QStringLiteral("Label7"), QStringLiteral("缓和曲线LS2＝"), QStringLiteral("Text7"));
    text_[5] = addInputRow(data, QStringLiteral("Label5"), QStringLiteral("加桩间距Lj ＝"), QStringLiteral("Text5"));
    // The interval box is handed to the base, and layOut() does not read it.
    return text_[5];
}

std::optional<QStringList> FrmFdcfs::layOut()
{
    AsymmetricLayoutInputs in;
    in.jd = readNumber(text_[1]);
    in.pj = readNumber(text_[2]);
    in.R = readNumber(text_[3]);
    in.Ls1 = readNumber(text_[4]);
    in.Ls2 = readNumber(text_[7]);
    const AsymmetricLayout c = layOutAsymmetric(in);
    // No curve leaves held_ untouched, so added stakes still refer to the last curve that worked.
    if (!c.e.exists())
        return std::nullopt;
    // The lines are made before held_ is replaced. If making them throws, the earlier curve is
    // still held.
    const QStringList lines = asymmetricResultLines(c);
    held_ = c;
    return lines;
}

}  // namespace kc::highway::curves
