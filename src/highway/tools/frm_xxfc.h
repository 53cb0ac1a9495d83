#pragma once
// frmxxfc: the straight-line equation through two points or a point and a slope, and
// interpolation on the last line computed in the same opening.
#include "highway/tools/straight_lines.h"
#include "highway/tools/tools_dialog.h"

#include <array>
#include <optional>

class QLineEdit;
class QTabWidget;

namespace kc::highway::tools {

class FrmXxfc : public ToolsDialog {
    Q_OBJECT
public:
    explicit FrmXxfc(const framework::VantoContext& context);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    void compute();
    void interpolate(bool yFromX);

    QTabWidget* tabs_ = nullptr;
    std::array<QLineEdit*, 9> boxes_{};  // Text1 … Text9
    std::array<QString, 9> captions_;    // Label1 … Label9

    // The last line computed in this opening: none before the first compute, so that an
    // interpolation never works on a line the list does not show.
    std::optional<StraightLine> line_;
    // False after a two-point compute that failed: its echo stands in the list with no
    // line, and no interpolation is made on the line before it.
    bool lineListed_ = true;
};

}  // namespace kc::highway::tools
