/*
 * Keeps a table of six language entries, gives them default names by the interface language, and
 * stores and restores them through a data stream. Construction and loading both finish by passing
 * the used names to ShownState. The count and the used flags are stored separately, and UsedCount
 * reads only the flags.
 */
#include "MultiLang.h"

#include "EditorGlobals.h"
#include "ShownState.h"

#include <QCoreApplication>

namespace MultiLangTexts {
// Default names in the Chinese interface, translated in context "QObject".
const char* const ChineseNames[MultiLang::MaxLangCount] = {
    QT_TRANSLATE_NOOP("QObject", "语言1"), QT_TRANSLATE_NOOP("QObject", "语言2"),
    QT_TRANSLATE_NOOP("QObject", "语言3"), QT_TRANSLATE_NOOP("QObject", "语言4"),
    QT_TRANSLATE_NOOP("QObject", "语言5"), QT_TRANSLATE_NOOP("QObject", "语言6"),
};

bool IsEnglish()
{
    return g_CurLang == QLatin1String("English");
}
} // namespace MultiLangTexts

MultiLang::MultiLang(QObject* parent)
    : QObject(parent)
{
    const bool english = MultiLangTexts::IsEnglish();
    for (int i = 0; i < MaxLangCount; ++i) {
        entries[i].used = (i == 0);
        entries[i].number = quint8(i);
        entries[i].name = english ? QStringLiteral("language%1").arg(i + 1)
                                  : QCoreApplication::translate("QObject", MultiLangTexts::ChineseNames[i]);
    }
    RefillLangCombos();
}

int MultiLang::SaveToStream(QDataStream& s) const
{
    // All six entries follow whatever the count is, because loading reads six.
    s << qint8(count);
    for (const StcLanguage& lang : entries)
        s << qint8(lang.used ? 1 : 0) << qint8(lang.number) << lang.name;
    return 0;
}

int MultiLang::LoadFromStream(QDataStream& s)
{
    qint8 storedCount = 0;
    s >> storedCount;
    // other code indexes the six entries by the count: a larger one is damage
    if (quint8(storedCount) > MaxLangCount) {
        // A stored -1 turns into 255 as quint8 and is refused here too. The result is 0 as on
        // success, so only the stream status tells the caller.
        s.setStatus(QDataStream::ReadCorruptData);
        return 0;
    }
    // A stored 0 leaves the present count as it is.
    if (storedCount != 0)
        count = quint8(storedCount);
    for (StcLanguage& lang : entries) {
        qint8 used = 0;
        qint8 number = 0;  // each entry keeps its own index whatever was stored
        QString name;
        s >> used >> number >> name;
        lang.used = (used == 1);
        // An empty stored name keeps the name the entry already has.
        if (!name.isEmpty())
            lang.name = name;
    }
    RefillLangCombos();
    return 0;
}

QStringList MultiLang::UsedNames() const
{
    QStringList names;
    for (const StcLanguage& lang : entries) {
        if (lang.used)
            names << lang.name;
    }
    return names;
}

int MultiLang::UsedCount() const
{
    // Starting at 1 counts the first language whatever its flag says; flags 1,1,0,1,0,0 give 2.
    int used = 1;
    while (used < MaxLangCount && entries[used].used)
        ++used;
    return used;
}

void MultiLang::RefillLangCombos() const
{
    ShownState::Instance()->ShowLanguages(UsedNames());
}
