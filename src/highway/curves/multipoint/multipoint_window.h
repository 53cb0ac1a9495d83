#pragma once
// The common make of the special-curve windows, on the curve windows' base: the frame
// "原始数据" with the window's input boxes placed by row and column, the frame "计算结果" with
// List1, what the window adds below it, and the row of buttons 计算 and 关闭 (or 确定). 计算 runs
// the window's computation under the catch-all; the close button appends the result block.
#include "highway/curves/curve_window.h"

#include <array>
#include <initializer_list>

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace kc::highway::curves::multipoint {

class MultipointCurveDialog : public CurveDialog {
    Q_OBJECT
public:
    // closeCaption: the caption of the close button Command2, "关闭" or "确定".
    MultipointCurveDialog(const framework::VantoContext& context, const QString& windowName, const QString& caption,
                       const QString& closeCaption = QStringLiteral("关闭"));

protected:
    void buildControls(QWidget* host) final;
    // Empties every box of the frame "原始数据" and lists the hint line.
    void loadStep() override;

    // Adds the window's inputs to the frame "原始数据" (Frame1).
    virtual void fillDataFrame(QGroupBox* frame1) = 0;
    // Adds what stands between the frame "计算结果" and the buttons (nothing unless overridden).
    virtual void addBelowResults(QWidget* host, QBoxLayout* layout);
    // The computation of 计算: reads the boxes, calls the core and fills the list.
    virtual void compute() = 0;

    // One labelled box: its place (row, and column pair col), N of its names LabelN and TextN,
    // the label's text and the box's tool tip.
    struct Input {
        Input(int row, int col, int number, const QString& label, const QString& toolTip = QString())
            : row(row), col(col), number(number), label(label), toolTip(toolTip)
        {
        }
        int row;
        int col;
        int number;
        QString label;
        QString toolTip;
    };
    // The rows, made in the order given (which is the order of the Tab key).
    void addInputs(QGroupBox* frame, std::initializer_list<Input> inputs);
    // A label and its box at (row, column pair col) of the frame's grid.
    QLineEdit* addInputAt(QGroupBox* frame, int row, int col, const QString& labelName,
                          const QString& labelText, const QString& boxName,
                          const QString& toolTip = QString());
    // The box TextN made by addInputs, and LenientNumber of its text.
    QLineEdit* text(int n) const;
    double number(int n) const;
    // Check1 with its caption on its own row across the frame's four columns.
    QCheckBox* addCheck(QGroupBox* frame, int row, const QString& caption);
    // OptionN with its caption at (row, column) of the frame's grid.
    QRadioButton* addOption(QGroupBox* frame, int number, const QString& caption, int row, int column);

private:
    QString closeCaption_;
    QGroupBox* frame1_ = nullptr;
    std::array<QLineEdit*, 10> texts_{};  // Text1 … Text9 (index 1 … 9)
};

}  // namespace kc::highway::curves::multipoint
