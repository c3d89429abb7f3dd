#pragma once
// The authentication of a download (docs/transfer-protocol.md): the panel
// and the editor share a download key, and a package carries an
// HMAC-SHA256 under that key, its code, so that the panel installs only
// what a holder of the key made. Each program computes and checks the code
// with its own code.
//
// What the code is computed over: the package's digest list in the form of
// UsbPackageDigest.h (one line per file, in ascending order of the names
// compared byte by byte as UTF-8: the file's SHA-256 digest as 64
// lower-case hexadecimal digits, two spaces, the name, "\n"). For a
// download the files are the seven package files; for a USB-stick package
// the list is its digest entry itself, which covers every other entry.
// The code is written as 64 lower-case hexadecimal digits, no line end.
#include <QCryptographicHash>

namespace DownloadAuth {

constexpr QCryptographicHash::Algorithm Algorithm = QCryptographicHash::Sha256;
constexpr int CodeHexDigits = 64;

// The code as a file of the panel drive and an entry of a USB-stick
// package; it is itself in no digest list.
constexpr const char* CodeFile = "PackageHmac";
// On a stream link the editor sends the code before the first file: this
// prefix and the 64 digits (the prefix alone when it has no key).
constexpr const char* CodePrefix = "hmac-";
// The panel's answers to it: "ready" (it has a key and checks the code
// when the files are there), NotAuthenticated (it has no key and installs
// unchecked), Refused (it has a key and no code came; also its answer to
// the last file when the code does not match, in place of "finish").
constexpr const char* NotAuthenticated = "unauthenticated";
constexpr const char* Refused = "unauthorized";

// The panel's key: this file of its parameter folder, or the file that the
// environment variable names (QNPanelReceiver's --key-file sets it for
// itself and the runtime it starts). The key is the file's bytes without
// the white space at their ends; an empty or missing file is no key.
constexpr const char* PanelKeyFile = "DownloadKey";
constexpr const char* PanelKeyFileVariable = "QNPANEL_DOWNLOAD_KEY_FILE";
constexpr int MaxKeyBytes = 4096;

} // namespace DownloadAuth
