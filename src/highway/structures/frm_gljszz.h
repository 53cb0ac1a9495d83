#pragma once
// frmgljszz: the technical standards of the highway classes, looked up by class, design
// speed and lane count on the tab "分项标准", all of them on the tab "全部标准".
#include "highway/structures/highway_standards.h"
#include "framework/calculator_dialog.h"

#include <QRect>

#include <utility>
#include <vector>

class QComboBox;
class QPushButton;
class QTabWidget;

namespace kc::platform {
class Grid;
}

namespace kc::highway::structures {

class FrmGljszz : public framework::CalculatorDialog {
    Q_OBJECT
public:
    explicit FrmGljszz(const framework::VantoContext& context);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Sizes and places in twips, the way the window lays out its controls.
    struct Placement {
        int tabWidth, tabHeight;       // SSTab1
        int tableWidth, tableHeight;   // VSFlexGrid2
        int closeLeft, closeTop;       // Command1
    };
    static Placement resized(Placement p, int windowWidth, int windowHeight);
    void place();

    void setUpItemGrid();
    void setUpFullTable();
    void pickClass();
    void pickSpeed();
    void pickLane();
    void showValues();
    void reportAndClose();

    // Twips as pixels and back, at the window's growth: the design places of all controls
    // grow alike by the factor their texts need in the desktop's fonts (1 when the design
    // sizes hold them).
    int pixels(int twips, Qt::Orientation o) const;
    int twips(int pixels, Qt::Orientation o) const;
    double growthForText() const;
    void placeAtDesign();

    double growth_ = 1.0;
    // Each placed control with its design place in twips (a height of 0: its own height).
    std::vector<std::pair<QWidget*, QRect>> design_;

    StandardsLookup lookup_;
    Placement placement_{};
    QTabWidget* tab_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QComboBox* combo3_ = nullptr;
    platform::Grid* itemGrid_ = nullptr;
    platform::Grid* fullTable_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace kc::highway::structures
