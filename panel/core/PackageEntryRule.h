#pragma once
// The one rule for what an unpacker of the panel takes from a zip archive:
// the USB-stick package and the runtime package it carries (checked before
// the update script installs them, also by qn_checkusbpackage), and the
// receiver's download package. An entry is a regular file or a folder whose
// name stays below the folder it is unpacked into: relative, of plain parts
// separated by "/", with no "..", no backslash, no drive and no zero byte.
// Links, devices and pipes are refused (a link would let a later entry, or
// the runtime, reach outside the folder).
#include <QString>

class QuaZipFileInfo64;

class PackageEntryRule
{
public:
    static bool IsSafeName(const QString& name);
    // The entry's name and, where the archive gives it, its Unix file type.
    static bool IsSafe(const QuaZipFileInfo64& entry);
};
