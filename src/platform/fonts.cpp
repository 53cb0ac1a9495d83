#include "fonts.h"

#include <QFont>

namespace kc::platform {

void installFontSubstitutions()
{
    // Song-style (serif, Ming) faces first for 宋体 and its relatives; the Kai and Li faces
    // are rarely installed on Linux, so their own faces are tried first and a Ming face
    // after them. Sans faces for 黑体 and the user interface. A name that is not installed
    // is skipped by the font matcher, so the lists may name faces that are absent.
    const QStringList song = {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL SungtiL GB"),
                              QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC"),
                              QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC")};
    const QStringList kai = QStringList{QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL KaitiM GB")} + song;
    const QStringList li = QStringList{QStringLiteral("AR PL UKai CN")} + song;
    const QStringList sans = {QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC"),
                              QStringLiteral("Source Han Sans SC"), QStringLiteral("AR PL UMing CN")};
    for (const char16_t* name : {u"宋体", u"新宋体", u"仿宋_GB2312", u"仿宋", u"SimSun", u"NSimSun", u"FangSong"})
        QFont::insertSubstitutions(QString::fromUtf16(name), song);
    for (const char16_t* name : {u"楷体", u"楷体_GB2312", u"KaiTi"})
        QFont::insertSubstitutions(QString::fromUtf16(name), kai);
    for (const char16_t* name : {u"隶书", u"LiSu"})
        QFont::insertSubstitutions(QString::fromUtf16(name), li);
    for (const char16_t* name : {u"黑体", u"SimHei", u"微软雅黑", u"Microsoft YaHei", u"MS Sans Serif"})
        QFont::insertSubstitutions(QString::fromUtf16(name), sans);
}

QStringList pageSetupFontNames()
{
    return {QStringLiteral("宋体"), QStringLiteral("楷体"), QStringLiteral("新宋体"), QStringLiteral("隶书"),
            QStringLiteral("黑体")};
}

QString printHeaderFontName()
{
    return QStringLiteral("宋体");
}

}  // namespace kc::platform
