#include "UsbPackage.h"

#include "DownloadAuth.h"
#include "DownloadKey.h"
#include "PackageEntryRule.h"
#include "PanelLog.h"
#include "UsbPackageDigest.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryFile>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <memory>

namespace {

constexpr qint64 Piece = 64 * 1024;
// The digest entry lists the package's few files.
constexpr qint64 MaxDigestBytes = 1024 * 1024;

// What the package may still unpack to.
struct Budget
{
    qint64 left = 0;

    bool Takes(qint64 bytes) const { return bytes <= left; }
};

// Reads the current entry a piece at a time into the digest and the copy
// (each when given), its bytes counted against the budget as they come.
UsbPackage::Result ReadEntry(QuaZip& zip, Budget& budget, QCryptographicHash* digest, QIODevice* copy)
{
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return UsbPackage::Unreadable;
    QByteArray piece(int(Piece), Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(piece.data(), Piece);
        if (n < 0)
            return UsbPackage::Unreadable;
        if (n == 0)
            break;
        if (!budget.Takes(n))
            return UsbPackage::TooLarge;
        budget.left -= n;
        if (digest)
            digest->addData(piece.constData(), int(n));
        if (copy && copy->write(piece.constData(), n) != n)
            return UsbPackage::Unreadable;
    }
    file.close();
    // a damaged or cut entry fails its checksum here
    return file.getZipError() == UNZ_OK ? UsbPackage::Valid : UsbPackage::Unreadable;
}

// The entry's name and kind, and its announced size against the budget
// (the bytes read are counted too: the announcement may lie).
UsbPackage::Result CheckEntry(QuaZip& zip, const Budget& budget, QuaZipFileInfo64& info)
{
    if (!zip.getCurrentFileInfo(&info))
        return UsbPackage::Unreadable;
    if (!PackageEntryRule::IsSafe(info))
        return UsbPackage::UnsafeEntry;
    return budget.Takes(qint64(info.uncompressedSize)) ? UsbPackage::Valid : UsbPackage::TooLarge;
}

// The runtime package that the update script unpacks: the rule for every
// entry, and its unpacked bytes within the same budget.
UsbPackage::Result CheckRuntimePackage(const QString& path, Budget& budget)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return UsbPackage::Unreadable;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        UsbPackage::Result result = CheckEntry(zip, budget, info);
        if (result == UsbPackage::Valid && !info.name.endsWith(QLatin1Char('/')))
            result = ReadEntry(zip, budget, nullptr, nullptr);
        if (result != UsbPackage::Valid)
            return result;
    }
    return zip.getZipError() == UNZ_OK ? UsbPackage::Valid : UsbPackage::Unreadable;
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

UsbPackage::Result UsbPackage::Verify(const QString& path, qint64 maxUnpackedBytes)
{
    Budget budget;
    budget.left = qMin(maxUnpackedBytes, QFileInfo(path).size() * MaxRatio + RatioAllowance);
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return Unreadable;
    QMap<QByteArray, QByteArray> actual;
    QByteArray digestText;
    bool haveDigest = false;
    // The runtime package is looked into from a copy beside the package (it
    // may be as large as the package itself), once the digest has shown
    // that it is the one the editor made.
    std::unique_ptr<QTemporaryFile> runtime;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        Result result = CheckEntry(zip, budget, info);
        if (result != Valid)
            return result;
        if (info.name.endsWith(QLatin1Char('/')))
            continue;
        // The code is no file of the package; Authenticate reads it.
        if (info.name == QLatin1String(DownloadAuth::CodeFile))
            continue;
        if (info.name == QLatin1String(UsbPackageDigest::EntryName)) {
            if (info.uncompressedSize > quint64(MaxDigestBytes))
                return TooLarge;
            QBuffer text(&digestText);
            text.open(QIODevice::WriteOnly);
            result = ReadEntry(zip, budget, nullptr, &text);
            if (result != Valid)
                return result;
            if (digestText.size() > MaxDigestBytes)
                return TooLarge;
            haveDigest = true;
            continue;
        }
        QCryptographicHash digest(UsbPackageDigest::Algorithm);
        if (info.name == QLatin1String(RuntimePackage)) {
            runtime = std::make_unique<QTemporaryFile>(path + QStringLiteral(".runtime-XXXXXX"));
            if (!runtime->open())
                return Unreadable;
            result = ReadEntry(zip, budget, &digest, runtime.get());
            if (result == Valid && !runtime->flush())
                result = Unreadable;
        } else {
            result = ReadEntry(zip, budget, &digest, nullptr);
        }
        if (result != Valid)
            return result;
        actual.insert(info.name.toUtf8(), digest.result().toHex());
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
    return runtime ? CheckRuntimePackage(runtime->fileName(), budget) : Valid;
}

namespace {

// The small entry name of the package, at most maxBytes; false when it is
// not there or larger.
bool ReadSmallEntry(QuaZip& zip, const char* name, qint64 maxBytes, QByteArray* text)
{
    if (!zip.setCurrentFile(QLatin1String(name)))
        return false;
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *text = file.read(maxBytes + 1);
    file.close();
    return text->size() <= maxBytes && file.getZipError() == UNZ_OK;
}

} // namespace

UsbPackage::Authenticity UsbPackage::Authenticate(const QString& path, const QByteArray& key)
{
    if (key.isEmpty())
        return NotAuthenticated;
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return NoCode;
    QByteArray digest;
    QByteArray code;
    if (!ReadSmallEntry(zip, UsbPackageDigest::EntryName, MaxDigestBytes, &digest))
        return WrongCode;
    if (!ReadSmallEntry(zip, DownloadAuth::CodeFile, DownloadAuth::CodeHexDigits + 2, &code))
        return NoCode;
    return DownloadKey::Matches(key, digest, code) ? Authentic : WrongCode;
}

bool UsbPackage::MayInstall(const QString& path)
{
    QByteArray key;
    if (!DownloadKey::ReadFor("USB-stick package", &key))
        return false;
    switch (Authenticate(path, key)) {
    case Authentic:
    case NotAuthenticated:
        return true;
    case NoCode:
        qCWarning(lcTransfer) << "USB-stick package refused: it carries no authentication code, and a download"
                              << "key is set";
        return false;
    case WrongCode:
        break;
    }
    qCWarning(lcTransfer) << "USB-stick package refused: its authentication code does not match the download"
                          << "key; the installed project stays";
    return false;
}
