/*
 * Designs the radius from two offsets, t0 along the tangent and y0 at right angles to it. The
 * common values come from DesignDialog as arguments, and only the two offsets are read here.
 */
#include "highway/curves/frm_zjkz.h"

#include "common/report_text.h"

namespace kc::highway::curves {

FrmZjkz::FrmZjkz(const kc::framework::VantoContext& context)
    : DesignDialog(context, QStringLiteral("frmzjkz"), QStringLiteral("支距控制"))
{
}

QString FrmZjkz::resultHeading() const
{
    return kc::numberedHeading(3, QStringLiteral("支距控制曲线"));
}

void FrmZjkz::addControlRows(QGroupBox* frame1)
{
    // Both rows go into the frame the base clears on loading, so they must stay children of
    // frame1.
    text2_ = addInputRow(frame1, QStringLiteral("Label2"), QStringLiteral("切向支距t0＝"),
                         QStringLiteral("Text2"), MetreToolTip);
    text4_ = addInputRow(frame1, QStringLiteral("Label4"), QStringLiteral("法向支距y0＝"),
                         QStringLiteral("Text4"));
}

DesignResult FrmZjkz::design(double pj, double Ls, bool harmony)
{
    OffsetControlInputs in;
    in.pj = pj;
    // The base calls this only after building the controls, so both box pointers are set.
    in.t0 = readNumber(text2_);
    in.y0 = readNumber(text4_);
    in.Ls = Ls;
    in.harmony = harmony;
    return designByOffsetControl(in);
}

}  // namespace kc::highway::curves
