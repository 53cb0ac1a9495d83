/*
 * Declares a form whose controls are kept in arrays indexed by their control numbers, so that
 * showing, hiding and reading them can run over lists of numbers.
 */
#pragma once
// frmhdchd: the culvert length calculator.
#include "highway/structures/culvert_length.h"
#include "highway/structures/titled_list_dialog.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kc::highway::structures {

class FrmHdchd : public TitledListDialog {
    Q_OBJECT
public:
    explicit FrmHdchd(const framework::VantoContext& context);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    // n must be 1 to 17; slot 0 holds null and the index is not checked.
    QLineEdit* box(int n) const { return boxes_[size_t(n)]; }
    CulvertMode selectedMode() const;
    CulvertInputs inputs() const;
    void showModeInputs(CulvertMode mode);
    void showOptionInputs();
    void deriveHalfWidths();

    std::array<QLineEdit*, 18> boxes_{};   // Text1 … Text17 by number (0 unused)
    std::array<QLabel*, 19> labels_{};     // Label1 … Label18 by number (0 unused)
    // Index i belongs to the mode with enum value i + 1.
    std::array<QRadioButton*, 4> options_{};
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
};

}  // namespace kc::highway::structures
