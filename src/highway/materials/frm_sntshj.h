#pragma once
// The window frmsntshj "水泥砼路面设计 (JTG D40-2002)": the thickness check of a single-layer
// cement-concrete pavement slab in four stages on four tabs: axle loads converted to
// standard-axle actions (tab 0, the grids), the design basis with the design traffic
// ("轴载计算", tab 1), the load fatigue stress ("荷载应力", tab 2) and the temperature
// fatigue stress with the check ("温度应力", tab 3). Each stage button enables the next
// tab; the results stay in the window's boxes, and "确定" writes the whole design into the
// report and closes the window. The window has no result list.
#include "framework/calculator_dialog.h"
#include "highway/materials/pavement_design_tables.h"

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace kc::platform {
class Grid;
}

namespace kc::highway::materials {

class FrmSntshj : public framework::CalculatorDialog {
    Q_OBJECT
public:
    explicit FrmSntshj(const framework::VantoContext& context);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    QWidget* buildAxleTab();
    QWidget* buildBasisTab();
    QWidget* buildLoadTab();
    QWidget* buildTemperatureTab();
    platform::Grid* makeAxleGrid(QWidget* parent, const QString& name);
    void setUpAxleGrid(platform::Grid* grid, const QStringList& headings, const QList<int>& widths);
    QLineEdit* box(QWidget* parent, int i, const QString& tip = QString());
    QComboBox* list(QWidget* parent, int i, void (FrmSntshj::*onPick)());
    // Option<first> and Option<first + 1> side by side; choosing either runs onChoose.
    QHBoxLayout* optionPair(QWidget* parent, int first, const QString& firstCaption, const QString& secondCaption,
                            void (FrmSntshj::*onChoose)());

    // The tab shown decides the stage button shown.
    void tabShown(int tab);
    // Picks: the design tables fill the boxes.
    void classPicked();
    void variationPicked();
    void lanesPicked();
    void roadTypePicked();
    void jointPicked();
    void zonePicked();
    // The option pairs show their grid or their base inputs.
    void methodChosen();
    void baseChosen();
    // A committed cell edit of an axle grid: the row computation and the total.
    void axleCellEdited(platform::Grid* grid, int row);
    // The stages.
    void trafficStage();
    void loadStage();
    void temperatureStage();
    void slabLengthChanged();
    // "确定".
    void reportAndClose();

    // Fields of the window object, kept across closing and reopening: the radius of
    // relative stiffness r (m) and the unrounded load fatigue stress σpr (MPa) of the
    // last load stage; a failed load stage leaves r at 0 and no σpr. The temperature stage
    // takes its zone constants from the zone the list shows.
    double relativeStiffnessRadius_ = 0;
    std::optional<double> loadFatigueStress_;

    QTabWidget* tab_ = nullptr;
    std::array<QLineEdit*, 41> text_{};   // Text1 … Text40 (index 1 … 40)
    std::array<QComboBox*, 7> combo_{};   // Combo1 … Combo6 (index 1 … 6)
    std::array<QRadioButton*, 5> option_{};  // Option1 … Option4 (index 1 … 4)
    std::array<QPushButton*, 5> command_{};  // Command1 … Command4 (index 1 … 4)
    platform::Grid* axleLoadGrid_ = nullptr;  // VSFlexGrid1
    platform::Grid* vehicleGrid_ = nullptr;   // VSFlexGrid2
    QGroupBox* frame3_ = nullptr;
    QGroupBox* frame4_ = nullptr;
    QList<QWidget*> newRoadInputs_;    // layer and subgrade labels and boxes
    QList<QWidget*> oldPavementInputs_;  // deflection label and box
};

}  // namespace kc::highway::materials
