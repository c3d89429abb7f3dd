#include "PanelDrive.h"

#include "EditorGlobals.h"
#include "SafeCommit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString IniPath()
{
    return g_AppDir + QStringLiteral("/ConnectDevice.ini");
}

} // namespace

QString PanelDrive::ReadPath()
{
    QSettings ini(IniPath(), QSettings::IniFormat);
    g_PanelDrivePath = ini.value(QStringLiteral("Connect/DevicePath")).toString();
    return g_PanelDrivePath;
}

int PanelDrive::ReadDeviceNum()
{
    QSettings ini(IniPath(), QSettings::IniFormat);
    return ini.value(QStringLiteral("Connect/DeviceNum")).toInt();
}

int PanelDrive::ModelCodeOf(const QString& vendorId, const QString& productId)
{
    if (vendorId != QLatin1String("3020"))
        return 0;
    for (int number : {70, 101, 102})
        if (productId == QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0')))
            return number;
    return 0;
}

void PanelDrive::Record(int deviceNum, const QString& path)
{
    QSettings ini(IniPath(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Connect/DeviceNum"), deviceNum);
    ini.setValue(QStringLiteral("Connect/DevicePath"), path);
    ini.sync();
}

QString PanelDrive::ModelOfDeviceNum(int number)
{
    switch (number) {
    case 70:
        return QStringLiteral("QN07000");
    case 101:
        return QStringLiteral("QN10100");
    case 102:
        return QStringLiteral("QN10200");
    default:
        return QString();
    }
}

bool PanelDrive::IsPresent()
{
    const QString path = ReadPath();
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString PanelDrive::FilePath(const QString& name)
{
    return g_PanelDrivePath + QLatin1Char('/') + name;
}

bool PanelDrive::WriteFile(const QString& path, const QByteArray& bytes, QString& reason)
{
    // QTemporaryFile creates its file exclusively, so it cannot be a link;
    // rename replaces whatever entry stands under path, a link included.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        reason = file.errorString();
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    file.close();
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;   // the temporary file goes with the object
    }
    file.setAutoRemove(false);
    return true;
}

bool PanelDrive::CopyOff(const QString& path, const QString& target, QString& reason)
{
    // O_NONBLOCK: a pipe left under the name must not hold the dialog.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    QFile source;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !source.open(fd, QIODevice::ReadOnly,
                                                                          QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        reason = QStringLiteral("not a plain file");
        return false;
    }
    QDir().mkpath(QFileInfo(target).absolutePath());
    QSaveFile copy(target);
    if (!copy.open(QIODevice::WriteOnly)) {
        reason = copy.errorString();
        return false;
    }
    while (!source.atEnd()) {
        const QByteArray block = source.read(1 << 20);
        if (block.isEmpty() || copy.write(block) != block.size()) {
            reason = block.isEmpty() ? source.errorString() : copy.errorString();
            copy.cancelWriting();
            return false;
        }
    }
    if (!SafeCommit::Commit(copy)) {
        reason = copy.errorString();
        return false;
    }
    return true;
}
