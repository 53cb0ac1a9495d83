#pragma once
// The compaction degree and thickness window `frmysdhd`: the layer and road class with its
// guarantee rate and probability, the count of measurements that sizes the grid, one value
// per grid row; 计算 fills the result boxes (tα, mean, tα/√n, S, K) together; 关闭 appends
// the results and the raw data.
#include "highway/testing/compaction.h"
#include "framework/count_box.h"
#include "highway/testing/testing_dialog.h"

#include <optional>
#include <vector>

namespace kc::platform {
class Grid;
}

namespace kc::highway::testing {

class FrmYsdhd : public TestingDialog {
    Q_OBJECT
public:
    explicit FrmYsdhd(const framework::VantoContext& context);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    platform::Grid* grid() const;
    void classChanged(const QString& text);
    framework::CountFit countChanged(const QString& text);
    void compute();
    void closeWithReport();

    // Values of rows that a lowered count hid, by row; a raised count shows them again.
    std::vector<QString> hiddenValues_;
    // The report of the last computation, taken when its boxes were filled: the results go
    // to the report with the class, count and values they came from, whatever changes after.
    std::optional<CompactionReportInputs> computed_;
};

}  // namespace kc::highway::testing
