/*
 * Turns the gathered texts into one QPF2 file per font. Generate collects the entries, adjusts and
 * sorts them, folds neighbours of the same font together and writes each result. The sort is what
 * makes the merge work: MergeEntry looks only at the last merged entry, so entries of one font
 * must already stand side by side. The merge and FontFileName use the same font properties, so a
 * change to one calls for the same change in the other.
 */
#include "FontLibrary.h"

#include "EditorGlobals.h"
#include "Qpf2Writer.h"
#include "SafeCommit.h"
#include "Utility.h"

#include <QSaveFile>

#include <algorithm>

namespace FontLibraryOrder {
int Italic(const QFont& font)
{
    // Oblique counts as italic too, so both share one character set and one file.
    return font.style() == QFont::StyleNormal ? 0 : 1;
}

bool IsSimSun(const QString& family)
{
    return family.compare(QLatin1String("SimSun"), Qt::CaseInsensitive) == 0
           || family == QStringLiteral("宋体");
}
} // namespace FontLibraryOrder

bool FontLibrary::Generate(const QString& fontLibDir, QString& errorText)
{
    QList<StcFontLibEntry> entries;
    if (!CollectFontTexts(entries))
        return false;

    // The panel has no 21-pixel SimSun of its own: such texts use 22.
    for (StcFontLibEntry& entry : entries) {
        // The size changes before the sort because it is part of the sort key and of the file
        // name; 21-pixel and 22-pixel texts then end in one file.
        if (FontLibraryOrder::IsSimSun(entry.font.family()) && entry.font.pixelSize() == 21)
            entry.font.setPixelSize(22);
    }
    std::stable_sort(entries.begin(), entries.end(), EntryLessThan);
    QList<StcFontLibEntry> merged;
    for (const StcFontLibEntry& entry : entries)
        MergeEntry(entry, merged);

    for (StcFontLibEntry& entry : merged) {
        if (entry.font.family().isEmpty())
            entry.font.setFamily(Utility::GetFontSontiOrSimSun().family());
        // the objects that use a missing family were reported while gathering
        if (!Utility::FontInstalled(entry.font.family()))
            continue;
        if (!WriteFontFile(entry, fontLibDir, errorText))
            return false;
    }
    return true;
}

// The first four keys are the ones MergeEntry compares and must stay ahead of the rest; underline,
// mark and spacing only order the entries within one font.
bool FontLibrary::EntryLessThan(const StcFontLibEntry& a, const StcFontLibEntry& b)
{
    const QString familyA = a.font.family().toLower();
    const QString familyB = b.font.family().toLower();
    if (familyA != familyB)
        return familyA < familyB;
    if (a.font.pixelSize() != b.font.pixelSize())
        return a.font.pixelSize() < b.font.pixelSize();
    if (a.font.weight() != b.font.weight())
        return a.font.weight() < b.font.weight();
    if (FontLibraryOrder::Italic(a.font) != FontLibraryOrder::Italic(b.font))
        return FontLibraryOrder::Italic(a.font) < FontLibraryOrder::Italic(b.font);
    if (a.font.underline() != b.font.underline())
        return !a.font.underline();
    if (a.asciiMark != b.asciiMark)
        return a.asciiMark < b.asciiMark;
    return a.font.letterSpacing() < b.font.letterSpacing();
}

// Texts "AB" and "BC" of one font become "ABBC"; CharRanges drops the repeated B later. One marked
// entry marks the merged one, while underline and letter spacing stay those of the first.
bool FontLibrary::MergeEntry(const StcFontLibEntry& entry, QList<StcFontLibEntry>& merged)
{
    if (!merged.isEmpty()) {
        StcFontLibEntry& last = merged.last();
        if (last.font.family().toLower() == entry.font.family().toLower()
            && last.font.pixelSize() == entry.font.pixelSize() && last.font.weight() == entry.font.weight()
            && FontLibraryOrder::Italic(last.font) == FontLibraryOrder::Italic(entry.font)) {
            last.text += entry.text;
            if (entry.asciiMark == 1)
                last.asciiMark = 1;
            return true;
        }
    }
    merged.append(entry);
    return true;
}

// Times New Roman at 20 pixels, weight 75 and italic gives "times_new_roman_20_75_italic.qpf2".
// The exemption compares the finished name, so an italic SimSun of 16 pixels still gets a file.
QString FontLibrary::FontFileName(const QFont& font)
{
    QString name = font.family().toLower() + QLatin1Char('_') + QString::number(font.pixelSize()) + QLatin1Char('_')
                   + QString::number(font.weight());
    if (FontLibraryOrder::Italic(font))
        name += QLatin1String("_italic");
    name += QLatin1String(".qpf2");
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    if (name == QStringLiteral("宋体_16_50.qpf2") || name == QLatin1String("simsun_16_50.qpf2"))
        return QString();
    return name;
}

QList<StcCharRange> FontLibrary::CharRanges(const StcFontLibEntry& entry)
{
    QList<ushort> units;
    for (const QChar ch : entry.text)
        units << ch.unicode();
    std::sort(units.begin(), units.end());
    units.erase(std::unique(units.begin(), units.end()), units.end());
    QList<StcCharRange> ranges;
    // The end is exclusive: "BAB" gives 65 to 66 and 66 to 67. It is 32 bits wide because 65535 +
    // 1 does not fit in 16.
    for (const ushort unit : units)
        ranges << StcCharRange {unit, quint32(unit) + 1};
    if (entry.asciiMark == 1)
        ranges << StcCharRange {0, 127};
    return ranges;
}

bool FontLibrary::WriteFontFile(const StcFontLibEntry& entry, const QString& fontLibDir, QString& errorText)
{
    const QString name = FontFileName(entry.font);
    if (name.isEmpty())
        return true;
    const QString path = fontLibDir + QLatin1Char('/') + name;
    const QByteArray data =
        Qpf2Writer().Generate(entry.font, Qpf2Writer::IncludeCharacterMap | Qpf2Writer::RenderGlyphs, CharRanges(entry));
    if (data.isEmpty()) {
        errorText = tr("不能生成字库文件 %1：没有可用的字体。").arg(path);
        return false;
    }
    // QSaveFile writes to a temporary file first, so a short write or a failed commit leaves an
    // earlier file at this path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !SafeCommit::Commit(file)) {
        errorText = tr("不能写入字库文件 %1: \n%2").arg(path, file.errorString());
        return false;
    }
    return true;
}
