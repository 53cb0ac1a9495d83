#include "fonts.h"

#include <QFont>

namespace kc::platform {

void installFontSubstitutions()
{
    // Song-style (serif) faces first for 宋体 and its relatives; sans faces for 黑体 and the UI.
    const QStringList song = {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL SungtiL GB"),
                              QStringLiteral("Noto Serif CJK SC"), QStringLiteral("WenQuanYi Zen Hei")};
    const QStringList sans = {QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC"),
                              QStringLiteral("AR PL UMing CN")};
    for (const char16_t* name : {u"宋体", u"新宋体", u"仿宋_GB2312", u"仿宋", u"楷体_GB2312", u"楷体",
                                 u"SimSun", u"NSimSun", u"FangSong", u"KaiTi"})
        QFont::insertSubstitutions(QString::fromUtf16(name), song);
    for (const char16_t* name : {u"黑体", u"SimHei", u"微软雅黑", u"Microsoft YaHei", u"MS Sans Serif"})
        QFont::insertSubstitutions(QString::fromUtf16(name), sans);
}

QStringList pageSetupFontNames()
{
    return {QStringLiteral("宋体"), QStringLiteral("黑体"), QStringLiteral("楷体_GB2312"),
            QStringLiteral("仿宋_GB2312")};
}

}  // namespace kc::platform
