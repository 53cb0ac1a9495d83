#pragma once
// frmjfcjd: the intersection of a line through two points with a line of given slope; each
// intersection adds a numbered entry to the list.
#include "highway/tools/tools_dialog.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace kc::highway::tools {

class FrmJfcjd : public ToolsDialog {
    Q_OBJECT
public:
    explicit FrmJfcjd(const framework::VantoContext& context);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    void compute();
    void next();

    std::array<QLineEdit*, 9> boxes_{};  // Text1 … Text9
    QPushButton* command3_ = nullptr;
    int entryNumber_ = 1;  // the number of the next entry
};

}  // namespace kc::highway::tools
