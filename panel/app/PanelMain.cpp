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
#include "SingleRun.h"
#include "TermSignal.h"
#include "TouchInput.h"
#include "UserLog.h"
#include "UserRight.h"
#include "Utility.h"

#include <QDebug>
#include <QDir>

void PanelMain::InstallServices()
{
    UserLog::Install(&g_LogVarEvent);
    ActiveAlarms::Install(&g_AlarmEvent);
    ConditionRights::Install([] { return g_UserRight.GetLev(); });
}

void PanelMain::SetUp(const EmulatorArgs& emulator, const QProcessEnvironment& env, const QString& folder,
                      const char* model)
{
    Utility::InitPaths(emulator.Environment(env, folder));
    Utility::UseGbkForLocal8Bit();
    QApplication::setFont(Utility::ApplicationFont());
    if (emulator.emulated)
        g_PublicFnc.SetScreenType(emulator.ScreenType());
    else
        g_PublicFnc.SetScreenType(model ? QString::fromLocal8Bit(model) : QString());
}

QSize PanelMain::HostSize()
{
    QSize size = g_PublicFnc.ScreenSize();
    if (!g_PublicFnc.Ishorizontal())
        size.transpose();
    return size;
}

int PanelMain::Run(int argc, char** argv)
{
    MyApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(RuntimeVersion::Text).left(4));
    TermSignal term;
    const EmulatorArgs emulator = EmulatorArgs::Parse(app.arguments().mid(1));
    CommandRecorder::InstallFromEnvironment(
        emulator.Environment(QProcessEnvironment::systemEnvironment(), QDir::currentPath()));
    SetUp(emulator, QProcessEnvironment::systemEnvironment(), QDir::currentPath(), argc > 1 ? argv[1] : nullptr);
    InstallServices();
    // An emulator asks the one it replaces to end at once rather than
    // first waiting out the time a panel gives a runtime that is ending.
    SingleRun single(Utility::s_DataBasePath, emulator.emulated ? 0 : 5000);
    if (single.HeldElsewhere() && emulator.emulated) {
        qInfo().noquote() << QStringLiteral("the emulator that runs on %1 (process %2) ends for this start")
                                 .arg(QDir::toNativeSeparators(Utility::s_DataBasePath))
                                 .arg(single.Holder());
        single.TakeOver(15000);
    }
    if (single.HeldElsewhere()) {
        qCritical().noquote() << QStringLiteral("QNPanel already runs on %1 (process %2): this start ends")
                                     .arg(QDir::toNativeSeparators(Utility::s_DataBasePath))
                                     .arg(single.Holder());
        return 1;
    }
    if (!single.Claimed())
        qWarning().noquote() << QStringLiteral("the claim on %1 cannot be written (a full or read-only disk?): "
                                               "this start runs without it")
                                    .arg(QDir::toNativeSeparators(Utility::s_DataBasePath));

    BakWidget host;
    host.resize(HostSize());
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
