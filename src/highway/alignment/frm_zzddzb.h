#pragma once
// The centre-stake survey coordinate window `frmzzddzb`: a table of curves, one per column
// (`VSFlexGrid2`), the stakes of the curve computed last (`VSFlexGrid1`), its nine elements,
// added stakes, the input table kept as a text block (report, clipboard), a spreadsheet
// export and the report written on closing.
#include "framework/calculator_dialog.h"
#include "highway/alignment/stake_report.h"

#include <optional>

class QLineEdit;

namespace kc::platform {
class Grid;
}

namespace kc::highway::alignment {

class FrmZzddzb : public framework::CalculatorDialog {
    Q_OBJECT
public:
    explicit FrmZzddzb(const framework::VantoContext& context);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::Grid* inputGrid() const;
    platform::Grid* resultGrid() const;
    QLineEdit* box(const char* name) const;
    GridTexts texts(const platform::Grid* grid, int rows) const;

    void resetInputTable();
    void setUpCurveColumn(int col);
    void centreHeadings();
    void highlightMove(platform::Grid* grid, int oldRow, int oldCol, int newRow, int newCol);
    void showStakeFailure(const Failure& failure);

    void computeCurve();      // 曲线要素
    void addStake();          // 加桩计算
    void saveBlock();         // 保存
    void clearAll();          // 清空
    void exportStakes();      // 到EXCEL
    void closeWithReport();   // 关闭
    void copyToClipboard();
    void pasteFromClipboard();

    // The curve the last compute left for the added stakes and the report; it lives with
    // the window object, as long as the program runs.
    std::optional<CentreCurve> curve_;
    int curveColumn_ = 1;
};

}  // namespace kc::highway::alignment
