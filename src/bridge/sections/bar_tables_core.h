#pragma once
// Reinforcement area and bar-weight tables (window `frmgjmjzl`, caption "钢筋面积重量"):
// the two read-only tables and the editable bar schedule, as cell texts, and the report
// block of the schedule.
//
// Units: bar diameters in mm, spacings and bar lengths in cm, areas in cm² (per metre of
// slab width: cm²/m), weights in kg (per metre of bar: kg/m). Steel density 7850 kg/m³,
// π = kc::ShortPi.
#include "common/number_rules.h"

#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <vector>

namespace kc::bridge::sections {

// Grid cells take numbers as kc::plainNumberText (number_rules.h).
using kc::plainNumberText;

// The content of the grid for one of the two table modes: what the window puts into the
// grid control. Rows and columns count from 0; every column is centred both ways.
struct GridTable {
    int rows = 0;
    int columns = 0;
    int fixedRows = 0;
    int fixedColumns = 0;
    std::vector<QStringList> cells;   // cells[row][column]
    std::set<int> mergedRows;         // rows whose equal neighbouring cells show as one
    std::set<int> mergedColumns;      // columns likewise
    std::map<int, int> rowHeights;    // row → height in twips (only those set)
    std::map<int, int> columnWidths;  // column → width in twips (only those set)
};

// "每米板宽面积": 29 rows × 19 columns, rows 0–1 and column 0 fixed, merged row 0 and
// column 0, row 0 250 twips high. Row 1: diameters 6 … 40; column 0: spacings 7.0, 7.5,
// …, 20.0 cm; cells: π·d²/(4·s) cm²/m rounded half up to 2 decimals.
GridTable slabAreaTable();

// "钢筋重量表": 20 rows × 13 columns, rows 0–1 and column 0 fixed, merged row 0 and
// columns 0 and 10, row 0 250 twips high. Per diameter (column 0): the area of 1 … 9
// bars (cm², 3 decimals), the weight per metre (kg/m, 3 decimals), the calculation
// diameter (a copy of column 0) and, for 10 mm and more, the outer diameter.
GridTable barWeightTable();

// ---- The bar schedule ("钢筋重量计算") -----------------------------------------------

// Header texts of the schedule's row 0.
const QStringList& barScheduleHeader();

// The empty schedule: 3 rows × 5 columns, row 0 fixed (the header), no fixed column,
// editable, rows 1 and 2 numbered, every column 1000 twips wide, row 0 400 twips high.
GridTable emptyBarSchedule();

// One schedule row: the texts of its five cells (序号, diameter mm, length cm, count,
// weight kg).
using ScheduleRow = QStringList;

struct ScheduleRecomputation {
    std::vector<ScheduleRow> rows;  // rows 1 … last after the recomputation (row 0 excluded)
    int rowsAdded = 0;              // 0 or 2: empty rows appended at the end
    QString totalText;              // the new text of the total box Text1
};

// The number of schedule rows the report lists: rows are listed from the first on, and the
// listing ends with the first row whose diameter and weight cells are both empty and below
// which no row has a weight (that row is listed too); every row when there is none. So
// every row the total counts is listed.
int listedScheduleRows(const std::vector<ScheduleRow>& rows);

// The recomputation run by each of the grid's edit and move notifications in schedule
// mode: grows the schedule by two empty rows when the diameter cell of the second-to-last
// grid row is non-empty; renumbers column 0; sets each weight cell to
// d²·π/4·L·n·7850 kg (d in m from mm, L in m from cm, n as typed, read leniently), rounded
// half up to 3 decimals, or empty when the weight is exactly 0 (an empty diameter weighs 0);
// and forms the total text: the unrounded weights of every row summed, rounded half up to
// 3 decimals, as NumberText without its leading blank (0.395 → ".395"). A row whose
// weight overflows gets an empty weight cell and the total text is then empty.
// `rows` holds grid rows 1 … last (each with 5 cells; shorter rows are padded).
ScheduleRecomputation recomputeBarSchedule(const std::vector<ScheduleRow>& rows);

// The close button's guard: the schedule mode is chosen and the total box reads non-zero.
bool barScheduleReportGuard(bool scheduleModeChosen, const QString& totalText);

// The CalculationSheet of the schedule: heading, the header line, the listed rows as
// padded text, and the total line with the total box text as it stands.
QStringList barScheduleReport(const std::vector<ScheduleRow>& rows, const QString& totalText);

// Window texts.
inline const QString BarTablesFrameCaption = QStringLiteral("计算结果    单位(cm2)");
inline const QString BarTablesTotalLabel = QStringLiteral("总重量(kg)=");

}  // namespace kc::bridge::sections
