/*
 * Holds the expected joint-plate sheet as a list of lines, to be compared whole with what a run
 * writes. Blank lines and trailing blanks are part of it, so they must not be tidied away.
 */
#pragma once
// The joint-plate worked example's sheet (hinged joints, mid-span, N 5, C 1.5, BB 7.5,
// RB 0.75, LL 10, II 0.01, IT 0.029, D1 = H1 = 0; classes 0, 3, 4 and 6), shared by the core
// and window tests. Values from tests/reference/joint_plate_reference.py and the worked example.
#include "lines.h"

#include <QStringList>

namespace joint_plate_examples {

// Declared inline so that the sources including the header share one list. Five beams give only
// rows 1 to 3; row 3 reads the same from both ends. In the table each coefficient fills 15
// characters. The maxima are the largest cells of their columns: crowd from M 0, design from M 3,
// and checking .22322 from M 6 on beam 2, just above .22201 from M 4.
inline const QStringList workedExampleSheet = kc::test::lines({
    "",
    "       ————————刚（铰）接板（梁）法工程项目计算书——————————",
    "",
    "       原始数据：",
    "       车道数NN= 1",
    "       桥面宽度(m)BB= 7.5",
    "       单侧人行道宽度(m)RB= .75",
    "       梁的上翼缘宽度(m)C= 1.5",
    "       荷载类型个数SH= 4",
    "       主梁根数N= 5",
    "       翼缘悬臂长度(m)D1= 0",
    "       跨中截面的横向分布系数LD= 1",
    "       主梁计算跨径(m)LL= 10",
    "       翼缘板厚度(m)H1= 0",
    "       主梁纵向抗弯惯矩(m4)II= .01",
    "       主梁横向抗扭惯矩(m4)IT= .029",
    "       中横梁的中矩(m)ZJ= 0",
    "       中横梁的上翼缘厚度(m)ZH= 0",
    "       中横梁的肋高(m)ZG= 0",
    "       中横梁的肋宽(m)ZY= 0",
    "",
    "       Y= 0",
    "",
    "       ------------* * * *  横向分布影响线坐标  * * * *-------------",
    "       梁板号N1= 1",
    "       Z 1= .3321   Z 2= .2533   Z 3= .1752   Z 4= .13   Z 5= .1094   ",
    "       梁板号N1= 2",
    "       Z 1= .2533   Z 2= .2539   Z 3= .2082   Z 4= .1545   Z 5= .13   ",
    "       梁板号N1= 3",
    "       Z 1= .1752   Z 2= .2082   Z 3= .2333   Z 4= .2082   Z 5= .1752   ",
    "",
    "       ------------* * * * 荷载分布系数 * * * *------------",
    "",
    "       M0（人群）、M1（汽-10）、M2（汽-15）、M3（汽-20）、M4（履带-50）",
    "       M5（挂-80）、M6（挂-100）、M7（挂-120）、M8（汽-超20）",
    "",
    "       梁号NI#   M 0            M 3            M 4            M 6            ",
    "",
    "        1      .45602         .25872         .21984         .21293        ",
    "        2      .37706         .24152         .22201         .22322        ",
    "        3      .33382         .21823         .21231         .21823        ",
    "",
    "       最大横向分布系数：",
    "       人群荷载mr= .45602",
    "       计算荷载mq= .25872",
    "       验算荷载mg= .22322",
    "       冲击系数μ= 1.2625",
    "",
});

}  // namespace joint_plate_examples
