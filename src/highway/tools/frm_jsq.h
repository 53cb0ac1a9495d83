#pragma once
// frmjsq "表达式计算器": a small calculator kept above the other windows while the user
// goes on working in the main window. Every change of the expression box Text1 is
// evaluated into the result box Text2; "确定" (or Enter) copies the expression and its value
// into the report and hides the calculator, which keeps its texts for the next opening;
// "取消" (or Esc) unloads it without output.
#include "highway/tools/expression_evaluator.h"
#include "framework/form_window.h"
#include "framework/window_catalog.h"

#include <QPoint>
#include <QPointer>

class QLineEdit;
class QPlainTextEdit;

namespace kc::framework {
class ReportSink;
}

namespace kc::highway::tools {

class FrmJsq : public framework::FormWindow {
    Q_OBJECT
public:
    explicit FrmJsq(const framework::VantoContext& context);

    // The window's place on loading, in screen pixels, from the report box's width and
    // height in twips: the whole parts of width/40 and height/40 (0 below 40 twips).
    static QPoint loadPosition(double reportWidthTwips, double reportHeightTwips);
    // The window's outer size on loading, in pixels.
    static constexpr int OuterWidth = 390;
    static constexpr int OuterHeight = 260;

    // The evaluator the window holds for its whole life (tests fix its clock).
    Evaluator& evaluator() { return evaluator_; }

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void evaluateExpression();
    void reportAndHide();
    bool isEnter(QEvent* event) const;

    framework::ReportSink* report_ = nullptr;
    QPointer<QWidget> reportBox_;
    // The factor by which the design places grow for the texts in the desktop's font.
    double growth_ = 1.0;
    Evaluator evaluator_;
    QPlainTextEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
};

}  // namespace kc::highway::tools
