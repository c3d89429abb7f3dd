#include "PanelMain.h"

#include "BakWidget.h"
#include "CommandRecorder.h"
#include "MyApplication.h"
#include "ObjectKinds.h"
#include "ParamErrorReport.h"
#include "PowerDown.h"
#include "PublicFnc.h"
#include "TermSignal.h"
#include "Utility.h"

#include <QTextCodec>

int PanelMain::Run(int argc, char** argv)
{
    MyApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Version).left(4));
    TermSignal term;
    CommandRecorder::InstallFromEnvironment();
    Utility::InitPaths();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("gbk"));

    QFont font = Utility::GetFontSontiOrSimSun();
    font.setPixelSize(25);
    QApplication::setFont(font);

    ObjectKinds::Register();
    g_PublicFnc.SetScreenType(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());

    BakWidget host;
    QSize size = g_PublicFnc.ScreenSize();
    if (!g_PublicFnc.Ishorizontal())
        size.transpose();
    host.resize(size);
    host.show();
    ParamErrorReport::Run(&host);
    if (TermSignal::Received())
        return 0;
    PowerDown powerDown;
    if (host.GetInitStatus())
        powerDown.start();
    const int code = app.exec();
    powerDown.requestInterruption();
    powerDown.wait();
    return code;
}
