/*
 * Holds the highway standards as fixed texts in two forms: comma-separated rows for the full
 * table, and keyed tables that StandardsLookup searches by class, speed and lane count. A lookup
 * runs pickClass, pickSpeed, pickLane in that order, and a repeated earlier step blanks what the
 * later ones had written. The results sit in values_ by item number, while laneWritten_ remembers
 * which of them the last lane pick filled. gridText pairs labels with values, and the report is
 * read through it. The two forms are separate copies, so a changed figure has to be edited in
 * both.
 */
#include "highway/structures/highway_standards.h"

#include "common/angles_and_lists.h"
#include "common/report_text.h"

#include <algorithm>

namespace kc::highway::structures {

// The position in this array is the item number used for values_, for the grid cells and for the
// table rows. The labels are padded so that the equals signs line up in the report.
const std::array<QString, StandardsItemCount> StandardsItemLabels = {
    QStringLiteral("公路等级          ＝"),
    QStringLiteral("计算行车速度      ＝"),
    QStringLiteral("车道数            ＝"),
    QStringLiteral("路基宽度（一般值）＝"),
    QStringLiteral("路基宽度（最小值）＝"),
    QStringLiteral("车道宽度          ＝"),
    QStringLiteral("一般最小半径      ＝"),
    QStringLiteral("极限最小半径      ＝"),
    QStringLiteral("不设超高最小半径  ＝"),
    QStringLiteral("缓和曲线最小长度  ＝"),
    QStringLiteral("平曲线最小长度    ＝"),
    QStringLiteral("停车视距          ＝"),
    QStringLiteral("会车视距          ＝"),
    QStringLiteral("超车视线          ＝"),
    QStringLiteral("设计洪水频率      ＝"),
    QStringLiteral("最大纵坡（%）     ＝"),
    QStringLiteral("最小坡长（m）     ＝"),
    QStringLiteral("凸形竖曲线一般半径＝"),
    QStringLiteral("凸形竖曲线最小半径＝"),
    QStringLiteral("凹形竖曲线一般半径＝"),
    QStringLiteral("凹形竖曲线极限半径＝"),
    QStringLiteral("竖曲线最小长度    ＝"),
};

// The first two rows are headings that repeat class and speed; row i from 2 on belongs to item i -
// 2, which makes 22 items plus 2 headings. After its name a row has one value per column: 8 for
// the first class, 6 for the second and 2 for each of the other three. Column 15, for example, is
// the third class at 80 km/h with 2 lanes and a subgrade width of 12. Empty pieces must stay, or
// the values after them move to another column.
const std::array<QString, 24> StandardsRowTexts = {
    QStringLiteral("公路等级,高速公路,高速公路,高速公路,高速公路,高速公路,高速公路,高速公路,高速公路,一级公路,一级公路,一级公路,一级公路,一级公路,一级公路,二级公路,二级公路,三级公路,三级公路,四级公路,四级公路"),
    QStringLiteral("设计速度 , 120, 120, 120, 100, 100, 100, 80, 80, 100, 100, 100, 80, 80, 60, 80, 60, 40, 30, 20, 20"),
    QStringLiteral("公路等级 , 高速公路, 高速公路, 高速公路, 高速公路, 高速公路, 高速公路, 高速公路, 高速公路, 一级公路, 一级公路, 一级公路, 一级公路, 一级公路, 一级公路, 二级公路, 二级公路, 三级公路, 三级公路, 四级公路, 四级公路"),
    QStringLiteral("设计速度 , 120, 120, 120, 100, 100, 100, 80, 80, 100, 100, 100, 80, 80, 60, 80, 60, 40, 30, 20, 20"),
    QStringLiteral("车道数 , 8, 6, 4, 8, 6, 4, 6, 4, 8, 6, 4, 6, 4, 4, 2, 2, 2, 2, 2, 1"),
    QStringLiteral("路基宽度 , 45, 34.5, 28, 44, 33.5, 26, 32, 24.5, 44, 33.5, 26, 32, 24.5, 23, 12, 10, 8.5, 7.5, 6.5, 4.5"),
    QStringLiteral("路基宽度（最小值）,42,,26,41,,24.5,,21.5,41,,24.5,,21.5,20,10,8.5,,,,"),
    QStringLiteral("车道宽度 , 3.75, 3.75, 3.75, 3.75, 3.75, 3.75, 3.75, 3.75, 3.75, 3.75, 3.75, 3.75, 3.75, 3.5, 3.75, 3.5, 3.5, 3.25, 3, 3.5"),
    QStringLiteral("一般最小半径 , 1000, 1000, 1000, 700, 700, 700, 400, 400, 700, 700, 700, 400, 400, 200, 400, 200, 100, 65, 30, 30"),
    QStringLiteral("极限最小半径 , 650, 650, 650, 400, 400, 400, 250, 250, 400, 400, 400, 250, 250, 125, 250, 125, 60, 30, 15, 15"),
    QStringLiteral("不设超高最小半径,5500～7500,5500～7500,5500～7500,4000～5250,4000～5250,4000～5250,2500～3350,2500～3350,4000～5250,4000～5250,4000～5250,2500～3350,2500～3350,1500～1900,2500～3350,1500～1900,600～800,350～450,150～200,150～200"),
    QStringLiteral("缓和曲线最小长度 , 100, 100, 100, 85, 85, 85, 70, 70, 85, 85, 85, 70, 70, 50, 70, 50, 35, 25, 20, 20"),
    QStringLiteral("平曲线最小长度 , 200, 200, 200, 170, 170, 170, 140, 140, 170, 170, 170, 140, 140, 100, 140, 100, 70, 50, 40, 40"),
    QStringLiteral("停车视距 , 210, 210, 210, 160, 160, 160, 110, 110, 160, 160, 160, 110, 110, 75, 110, 75, 40, 30, 20, 20"),
    QStringLiteral("会车视距 , , , , , , , , , , , , , , , 220, 150, 80, 60, 40, 40"),
    QStringLiteral("超车视线 , , , , , , , , , , , , , , , 550, 350, 200, 150, 100, 100"),
    QStringLiteral("设计洪水频率 , 1 / 100, 1 / 100, 1 / 100, 1 / 100, 1 / 100, 1 / 100, 1 / 100, 1 / 100, 1 / 100, 1 / 100, 1 / 100, 1 / 100, 1 / 100, 1 / 100, 1 / 50, 1 / 50, 1 / 25, 1 / 25, 按具体情况确定, 按具体情况确定"),
    QStringLiteral("最大纵坡（%）,3,3,3,4,4,4,5,5,4,4,4,5,5,6,5,6,7,8,9,9"),
    QStringLiteral("最小坡长 (m), 300, 300, 300, 250, 250, 250, 200, 200, 250, 250, 250, 200, 200, 150, 200, 150, 120, 100, 60, 60"),
    QStringLiteral("凸形竖曲线一般半径 , 17000, 17000, 17000, 10000, 10000, 10000, 4500, 4500, 10000, 10000, 10000, 4500, 4500, 2000, 4500, 2000, 700, 400, 200, 200"),
    QStringLiteral("凸形竖曲线最小半径 , 11000, 11000, 11000, 6500, 6500, 6500, 3000, 3000, 6500, 6500, 6500, 3000, 3000, 1400, 3000, 1400, 450, 250, 100, 100"),
    QStringLiteral("凹形竖曲线一般半径 , 6000, 6000, 6000, 4500, 4500, 4500, 3000, 3000, 4500, 4500, 4500, 3000, 3000, 1500, 3000, 1500, 700, 400, 200, 200"),
    QStringLiteral("凹形竖曲线极限半径 , 4000, 4000, 4000, 3000, 3000, 3000, 2000, 2000, 3000, 3000, 3000, 2000, 2000, 1000, 2000, 1000, 450, 250, 100, 100"),
    QStringLiteral("竖曲线最小长度 , 100, 100, 100, 85, 85, 85, 70, 70, 85, 85, 85, 70, 70, 50, 70, 50, 35, 25, 20, 20"),
};

// The speeds listed here are the ones pickClass() offers. They also settle which speeds go with
// which class, because LaneLists below checks only the class group: it would accept 120km/h for
// both upper classes.
const std::array<ClassStandard, 5> ClassStandards = {{
    {QStringLiteral("高速公路"), {QStringLiteral("120km/h"), QStringLiteral("100km/h"), QStringLiteral("80km/h")},
     QStringLiteral("1/100")},
    {QStringLiteral("一级公路"), {QStringLiteral("100km/h"), QStringLiteral("80km/h"), QStringLiteral("60km/h")},
     QStringLiteral("1/100")},
    {QStringLiteral("二级公路"), {QStringLiteral("80km/h"), QStringLiteral("60km/h")}, QStringLiteral("1/50")},
    {QStringLiteral("三级公路"), {QStringLiteral("40km/h"), QStringLiteral("30km/h")}, QStringLiteral("1/25")},
    {QStringLiteral("四级公路"), {QStringLiteral("20km/h")}, QStringLiteral("按具体情况确定")},
}};

// Defined above LaneLists because that table copies both lists while it is being initialised, and
// objects in one source file are initialised from top to bottom.
const QStringList UpperClasses = {QStringLiteral("高速公路"), QStringLiteral("一级公路")};
// These classes take their widths and sight distances from the Lower tables, the two above from
// the Upper ones.
const QStringList LowerClasses = {QStringLiteral("二级公路"), QStringLiteral("三级公路"),
                                  QStringLiteral("四级公路")};

// 80km/h and 60km/h occur in both groups with different lane counts, so class and speed must match
// together. An upper class at 80km/h gets 4 and 6 lanes, a lower one gets 2.
const std::array<LaneList, 5> LaneLists = {{
    {UpperClasses, {QStringLiteral("120km/h"), QStringLiteral("100km/h")},
     {QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("8")}},
    {UpperClasses, {QStringLiteral("80km/h")}, {QStringLiteral("4"), QStringLiteral("6")}},
    {UpperClasses, {QStringLiteral("60km/h")}, {QStringLiteral("4")}},
    {LowerClasses,
     {QStringLiteral("80km/h"), QStringLiteral("60km/h"), QStringLiteral("40km/h"), QStringLiteral("30km/h")},
     {QStringLiteral("2")}},
    {LowerClasses, {QStringLiteral("20km/h")}, {QStringLiteral("1"), QStringLiteral("2")}},
}};

// Values in the order of SpeedStandardItems: lane width, the three radii and two lengths
// of the horizontal alignment, then the grade, the grade length and the vertical curves.
const std::array<SpeedStandard, 7> SpeedStandards = {{
    {QStringLiteral("120km/h"),
     {QStringLiteral("3.75m"), QStringLiteral("1000m"), QStringLiteral("650m"), QStringLiteral("5500～7500m"),
      QStringLiteral("100m"), QStringLiteral("200m"), QStringLiteral("3"), QStringLiteral("300m"),
      QStringLiteral("17000m"), QStringLiteral("11000m"), QStringLiteral("6000m"), QStringLiteral("4000m"),
      QStringLiteral("100m")}},
    {QStringLiteral("100km/h"),
     {QStringLiteral("3.75m"), QStringLiteral("700m"), QStringLiteral("400m"), QStringLiteral("4000～5250m"),
      QStringLiteral("85m"), QStringLiteral("170m"), QStringLiteral("4"), QStringLiteral("250m"),
      QStringLiteral("10000m"), QStringLiteral("6500m"), QStringLiteral("4500m"), QStringLiteral("3000m"),
      QStringLiteral("85m")}},
    {QStringLiteral("80km/h"),
     {QStringLiteral("3.75m"), QStringLiteral("400m"), QStringLiteral("250m"), QStringLiteral("2500～3350m"),
      QStringLiteral("70m"), QStringLiteral("140m"), QStringLiteral("5"), QStringLiteral("200m"),
      QStringLiteral("4500m"), QStringLiteral("3000m"), QStringLiteral("3000m"), QStringLiteral("2000m"),
      QStringLiteral("70m")}},
    {QStringLiteral("60km/h"),
     {QStringLiteral("3.50m"), QStringLiteral("200m"), QStringLiteral("125m"), QStringLiteral("1500～1900m"),
      QStringLiteral("50m"), QStringLiteral("100m"), QStringLiteral("6"), QStringLiteral("150m"),
      QStringLiteral("2000m"), QStringLiteral("1400m"), QStringLiteral("1500m"), QStringLiteral("1000m"),
      QStringLiteral("50m")}},
    {QStringLiteral("40km/h"),
     {QStringLiteral("3.50m"), QStringLiteral("100m"), QStringLiteral("60m"), QStringLiteral("600～800m"),
      QStringLiteral("35m"), QStringLiteral("70m"), QStringLiteral("7"), QStringLiteral("120m"),
      QStringLiteral("700m"), QStringLiteral("450m"), QStringLiteral("700m"), QStringLiteral("450m"),
      QStringLiteral("35m")}},
    {QStringLiteral("30km/h"),
     {QStringLiteral("3.25m"), QStringLiteral("65m"), QStringLiteral("30m"), QStringLiteral("350～450m"),
      QStringLiteral("25m"), QStringLiteral("50m"), QStringLiteral("8"), QStringLiteral("100m"),
      QStringLiteral("400m"), QStringLiteral("250m"), QStringLiteral("400m"), QStringLiteral("250m"),
      QStringLiteral("25m")}},
    // At 20 km/h the lane width depends on the lane count: the lane pick writes it.
    {QStringLiteral("20km/h"),
     {QString(), QStringLiteral("30m"), QStringLiteral("15m"), QStringLiteral("150～200m"),
      QStringLiteral("20m"), QStringLiteral("40m"), QStringLiteral("9"), QStringLiteral("60m"),
      QStringLiteral("200m"), QStringLiteral("100m"), QStringLiteral("200m"), QStringLiteral("100m"),
      QStringLiteral("20m")}},
}};

// Keyed by speed and lane count: 120km/h with 6 lanes gives 34.50m and no minimum width. The last
// field, the lane width, is empty because at these speeds it has already come from SpeedStandards.
const std::array<WidthStandard, 9> UpperWidthStandards = {{
    {QStringLiteral("120km/h"), QStringLiteral("8"), QStringLiteral("45.00m"), QStringLiteral("42.00m"), {}},
    {QStringLiteral("120km/h"), QStringLiteral("6"), QStringLiteral("34.50m"), NotApplicable, {}},
    {QStringLiteral("120km/h"), QStringLiteral("4"), QStringLiteral("28.00m"), QStringLiteral("26.00m"), {}},
    {QStringLiteral("100km/h"), QStringLiteral("8"), QStringLiteral("44.00m"), QStringLiteral("41.00m"), {}},
    {QStringLiteral("100km/h"), QStringLiteral("6"), QStringLiteral("33.50m"), NotApplicable, {}},
    {QStringLiteral("100km/h"), QStringLiteral("4"), QStringLiteral("26.00m"), QStringLiteral("24.50m"), {}},
    {QStringLiteral("80km/h"), QStringLiteral("6"), QStringLiteral("32.00m"), NotApplicable, {}},
    {QStringLiteral("80km/h"), QStringLiteral("4"), QStringLiteral("24.50m"), QStringLiteral("21.50m"), {}},
    {QStringLiteral("60km/h"), QStringLiteral("4"), QStringLiteral("23.00m"), QStringLiteral("20.00m"), {}},
}};

// The fields after the speed are the stopping, meeting and passing sight distances. NotApplicable
// is written like a value, so the cell shows that mark and does not stay blank.
const std::array<SightStandard, 4> UpperSightStandards = {{
    {QStringLiteral("120km/h"), QStringLiteral("210m"), NotApplicable, NotApplicable},
    {QStringLiteral("100km/h"), QStringLiteral("160m"), NotApplicable, NotApplicable},
    {QStringLiteral("80km/h"), QStringLiteral("110m"), NotApplicable, NotApplicable},
    {QStringLiteral("60km/h"), QStringLiteral("75m"), NotApplicable, NotApplicable},
}};

// An empty lane count matches whatever lane text is picked. At 20km/h the lane count decides, and
// these two rows also carry the lane width that SpeedStandards leaves out: 3.00m for 2 lanes,
// 3.50m for 1.
const std::array<WidthStandard, 6> LowerWidthStandards = {{
    {QStringLiteral("80km/h"), {}, QStringLiteral("12.00m"), QStringLiteral("10.00m"), {}},
    {QStringLiteral("60km/h"), {}, QStringLiteral("10.00m"), QStringLiteral("8.50m"), {}},
    {QStringLiteral("40km/h"), {}, QStringLiteral("8.50m"), NotApplicable, {}},
    {QStringLiteral("30km/h"), {}, QStringLiteral("7.50m"), NotApplicable, {}},
    {QStringLiteral("20km/h"), QStringLiteral("2"), QStringLiteral("6.50m"), NotApplicable, QStringLiteral("3.00m")},
    {QStringLiteral("20km/h"), QStringLiteral("1"), QStringLiteral("4.50m"), NotApplicable, QStringLiteral("3.50m")},
}};

// In each row the meeting distance is twice the stopping distance, as with 110m and 220m. Both are
// stored texts, so a change to one does not carry over to the other.
const std::array<SightStandard, 5> LowerSightStandards = {{
    {QStringLiteral("80km/h"), QStringLiteral("110m"), QStringLiteral("220m"), QStringLiteral("550m")},
    {QStringLiteral("60km/h"), QStringLiteral("75m"), QStringLiteral("150m"), QStringLiteral("350m")},
    {QStringLiteral("40km/h"), QStringLiteral("40m"), QStringLiteral("80m"), QStringLiteral("200m")},
    {QStringLiteral("30km/h"), QStringLiteral("30m"), QStringLiteral("60m"), QStringLiteral("150m")},
    {QStringLiteral("20km/h"), QStringLiteral("20m"), QStringLiteral("40m"), QStringLiteral("100m")},
}};

// The inverse of gridText() for value cells. Items below StandardsGridRows go to column 1 and the
// rest to column 3, so item 0 lands in row 0, column 1 and item StandardsGridRows in row 0, column
// 3.
GridCell standardsValueCell(int item)
{
    return {item % StandardsGridRows, item < StandardsGridRows ? 1 : 3};
}

std::vector<QStringList> standardsTableCells()
{
    std::vector<QStringList> rows;
    rows.reserve(StandardsRowTexts.size());
    for (size_t i = 0; i < StandardsRowTexts.size(); ++i) {
        QStringList cells;
        // The two heading rows get the corner text, and the others take their label from the item
        // list, not from the name inside the row text.
        cells << (i < 2 ? StandardsTableCorner : StandardsItemLabels[i - 2]);
        // Piece 1 is the row's own name; column j takes piece j + 1.
        const QStringList pieces = splitPieces(StandardsRowTexts[i]);
        // A row with fewer pieces than columns is filled up with empty cells, so all rows come out
        // equally long.
        for (int j = 1; j < StandardsTableCols; ++j) {
            const QString piece = j < pieces.size() ? pieces[j] : QString();
            // A row ending in two separators leaves the separator alone as its last piece.
            cells << (piece == QStringLiteral(",") ? QString() : piece);
        }
        rows.push_back(cells);
    }
    return rows;
}

namespace {

// Works for any table whose rows have a speed field. The texts must match exactly, unit included.
// The pointer leads into the table itself, so it stays valid as long as the table does.
template <typename Table>
auto findSpeed(const Table& table, const QString& speed) -> decltype(&table[0])
{
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&](const auto& row) { return row.speed == speed; });
    // Null means that no row has this speed; callers test for it before reading.
    return it == table.end() ? nullptr : &*it;
}

}  // namespace

