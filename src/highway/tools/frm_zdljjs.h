#pragma once
// frmzdljjs: the shortest route between two nodes of a directed road network typed as a
// link table; the result in one box, and on closing the inputs and the table as a report
// block (without the result).
#include "framework/calculator_dialog.h"
#include "framework/count_box.h"

#include <QStringList>

namespace kc::highway::tools {

class FrmZdljjs : public framework::CalculatorDialog {
    Q_OBJECT
public:
    explicit FrmZdljjs(const framework::VantoContext& context);

    // The report block for the boxes' texts and the grid's rows (row 0 the captions); empty
    // for a grid of 2 rows or fewer.
    static QStringList reportBlock(const QStringList& boxTexts, const QList<QStringList>& gridRows);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    framework::CountFit linkCountChanged(const QString& text);
    void compute();
    void reportAndClose();
};

}  // namespace kc::highway::tools
