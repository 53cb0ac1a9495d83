#pragma once
// The worked examples of the two mix calculators: their exact list lines, shared by the core
// tests and the window tests. The numbers are the worked examples' own; the cases beyond them
// come from tests/reference/pavement_mix_reference.py and concrete_mix_reference.py.
#include "lines.h"

#include <QString>
#include <QStringList>

namespace mix_examples {

using kc::test::lines;

// The 36 lines of a pavement mix: the fixed lines around the given echoes and results.
struct PavementEcho {
    const char* highwayClass;
    const char* groups;
    const char* t;
    const char* level;
    const char* cv;
    const char* s;
    const char* traffic;
    const char* fr;
    const char* fs;
    const char* aggregate;
    const char* method;
    const char* slumpLine;       // line 17 whole
    const char* secondSlumpLine; // line 18 whole
    const char* maxWater;
    const char* maxWc;
    const char* band;
    const char* sandRatioEcho;   // after "＝" on line 22
    const char* frostLine;
    const char* saltFrostLine;
};

inline QStringList pavementLines(const PavementEcho& e, std::initializer_list<const char*> results)
{
    QStringList out = lines({
        "《水泥砼路面配合比》",
        "",
        "－－－－弯拉等级－－－－",
    });
    const auto add = [&out](const char* label, const char* value) {
        out << QString::fromUtf8(label) + QString::fromUtf8(value);
    };
    add("公路技术等级            ＝", e.highwayClass);
    add("试件样本数n(组)         ＝", e.groups);
    add("保证率系数t             ＝", e.t);
    add("弯拉强度变异水平等级    ＝", e.level);
    add("弯拉强度变异系数Cv      ＝", e.cv);
    add("试件样本的标准差s(MPa)  ＝", e.s);
    add("交通等级                ＝", e.traffic);
    add("设计弯拉强度fr(MPa)     ＝", e.fr);
    add("水泥实测28d抗折强度(MPa)＝", e.fs);
    out << QString() << QStringLiteral("－－－－参数设置－－－－");
    add("粗集料名称              ＝", e.aggregate);
    add("路面施工方法            ＝", e.method);
    out << QString::fromUtf8(e.slumpLine) << QString::fromUtf8(e.secondSlumpLine);
    add("最大用水量(kg/m3)       ＝", e.maxWater);
    add("最大水灰比W/C           ＝", e.maxWc);
    add("砂的细度模数            ＝", e.band);
    add("最优砂率Sp(%)           ＝", e.sandRatioEcho);
    out << QString::fromUtf8(e.frostLine) << QString::fromUtf8(e.saltFrostLine);
    out << QString() << QStringLiteral("－－－－计算结果－－－－");
    const char* labels[] = {"28d弯拉强度的均值fc(MPa)＝", "计算水灰比W/C           ＝", "计算确定水灰比W/C       ＝",
                            "计算单位用水量W0        ＝", "计算确定单位用水量W0    ＝", "计算单位水泥用量C0      ＝",
                            "计算确定单位水泥用量C0  ＝", "计算单位砂用量          ＝", "计算单位碎石用量        ＝",
                            "配合比水泥：砂：碎石：水＝"};
    int i = 0;
    for (const char* r : results)
        add(labels[i++], r);
    return out;
}

// Worked example, crushed stone: 高速公路 with 9 groups (t .61), Cv 0.10, s 0.4, traffic
// 1、特重 (fr 5), fs 7.5, 1、碎石 by 1、滑模摊铺机 (25～50, 10～65, 160), W/C at most .44,
// fineness 2.2～2.5 (30～34), no frost requirement.
inline const QStringList crushedStoneExample = pavementLines(
    {"高速公路", "9   组", ".61", "低 0.05～0.10", "0.10", "0.4", "1、特重", "5  MPa", "7.5", "1、碎石",
     "1、滑模摊铺机", "最佳坍落度SL(mm)        ＝25～50    计算值＝37.5", "波动坍落度SL(mm)        ＝10～65", "160",
     "0.44", "2.2～2.5", "30～34    计算值＝32", "无抗冰冻要求", "无盐冰冻要求"},
    {"5.824", ".379", ".379", "165.81", "160", "422.118", "422.118", "581.722", "1236.16", "1：1.378：2.928：.379"});

// Worked example, both caps and the minimum cement govern: 三、四级公路 with 20 groups
// (t .19), Cv 0.15, s 0.4, 4、轻 (fr 4), fs 8, 2、卵石 by 4、小型机具 (10～40, 0～20, 145), frost
// resistance (W/C at most .46), fineness 2.2～2.5 (28～32).
inline const QStringList gravelExample = pavementLines(
    {"三、四级公路", "20  组", ".19", "高 0.15～0.20", "0.15", "0.4", "4、轻", "4  MPa", "8", "2、卵石",
     "4、小型机具", "出机坍落度SL(mm)        ＝10～40    计算值＝25", "摊铺坍落度SL(mm)        ＝0～20", "145",
     "0.46", "2.2～2.5", "28～32    计算值＝30", "有抗冰冻要求", "无盐冰冻要求"},
    {"4.815", ".486", ".46", "150.575", "145", "315.217", "325", "579", "1351", "1：1.782：4.157：.46"});

// ---- ordinary concrete mix ------------------------------------------------------------------
// The list of a computation with the default inputs, slump 30 and sand ratio 33: the echo, then
// the method's part.
inline QStringList concreteEcho(const char* grade = "30号")
{
    return lines({"    －－－混凝土配合比设计原始数据－－－", ""})
           << QStringLiteral("    设计强度Rd(Mpa)＝") + QString::fromUtf8(grade)
           << lines({"    粗集料         ＝碎石", "    粗集料粒径(mm) ＝40", "    水泥标号Rc     ＝425号",
                     "    要求坍落度(mm) ＝30", "    水灰比W/C      ＝.444", "    单位用水量(W0) ＝172",
                     "    用灰量(C)      ＝387", "    砂率(%)        ＝33"});
}

inline const QStringList concreteMaterialsEcho = lines({"    水泥密度       ＝3.15", "    粗集料表观密度 ＝2.7",
                                                        "    粗集料含水量(%)＝3.0", "    砂表观密度     ＝2.65",
                                                        "    砂含水量(%)    ＝5.0"});

inline QStringList concreteVolumeExample(const char* grade = "30号")
{
    return concreteEcho(grade) << concreteMaterialsEcho
                               << lines({"", "    ----配合比计算结果----", "", "    按体积法计算为 ：",
                                         "    单位砂重量(kg) ＝615", "    单位粗集料重(kg)＝1250",
                                         "    混凝土初步配合比＝水泥：砂：粗集料：水＝ 1：1.59：3.23：.44", "",
                                         "    ----现场施工配合比----", "", "    单位砂重量(kg) ＝646",
                                         "    单位粗集料重(kg)＝1288", "    单位水用量(kg)  ＝104",
                                         "    混凝土初步配合比＝水泥：砂：粗集料：水＝ 1：1.67：3.32：.27"});
}

inline QStringList concreteMassExample()
{
    return concreteEcho() << lines({"", "    ----配合比计算结果----", "", "    按重量法计算为 ：",
                                    "    单位砂重量(kg) ＝624", "    单位粗集料重(kg)＝1267",
                                    "    混凝土初步配合比＝水泥：砂：粗集料：水＝ 1：1.61：3.27：.44", "",
                                    "    ----现场施工配合比----", "", "    单位砂重量(kg) ＝655",
                                    "    单位粗集料重(kg)＝1305", "    单位水用量(kg)  ＝103",
                                    "    混凝土初步配合比＝水泥：砂：粗集料：水＝ 1：1.69：3.37：.27"});
}

}  // namespace mix_examples
