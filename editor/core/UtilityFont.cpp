/*
 * Picks fonts by editor language, keeps the lists of known families and sizes, and warns about a
 * control whose font is not known. RefreshFontLists fills g_InstalledFonts, and the other methods
 * look families up through FontInstalled. While that list is empty no family counts as installed:
 * the Chinese default falls back to QFont(), and CheckFontLost warns about each font it is given.
 */
#include "EditorGlobals.h"
#include "Platform.h"
#include "Utility.h"

#include <QFontDatabase>
#include <QSet>

QFont Utility::GetDefaultFont()
{
    if (g_CurLang == "Chinese") {
        if (FontInstalled(QStringLiteral("宋体")))
            return QFont(QStringLiteral("宋体"));
        if (FontInstalled(QStringLiteral("SimSun")))
            return QFont(QStringLiteral("SimSun"));
        return QFont();
    }
    if (g_CurLang == "English")
        return QFont(QStringLiteral("Times New Roman"));
    return QFont();
}

QFont Utility::GetFontSontiOrSimSun()
{
    QFont font(QStringLiteral("宋体"));
    if (FontInstalled(QStringLiteral("SimSun")))
        font.setFamily(QStringLiteral("SimSun"));
    return font;
}

QFont Utility::SetFontSimSun16ToSonti16(const QFont& font)
{
    // pixelSize() is -1 for a font sized in points, so such a font comes back unchanged, as does
    // an italic one.
    if (font.family() == QLatin1String("SimSun") && font.pixelSize() == 16
        && font.style() == QFont::StyleNormal && font.weight() <= 57) {
        QFont copy = font;
        copy.setFamily(QStringLiteral("宋体"));
        return copy;
    }
    return font;
}

void Utility::CheckFontLost(const QFont& font, const QString& objectNumber, const QString& typeName)
{
    const QString family = font.family();
    if (FontInstalled(family))
        return;
    QString text;
    if (g_CurLang == "Chinese")
        text = QStringLiteral("编号为 %1 的 %2 控件丢失字体 %3，下载后触摸屏可能无法显示字体，请重新设置该控件的字体！");
    else if (g_CurLang == "English")
        text = QStringLiteral("The %2 with the ID %1 loses the font %3.The touch screen may not be able to "
                              "display the font after downloading, please reset the font of the control!");
    if (!text.isEmpty())
        text = text.arg(objectNumber, typeName, family);
    ShowMessage(text, 1);
    // Counted even when nothing is shown: in a language other than these two the text stays empty
    // and ShowMessage drops it.
    ++g_BuildWarningCount;
}

void Utility::RefreshFontLists()
{
    // the editor's own families count where the system shows them anyway
    g_InstalledFonts = QFontDatabase().families() + Platform::StandInFamilies();
    g_FontSizeList.clear();
    for (int size = 5; size <= 150; ++size)
        g_FontSizeList << QString::number(size);
}

bool Utility::FontInstalled(const QString& family)
{
    // The set follows the list: a list assigned or changed anew no longer
    // shares its data with the copy the set was made from.
    static QStringList s_Listed;
    static QSet<QString> s_Families;
    // Lists that share their data compare equal at once, so repeated lookups do not walk through
    // the families.
    if (!(s_Listed == g_InstalledFonts)) {
        s_Listed = g_InstalledFonts;
        s_Families = QSet<QString>(s_Listed.cbegin(), s_Listed.cend());
    }
    return s_Families.contains(family);
}
