#include "PanelMain.h"

#include "ActiveAlarms.h"
#include "AlarmEvent.h"
#include "BakWidget.h"
#include "CommandRecorder.h"
#include "ConditionRights.h"
#include "EmulatorArgs.h"
#include "LogVarEvent.h"
#include "MyApplication.h"
#include "ParamErrorReport.h"
#include "PowerDown.h"
#include "PublicFnc.h"
#include "RuntimeVersion.h"
#include "TermSignal.h"
#include "TouchInput.h"
#include "UserLog.h"
#include "UserRight.h"
#include "Utility.h"

#include <QDir>

void PanelMain::InstallServices()
{
    UserLog::Install(&g_LogVarEvent);
    ActiveAlarms::Install(&g_AlarmEvent);
    ConditionRights::Install([] { return g_UserRight.GetLev(); });
}

int PanelMain::Run(int argc, char** argv)
{
    MyApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(RuntimeVersion::Text).left(4));
    TermSignal term;
    CommandRecorder::InstallFromEnvironment();
    const EmulatorArgs emulator = EmulatorArgs::Parse(app.arguments().mid(1));
    Utility::InitPaths(emulator.Environment(QProcessEnvironment::systemEnvironment(), QDir::currentPath()));
    Utility::UseGbkForLocal8Bit();

    QApplication::setFont(Utility::ApplicationFont());

    InstallServices();
    if (emulator.emulated)
        g_PublicFnc.SetScreenType(emulator.ScreenType());
    else
        g_PublicFnc.SetScreenType(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());

    BakWidget host;
    QSize size = g_PublicFnc.ScreenSize();
    if (!g_PublicFnc.Ishorizontal())
        size.transpose();
    host.resize(size);
    host.show();
    const QString touches = qEnvironmentVariable("QNPANEL_TOUCH_INPUT");
    if (!touches.isEmpty())
        new TouchInput(&host, touches);
    ParamErrorReport::Run(&host);
    if (TermSignal::Received())
        return 0;
    PowerDown powerDown;
    if (host.GetInitStatus())
        powerDown.start();
    const int code = app.exec();
    powerDown.Stop();
    powerDown.wait();
    return code;
}
