#pragma once
// What the current and the history alarm table share in their records:
// the rows' fonts per language (one pixel size in projects before V108),
// the fonts and titles the panel's alarm table reads per language in use,
// and the texts the panel's fonts need.
#include "ObjectTextAccess.h"
#include "StcTextStyle.h"

#include <QList>
#include <QString>

class FontTextSink;
class QDataStream;
struct RecordContext;

namespace AlarmTableRecord {

constexpr int LangCount = 6;

int Bounded(int lang);
int UsedLanguages();

// A project before V108 keeps one pixel size for the rows: every language
// takes it in the panel's own family. `lostFont` (%1 the object, %2 the
// family) is noted when that family is not installed here.
bool ReadOldRowFonts(QDataStream& s, StcTextStyle (&rows)[LangCount], const QString& lostFont,
                     const QString& objectName, const RecordContext& context);

// The row fonts and title fonts of every language in use, then per column
// its titles of those languages.
void WriteFontsAndTitles(QDataStream& s, const StcTextStyle (&rows)[LangCount],
                         const StcTextStyle (&titles)[LangCount], const QList<const QString*>& columnTitles);

// The titles in their fonts; the project's alarm messages, with the digits
// of times and values, in the rows' fonts.
void AddFontTexts(FontTextSink& sink, int langCount, const StcTextStyle (&rows)[LangCount],
                  const StcTextStyle (&titles)[LangCount], const QList<const QString*>& columnTitles);

// The text bar's access to an alarm table of type T: the title row's
// family and size of the language drawn (its colour is one for every
// language, set in the dialog).
template<typename T>
const ObjectTextAccess& TitleTextAccess()
{
    static const ObjectTextAccess access = [] {
        ObjectTextAccess text;
        text.layout = ObjectTextAccess::Layout::Language;
        text.controls = [](const QGraphicsItem*) { return int(ObjectTextAccess::Family | ObjectTextAccess::Size); };
        text.style = [](QGraphicsItem* item, int, int lang) -> StcTextStyle* {
            return &static_cast<T*>(item)->columnTitleFont[Bounded(lang)];
        };
        text.displayedLang = [](const QGraphicsItem* item) { return int(static_cast<const T*>(item)->columnTitleLang); };
        text.setDisplayedLang = [](QGraphicsItem* item, int lang) {
            static_cast<T*>(item)->columnTitleLang = quint8(Bounded(lang));
        };
        return text;
    }();
    return access;
}

} // namespace AlarmTableRecord
