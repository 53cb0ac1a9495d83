#pragma once
// The prestressed section window frmzhuti ("预应力砼构件几何性质"): steel type and concrete
// grade lists, the duct groups and the nineteen dimensions of the section template (drawn
// in Picture1), the result list List1. The compute button fills the list; the close button
// writes the inputs and the list into the report, only after a successful computation,
// and unloads the window.
#include "bridge/sections/prestressed_section.h"
#include "framework/calculator_window.h"

#include <QWidget>

namespace kc::bridge::sections {

// Picture1: the section template with the names of its dimensions (B1 … B9, H0 … H9, HH).
class PrestressedTemplatePicture : public QWidget {
    Q_OBJECT
public:
    explicit PrestressedTemplatePicture(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {320, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

class FrmZhuti : public framework::CalculatorWindow {
    Q_OBJECT
public:
    explicit FrmZhuti(const framework::BerelContext& context);
    static framework::CalculatorSpec spec();

    // Whether List1 holds the results of a successful computation (the close button's
    // guard): set by a successful run, cleared by loading, clearing and a failed run.
    bool resultsShown() const { return resultsShown_; }

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    Outcome compute() override;
    bool reportGuard() const override;
    Outcome closingSheet() override;

private:
    PrestressedBoxes boxes() const;
    void clearButton();
    void sampleButton();

    bool resultsShown_ = false;

    PrestressedBoxes computedBoxes_;  // the inputs of the results shown
};

}  // namespace kc::bridge::sections
