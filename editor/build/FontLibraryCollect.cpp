// Gathering the font library's entries: the screen objects of every page
// and the fixed texts of the panel's keyboards and dialogs.
#include "FontLibrary.h"

#include "FontTextSink.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItemGroup.h"
#include "HMI.h"
#include "MultiLang.h"
#include "ObjectTypeRegistry.h"
#include "PopupForm.h"
#include "ShapeOps.h"
#include "SizeHandleRect.h"
#include "Utility.h"

#include <QGraphicsScene>

namespace FontLibraryCollect {

// What one object draws: each font is checked for being installed before
// it is taken, under the object's ID and type name.
class ObjectTexts : public FontTextSink
{
public:
    ObjectTexts(const QString& objectId, const QString& typeName, QList<StcFontLibEntry>& entries,
                QList<StcFontLibEntry>& pairs)
        : m_ObjectId(objectId)
        , m_TypeName(typeName)
        , m_Entries(entries)
        , m_Pairs(pairs)
    {
    }

    // Plain texts go to the page's pair list, which CollectPage appends after its last object.
    // AddAscii bypasses that list and writes straight to the result with mark 1, for which
    // CharRanges adds the characters 0 to 126.
    void AddText(const QFont& font, const QString& text) override
    {
        Utility::CheckFontLost(font, m_ObjectId, m_TypeName);
        m_Pairs.append({font, text, 0});
    }
    void AddAscii(const QFont& font, const QString& text) override
    {
        Utility::CheckFontLost(font, m_ObjectId, m_TypeName);
        m_Entries.append({font, text, 1});
    }

private:
    QString m_ObjectId;
    QString m_TypeName;
    // Both lists belong to the caller and must outlive the sink.
    QList<StcFontLibEntry>& m_Entries;
    QList<StcFontLibEntry>& m_Pairs;
};

// At least 1, also without a project or a language table, and at most MaxLangCount, so the
// objects' text functions get a count within the table.
int LanguagesInUse()
{
    return g_HMI && g_HMI->multiLang ? qBound(1, int(g_HMI->multiLang->count), int(MultiLang::MaxLangCount)) : 1;
}

// Style and underline are reset as well, so that settings of the default font do not carry over; a
// slanted style would change the file name.
QFont FixedFont(int pixelSize, int weight)
{
    QFont font = Utility::GetFontSontiOrSimSun();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStyle(QFont::StyleNormal);
    font.setUnderline(false);
    return font;
}
} // namespace FontLibraryCollect

bool FontLibrary::CollectFontTexts(QList<StcFontLibEntry>& entries)
{
    if (g_HMI && g_HMI->editForm) {
        // Frames and both kinds of window go into one list of scenes, which fixes their order and
        // lets one loop serve them. Without a project or its edit form only the fixed texts are
        // gathered.
        QList<QGraphicsScene*> pages;
        for (Frame* frame : g_HMI->editForm->frameList)
            pages << frame;
        for (PopupForm* popup : g_HMI->editForm->popupList)
            pages << popup;
        for (PopupForm* window : g_HMI->editForm->sysWindowList)
            pages << window;
        for (QGraphicsScene* page : pages) {
            if (!CollectPage(page, entries))
                return false;
        }
    }
    entries << FixedEntries();
    return true;
}

bool FontLibrary::CollectPage(QGraphicsScene* page, QList<StcFontLibEntry>& entries)
{
    using namespace FontLibraryCollect;
    const int langCount = LanguagesInUse();
    QList<StcFontLibEntry> pairs;
    // The members of a group are items of the scene themselves.
    for (QGraphicsItem* item : page->items()) {
        if (item->type() == GraphicsItemGroup::Type || item->type() == SizeHandleRect::Type)
            continue;
        const ObjectType* type = ObjectTypeRegistry::Find(item->type());
        // Items the registry does not know, and types without a text function, add nothing to the
        // library.
        if (!type || !type->fontTexts)
            continue;
        int number = 0;
        // The number is read through the item's concrete type. Number 7 becomes the type's prefix
        // followed by 0007, the ID passed to CheckFontLost.
        WithShapeOps(item, [&number](auto* object) { number = quint16(object->GetControlNo()); });
        const QString objectId =
            ObjectTypeRegistry::WarningPrefix(item->type()) + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
        ObjectTexts sink(objectId, ObjectTypeRegistry::DisplayName(item->type()), entries, pairs);
        type->fontTexts(item, langCount, sink);
    }
    entries << pairs;
    return true;
}

QList<StcFontLibEntry> FontLibrary::FixedEntries()
{
    using namespace FontLibraryCollect;
    // The mark is 0 throughout: the characters needed are spelled out in the texts, so each
    // becomes a range of its own.
    QList<StcFontLibEntry> entries;
    // the numeric and date keyboards
    QString keys = QStringLiteral(" !*,-./:0123456789");
    for (char c = 'A'; c <= 'Z'; ++c)
        keys.append(QLatin1Char(c));
    for (char c = 'a'; c <= 'z'; ++c)
        keys.append(QLatin1Char(c));
    keys += QStringLiteral("±！后退清除取消确认日期时间");
    entries.append({FixedFont(28, QFont::Bold), keys, 0});
    // the login dialog and the keyboards' keys
    entries.append({FixedFont(20, QFont::Bold),
                    QStringLiteral("用户名密码后退清除取消确认空格") + FontTextSink::PrintableAscii(), 0});
    // the pinyin keyboard's candidates
    bool found = false;
    const QString pinyin = FontTextSink::PinyinKeyboardText(&found);
    // When the dictionary is not found its entry is left out, and the build goes on with the other
    // two.
    if (found)
        entries.append({FixedFont(25, QFont::Normal), pinyin, 0});
    return entries;
}
