#pragma once
// Checks a USB-stick package (".uq", a zip archive) before the panel hands
// it to its update script: the archive must be complete (readable to its
// end with intact checksums), every entry name must stay inside the folder
// it is unpacked into (also inside the runtime package the archive
// carries), and every file entry must match the digest entry the editor
// wrote (UsbPackageDigest). A half-written or altered package fails.
#include <QString>

class QIODevice;

class UsbPackage
{
public:
    enum Result { Valid, Unreadable, UnsafeEntry, NoDigest, DigestMismatch };

    static Result Verify(const QString& path);

    // True when the entry name, unpacked into a folder, stays inside it.
    static bool IsSafeEntryName(const QString& name);

    // The runtime package inside the package, itself a zip.
    static constexpr const char* RuntimePackage = "Q07000PLZ112";

private:
    static Result CheckNames(QIODevice* device);
};