QString StandardsLookup::gridText(int row, int col) const
{
    if (row < 0 || row >= StandardsGridRows || col < 0 || col >= StandardsGridCols)
        return {};
    // Columns 0 and 1 show the first StandardsGridRows items, columns 2 and 3 the next ones. Even
    // columns hold labels and odd ones values, so row 0, column 3 reads the value of item
    // StandardsGridRows. Twice StandardsGridRows must therefore not exceed the item count.
    const int item = row + (col < 2 ? 0 : StandardsGridRows);
    return col % 2 == 0 ? StandardsItemLabels[size_t(item)] : values_[size_t(item)];
}

// The item number is not checked, and the write is not recorded in laneWritten_. A value that has
// to vanish at the next lane pick must go through laneWrite in pickLane().
void StandardsLookup::write(int item, const QString& text)
{
    values_[size_t(item)] = text;
}

// Starts a new lookup: everything from the previous class is blanked, then the class and its flood
// frequency are written. An unknown class returns nullopt, yet its text still appears in the class
// cell unless it is blank.
std::optional<QStringList> StandardsLookup::pickClass(const QString& classText)
{
    values_.fill(QString());
    laneWritten_.clear();
    std::optional<QStringList> speeds;
    for (const ClassStandard& c : ClassStandards) {
        if (c.name == classText) {
            speeds = c.speeds;
            write(FloodFrequencyItem, c.floodFrequency);
        }
    }
    if (!classText.trimmed().isEmpty())
        write(ClassItem, classText);
    return speeds;
}

