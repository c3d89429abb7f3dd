#pragma once
// The digest entry of a USB-stick package (".uq"). The editor's package
// writer adds it as one more zip entry, so the rest of the package stays as
// it was; the panel installs a package only when every other file entry
// matches it.
//
// Form of the entry's content: one line per other file entry of the
// package (folder entries, whose names end with "/", are not listed), in
// ascending order of the entry names compared byte by byte as UTF-8: the
// entry's SHA-256 digest as 64 lower-case hexadecimal digits, two spaces,
// the entry name as stored in the zip (UTF-8), and "\n". No other lines.
#include <QCryptographicHash>

namespace UsbPackageDigest {

constexpr const char* EntryName = "PackageDigest";
constexpr QCryptographicHash::Algorithm Algorithm = QCryptographicHash::Sha256;
constexpr int HexDigits = 64;
constexpr const char* Separator = "  ";

} // namespace UsbPackageDigest
