#pragma once
// frmdbxmj: the area of a polygon from its vertex coordinates, one result line per station.
#include "highway/tools/tools_dialog.h"

#include <vector>

class QLineEdit;

namespace kc::platform {
class Grid;
}

namespace kc::highway::tools {

class FrmDbxmj : public ToolsDialog {
    Q_OBJECT
public:
    explicit FrmDbxmj(const framework::VantoContext& context);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    void compute();
    void next();
    void setStartRows();
    void rowsFromCount();
    void afterCellEdit(int row, int col);

    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    platform::Grid* grid_ = nullptr;
    // The vertices of the last computation.
    std::vector<double> vertexX_;
    std::vector<double> vertexY_;
};

}  // namespace kc::highway::tools
