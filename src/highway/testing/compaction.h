#pragma once
// The representative compaction degree or layer thickness of a series of measurements (the
// window `frmysdhd`): the mean lowered by Student's t times the standard error,
// K = mean − S·tα/√n (RepresentativeValue, lower side, coefficient tα/√n), at the guarantee
// rate of the chosen layer and road class.
//
// Values are in per cent (compaction) or in the thickness unit, read from their texts by
// kc::lenientNumber (empty reads 0; a text that is no number is refused). Box texts are kc::numberTextTrimmed.
#include "common/outcome.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kc::highway::testing {

// The largest count of measurements; a larger count leaves the grid as it is and is refused.
inline constexpr double MostMeasurements = 32767;

// The class the window opens with.
inline const QString CompactionOpeningClass = QStringLiteral("高速公路、一级公路面层");

// The captions of the labels whose boxes the report lists, in the window's row order.
inline const QString CompactionClassLabel = QStringLiteral("采用的保证率");
inline const QString CompactionCountLabel = QStringLiteral("数据个数");
inline const std::array<QString, 7> CompactionResultLabels{
    QStringLiteral("采用的保证率系数 ＝"),  // Label3, Text2: the guarantee rate
    QStringLiteral("概率数据         ＝"),  // Label4, Text3: the probability p
    QStringLiteral("tα数据系数      ＝"),   // Label5, Text4: tα
    QStringLiteral("平均值K          ＝"),  // Label6, Text5: the mean
    QStringLiteral("数值tα/√n      ＝"),    // Label9, Text6: tα/√n
    QStringLiteral("计算均方差S      ＝"),  // Label7, Text7: S
    QStringLiteral("代表值K          ＝"),  // Label8, Text8: K
};

// The six layer and road classes in their list order.
const std::array<QString, 6>& compactionClasses();

// The guarantee-rate and probability boxes of a class text: "99%" ".02", "95%" ".1" or
// "90%" ".2" for the six classes; "0%" and "2" for any other text (a rate of 0).
struct GuaranteeBoxes {
    QString rate;
    QString probability;
    bool known = false;  // the text is one of the six classes
};
GuaranteeBoxes guaranteeBoxes(const QString& classText);

struct CompactionInputs {
    QString classText;        // the class box
    QString probabilityText;  // p, a probability in (0, 1]
    QString countText;        // n, rounded to the nearest whole number (a half to the even one)
    QStringList values;       // the value cells of grid rows 1 … last, as typed
};

// The five result boxes, as texts.
struct CompactionBoxes {
    QString t;               // tα, 3 decimals
    QString mean;            // 3 decimals
    QString quotient;        // tα/√n, 4 decimals
    QString deviation;       // S, 4 decimals
    QString representative;  // K, 3 decimals
};

// tα = studentTTwoTailed(p, n − 1); mean and S by compactionStatistics over rows 1 … n;
// K = mean − S·tα/√n. Fails with "在计算代表值时出错，请再试试。" for a class text that is none
// of the six, n <= 1, n above MostMeasurements, n beyond the grid's data rows, p outside
// (0, 1] and a number too large to handle.
Result<CompactionBoxes> compactionRepresentative(const CompactionInputs& in);

struct CompactionReportInputs {
    QString classText;
    QString countText;
    std::array<QString, 7> resultTexts;  // Text2 … Text8 in the order of CompactionResultLabels
    QStringList rowNumbers;              // column 0 of rows 1 … last
    QStringList values;                  // column 1 of rows 1 … last
};

// The report block on closing, built whole: nothing when the representative-value box is
// empty; else the heading lines, the class, the count and the seven result rows, the raw
// data (each row's number and value read as numbers, an empty cell "0"), the separator.
// Nothing either (std::nullopt) when a raw value is too large to read.
std::optional<QStringList> compactionReport(const CompactionReportInputs& in);

}  // namespace kc::highway::testing
