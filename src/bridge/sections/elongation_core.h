#pragma once
// Theoretical elongation of a post-tensioned tendon (window `frmzhlsh`, caption
// "桥梁后张法钢材伸长量").
//
// Units and conventions: jacking force P in kN at the tensioning end; tendon length L in
// cm; tendon area Ay in mm²; modulus Eg in N/mm² (MPa); duct length x from the jacking end
// to the section in m; θ, the sum of the duct's angle changes over x, in rad; k per metre
// of duct; μ dimensionless. The whole length L is one stretch carrying the mean force:
//   s  = μ·θ + x·k
//   Pp = (1 − 2.71828182845^(−s))·(1000·P)/s     mean tendon force, N
//   ΔL = Pp·L/Ay/Eg                               elongation, cm
#include "bridge/sections/sections_messages.h"
#include "common/outcome.h"
#include "bridge/sections/material_tables.h"

#include <QString>
#include <QStringList>
#include <array>

namespace kc::bridge::sections {

// The texts of the window's inputs.
struct ElongationBoxes {
    QString force;        // Text1: P, kN
    QString length;       // Text2: L, cm
    QString area;         // Text3: Ay, mm²
    QString modulus;      // Text4: Eg, N/mm²
    QString ductLength;   // Text5: x, m
    QString angle;        // Text6: θ, rad
    QString ductKind;     // Combo1
    QString steelKind;    // Combo2
    QString k;            // Text7: k, 1/m
    QString mu;           // Text8: μ
};

// The label captions, in the order of the list lines 1 … 10: Label1, Label8, Label9,
// Label10, Label2, Label3, Label6, Label7, Label4, Label5.
const std::array<QString, 10>& elongationLabelCaptions();
// The tool tip of Text4.
inline const QString ElongationModulusToolTip = QStringLiteral("1N/mm2＝1MPa");

// The four hint lines of the list until the first successful computation.
const QStringList& elongationHintLines();

// The texts written into Text7 and Text8 by the list steps: the value of the exact duct
// kind (k) or of the exact duct and steel pair (μ) as NumberText without its leading
// blank (.003, .0015, .35), or empty when the table gives none.
QString ductFrictionKText(const QString& ductKind);
QString steelDuctFrictionMuText(const QString& ductKind, const QString& steelKind);

// The sample inputs (the sample does not compute); k and μ are those the list steps
// give for its duct and steel kinds.
ElongationBoxes elongationSample();

// The computed values.
struct ElongationValues {
    double s = 0;           // μ·θ + x·k
    double meanForce = 0;   // Pp, N
    double elongation = 0;  // ΔL, cm
};
// Throws CalcError for s = 0 (0/0), Ay or Eg zero and any overflow.
ElongationValues computeElongation(double p, double l, double ay, double eg, double x, double theta,
                                   double k, double mu);

// One run of the compute button from the box texts, read leniently (an empty k reads 0):
// the twelve result lines, or a notice (ElongationComputeFailedMessage when the arithmetic
// fails).
// An empty μ box (blanks only count as empty) is not taken as μ = 0 when θ ≠ 0: the run
// ends with ElongationMissingMuMessage when the chosen duct and steel kinds are a listed
// pair the table gives no μ for, else with ElongationEnterMuMessage. With θ = 0 the friction coefficient plays no part
// and an empty μ box is accepted.
kc::Outcome runElongation(const ElongationBoxes& boxes);

// The close button's guard: the list holds more than the four hint lines.
bool elongationReportGuard(const QStringList& listLines);
// The CalculationSheet: heading, "计算结果：" and every list line after four blanks.
QStringList elongationReport(const QStringList& listLines);

// The selection length of a click into a box: the length of its text with leading and
// trailing blanks removed (the selection starts at 0).
int elongationClickSelectionLength(const QString& text);

}  // namespace kc::bridge::sections
