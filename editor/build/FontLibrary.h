#pragma once
#include "StcCharRange.h"
#include "StcFontLibEntry.h"

#include <QList>
#include <QObject>
#include <QString>

class QGraphicsScene;

// The build step that makes the panel's font library: every text the panel
// draws (the screen objects of every page and the fixed texts of the
// panel's own keyboards and dialogs) is gathered with its font, the
// characters are grouped into one set per font (family, pixel size, weight,
// italic) and each font is written as one pre-rendered QPF2 file holding
// only the glyphs of its set. The files are the same for every panel
// version. Never instantiated; a QObject for its translation context.
class FontLibrary : public QObject
{
    Q_OBJECT
public:
    FontLibrary() = delete;

    // The whole step for the open project (g_HMI; without one, only the
    // fixed texts): one file per font into `fontLibDir` (the build's
    // RunTime/FontLib, which must exist). A font whose family is not
    // installed (g_InstalledFonts) is reported while gathering and gets no
    // file. Each file is replaced whole or not at all; false, with
    // `errorText` saying which file and why, when one cannot be written.
    static bool Generate(const QString& fontLibDir, QString& errorText);

    // Every entry in gathering order: the pages (frames, pop-up windows,
    // system windows), then the fixed texts. False when a page reports false.
    static bool CollectFontTexts(QList<StcFontLibEntry>& entries);
    // Adds the entries of one page: the fonts that draw run-time values at
    // once, then the texts with their fonts in object order. Every font
    // taken is checked with Utility::CheckFontLost. True: a text always
    // comes with its font.
    static bool CollectPage(QGraphicsScene* page, QList<StcFontLibEntry>& entries);
    // The three fixed texts of the panel's keyboards and dialogs in the
    // default text font; the third (the pinyin keyboard's dictionary) only
    // while its resource opens.
    static QList<StcFontLibEntry> FixedEntries();

    // Order by family (without regard to case), pixel size, weight,
    // italic-ness, underline, ASCII mark, letter spacing.
    static bool EntryLessThan(const StcFontLibEntry& a, const StcFontLibEntry& b);
    // Appends the entry to `merged`, or its text (and its ASCII mark) to the
    // last entry there when both are the same font: family (without regard
    // to case), pixel size, weight and italic-ness. Always true.
    static bool MergeEntry(const StcFontLibEntry& entry, QList<StcFontLibEntry>& merged);
    // "<family in lower case>_<pixel size>_<weight>[_italic].qpf2" with
    // every space made "_"; empty for the upright 16-pixel SimSun of weight
    // 50, which the panel has itself.
    static QString FontFileName(const QFont& font);
    // The characters of the entry's file: each distinct code unit of its
    // text as a range of its own, ascending, then 0 to 126 with the ASCII mark.
    static QList<StcCharRange> CharRanges(const StcFontLibEntry& entry);
    // Writes the entry's file into `fontLibDir` (nothing for an empty file
    // name); false with `errorText` when it cannot be made or written.
    static bool WriteFontFile(const StcFontLibEntry& entry, const QString& fontLibDir, QString& errorText);
};