// The lanes depend on class and speed, the written values on the speed alone. A class outside both
// groups therefore yields nullopt for the lanes while the values of a known speed are still filled
// in.
std::optional<QStringList> StandardsLookup::pickSpeed(const QString& classText, const QString& speedText)
{
    // What an earlier speed or lane pick wrote belongs to another speed: only the class
    // and its flood frequency stay.
    for (int item = 0; item < StandardsItemCount; ++item)
        if (item != ClassItem && item != FloodFrequencyItem)
            write(item, QString());
    // Forgetting the old lane writes protects what is written below. After 20km/h with 2 lanes the
    // record includes the lane width; on a change to 80km/h this method writes 3.75m, and a stale
    // record would make the next pickLane() blank it with nothing to replace it.
    laneWritten_.clear();

    std::optional<QStringList> lanes;
    for (const LaneList& l : LaneLists) {
        if (l.classes.contains(classText) && l.speeds.contains(speedText)) {
            lanes = l.lanes;
            break;
        }
    }
    if (!speedText.trimmed().isEmpty())
        write(SpeedItem, speedText);
    if (const SpeedStandard* s = findSpeed(SpeedStandards, speedText)) {
        // Skipping empty values leaves the lane width at 20km/h blank until a lane count is
        // picked.
        for (size_t k = 0; k < SpeedStandardItems.size(); ++k)
            if (!s->values[k].isEmpty())
                write(SpeedStandardItems[k], s->values[k]);
    }
    return lanes;
}

