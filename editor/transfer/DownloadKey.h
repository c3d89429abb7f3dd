#pragma once
// The download key the editor shares with its panels (format/DownloadAuth.h):
// with one, every download and USB-stick package carries the HMAC-SHA256 of
// its files under the key, and a panel that has the same key installs only
// such packages. The key is one of the editor's transfer settings, kept in
// a file of the application folder that only its owner may read; the
// dialogs show it masked, and it is never written to a log.
#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>

class QLineEdit;

class DownloadKey
{
    Q_DECLARE_TR_FUNCTIONS(DownloadKey)

public:
    static QString FilePath();
    // The key; empty when none is set.
    static QByteArray Load();
    // Stores the key (an empty one removes it); false with the message of
    // the file that failed.
    static bool Save(const QByteArray& key, QString& error);

    // The digest list of files (name and path each) in the form of
    // format/UsbPackageDigest.h; false when one cannot be read.
    static bool DigestList(const QList<QPair<QString, QString>>& files, QByteArray& list);
    // The code of content under key: 64 lower-case hexadecimal digits.
    static QByteArray Code(const QByteArray& key, const QByteArray& content);

    // Makes edit the key's field: masked, showing the stored key, storing
    // what the user leaves in it; its placeholder says that downloads are
    // not authenticated while no key is set.
    static void Attach(QLineEdit* edit);

    // What the dialogs tell when a download is not authenticated.
    static QString PanelWithoutKey();
    static QString EditorWithoutKey();
};
