#pragma once
// The Benkelman-beam deflection window `frmbklcwc`: a grid of four dial readings per point
// that keeps its numbering, its LT column and a spare row up to date (bg1yd), the three
// temperatures with their mean, K1, K2 and the road class; 计算 fills List1 with the inputs,
// the table and the representative deflection; 删除 removes the current point; 关闭 appends
// the list.
#include "highway/testing/deflection.h"
#include "highway/testing/testing_dialog.h"

namespace kc::platform {
class Grid;
}

namespace kc::highway::testing {

class FrmBklcwc : public TestingDialog {
    Q_OBJECT
public:
    explicit FrmBklcwc(const framework::VantoContext& context);

    // The grid upkeep: grows a spare row, renumbers and completes LT.
    void bg1yd();

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    platform::Grid* grid() const;
    DeflectionRows table() const;
    void showTable(const DeflectionRows& rows);
    void temperatureChanged();
    void compute();
    void deleteRow();

    bool upkeeping_ = false;
};

}  // namespace kc::highway::testing
