#pragma once
// The technical standards of the highway classes: the full table of all twenty combinations
// of class, design speed and lane count, and the look-up of the 22 standard values for one
// chosen class, speed and lane count, with its report block.
//
// Every text here is written exactly as the windows and the report show it, units included;
// picks are compared by exact text (case and blanks count), and a text found in no table
// writes nothing.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace kc::highway::structures {

// The 22 items, in the order of their labels (and of the report lines). The item grid holds
// items 0–10 in column 0 (values in column 1) and items 11–21 in column 2 (values in column 3),
// each in row item % 11.
enum StandardsItem : int {
    ClassItem,                // 公路等级
    SpeedItem,                // 计算行车速度
    LaneCountItem,            // 车道数
    SubgradeWidthItem,        // 路基宽度（一般值）
    SubgradeMinWidthItem,     // 路基宽度（最小值）
    LaneWidthItem,            // 车道宽度
    GeneralMinRadiusItem,     // 一般最小半径
    LimitMinRadiusItem,       // 极限最小半径
    NoSuperelevationRadiusItem,  // 不设超高最小半径
    MinSpiralLengthItem,      // 缓和曲线最小长度
    MinCurveLengthItem,       // 平曲线最小长度
    StoppingSightItem,        // 停车视距
    MeetingSightItem,         // 会车视距
    PassingSightItem,         // 超车视线
    FloodFrequencyItem,       // 设计洪水频率
    MaxGradeItem,             // 最大纵坡（%）
    MinGradeLengthItem,       // 最小坡长（m）
    CrestGeneralRadiusItem,   // 凸形竖曲线一般半径
    CrestMinRadiusItem,       // 凸形竖曲线最小半径
    SagGeneralRadiusItem,     // 凹形竖曲线一般半径
    SagLimitRadiusItem,       // 凹形竖曲线极限半径
    MinVerticalCurveLengthItem,  // 竖曲线最小长度
    StandardsItemCount
};

// Each label is the item name padded with blanks to 18 bytes of the GBK code page (a CJK
// character counts two) and ended by the full-width "＝"; both grids and the report use them.
extern const std::array<QString, StandardsItemCount> StandardsItemLabels;

// The item grid: 11 rows of label, value, label, value.
inline constexpr int StandardsGridRows = 11;
inline constexpr int StandardsGridCols = 4;
struct GridCell {
    int row;
    int col;
};
// Where the value of an item stands in the item grid.
GridCell standardsValueCell(int item);

// The text of a value that does not apply to the choice.
inline const QString NotApplicable = QStringLiteral("－－－");

// ---- the full table ----

// The 24 row texts: the row's own name and one value per column, separated by ","; rows 0
// and 1 are the heading rows (class, speed), rows 2–23 the 22 items in label order.
extern const std::array<QString, 24> StandardsRowTexts;
inline const QString StandardsTableCorner = QStringLiteral("项目分类");
inline constexpr int StandardsTableRows = 24;
inline constexpr int StandardsTableCols = 23;  // column 0 headings, 1–20 values, 21–22 spare

// The cells of the full table, row by row, StandardsTableCols texts each: column 0 holds
// "项目分类" in rows 0 and 1 and the item labels below; cell (i, j) for j ≥ 1 holds piece
// j + 1 of row text i as the list split cuts it (the row's own name being piece 1), a piece
// that is exactly "," shows empty, leading blanks stay, and a column without a piece is empty.
std::vector<QStringList> standardsTableCells();

// ---- the look-up tables ----

struct ClassStandard {
    QString name;            // the class as Combo1 lists it
    QStringList speeds;      // the speeds Combo2 then lists, in order
    QString floodFrequency;  // 设计洪水频率
};
extern const std::array<ClassStandard, 5> ClassStandards;

// The lane counts Combo3 lists for a class and a speed.
struct LaneList {
    QStringList classes;
    QStringList speeds;
    QStringList lanes;
};
extern const std::array<LaneList, 5> LaneLists;

// The items a speed determines whatever the class, in the order of SpeedStandard::values.
inline constexpr std::array<int, 13> SpeedStandardItems = {
    LaneWidthItem,        GeneralMinRadiusItem,    LimitMinRadiusItem, NoSuperelevationRadiusItem,
    MinSpiralLengthItem,  MinCurveLengthItem,      MaxGradeItem,       MinGradeLengthItem,
    CrestGeneralRadiusItem, CrestMinRadiusItem,    SagGeneralRadiusItem, SagLimitRadiusItem,
    MinVerticalCurveLengthItem};
struct SpeedStandard {
    QString speed;
    std::array<QString, 13> values;  // an empty text is not written
};
extern const std::array<SpeedStandard, 7> SpeedStandards;

// Lane standards: the subgrade widths (and, for the lower classes at 20 km/h, the lane width)
// by speed and lane count, the sight distances by speed alone.
struct WidthStandard {
    QString speed;
    QString lanes;          // empty: any lane text
    QString subgradeWidth;  // 路基宽度（一般值）
    QString minimumWidth;   // 路基宽度（最小值）
    QString laneWidth;      // 车道宽度; empty: not written
};
struct SightStandard {
    QString speed;
    QString stopping, meeting, passing;
};
// The upper classes, "高速公路" and "一级公路".
extern const QStringList UpperClasses;
extern const std::array<WidthStandard, 9> UpperWidthStandards;
extern const std::array<SightStandard, 4> UpperSightStandards;
// The lower classes, "二级公路", "三级公路" and "四级公路".
extern const QStringList LowerClasses;
extern const std::array<WidthStandard, 6> LowerWidthStandards;
extern const std::array<SightStandard, 5> LowerSightStandards;

// ---- the look-up ----

// The value cells of the item grid and the three picks that fill them. A pick clears what
// belonged to the previous pick of its level or above: a class pick empties every value; a
// speed pick every value but the class and the flood frequency; a lane pick what the
// previous lane pick wrote (never a value of the speed pick).
class StandardsLookup {
public:
    // The value of an item; empty when nothing wrote it.
    const QString& value(int item) const { return values_[size_t(item)]; }
    // The text of an item grid cell: a label in columns 0 and 2, a value in columns 1 and 3.
    QString gridText(int row, int col) const;

    // Class pick with the text of Combo1. Returns the speeds that replace Combo2's list
    // (Combo3 then being emptied too) when the class is one of the five; nothing else.
    std::optional<QStringList> pickClass(const QString& classText);
    // Speed pick. Returns the lane counts that replace Combo3's list when the class and the
    // speed have a lane list; nothing (Combo3 keeps its list and text) otherwise.
    std::optional<QStringList> pickSpeed(const QString& classText, const QString& speedText);
    // Lane pick.
    void pickLane(const QString& classText, const QString& speedText, const QString& laneText);

private:
    void write(int item, const QString& text);

    std::array<QString, StandardsItemCount> values_;
    std::vector<int> laneWritten_;  // the items the last lane pick wrote
};

// The report block as the texts appended one by one: an empty line, the heading
// "    《公路技术标准计算结果》", one text of the 22 item lines (each after a CR LF and four
// blanks: the label and the value), an empty line and the separator. Nothing when the class
// text, trimmed, is empty.
QStringList standardsReportTexts(const StandardsLookup& lookup, const QString& classText);

}  // namespace kc::highway::structures
