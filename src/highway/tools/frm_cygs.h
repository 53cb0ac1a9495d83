#pragma once
// frmcygs: common formulas on four tabs: the intersection of two lines, angle and
// temperature conversion, a rebar weight table, ring-sector and segment areas.
#include "highway/tools/tools_dialog.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kc::platform {
class Grid;
}

namespace kc::highway::tools {

class FrmCygs : public ToolsDialog {
    Q_OBJECT
public:
    explicit FrmCygs(const framework::VantoContext& context);

    // Subxsmj: the ring-sector area of Text15 to Text17 into Text18 (silent on a failure).
    void Subxsmj();

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    QLineEdit* box(int n) const { return boxes_[size_t(n - 1)]; }
    void tabShown(int tab);
    void intersect();
    void convert(int from, int to, double (*conversion)(double));
    void setUpRebarTable();
    void rebarEdited(int row, int col);
    void segment();
    void reportAndClose();

    QTabWidget* tabs_ = nullptr;
    std::array<QLineEdit*, 21> boxes_{};  // Text1 … Text21
    QPushButton* command1_ = nullptr;
    QLabel* label15_ = nullptr;
    platform::Grid* rebarWeightTable_ = nullptr;
    // The table's weights could not be computed (an overflow): there is no total to report.
    bool rebarFailed_ = false;
};

}  // namespace kc::highway::tools
