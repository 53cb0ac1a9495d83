/*
 * Designs a radius from a single control value, which is an external distance or a tangent length
 * according to kind_. The kind is fixed at construction and selects the window name, title,
 * heading and label as well as the formula in designRadius(). DesignDialog calls addControlRows()
 * first and design() on each compute.
 */
#include "highway/curves/frm_wjkzh.h"

#include "common/report_text.h"

namespace kc::highway::curves {

namespace {

bool external(ControlKind k)
{
    return k == ControlKind::ExternalDistance;
}

}  // namespace

// The base class is initialised before kind_, so its arguments must use the parameter kind; the
// member has no value yet at that point.
FrmControlDesign::FrmControlDesign(const kc::framework::VantoContext& context, ControlKind kind)
    : DesignDialog(context, external(kind) ? QStringLiteral("frmwjkzh") : QStringLiteral("frmqxckz"),
                   external(kind) ? QStringLiteral("外距控制") : QStringLiteral("切线长控制")),
      kind_(kind)
{
}

QString FrmControlDesign::resultHeading() const
{
    return external(kind_) ? kc::numberedHeading(1, QStringLiteral("外距控制曲线"))
                           : kc::numberedHeading(2, QStringLiteral("切线长控制曲线"));
}

void FrmControlDesign::addControlRows(QGroupBox* frame1)
{
    text2_ = addInputRow(frame1, QStringLiteral("Label2"),
                         external(kind_) ? QStringLiteral("控制外距Eh＝") : QStringLiteral("控制切线长Th＝"),
                         QStringLiteral("Text2"), MetreToolTip);
}

DesignResult FrmControlDesign::design(double pj, double Ls, bool harmony)
{
    RadiusDesignInputs in;
    in.pj = pj;
    // One box serves both kinds, and only the kind_ passed below tells whether the number is Eh or
    // Th.
    in.control = readNumber(text2_);
    in.Ls = Ls;
    in.harmony = harmony;
    return designRadius(kind_, in);
}

}  // namespace kc::highway::curves
