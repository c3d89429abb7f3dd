#pragma once
// Checks a USB-stick package (".uq", a zip archive) before the panel hands
// it to its update script: the archive must be complete (readable to its
// end with intact checksums), every entry of it and of the runtime package
// it carries must pass the unpackers' rule (PackageEntryRule), every file
// entry must match the digest entry the editor wrote (UsbPackageDigest), and
// what it unpacks to must fit the panel's storage. A half-written, altered
// or inflating package fails.
//
// Where the panel has a download key (DownloadKey), a package installs only
// when its code entry ("PackageHmac", format/DownloadAuth.h) is the code of
// its digest entry under that key (MayInstall); the code entry is in no
// digest list. Without a key a package installs unchecked, as packages
// without a code always did, and that is logged.
//
// Entries are digested while they are read, a piece at a time, and their
// unpacked bytes are counted as they come (not as the archive claims): a
// package never takes more memory than a piece, nor more time than reading
// what the bounds allow.
#include <QString>

class UsbPackage
{
public:
    enum Result { Valid, Unreadable, UnsafeEntry, NoDigest, DigestMismatch, TooLarge };

    // The panel's storage holds a project of at most 30 MiB and its base
    // software: the entries of a package and of the runtime package inside
    // it unpack to at most this many bytes together,
    static constexpr qint64 MaxUnpackedBytes = 256LL * 1024 * 1024;
    // and to at most MaxRatio bytes per byte of the package file, beyond the
    // first RatioAllowance bytes (real projects unpack to a few times their
    // package; a zip bomb to a thousand times).
    static constexpr int MaxRatio = 100;
    static constexpr qint64 RatioAllowance = 1024 * 1024;

    static Result Verify(const QString& path, qint64 maxUnpackedBytes = MaxUnpackedBytes);

    enum Authenticity { Authentic, NotAuthenticated, NoCode, WrongCode };
    // The code entry against the digest entry of a verified package.
    static Authenticity Authenticate(const QString& path, const QByteArray& key);
    // Whether a verified package may install under the panel's key (true
    // without one); false logs why.
    static bool MayInstall(const QString& path);

    // The runtime package inside the package, itself a zip.
    static constexpr const char* RuntimePackage = "Q07000PLZ112";
};
