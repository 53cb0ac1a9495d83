#pragma once
// The joint-plate window frmgjj ("刚（铰）接板（梁）法"): transverse distribution coefficients
// of hollow slabs or T-beams with hinged or rigid joints, at mid-span or at the support.
//
// Its load step takes the section data of frmjmtx (its inertias, and its flange width and
// thickness for a rectangle or hollow slab). The compute button writes the calculation
// sheet, fills the result boxes Text1 … Text4 (crowd, vehicle and checking-load
// coefficients, impact factor), shows the done message and hides the window, which stays
// loaded: the moment-and-shear calculator reads txtll and Text2 … Text4.
//
// Controls: the input boxes txtbb … txtee and the lane count txtchs in Frame1, each with
// its label "lbl" + the box name without "txt" (lblbb …); the options optjj/optgj (Frame2),
// optzd/optkz (Frame3), optkl/optbkl (Frame5); the load-class check boxes of Frame4; the
// result boxes Text1 … Text4 with Label1 … Label4 (Frame6); Command1 计算, Command2 关闭,
// Command3 帮助.
#include "bridge/distribution/joint_plate_core.h"
#include "framework/calculator_window.h"

namespace kc::bridge::distribution {

class FrmGjj : public framework::CalculatorWindow {
    Q_OBJECT
public:
    explicit FrmGjj(const framework::BerelContext& context);
    static framework::CalculatorSpec spec();

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    Outcome compute() override;

private:
    // The option handlers: they show, hide, empty and enable boxes and options; the compute
    // run reads the options itself.
    void hingedChosen();     // optjj
    void rigidChosen();      // optgj
    void midSpanChosen();    // optkz
    void supportChosen();    // optzd
    void bearingsChosen();   // optkl
    void noBearingsChosen(); // optbkl

    void showBoxes(const QStringList& boxes, bool shown);
    void emptyBoxes(const QStringList& boxes);
    // The section data of frmjmtx, copied as its boxes stand.
    void copySectionData();
    JointPlateInputs readInputs() const;
};

}  // namespace kc::bridge::distribution
