#pragma once
// The joint-plate method's influence lines: from the stiffness of the beams and of their
// joints, the share of a unit load standing on one beam that every beam of the deck
// carries (rigid- or hinged-jointed plate or beam method).
//
// Beams are numbered 1 … N across the deck from the left; joint j (1 … N − 1) lies between
// beams j and j + 1. The joint forces are numbered 1 … M, M = 2(N − 1): force 2j − 1 is
// the moment transmitted at joint j, force 2j its shear. Hinged-joint equations use the
// shears only.
//
// Units: lengths in m, inertias in m⁴, moduli in MPa (only their ratio enters). All
// functions throw kc::CalcError where the arithmetic fails (a division by zero, an
// overflow) and for a pivot of magnitude at most 1E-18.
#include <vector>

namespace kc::bridge::distribution {

enum class JointType { Hinged, Rigid };         // optjj "梁板间铰接", optgj "梁板间刚接"
enum class DistributionSection { MidSpan, Support };  // optkz, optzd
enum class BearingChoice { None, Considered, NotConsidered };  // optkl, optbkl (support only)

// The section and joint data of one run, as read from the window's boxes.
struct JointPlateSectionData {
    JointType joint = JointType::Hinged;
    DistributionSection section = DistributionSection::MidSpan;
    BearingChoice bearings = BearingChoice::None;
    double beamSpacing = 0;      // C: top flange width of one beam (slab width), m; not 0
    double span = 0;             // LL: span, m; not 0
    double beamCount = 0;        // N: a whole number 2 … 50 for the influence lines
    double overhang = 0;         // D1: flange overhang, m; 0 for a hollow slab
    double flangeThickness = 0;  // H1: flange thickness, m (mid-span); 0 for a hollow slab
    double bendingInertia = 0;   // II: of one beam, m⁴
    double torsionInertia = 0;   // IT: of one beam, m⁴; not 0 at mid-span
    // The intermediate cross beam (mid-span, rigid joints): spacing ZJ, flange thickness
    // ZH, rib height ZG, rib width ZY, m. It counts when ZJ and ZH are not 0.
    double crossBeamSpacing = 0, crossBeamFlange = 0, crossBeamRibHeight = 0, crossBeamRibWidth = 0;
    // The support section: bearing compression modulus EX (MPa), length A0, width B0 and
    // thickness H0 (m) of one rubber bearing, end cross beam inertia I0 (m⁴) and modulus
    // EE (MPa). Ignored (taken as 0) at mid-span.
    double bearingModulus = 0, bearingLength = 0, bearingWidth = 0, bearingThickness = 0;
    double endBeamInertia = 0, endBeamModulus = 0;
};

// The equation flag Y: 1 for the rigid-joint equations (moments and shears), 0 for the
// hinged-joint ones. At mid-span it follows the joint type; at the support it is 1 when
// the bearings are considered, 0 when they are not (and follows the joint type when
// neither is chosen).
int equationFlag(const JointPlateSectionData& data);
// LD: 1 for the mid-span section, 0 for the support section.
int sectionFlag(const JointPlateSectionData& data);

// NL = Int(N/2 + 0.5): the beams of the left half and the middle one; the others mirror them.
int loadedBeamCount(int beamCount);

struct JointStiffness {
    int equationFlag = 0;  // Y
    double gamma = 0;      // γ: support 1E7; mid-span 5.8·II·C²/(IT·LL²)
    double beta = 0;       // β (0 for the hinged equations)
    double betaPrime = 0;  // β′ = β·(C/(2·D1))² (0 for the hinged equations)
    double c1 = 0;         // 1.5·β′·(C/(2·D1) − 1) for the rigid equations, else 0
    double g3 = 0;         // γ + 3·β′
    double g1 = 0;         // 1 + γ + β
};

// γ, β, β′, c1, g3 and g1 of the run. β is 0 when D1 = 0, or H1 = 0 at mid-span, or H0 = 0
// at the support; otherwise: support C³·(A0·B0·EX/H0)/(24·I0·EE); mid-span with a cross
// beam (rigid joints, ZJ ≠ 0, ZH ≠ 0, its inertia per unit length Ic ≠ 0) π⁴·II·D1³/(3·LL⁴·Ic)
// with π = 3.1415926; otherwise 390·II/LL⁴·(D1/H1)³. Throws CalcError for IT = 0 at
// mid-span, I0 or EE = 0 where β needs them, and D1 = 0 with Y = 1.
JointStiffness jointStiffness(const JointPlateSectionData& data);

// The symmetric joint matrix a for N beams: rows and columns 1 … M (element [0] of each
// row and row [0] unused). Hinged equations use only the even rows and columns.
std::vector<std::vector<double>> jointMatrix(int beamCount, const JointStiffness& stiffness);

// The joint forces 1 … M (element [0] unused) under a unit load on beam k (1 … N − 1): the
// matrix is built afresh and solved by elimination with partial pivoting over the forces
// that take part (every one for Y = 1, the shears for Y = 0). Forces that do not take part
// are 0. Throws CalcError for a pivot of magnitude at most 1E-18.
std::vector<double> jointForces(int beamCount, const JointStiffness& stiffness, int loadedBeam);

// The ordinates Z: element [k − 1][i − 1] is the share of a unit load on beam k that beam i
// carries, for k = 1 … NL and i = 1 … N; it is also beam k's influence line at the centre
// of beam i. Each row sums to 1. N must lie in 2 … 50 (CalcError otherwise).
std::vector<std::vector<double>> influenceOrdinates(int beamCount, const JointStiffness& stiffness);

}  // namespace kc::bridge::distribution
