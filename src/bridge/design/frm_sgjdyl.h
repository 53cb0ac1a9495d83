#pragma once
// The construction-stage stress window frmsgjdyl ("施工阶段应力验算"): the concrete, tension
// steel and compression steel stresses of a rectangle or a T section under a moment, and
// the verdict (construction_stage.h). The run button fills the result boxes; the close
// button writes the block when the height and width boxes read non-zero, echoing the
// inputs of the last successful run beside its results (the boxes' inputs and empty
// results before any run), and unloads the window.
//
// Controls (frame "计算数据"): optjx "矩形构件", opttx "T型构件"; editable lists cbohnt
// concrete grade, cbogj steel grade; txth (lblh), txtb (lblb), txthi, txtbi, txtagl,
// txtagy, txtbcl, txtbcy, txtmj; frame "计算结果": txtysh, txtysgl, txtysgy, txtjg;
// cmdrun 运行, cmdexit 关闭.
#include "framework/calculator_window.h"

#include <QHash>
#include <QString>

namespace kc::bridge::design {

class FrmSgjdyl : public framework::CalculatorWindow {
    Q_OBJECT
public:
    explicit FrmSgjdyl(const framework::BerelContext& context);
    static framework::CalculatorSpec spec();

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    Outcome compute() override;
    bool reportGuard() const override;
    Outcome closingSheet() override;

private:
    void chooseShape(bool rectangle);
    QHash<QString, QString> boxTexts() const;

    bool computed_ = false;              // a run succeeded since the window was loaded
    QHash<QString, QString> computedBoxes_;  // box → text at the last successful run (results too)
};

}  // namespace kc::bridge::design
