#pragma once
// The fixed texts the concrete-mix windows show: every message and report heading of the
// area, written once.
#include <QString>

namespace kc::highway::materials {

// Pavement concrete mix window.
inline const QString PavementMixMissingInput = QStringLiteral("某些数据未输入，请输入数据后再计算。");
inline const QString PavementMixFailed = QStringLiteral("请检查输入的数据后，再试试。");
// A failure while a pick fills the boxes from the design tables, or in a select-all.
inline const QString PavementMixPickFailed = QStringLiteral("请检查数据后再试试。");
inline const QString PickClassBeforeGroups =
    QStringLiteral("请先选择公路技术等级，然后再选择样本数。");
inline const QString PickAggregateBeforeMethod =
    QStringLiteral("请先选择粗集料类型，然后再选择施工方法。");

// Ordinary concrete mix window.
inline const QString ConcreteMixFailed = QStringLiteral("请检查您输入的数据后再试试。");
inline const QString ConcreteMixHeading = QStringLiteral("    混凝土配合比设计计算结果：");

// Cement-concrete pavement design window.
// A failing computation of an axle grid row, titled "信息提示".
inline const QString AxleRowFailed = QStringLiteral("在计算时出错，请再试试。");
inline const QString AxleRowFailedTitle = QStringLiteral("信息提示");
inline const QString BaseOrSubgradeZero = QStringLiteral("基层厚度、回弹模量或路床顶面回弹模量不能为0。");
inline const QString StressComputationFailed = QStringLiteral("在进行应力计算时出错，请再试试。");

}  // namespace kc::highway::materials
