#include "EditorGlobals.h"
#include "Utility.h"

void Utility::InitFontNames()
{
    // [Chinese name, family], in lookup order: the first pair holding a name wins.
    g_FontNames = {
        {QStringLiteral("黑体"), QStringLiteral("SimHei")},
        {QStringLiteral("宋体"), QStringLiteral("SimSun")},
        {QStringLiteral("新宋体"), QStringLiteral("NSimSun")},
        {QStringLiteral("仿宋"), QStringLiteral("FangSong")},
        {QStringLiteral("楷体"), QStringLiteral("KaiTi")},
        {QStringLiteral("微软正黑"), QStringLiteral("Microsoft JhengHei")},
        {QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei")},
        {QStringLiteral("细明体"), QStringLiteral("MingLiU")},
        {QStringLiteral("标楷体"), QStringLiteral("DFKai-SB")},
        {QStringLiteral("新细明体"), QStringLiteral("PMingLiU")},
        {QStringLiteral("华文宋体"), QStringLiteral("STSong")},
        {QStringLiteral("华文中宋"), QStringLiteral("STZhongsong")},
        {QStringLiteral("华文仿宋"), QStringLiteral("STFangsong")},
        {QStringLiteral("华文彩云"), QStringLiteral("STCaiyun")},
        {QStringLiteral("华文琥珀"), QStringLiteral("STHupo")},
        {QStringLiteral("华文隶书"), QStringLiteral("STLiti")},
        {QStringLiteral("华文行楷"), QStringLiteral("STXingkai")},
        {QStringLiteral("华文新魏"), QStringLiteral("STXinwei")},
        {QStringLiteral("华文细黑"), QStringLiteral("STXihei")},
        {QStringLiteral("华文楷体"), QStringLiteral("STKaiti")},
        {QStringLiteral("方正舒体"), QStringLiteral("FZShuTi")},
        {QStringLiteral("方正姚体"), QStringLiteral("FZYaoti")},
        {QStringLiteral("幼圆"), QStringLiteral("YouYuan")},
    };
}

QString Utility::ReplaceLostFontFamily(const QString& family)
{
    if (FontInstalled(family))
        return family;
    for (const QStringList& pair : qAsConst(g_FontNames)) {
        if (pair.size() != 2)
            continue;
        if (pair.at(0) == family)
            return pair.at(1);
        if (pair.at(1) == family)
            return pair.at(0);
    }
    return family;
}
