#include "SystemMenu.h"

#include "DataSave.h"
#include "PanelLog.h"
#include "ProcessRunner.h"
#include "PublicFnc.h"
#include "SafeCommit.h"
#include "Utility.h"

#include <QFile>

namespace SystemMenuSteps {

// The screen's rotation as the panel's ScreenType files say it; empty when
// neither file can be read.
QString ScreenAngle()
{
    for (const char* name : {"/ScreenType/NowAngle", "/ScreenType/angle"}) {
        QFile file(Utility::s_HMIPath + QLatin1String(name));
        if (file.open(QIODevice::ReadOnly))
            return QString::fromLatin1(file.readAll()).trimmed();
    }
    return QString();
}

void RestoreLandscapeCalibration()
{
    const QString backup = Utility::s_CalibrateFilePath + "/backup/pointercal_0";
    if (ScreenAngle() != QLatin1String("90") || !QFile::exists(backup))
        return;
    // The copy replaces the calibration in one step: a full disk or a power
    // cut must never leave the touch screen without one.
    if (!SafeCommit::Copy(backup, Utility::s_CalibrateFilePath + "/pointercal")) {
        qCWarning(lcScreens) << "the landscape touch calibration could not be put in place for the system menu";
        return;
    }
    // the touch library reloads its calibration when this file says 1
    QFile reload(Utility::s_ReloadFilePath);
    if (reload.open(QIODevice::WriteOnly | QIODevice::Truncate))
        reload.write("1\n");
    reload.close();
    ProcessRunner::Instance()->Run(QStringLiteral("sync"), {});
}

} // namespace SystemMenuSteps

void SystemMenu::Run()
{
    g_PublicFnc.SaveSysRunTime(false);
    SystemMenuSteps::RestoreLandscapeCalibration();
    ProcessRunner::Instance()->Run(Utility::s_SystemMenuFilePath,
                                   {QStringLiteral("-platform"), QStringLiteral("linuxfb:fb=/dev/fb0:rotation=0")});
    g_PublicFnc.GetSysRunTime(true, true);
    g_PublicFnc.WriteRunTimeRegisters();
    g_DataSave.UpdateSysRegister();
}
