/*
 * Holds the font and title handling that alarm tables share: reading the old single row size,
 * writing fonts and titles for the panel, and gathering the texts each font must cover. Style and
 * title arrays are indexed by language, 0 to 5. Project-wide data comes from g_HMI, which is
 * checked for null before use.
 */
#include "datatables/AlarmTableRecord.h"

#include "AlarmItemTable.h"
#include "FontTextSink.h"
#include "HMI.h"
#include "MultiLang.h"
#include "RecordContext.h"
#include "Utility.h"

#include <QDataStream>
#include <QStringList>
#include <QVector>

namespace AlarmTableRecord {

// Indexes outside 0 to 5 fall back to the first language, so -1 and 6 both give 0.
int Bounded(int lang)
{
    return lang >= 0 && lang < LangCount ? lang : 0;
}

// The result lies between 1 and 6, so the first language is written even without a project.
int UsedLanguages()
{
    return g_HMI && g_HMI->multiLang ? qBound(1, g_HMI->multiLang->UsedCount(), LangCount) : 1;
}

bool ReadOldRowFonts(QDataStream& s, StcTextStyle (&rows)[LangCount], const QString& lostFont,
                     const QString& objectName, const RecordContext& context)
{
    quint8 size = 0;
    s >> size;
    QFont font(Utility::GetFontSontiOrSimSun().family());
    // QFont rejects a pixel size of 0, so a stored 0 becomes 1.
    font.setPixelSize(qMax(1, int(size)));
    for (StcTextStyle& style : rows)
        style.font = font;
    if (!lostFont.isEmpty() && !Utility::FontInstalled(font.family()))
        context.Warn(lostFont.arg(objectName, font.family()));
    // A font that is not installed only produces a warning; the record goes on being read.
    return true;
}

void WriteFontsAndTitles(QDataStream& s, const StcTextStyle (&rows)[LangCount],
                         const StcTextStyle (&titles)[LangCount], const QList<const QString*>& columnTitles)
{
    const int languages = UsedLanguages();
    QVector<QFont> rowFonts, titleFonts;
    QVector<QStringList> lists(columnTitles.size());
    // A project opened from a version before V108 kept one row size, which
    // the panel gets as one font of its own family.
    const bool oneRowFont = g_HMI && !g_HMI->openedVersion.isEmpty()
                            && Utility::VersionNumber(g_HMI->openedVersion) < Utility::VersionNumber("V108");
    // Here rowFonts holds one entry whatever the language count. With 3 languages in use, the
    // stream gets 1 row font, 3 title fonts and 3 titles per column.
    if (oneRowFont) {
        QFont font(Utility::GetFontSontiOrSimSun().family());
        font.setPixelSize(rows[0].font.pixelSize());
        rowFonts << Utility::SetFontSimSun16ToSonti16(font);
    }
    for (int lang = 0; lang < languages; ++lang) {
        if (!oneRowFont)
            rowFonts << Utility::SetFontSimSun16ToSonti16(rows[lang].font);
        titleFonts << Utility::SetFontSimSun16ToSonti16(titles[lang].font);
        // The lists run by column and then by language: lists[1][2] is the second column's title
        // in the third language.
        for (int column = 0; column < columnTitles.size(); ++column)
            lists[column] << columnTitles.at(column)[lang];
    }
    s << rowFonts << titleFonts << lists;
}

void AddFontTexts(FontTextSink& sink, int langCount, const StcTextStyle (&rows)[LangCount],
                  const StcTextStyle (&titles)[LangCount], const QList<const QString*>& columnTitles)
{
    // The second limit protects the six-element arrays from a larger langCount.
    for (int lang = 0; lang < langCount && lang < LangCount; ++lang) {
        QString texts;
        for (const QString* column : columnTitles)
            texts += column[lang];
        sink.AddText(titles[lang].font, texts);
        QString messages;
        if (g_HMI && g_HMI->alarmItemTable) {
            for (const StcAlarmItem& alarm : g_HMI->alarmItemTable->alarms)
                messages += alarm.messages[lang];
        }
        sink.AddAscii(rows[lang].font, messages);
    }
}

} // namespace AlarmTableRecord
