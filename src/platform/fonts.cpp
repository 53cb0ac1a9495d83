#include "fonts.h"

#include <QFont>

namespace kc::platform {

void installFontSubstitutions()
{
    // Song-style (serif, Ming) faces first for 宋体 and its relatives; the Kai and Li faces
    // are rarely installed on Linux, so their own faces are tried first and a Ming face
    // after them. 黑体 takes a sans face. The Windows faces have half-width Latin glyphs of
    // one width, which keeps the blank-padded report tables in columns on paper; AR PL
    // UMing and WenQuanYi Zen Hei Mono have the same, so they come first. A name that is not
    // installed is skipped by the font matcher, so the lists may name absent faces.
    const QStringList song = {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL SungtiL GB"),
                              QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC"),
                              QStringLiteral("WenQuanYi Zen Hei Mono"), QStringLiteral("Noto Sans Mono CJK SC")};
    const QStringList kai = QStringList{QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL KaitiM GB")} + song;
    const QStringList li = QStringList{QStringLiteral("AR PL UKai CN")} + song;
    const QStringList hei = {QStringLiteral("WenQuanYi Zen Hei Mono"), QStringLiteral("Noto Sans Mono CJK SC"),
                             QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC"),
                             QStringLiteral("AR PL UMing CN")};
    const QStringList sans = {QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC"),
                              QStringLiteral("Source Han Sans SC"), QStringLiteral("AR PL UMing CN")};
    for (const char16_t* name : {u"宋体", u"新宋体", u"仿宋_GB2312", u"仿宋", u"SimSun", u"NSimSun", u"FangSong"})
        QFont::insertSubstitutions(QString::fromUtf16(name), song);
    for (const char16_t* name : {u"楷体", u"楷体_GB2312", u"KaiTi"})
        QFont::insertSubstitutions(QString::fromUtf16(name), kai);
    for (const char16_t* name : {u"隶书", u"LiSu"})
        QFont::insertSubstitutions(QString::fromUtf16(name), li);
    for (const char16_t* name : {u"黑体", u"SimHei"})
        QFont::insertSubstitutions(QString::fromUtf16(name), hei);
    for (const char16_t* name : {u"微软雅黑", u"Microsoft YaHei", u"MS Sans Serif"})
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

QFont reportScreenFont()
{
    // A face whose Latin glyphs are all one width (and CJK glyphs two) keeps the columns of
    // the blank-padded report tables aligned on screen.
    QFont f(QStringLiteral("WenQuanYi Zen Hei Mono"), 10);
    f.setFamilies({QStringLiteral("WenQuanYi Zen Hei Mono"), QStringLiteral("宋体"), QStringLiteral("monospace")});
    return f;
}

}  // namespace kc::platform