// Adds what depends on the lane count or on the class group. For the third class at 80km/h with 2
// lanes it writes 12.00m and 10.00m for the widths, 110m, 220m and 550m for the sights, and the
// lane count; the lane width of 3.75m stays from the speed pick.
void StandardsLookup::pickLane(const QString& classText, const QString& speedText, const QString& laneText)
{
    // Only items from the previous lane pick are blanked, so the values of the class and the speed
    // survive a change of lane count.
    for (int item : laneWritten_)
        write(item, QString());
    laneWritten_.clear();
    // Writes and records in one step, so that the next pick can undo exactly these items.
    auto laneWrite = [&](int item, const QString& text) {
        write(item, text);
        laneWritten_.push_back(item);
    };
    auto writeWidths = [&](const auto& widths) {
        for (const WidthStandard& w : widths) {
            // The first matching row ends the search, so rows sharing a speed must differ in their
            // lane count, as the two at 20km/h do.
            if (w.speed == speedText && (w.lanes.isEmpty() || w.lanes == laneText)) {
                laneWrite(SubgradeWidthItem, w.subgradeWidth);
                laneWrite(SubgradeMinWidthItem, w.minimumWidth);
                if (!w.laneWidth.isEmpty())
                    laneWrite(LaneWidthItem, w.laneWidth);
                break;
            }
        }
    };
    // The sight distances follow class group and speed, not the lane text. An unknown speed
    // arrives as null and writes nothing.
    auto writeSights = [&](const SightStandard* s) {
        if (!s)
            return;
        laneWrite(StoppingSightItem, s->stopping);
        laneWrite(MeetingSightItem, s->meeting);
        laneWrite(PassingSightItem, s->passing);
    };

    // The class selects the table because both groups have rows for 80km/h and 60km/h: the former
    // has a subgrade width of 12.00m in the lower group but 32.00m or 24.50m in the upper. A class
    // in neither group leaves the widths and sights blank.
    if (UpperClasses.contains(classText)) {
        writeWidths(UpperWidthStandards);
        writeSights(findSpeed(UpperSightStandards, speedText));
    } else if (LowerClasses.contains(classText)) {
        writeWidths(LowerWidthStandards);
        writeSights(findSpeed(LowerSightStandards, speedText));
    }
    const QString lanes = laneText.trimmed();
    if (!lanes.isEmpty())
        laneWrite(LaneCountItem, lanes);
}

// Returns five texts: a blank one, the title, all items in one text, another blank one and the
// separator. Without a class there is nothing to report and the list is empty.
QStringList standardsReportTexts(const StandardsLookup& lookup, const QString& classText)
{
    if (classText.trimmed().isEmpty())
        return {};
    const QString lineBreak = QStringLiteral("\r\n    ");
    QString items;
    // Stepping by two visits the label columns, each read together with the value column to its
    // right. The left half is read to its end before the right one, which gives item order. An
    // item without a value still gets its line, with the label alone.
    for (int col = 0; col < StandardsGridCols; col += 2)
        for (int row = 0; row < StandardsGridRows; ++row)
            items += lineBreak + lookup.gridText(row, col) + lookup.gridText(row, col + 1);
    return {QString(), QStringLiteral("    《公路技术标准计算结果》"), items, QString(), ReportSeparator};
}

}  // namespace kc::highway::structures
