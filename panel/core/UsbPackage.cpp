#include "UsbPackage.h"

#include "UsbPackageDigest.h"

#include <QBuffer>
#include <QMap>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

bool UsbPackage::IsSafeEntryName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\'))
        || (name.size() >= 2 && name.at(1) == QLatin1Char(':')) || name.contains(QChar(0)))
        return false;
    QString normalised = name;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const QString& part : normalised.split(QLatin1Char('/'))) {
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

namespace {

// Reads one entry whole; false when it cannot be read or its checksum
// does not match (a damaged or cut archive).
bool ReadEntry(QuaZip& zip, QByteArray& content)
{
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    content = file.readAll();
    file.close();
    return file.getZipError() == UNZ_OK;
}

QMap<QByteArray, QByteArray> ParseDigest(const QByteArray& text, bool& ok)
{
    QMap<QByteArray, QByteArray> digests;
    ok = text.endsWith('\n');
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; ok && i + 1 < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        const int separator = UsbPackageDigest::HexDigits;
        ok = line.size() > separator + 2 && line.mid(separator, 2) == UsbPackageDigest::Separator;
        if (ok) {
            const QByteArray name = line.mid(separator + 2);
            ok = !digests.contains(name);
            digests.insert(name, line.left(separator));
        }
    }
    return digests;
}

} // namespace

UsbPackage::Result UsbPackage::CheckNames(QIODevice* device)
{
    QuaZip zip(device);
    if (!zip.open(QuaZip::mdUnzip))
        return Unreadable;
    const QStringList names = zip.getFileNameList();
    zip.close();
    for (const QString& name : names) {
        if (!IsSafeEntryName(name))
            return UnsafeEntry;
    }
    return Valid;
}

UsbPackage::Result UsbPackage::Verify(const QString& path)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return Unreadable;
    QMap<QByteArray, QByteArray> actual;
    QByteArray digestText;
    bool haveDigest = false;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName();
        if (!IsSafeEntryName(name))
            return UnsafeEntry;
        if (name.endsWith(QLatin1Char('/')))
            continue;
        QByteArray content;
        if (!ReadEntry(zip, content))
            return Unreadable;
        if (name == QLatin1String(UsbPackageDigest::EntryName)) {
            digestText = content;
            haveDigest = true;
            continue;
        }
        if (name == QLatin1String(RuntimePackage)) {
            QBuffer inner(&content);
            const Result innerResult = CheckNames(&inner);
            if (innerResult != Valid)
                return innerResult;
        }
        actual.insert(name.toUtf8(),
                      QCryptographicHash::hash(content, UsbPackageDigest::Algorithm).toHex());
    }
    if (zip.getZipError() != UNZ_OK)
        return Unreadable;
    zip.close();
    if (!haveDigest)
        return NoDigest;
    bool ok = false;
    const QMap<QByteArray, QByteArray> listed = ParseDigest(digestText, ok);
    if (!ok || listed != actual)
        return DigestMismatch;
    return Valid;
}
