#pragma once
// The reinforcement table window frmgjmjzl ("钢筋面积重量"), modal: one grid VSFlexGrid1 in
// one of three modes chosen by Option1 (area per metre of slab width), Option2 (bar areas
// and weights) and Option3 (an editable bar schedule whose weights and total Text1 are
// recomputed after every cell edit and cursor move). The close button writes the schedule
// into the report when the schedule mode is chosen and its total is non-zero.
#include "bridge/sections/bar_tables_core.h"
#include "framework/calculator_window.h"

namespace kc::platform {
class Grid;
}

namespace kc::bridge::sections {

// Lays a table out in the grid: clears it, sets its shape, fixed rows and columns, merge
// flags, heights, widths and texts, and centres every column.
void applyGridTable(platform::Grid& grid, const GridTable& table, bool editable);

class FrmGjmjzl : public framework::CalculatorWindow {
    Q_OBJECT
public:
    explicit FrmGjmjzl(const framework::BerelContext& context);
    static framework::CalculatorSpec spec();

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    bool reportGuard() const override;
    Outcome closingSheet() override;

private:
    platform::Grid* grid() const;
    void optionChosen(int option);
    void recompute();
    std::vector<ScheduleRow> scheduleRows() const;
};

}  // namespace kc::bridge::sections
