#pragma once
// frmzhbzh: plane coordinate transformation between the base frame and a shifted and
// turned relative frame, in the direction chosen by the two options.
#include "framework/calculator_dialog.h"
#include "highway/alignment/coordinate_transform.h"

#include <array>
#include <optional>

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace kc::highway::alignment {

class FrmZhbzh : public framework::CalculatorDialog {
    Q_OBJECT
public:
    explicit FrmZhbzh(const framework::VantoContext& context);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    QLineEdit* box(int n) const { return boxes_[size_t(n)]; }
    void chooseDirection(bool toRelative);
    void compute();
    void reportAndClose();

    std::array<QLineEdit*, 8> boxes_{};  // Text1 … Text7 by number (0 unused)
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QGroupBox* baseFrame_ = nullptr;      // "在原坐标"
    QGroupBox* relativeFrame_ = nullptr;  // "在相对坐标"
    // The frame (A0, B0, θ) the conversions in the list were computed with: its box texts for
    // the report and its values to tell a changed frame. Empty while the list holds none.
    std::optional<QStringList> listedFrameTexts_;
    std::array<double, 3> listedFrame_{};
};

}  // namespace kc::highway::alignment
