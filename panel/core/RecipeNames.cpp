/*
 * Packs the name lists of all languages into one byte blob and unpacks them again. Decode chooses
 * by the leading marker: bytes that carry it go to DecodeMarked alone, with no second try as the
 * line form, and the rest go to DecodeLineForm. Names are collected in temporary lists and copied
 * to the caller only after the whole blob has proved well formed.
 */
#include "RecipeNames.h"

#include "PanelFormat.h"

#include <QDataStream>

namespace RecipeNames {

namespace {
// A NUL byte never starts the first form, whose names are UTF-8 text.
const QByteArray Marker("\0QNRN2", 6);
} // namespace

QByteArray Encode(const QStringList (&names)[LanguageCount])
{
    QByteArray bytes = Marker;
    // Append keeps the marker; without it the stream would start writing at offset 0.
    QDataStream stream(&bytes, QIODevice::WriteOnly | QIODevice::Append);
    PanelFormat::Pin(stream);
    for (const QStringList& list : names) {
        stream << qint32(list.size());
        for (const QString& name : list)
            stream << name.toUtf8();
    }
    return bytes;
}

QByteArray EncodeLineForm(const QStringList (&names)[LanguageCount])
{
    QByteArray bytes;
    for (const QStringList& list : names) {
        for (const QString& name : list)
            bytes += name.toUtf8() + '\n';
        // The names "A" and "B" give "A\nB\n\n"; an empty list gives only "\n".
        bytes += '\n';
    }
    return bytes;
}

namespace {

bool DecodeMarked(const QByteArray& bytes, QStringList (&names)[LanguageCount])
{
    QDataStream stream(bytes.mid(Marker.size()));
    // Must match the pinning in Encode, since the stream's settings decide the byte layout.
    PanelFormat::Pin(stream);
    QStringList lists[LanguageCount];
    for (QStringList& list : lists) {
        qint32 count = 0;
        stream >> count;
        // every name takes at least its four length bytes
        if (stream.status() != QDataStream::Ok || count < 0 || count > (bytes.size() / 4))
            return false;
        for (qint32 i = 0; i < count; ++i) {
            QByteArray name;
            stream >> name;
            if (stream.status() != QDataStream::Ok)
                return false;
            list.append(QString::fromUtf8(name));
        }
    }
    if (!stream.atEnd())
        return false;
    for (int i = 0; i < LanguageCount; ++i)
        names[i] = lists[i];
    return true;
}

bool DecodeLineForm(const QByteArray& bytes, QStringList (&lists)[LanguageCount])
{
    const QList<QByteArray> parts = bytes.split('\n');
    int language = 0;
    // parts: the names of a language, an empty part closing it; the text's
    // final "\n" leaves one more empty part at the end
    for (int i = 0; i < parts.size(); ++i) {
        if (parts.at(i).isEmpty()) {
            // Six languages of one name each split into 13 parts: the sixth empty part is at i =
            // 11, and 11 + 2 == 13 shows that only the final empty part follows.
            if (++language == LanguageCount)
                return i + 2 == parts.size() && parts.last().isEmpty();
            continue;
        }
        if (language >= LanguageCount)
            return false;
        lists[language].append(QString::fromUtf8(parts.at(i)));
    }
    return false;
}

} // namespace

bool Decode(const QByteArray& bytes, QStringList (&names)[LanguageCount])
{
    if (bytes.startsWith(Marker))
        return DecodeMarked(bytes, names);
    QStringList lists[LanguageCount];
    if (!DecodeLineForm(bytes, lists))
        return false;
    for (int i = 0; i < LanguageCount; ++i)
        names[i] = lists[i];
    return true;
}

} // namespace RecipeNames
