#pragma once
// What a zip archive holds, read back by the tests of the code that writes it.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

// The file entries (folder entries left out) with their contents; empty
// when the archive cannot be read.
inline QMap<QString, QByteArray> ZipFileEntries(QIODevice* archive)
{
    QMap<QString, QByteArray> entries;
    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdUnzip))
        return entries;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName();
        if (name.endsWith(QLatin1Char('/')))
            continue;
        QuaZipFile file(&zip);
        file.open(QIODevice::ReadOnly);
        entries.insert(name, file.readAll());
    }
    return entries;
}

inline QMap<QString, QByteArray> ZipFileEntries(const QString& path)
{
    QFile file(path);
    return ZipFileEntries(&file);
}

inline QMap<QString, QByteArray> ZipBytesEntries(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    return ZipFileEntries(&buffer);
}
