#include "PanelDrive.h"

#include "EditorGlobals.h"

#include <QFileInfo>
#include <QSettings>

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
