#pragma once
// The file entries of a zip archive with their contents, for tests that look
// into the archives the editor writes. Folder entries are left out; an
// archive that cannot be opened gives none.
#include <QBuffer>
#include <QFile>
#include <QMap>
#include <QString>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

inline QMap<QString, QByteArray> ZipEntries(QIODevice* device)
{
    QMap<QString, QByteArray> entries;
    QuaZip zip(device);
    if (!zip.open(QuaZip::mdUnzip))
        return entries;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName();
        if (name.endsWith(QLatin1Char('/')))
            continue;
        QuaZipFile file(&zip);
        if (file.open(QIODevice::ReadOnly))
            entries.insert(name, file.readAll());
    }
    return entries;
}

inline QMap<QString, QByteArray> ZipEntries(const QString& path)
{
    QFile file(path);
    return ZipEntries(&file);
}

// The entries of an archive held in memory (one inside another).
inline QMap<QString, QByteArray> ZipEntriesOf(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    return ZipEntries(&buffer);
}
