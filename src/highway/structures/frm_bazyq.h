#pragma once
// frmbazyq: the splayed wing wall calculator.
#include "highway/structures/titled_list_dialog.h"
#include "highway/structures/wing_wall.h"

#include <array>

class QLineEdit;

namespace kc::highway::structures {

class FrmBazyq : public TitledListDialog {
    Q_OBJECT
public:
    explicit FrmBazyq(const framework::VantoContext& context);

protected:
    void buildControls(QWidget* host) override;

private:
    WingWallInputs inputs() const;

    std::array<QLineEdit*, 8> boxes_{};  // Text1 … Text8
};

}  // namespace kc::highway::structures
