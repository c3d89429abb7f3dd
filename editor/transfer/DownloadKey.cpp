#include "DownloadKey.h"

#include "DownloadAuth.h"
#include "DownloadFiles.h"
#include "EditorGlobals.h"
#include "SafeCommit.h"
#include "UiService.h"
#include "UsbPackageDigest.h"
#include "Utility.h"

#include <QFile>
#include <QLineEdit>
#include <QMessageAuthenticationCode>
#include <QSaveFile>

#include <algorithm>

QString DownloadKey::FilePath()
{
    return g_AppDir + QStringLiteral("/DownloadKey");
}

QByteArray DownloadKey::Load()
{
    QFile file(FilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(DownloadAuth::MaxKeyBytes).trimmed();
}

bool DownloadKey::Save(const QByteArray& key, QString& error)
{
    const QByteArray text = key.trimmed();
    if (text.isEmpty()) {
        if (!QFile::exists(FilePath()) || QFile::remove(FilePath()))
            return true;
        error = DownloadFiles::FileError(FilePath(), QFile(FilePath()).errorString());
        return false;
    }
    QSaveFile file(FilePath());
    // Only the owner reads it, from the first byte on: the temporary file
    // gets these rights before the key is written.
    const bool ok = file.open(QIODevice::WriteOnly)
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) && file.write(text) == text.size()
        && SafeCommit::Commit(file);
    if (!ok)
        error = DownloadFiles::FileError(FilePath(), file.errorString());
    return ok;
}

bool DownloadKey::DigestList(const QList<QPair<QString, QString>>& files, QByteArray& list)
{
    QList<QPair<QByteArray, QString>> named;
    for (const auto& file : files)
        named.append({file.first.toUtf8(), file.second});
    std::sort(named.begin(), named.end(),
              [](const QPair<QByteArray, QString>& a, const QPair<QByteArray, QString>& b) { return a.first < b.first; });
    list.clear();
    for (const auto& file : qAsConst(named)) {
        const QString hash = Utility::GetFileHash(file.second);
        if (hash.size() != UsbPackageDigest::HexDigits)
            return false;
        list += hash.toLatin1() + UsbPackageDigest::Separator + file.first + '\n';
    }
    return true;
}

QByteArray DownloadKey::Code(const QByteArray& key, const QByteArray& content)
{
    return QMessageAuthenticationCode::hash(content, key, DownloadAuth::Algorithm).toHex();
}

void DownloadKey::Attach(QLineEdit* edit)
{
    edit->setEchoMode(QLineEdit::Password);
    edit->setPlaceholderText(tr("未设置：不认证"));
    edit->setToolTip(tr("与触摸屏共用的下载密钥：触摸屏只安装用同一密钥认证的工程"));
    edit->setText(QString::fromUtf8(Load()));
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit] {
        const QByteArray key = edit->text().toUtf8();
        if (key.trimmed() == Load())
            return;
        QString error;
        if (!Save(key, error))
            UiService::Warning(edit->window(), tr("警告"), error);
    });
}

QString DownloadKey::PanelWithoutKey()
{
    return tr("触摸屏未设置下载密钥：下载未经认证，能连到触摸屏的任何人都可以向它安装工程。");
}

QString DownloadKey::EditorWithoutKey()
{
    return tr("未设置下载密钥：此次下载未经认证。");
}
