#pragma once
// What the current and the history alarm table share in their records:
// the rows' fonts per language (one pixel size in projects before V108),
// the fonts and titles the panel's alarm table reads per language in use,
// and the texts the panel's fonts need.
#include "common/ObjectRecord.h"
#include "common/StateFace.h"
#include "ObjectTextAccess.h"
#include "RecordContext.h"
#include "RecordLayout.h"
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
// family) is noted, a row with the icon, when that family is not installed
// here.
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

// The six title styles of an alarm table of type T, each family not
// installed here noted in the lost-font text `chinese` / `english` (%1 the
// object, %2 the language, %3 the family), a row with the icon.
template<typename T>
RecordLayout<T> TitleFontsRecord(const char* chinese, const char* english)
{
    using Layout = RecordLayout<T>;
    return {
        Layout::Each(&T::columnTitleFont),
        Layout::OnRead([=](T& t, const RecordContext& context) {
            StateFace::NoteLostStyleFonts(t.columnTitleFont, ObjectRecord::LostFontText(chinese, english),
                                          t.ObjectName(), context, &RecordContext::Warn);
        }),
    };
}

// The rows' styles: one pixel size before V108 (its family noted in
// `oldChinese` / `oldEnglish`, %1 the object, %2 the family), six styles
// from V108 on (noted as in TitleFontsRecord).
template<typename T>
RecordLayout<T> RowFontsRecord(const char* oldChinese, const char* oldEnglish, const char* chinese,
                               const char* english)
{
    using Layout = RecordLayout<T>;
    return {
        Layout::Custom([](QDataStream&, const T&) {},
                       [=](QDataStream& s, T& t, const RecordContext& context) {
                           return ReadOldRowFonts(s, t.alarmMsgFont, ObjectRecord::LostFontText(oldChinese, oldEnglish),
                                                  t.ObjectName(), context);
                       })
            .Before("V108"),
        Layout{
            Layout::Each(&T::alarmMsgFont),
            Layout::OnRead([=](T& t, const RecordContext& context) {
                StateFace::NoteLostStyleFonts(t.alarmMsgFont, ObjectRecord::LostFontText(chinese, english),
                                              t.ObjectName(), context, &RecordContext::Warn);
            }),
        }.Since("V108"),
    };
}

// The text bar's access to an alarm table of type T: the title row's
// style of the language drawn.
template<typename T>
const ObjectTextAccess& TitleTextAccess()
{
    static const ObjectTextAccess access = [] {
        ObjectTextAccess text;
        text.layout = ObjectTextAccess::Layout::Language;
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
