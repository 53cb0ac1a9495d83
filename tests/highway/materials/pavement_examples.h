#pragma once
// The design-basis section of the reference design chain
// (tests/reference/pavement_design_reference.py): the texts of tab 1 after the picks
// 高速公路, 2车道, 高速及一级公路, 8000 typed, and "轴载计算".
#include "lines.h"

#include <array>

namespace pavement_examples {

inline const std::array<const char*, 8> ChainDesignFactors = {"高速公路", "一级", "30", "95", "1.64", "低",
                                                              "1.20～1.33", "5"};
inline const std::array<const char*, 9> ChainDistribution = {"0.5",  "2车道", "0.8～1.0", "8000", "3600",
                                                             "高速及一级公路", "0.17～0.22", "424892678.731",
                                                             "特重"};

// Its report lines, the section heading first.
inline const QStringList ChainBasisLines = kc::test::lines({
    "    －－－－设计依据－－－－",
    "    公路技术等级＝高速公路",
    "    安全等级＝一级",
    "    设计基准期(a)＝30",
    "    目标可靠度(%)＝95",
    "    目标可靠指标＝1.64",
    "    变异水平等级＝低",
    "    可靠度系数＝1.20～1.33",
    "    交通增长率(%)＝5",
    "    方向分配系数＝0.5",
    "    单向车道数＝2车道",
    "    车道分配系数＝0.8～1.0",
    "    使用初期年平均日交通量(双向)＝8000",
    "    设计年平均日货车交通量ADTT＝3600",
    "    横向分布系数＝高速及一级公路",
    "    车轮轮迹横向值＝0.17～0.22",
    "    标准轴载次数Ne＝424892678.731",
    "    交通分级＝特重",
});

}  // namespace pavement_examples
