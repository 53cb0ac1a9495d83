#pragma once
// What the layout windows frmpqxfs and frmfdcfs share: on the left the frame "原始数据" with the
// window's input rows, the frame "加桩桩号" with the added-stake box Text6 and the buttons 计算,
// 加桩 and the close button; on the right the frame "计算结果" with List1.
//
// 计算 shows Text6 and lays the curve out under the layout catch-all. A curve whose spirals
// leave no arc is refused: the list and the curve held for 加桩 stay as they were. Otherwise the
// curve is held, its lines fill the list and, for a nonzero interval Lj, its stake table follows.
// 加桩 adds the row of one station against the held curve, once a curve has been laid out in
// this opening; the held curve itself is kept by the window object across openings.
#include "highway/curves/curve_window.h"
#include "highway/curves/stake_table.h"

#include <optional>

class QGroupBox;
class QLineEdit;

namespace kc::highway::curves {

class LayoutDialog : public CurveDialog {
    Q_OBJECT
public:
    // The buttons that differ between the layout windows.
    struct Buttons {
        QString add;           // objectName of 加桩
        QString close;         // objectName of the close button
        QString closeCaption;  // its caption
    };
    LayoutDialog(const kc::framework::VantoContext& context, const QString& windowName, const QString& caption,
                 Buttons buttons, QSize listMinimum);

protected:
    void buildControls(QWidget* host) final;
    void loadStep() final;

    // Adds the window's input rows to the frame "原始数据"; returns the box of the interval Lj.
    virtual QLineEdit* addInputRows(QGroupBox* data) = 0;
    // Reads the boxes and lays the curve out. Returns nothing for a curve that is refused (the
    // held curve stays); otherwise holds the curve and returns its result lines.
    virtual std::optional<QStringList> layOut() = 0;
    // The held curve as the stake rows read it.
    virtual LayoutCurve heldStakeCurve() const = 0;

private:
    void compute();
    void addStake();

    Buttons buttons_;
    QSize listMinimum_;
    QGroupBox* data_ = nullptr;
    QLineEdit* interval_ = nullptr;  // Lj
    QLineEdit* stake_ = nullptr;     // Text6, the added stake JZ
    bool computedThisOpening_ = false;
};

}  // namespace kc::highway::curves
