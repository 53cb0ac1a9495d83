#pragma once
// frmsgwlt: construction network planning. Activities typed into the grid; "计算" writes
// each activity's six time parameters into the grid, the total duration and the critical
// path into two labels, and marks the critical rows; "关闭" appends the whole table.
#include "framework/calculator_dialog.h"

#include <QStringList>

namespace kc::highway::tools {

class FrmSgwlt : public framework::CalculatorDialog {
    Q_OBJECT
public:
    explicit FrmSgwlt(const framework::VantoContext& context);

    // The report block for the two count boxes, the grid rows (row 0 on, columns 0 to 10)
    // and the two labels; empty for a grid of 3 rows or fewer.
    static QStringList reportBlock(const QString& nodeCount, const QString& activityCount,
                                   const QList<QStringList>& gridRows, const QString& label3, const QString& label4);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    // Empties the result cells of every activity row and the two result lines.
    void clearResults();
    void compute();
    void reportAndClose();
};

}  // namespace kc::highway::tools
