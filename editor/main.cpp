/*
 * Starts the editor in a fixed order: the application object and appearance, then identity,
 * settings and globals, then translators, drawing tools and the main window, and last the event
 * loop. If the globals cannot be set up, the run ends with exit code 1 before the main window is
 * requested.
 */
#include "AppPaths.h"
#include "CommandLineArguments.h"
#include "DrawTool.h"
#include "EditorGlobals.h"
#include "MainWindow.h"
#include "QNProject.h"
#include "StartUp.h"
#include "UiService.h"
#include "Utility.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    StartUp::InstallServices();
    StartUp::ApplyAppearance();
    // Default-constructed QLocale objects now use a decimal point whatever the system's region.
    QLocale::setDefault(QLocale::c());
    QDir().mkpath(AppPaths::AppDir() + "/Macro");

    QCoreApplication::setOrganizationName("Vorlex");
    QCoreApplication::setApplicationName("QNTouch");
    QCoreApplication::setApplicationVersion(g_AppVersion);
    StartUp::InitUserSettings();
    if (!StartUp::InitGlobals()) {
        UiService::Instance()->Message(nullptr, QMessageBox::Critical, QObject::tr("错误"),
                                       QObject::tr("无法创建应用程序文件夹！"), QMessageBox::Ok, QMessageBox::Ok);
        return 1;
    }
    QNProject::ClearModified();
    QNProject::ClearBackupModified();
    StartUp::InstallTranslators(g_CurLang);

    DrawTool::CreateTools();
    MainWindow* window = MainWindow::GetInstance();
    if (QScreen* screen = window->screen()) {
        const QRect area = screen->geometry();
        // On a 1920x1080 screen this gives 1910x1005, the size to return to from the maximized
        // state set below.
        window->setGeometry(4, 28, area.width() - 10, area.height() - 75);
    }
    const QStringList arguments = CommandLineArguments::FromArgv(argc, argv);
    Utility::ParseCommandLine(arguments);
    // Only a whole argument in this exact spelling and case matches.
    window->StartUp(arguments.contains("SkipBackupRecover"));
    window->showMaximized();
    if (!g_HelpProcess)
        g_HelpProcess = new QProcess;
    g_HelpProcess->setParent(window);

    const int result = app.exec();
    QNProject::ReleaseWorkDir();
    return result;
}
