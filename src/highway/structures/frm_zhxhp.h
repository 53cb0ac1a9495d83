#pragma once
// frmzhxhp: the cone slope protection calculator.
#include "highway/structures/cone_slope.h"
#include "highway/structures/titled_list_dialog.h"

#include <array>

class QLineEdit;

namespace kc::highway::structures {

class FrmZhxhp : public TitledListDialog {
    Q_OBJECT
public:
    explicit FrmZhxhp(const framework::VantoContext& context);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    ConeSlopeInputs inputs() const;
    void compute();

    std::array<QLineEdit*, 11> boxes_{};  // Text9 … Text19, in tab order
};

}  // namespace kc::highway::structures
