#pragma once
// The multi-row pile window frmdpzh ("多排桩内力计算"): the pile, the soil, the cap loads
// and, in the grid grdRows, each row's pile count and distance from the z axis in; each
// row's vertical pile-top force (in the grid's third column, the last one also in TXTP),
// the horizontal force and the moment at every pile top out. The force column shows only
// forces of the rows as they stand: a change of the row count, an edit of a row and a
// refused computation empty it. A pick in the row-count list
// Combo1 shows the five single-row boxes for one row and hides them for more; the grid
// always has as many data rows as Combo1's count. The close button writes the sheet of the
// last successful computation since the window was loaded.
#include "bridge/foundations/pile_window.h"

#include <QPointer>

#include <array>
#include <optional>
#include <vector>

namespace kc::platform {
class Grid;
}

namespace kc::bridge::foundations {

class FrmDpzh : public PileWindow {
    Q_OBJECT
public:
    explicit FrmDpzh(const framework::BerelContext& context);

    // The columns of the row grid.
    static constexpr int CountCol = 0;
    static constexpr int DistanceCol = 1;
    static constexpr int ForceCol = 2;

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    Outcome compute() override;

private:
    // Combo1 picked: the single-row boxes shown for one row (or none), hidden for more.
    void rowCountPicked();
    // Combo1's text changed: the grid gets as many data rows as its count.
    void followRowCount();
    QStringList sheetOfBoxes(int rows) const;
    // The count and distance texts of the grid's data rows, row by row.
    QStringList rowInputs() const;
    // Empties the force column.
    void emptyForces();
    // Empties the force column when the rows differ from those its forces were computed for.
    void dropStaleForces();

    QPointer<platform::Grid> grid_;  // of the loaded window
    // The count and distance texts of every data row the grid has had since loading, so
    // rows hidden by a lower count come back with them (their forces do not).
    std::vector<std::array<QString, 2>> rowTexts_;
    // The rows (rowInputs) the force column was computed for; none while it is empty.
    std::optional<QStringList> forcesFor_;
};

}  // namespace kc::bridge::foundations
