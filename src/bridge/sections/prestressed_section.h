#pragma once
// Section properties of a post-tensioned prestressed concrete member (window `frmzhuti`,
// caption "预应力砼构件几何性质").
//
// Units: lengths in m, areas in m², first moments in m³, inertias in m⁴, moduli in MPa.
// Heights y are measured upwards from the lower edge of the section; each first moment is
// taken about the horizontal axis through the centroid of its own section.
//
// The section template (PrestressedTemplate) is an I shape of thirteen elements: across the
// top the widths B1, B2, B3 (the web, full height HH), B4, B5; the top flange is H0 thick
// at the left edge, H1 where B1 meets B2, H2 at the left face of the web, H3 at its right
// face, H4 where B4 meets B5 and H5 at the right edge, with a straight underside between
// these points; at the bottom the overhangs B8 (left, H8 thick) and B9 (right, H9 thick)
// carry the haunches B6 × H6 (left) and B7 × H7 (right) against the web. Elements are used as
// the formulas give them: nothing is clipped, a negative difference subtracts.
#include "common/outcome.h"
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace kc::bridge::sections {

// One group of ducts of one kind: four duct numbers in this order.
struct DuctGroup {
    double diameter = 0;   // d, duct diameter, m
    double count = 0;      // n, number of ducts of this kind
    double height = 0;     // y, height of their centroid above the lower edge, m
    double steelArea = 0;  // Ap, steel area of one tendon of this kind, m²
};

struct PrestressedTemplate {
    std::array<double, 10> b{};  // b[1] … b[9] = B1 … B9 (b[0] unused), m
    std::array<double, 10> h{};  // h[0] … h[9] = H0 … H9, m
    double hh = 0;               // HH, total height, m
};

struct PrestressedInputs {
    PrestressedTemplate shape;
    std::vector<DuctGroup> groups;  // the duct groups in order (may be empty)
    double ey = 0;                  // modulus of the prestressing steel, MPa
    double eh = 0;                  // modulus of the concrete, MPa
};

// The results of one section.
struct SectionRow {
    double area = 0;      // A, m²
    double centroid = 0;  // y, m above the lower edge
    double inertia = 0;   // I, m⁴ about the horizontal centroidal axis
    double sa = 0;        // SA, m³: first moment of the part above yA
    double s0 = 0;        // S0, m³: first moment of the part above the centroid
    double sb = 0;        // SB, m³: first moment of the part below yB
};

struct PrestressedResults {
    double modularRatioLessOne = 0;  // nE1 = Ey/Eh − 1
    double levelA = 0;  // yA = HH − max(H2, H3): underside of the top flange at the web
    double levelB = 0;  // yB = max(H6 + H8, H7 + H9): top of the bottom haunches at the web
    SectionRow gross;        // M: the concrete outline, ducts filled (SA, S0, SB are 0)
    SectionRow net;          // J: less the duct holes (a_j = 0.7854·d²·n, own 0.04909·d⁴·n)
    SectionRow transformed;  // O: plus the steel weighted by nE1 (t_j = nE1·n·Ap)
};

// The computation. SA counts elements 1–12 with their centroid strictly above yA, S0 those
// at or above the centroid, SB those at or below yB; the web is cut exactly at each level;
// duct groups count at or above yA / the centroid and at or below yB (the net section
// subtracts the holes, the transformed one adds the steel).
// Throws CalcError for a zero gross, net or transformed area, Eh = 0 and any overflow.
PrestressedResults computePrestressedSection(const PrestressedInputs& in);

// The ten lines of the result list from the results: the heading line
// "MJO   A--A   Y--Y   I--I   SA--SA   S0--S0   SB--SB", 26 blanks, "NN= 1", then
// "M---M", "J---J", "O---O" each followed by its value line (A, y, SA, S0, SB rounded half
// up to 5 decimals, I to 6, each as NumberText, joined by one blank, two between I and
// SA), and 26 blanks. Throws CalcError for a non-finite value.
QStringList prestressedListHeading();  // the first two lines
QStringList prestressedListLines(const PrestressedResults& results);

// ---- The window's texts --------------------------------------------------------------

// The texts of the window's inputs.
struct PrestressedBoxes {
    QString steelType;      // Combo1: prestressing steel type
    QString concreteGrade;  // Combo2: concrete grade
    QString groupCount;     // Text1: number of duct groups
    QString height;         // Text2: HH
    QString ductText;       // Text22: four numbers per duct group, separated by "," or "，"
    std::array<QString, 9> widths;    // Text3 … Text11: B1 … B9
    std::array<QString, 10> heights;  // Text12 … Text21: H0 … H9
};

// The hint lines of the list after loading and clearing.
const QStringList& prestressedHintLines();
// The concrete grades offered in Combo2 (the only ones this calculator accepts):
// "25号", "30号", "40号", "50号", "60号".
const QStringList& prestressedConcreteGrades();
// The texts the sample button puts into the boxes (it does not compute).
PrestressedBoxes prestressedSample();
// Captions of the window: labels B1 … B9 ("B1=" …) and H0 … H9 ("H0=" …) are formed by
// the window; these are the others.
inline const QString PrestressedUnitsNote = QStringLiteral("单位：为国际单位制，采用m、KN、KN.m。");

// The duct numbers of a duct text: the text is cut at every "," or "，" (a separator at the
// very end stays in the last field, where it ends the list); each field is one number
// (kc::lenientNumber), and the first empty field ends the numbers. Throws CalcError for a
// text of 100 fields or more and for a field that is no number.
std::vector<double> ductNumbers(const QString& ductText);

struct PrestressedRun {
    // The lines of the result list after the run: the ten result lines; after a failure
    // none (concrete grade not accepted) or the heading line and the blank line.
    QStringList listLines;
    // The notice to show, kc::CheckInputsText, when the run failed.
    std::optional<kc::Failure> failure = kc::notice(kc::CheckInputsText);
    bool ok() const { return !failure; }
};

// One run of the compute button from the box texts. Ey = PrestressingSteelModulus of the
// steel type; Eh from the concrete grade, which must be exactly one of
// prestressedConcreteGrades(); group count = floor of Text1 (≤ 0: no ducts, the duct text
// is not split); more than 25 groups fail; when groups are asked for, the duct text must
// supply all 4·g numbers in order, else the run fails (numbers are never carried over
// from an earlier run).
PrestressedRun runPrestressed(const PrestressedBoxes& boxes);

// The close button's guard: Text1, Text2 and Text22 all read as non-zero, and the list
// holds the results of a successful computation (resultsShown). Throws CalcError when a
// box text overflows.
bool prestressedReportGuard(const PrestressedBoxes& boxes, bool resultsShown);

// The CalculationSheet appended on closing: heading, echo of every input as typed, and the
// list lines each after four blanks.
QStringList prestressedReport(const PrestressedBoxes& boxes, const QStringList& listLines);

}  // namespace kc::bridge::sections
