#pragma once
// frmhwxjzb: polar setting-out from an instrument station, one grid row per computed point,
// with the setting-out sheet saved to a text file or printed, and the report block on closing.
#include "framework/calculator_dialog.h"
#include "highway/alignment/polar_setting_out.h"

#include <array>

class QLineEdit;

namespace kc::platform {
class Grid;
}

namespace kc::highway::alignment {

class FrmHwxjzb : public framework::CalculatorDialog {
    Q_OBJECT
public:
    explicit FrmHwxjzb(const framework::VantoContext& context);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::Grid* grid() const;
    QLineEdit* box(int n) const { return boxes_[size_t(n)]; }
    StationTexts stationTexts() const;
    QList<QStringList> gridRows() const;
    // The station and backsight each grid row from row 1 on was computed with.
    RowStations rowStations() const;
    void computePoint();
    void saveSheet();
    void printSheet();
    void reportAndClose();

    std::array<QLineEdit*, 7> boxes_{};  // Text1 … Text6 by number (0 unused)
    QString lastSavePath_;               // the path chosen last in this opening
};

}  // namespace kc::highway::alignment
