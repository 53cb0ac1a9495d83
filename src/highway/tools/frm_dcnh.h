#pragma once
// frmdcnh: the least-squares polynomial of a chosen degree and its extremes.
#include "highway/tools/tools_dialog.h"

class QLineEdit;

namespace kc::platform {
class Grid;
}

namespace kc::highway::tools {

class FrmDcnh : public ToolsDialog {
    Q_OBJECT
public:
    explicit FrmDcnh(const framework::VantoContext& context);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    void compute();

    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    platform::Grid* grid_ = nullptr;
};

}  // namespace kc::highway::tools
