#pragma once
// The fixed texts of the field-survey and quality-testing calculators: their messages and
// the titles their reports and exports carry.
#include <QString>

namespace kc::highway::testing {

// ---- levelling field book (frmshzcl) ----

// A refused combination of staff readings on one row.
inline const QString LevellingReadingsMessage = QStringLiteral("请检查输入的数据，然后再输入。");
// The spreadsheet export failed at some step.
inline const QString LevellingExportFailedMessage = QStringLiteral("在打印到EXCEL出错，请再试试。");
// A data file that could not be written (the text the report document's save shows).
inline const QString LevellingSaveFailedMessage = QStringLiteral("保存文件时出错，数据未能写入文件。");
// The fixed hint under the grid.
inline const QString LevellingLastRowHint = QStringLiteral("最后一行测点不要填写数据，不然无法增加行。");
// The file dialogs of the data file: their filters and the name the save dialog proposes.
inline const QString LevellingSaveFilter = QStringLiteral("水准数据(*.gsz)|*.gsz|all files(*.*)|*.*");
inline const QString LevellingOpenFilter = QStringLiteral("水准数据(*.gsz)|*.gsz|所有文件(*.*)|*.*");
inline const QString LevellingProposedFileName = QStringLiteral("水准数据");
// The report block's title line and its column header line (sized for double-width CJK
// characters so that it stands over the data columns).
inline const QString LevellingReportTitle = QStringLiteral("    《水准测量计算结果》：");
inline const QString LevellingReportHeader =
    QStringLiteral("   序号    测点       后视       中视       前视       仪器高     高程");
// The title of the exported sheet, and the name its new file takes.
inline const QString LevellingSheetTitle = QStringLiteral("水准测量计算结果");

// ---- strength evaluation (frmqdpd) ----

// The first strength cell is empty.
inline const QString StrengthEmptyMessage = QStringLiteral("请输入试件的强度数值，然后再计算。");
// Any other failure of the evaluation.
inline const QString StrengthCheckMessage = QStringLiteral("请检查输入的数据后再试试。");
// The report block's title line.
inline const QString StrengthReportTitle = QStringLiteral("    《水泥砼强度评定计算结果》：");

// ---- Benkelman-beam deflection (frmbklcwc) ----

inline const QString DeflectionNoClassMessage = QStringLiteral("请选择公路等级后再计算。");
inline const QString DeflectionZeroCoefficientMessage = QStringLiteral("温度或季节影响系数不能为零。");
// A class text that is none of the five, and any failure once the list was begun.
inline const QString DeflectionCheckMessage = QStringLiteral("请检查输入的数据后再试试。");
inline const QString DeflectionDeleteQuestion = QStringLiteral("删除后的数据将是不可恢复的，确定吗？");
inline const QString DeflectionDeleteFailedMessage = QStringLiteral("在删除数据时出错，请再试试。");

// ---- compaction degree and thickness (frmysdhd) ----

// Any failure of the computation, an unknown class and a missing t value included.
inline const QString CompactionFailedMessage = QStringLiteral("在计算代表值时出错，请再试试。");

// ---- frequency histogram (frmplfbzft) ----

inline const QString HistogramFailedMessage = QStringLiteral("在计算时出错，请检查数据后再试试。");

}  // namespace kc::highway::testing
