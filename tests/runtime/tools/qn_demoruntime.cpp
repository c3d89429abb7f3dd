// Makes the first project of a user (EndToEndProject) with the editor's own
// code, builds it and prepares the emulator's folder from the build, as the
// Emulate command does; prints the emulator's command line, one argument a
// line. The screenshot check of QNPanel runs the panel on that folder.
//
// usage: qn_demoruntime <folder> <TCP device port | rtu> [English]
// ("rtu": the device is a Modbus RTU slave on COM1)
#include "EditorGlobals.h"
#include "EmulatorLaunch.h"
#include "EndToEndProject.h"
#include "HMI.h"
#include "HMIParam.h"
#include "MainWindow.h"
#include "ProjectShell.h"
#include "QNProject.h"
#include "TestRoot.h"
#include "Utility.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: qn_demoruntime <folder> <TCP device port | rtu> [English]\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const bool english = argc > 3 && QLatin1String(argv[3]) == QLatin1String("English");
    QDir().mkpath(folder);
    qputenv("QNTOUCH_APP_DIR", folder.toUtf8());
    QNProject::InitFolders(folder);
    QNProject::MakeWorkDirs();
    Utility::OpenVersionTable();
    g_ShowMessageOn = false;
    HMI* root = OpenSettledRoot();
    // the project lives only here: nothing to save before the build
    ProjectShell::savePrj = [] { return true; };
    const QString device = QString::fromLocal8Bit(argv[2]);
    if (device == QLatin1String("rtu"))
        EndToEndProject().Make(root, EndToEndProject::Rtu);
    else
        EndToEndProject().Make(root, EndToEndProject::Tcp, quint16(device.toUInt()));
    const int built = QNProject::BuildPrj();
    if (built != 0) {
        std::fprintf(stderr, "the build failed with code %d\n", built);
        return 1;
    }
    if (!EmulatorLaunch::PrepareFolder(g_MakeDir + QStringLiteral("/Q07000PLZ112"), folder,
                                       Utility::HostMacroLibPath())) {
        std::fprintf(stderr, "the build holds no runtime folder\n");
        return 1;
    }
    const QSize size(root->hmiParam->width, root->hmiParam->height);
    for (const QString& argument : EmulatorLaunch::Arguments(false, {}, size, english))
        std::printf("%s\n", qPrintable(argument));
    CloseTestRoot(root);
    return 0;
}
