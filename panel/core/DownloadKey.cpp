#include "DownloadKey.h"

#include "DownloadAuth.h"
#include "PanelLog.h"
#include "UsbPackageDigest.h"
#include "Utility.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>

#include <algorithm>

QString DownloadKey::FilePath()
{
    const QString named = qEnvironmentVariable(DownloadAuth::PanelKeyFileVariable);
    return named.isEmpty() ? Utility::s_ParamPath + QLatin1Char('/') + QLatin1String(DownloadAuth::PanelKeyFile)
                           : named;
}

DownloadKey::State DownloadKey::Read(QByteArray* key)
{
    const QString path = FilePath();
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return None;
    QFile file(path);
    if (!info.isFile() || info.size() > DownloadAuth::MaxKeyBytes || !file.open(QIODevice::ReadOnly))
        return Unreadable;
    const QByteArray text = file.read(DownloadAuth::MaxKeyBytes + 1).trimmed();
    if (text.isEmpty())
        return None;
    *key = text;
    return Set;
}

bool DownloadKey::ReadFor(const char* what, QByteArray* key)
{
    key->clear();
    switch (Read(key)) {
    case None:
        qCInfo(lcTransfer).noquote() << what << "not authenticated: no download key is set";
        return true;
    case Unreadable:
        qCWarning(lcTransfer).noquote() << what << "refused: the download key file cannot be read";
        return false;
    case Set:
        break;
    }
    return true;
}

bool DownloadKey::DigestList(const QList<QPair<QString, QString>>& files, QByteArray* list)
{
    QList<QPair<QByteArray, QString>> named;
    for (const auto& file : files)
        named.append({file.first.toUtf8(), file.second});
    std::sort(named.begin(), named.end(),
              [](const QPair<QByteArray, QString>& a, const QPair<QByteArray, QString>& b) { return a.first < b.first; });
    list->clear();
    for (const auto& file : named) {
        QFile source(file.second);
        QCryptographicHash digest(UsbPackageDigest::Algorithm);
        if (!source.open(QIODevice::ReadOnly) || !digest.addData(&source))
            return false;
        *list += digest.result().toHex() + UsbPackageDigest::Separator + file.first + '\n';
    }
    return true;
}

QByteArray DownloadKey::Code(const QByteArray& key, const QByteArray& content)
{
    return QMessageAuthenticationCode::hash(content, key, DownloadAuth::Algorithm).toHex();
}

bool DownloadKey::Matches(const QByteArray& key, const QByteArray& content, const QByteArray& code)
{
    const QByteArray expected = Code(key, content);
    const QByteArray given = code.trimmed();
    if (given.size() != expected.size())
        return false;
    char difference = 0;
    for (int i = 0; i < expected.size(); ++i)
        difference |= char(expected.at(i) ^ given.at(i));
    return difference == 0;
}
