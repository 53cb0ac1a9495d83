#pragma once
// The frequency histogram window `frmplfbzft`: the count of values that sizes the grid, the
// tolerance band, one value per grid row; 计算 fills the result list and the chart of the
// relative frequencies, which share one place (图形 / 数据 switches between them); 关闭
// appends the list and the raw data.
#include "framework/count_box.h"
#include "highway/testing/testing_dialog.h"

namespace kc::platform {
class Grid;
}

namespace kc::highway::testing {

class FrmPlfbzft : public TestingDialog {
    Q_OBJECT
public:
    explicit FrmPlfbzft(const framework::VantoContext& context);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    platform::Grid* grid() const;
    framework::CountFit countChanged(const QString& text);
    void compute();
    void switchView();
    void showFrequencies(const std::vector<double>& frequencies);
    void closeWithReport();

    // The grid's row numbers and values the list's result was computed from: the report
    // pairs the result with them, whatever the grid holds after later changes.
    QStringList computedRowNumbers_;
    QStringList computedValues_;
};

}  // namespace kc::highway::testing
