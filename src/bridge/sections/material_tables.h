#pragma once
// Material and reinforcement data shared by the bridge calculators.
//
// Units: strengths and moduli in MPa (N/mm²); calculators working in kN and m multiply
// them by 1000 (kPa). Bar diameters in mm.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kc::bridge::sections {

// ---- ConcreteGradeTable -------------------------------------------------------------

struct ConcreteGrade {
    QString text;          // "15号" … "60号", as chosen in the calculators' lists
    int number = 0;        // the grade number, 15 … 60
    double ra = 0;         // design strength Ra, MPa
    double rl = 0;         // tensile strength Rl, MPa
    double eh = 0;         // modulus Eh, MPa
};

// The seven grades 15号, 20号, 25号, 30号, 40号, 50号, 60号 in this order (there is no
// 35号 or 45号).
const std::array<ConcreteGrade, 7>& concreteGradeTable();

// The grade whose text is exactly the given text; nothing for any other text.
std::optional<ConcreteGrade> concreteGradeByText(const QString& text);
// The grade of the given grade number; nothing for a number not in the table.
std::optional<ConcreteGrade> concreteGradeByNumber(int number);

// ---- PrestressingSteelModulus --------------------------------------------------------

// The prestressing steel types offered by the prestressed section calculator, in list
// order: "冷拉钢筋", "热处理钢筋", "碳素钢丝", "刻痕钢丝", "钢绞线", "冷拔低碳钢丝".
const QStringList& prestressingSteelTypes();

// Modulus Ey (MPa) by the exact type text: "钢绞线" 190000, "冷拔低碳钢丝" 180000, every
// other text (a trailing blank included) 200000.
double prestressingSteelModulus(const QString& typeText);

// ---- Friction coefficients of post-tensioning -----------------------------------------

// Duct kinds in list order with their duct friction coefficient k (1/m):
// "预埋铁皮管道" 0.003, "抽芯成型孔道" 0.0015, "预埋金属螺旋管道" 0.0015.
const QStringList& ductKinds();
// Steel kinds in list order: "钢丝束、钢绞线、光面钢筋", "带肋钢筋", "精轧螺纹钢筋".
const QStringList& tendonSteelKinds();

// k of a duct kind given by its exact text; nothing for any other text.
std::optional<double> ductFrictionK(const QString& ductKind);

// μ between steel and duct wall for an exact duct kind and steel kind:
//                     钢丝束、钢绞线、光面钢筋  带肋钢筋  精轧螺纹钢筋
//   预埋铁皮管道              0.35              0.4         –
//   抽芯成型孔道              0.55              0.6         –
//   预埋金属螺旋管道          0.225             –           0.5
// Nothing for a dash cell and for a text that is not one of the listed kinds.
std::optional<double> steelDuctFrictionMu(const QString& ductKind, const QString& steelKind);

// ---- Reinforcing bars ----------------------------------------------------------------

// Bar diameters of the bar-weight table (mm): 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20,
// 22, 25, 28, 32, 36, 40.
const std::array<int, 18>& barWeightTableDiameters();

// Outer diameter (mm) of a deformed bar of nominal diameter 10 … 40 mm:
// 10 → 11.3, 12 → 13.5, 14 → 15.5, 16 → 18, 18 → 20, 20 → 22, 22 → 24, 25 → 27,
// 28 → 30.5, 32 → 34.5, 36 → 39.5, 40 → 43.5; nothing for the plain diameters 4 … 9.
std::optional<double> deformedBarOuterDiameter(int nominalDiameter);

// Bar diameters of the per-metre slab area table: 6, 8, 10, …, 40 mm (18 values).
const std::array<int, 18>& slabAreaTableDiameters();

// Steel density used for bar weights, kg/m³.
inline constexpr double SteelDensity = 7850;

}  // namespace kc::bridge::sections
