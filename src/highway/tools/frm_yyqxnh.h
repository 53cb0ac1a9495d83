#pragma once
// frmyyqxnh: least-squares fitting of one of eight curve families, with fitted values,
// residuals and predictions.
#include "highway/tools/curve_fitting.h"
#include "highway/tools/tools_dialog.h"

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kc::platform {
class Grid;
}

namespace kc::highway::tools {

class FrmYyqxnh : public ToolsDialog {
    Q_OBJECT
public:
    explicit FrmYyqxnh(const framework::VantoContext& context);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    void chooseFamily(int family);
    void compute();
    void predict();
    void reportAndClose();

    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLabel* label2_ = nullptr;
    QPushButton* command3_ = nullptr;
    platform::Grid* grid_ = nullptr;

    // The family of the option clicked in this opening (none before a click: a compute then
    // has no family to fit), and, kept while the window object lives, A, B, a, b and c as
    // the last successful compute and the predictions since left them.
    std::optional<int> curveFamily_;
    CurveCoefficients coefficients_;
    // The family of the last fit, which 推测 evaluates, and the report lines naming the data
    // it was fitted to (count, constant, family), so that a block pairs the list with them.
    int fittedFamily_ = 0;
    QStringList fitEcho_;
};

}  // namespace kc::highway::tools
