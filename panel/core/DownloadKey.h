#pragma once
// The panel's download key and the check of a package's code under it
// (format/DownloadAuth.h): the receiver checks every download with it, the
// stick update every USB-stick package. The key is read anew for each
// package, so that a key set or changed on the panel counts from the next
// one on. It is never logged.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class DownloadKey
{
public:
    enum State {
        None,         // no key is set: packages install unchecked
        Set,          // packages must carry a code made under the key
        Unreadable,   // a key file that cannot be read: nothing installs
    };

    // The key file: the one the environment names, else the one of the
    // parameter folder.
    static QString FilePath();
    // Reads the key from the key file; key gets it when the state is Set.
    static State Read(QByteArray* key);
    // Read for one package, what (a "download", say) named in the log:
    // false, logged, when the key file cannot be read (nothing installs);
    // else key gets the key, empty when none is set (logged: the package
    // installs unchecked).
    static bool ReadFor(const char* what, QByteArray* key);

    // The digest list of files (name and path each) in the form of
    // format/UsbPackageDigest.h; false when one cannot be read.
    static bool DigestList(const QList<QPair<QString, QString>>& files, QByteArray* list);
    // The code of content under key: 64 lower-case hexadecimal digits.
    static QByteArray Code(const QByteArray& key, const QByteArray& content);
    // Whether code (as it came, maybe with white space at its ends) is the
    // code of content under key; compared in a time that does not depend
    // on where they differ.
    static bool Matches(const QByteArray& key, const QByteArray& content, const QByteArray& code);
};
