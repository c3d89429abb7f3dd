#pragma once
// Checks a USB-stick package (".uq", a zip archive) before the panel hands
// it to its update script: the archive must be complete (readable to its
// end with intact checksums), every entry of it and of the runtime package
// it carries must pass the unpackers' rule (PackageEntryRule), every file
// entry must match the digest entry the editor wrote (UsbPackageDigest), and
// what it unpacks to must fit the panel's storage. A half-written, altered
// or inflating package fails.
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

    // The runtime package inside the package, itself a zip.
    static constexpr const char* RuntimePackage = "Q07000PLZ112";
};
