/*
 * Keeps the process-wide state that the editor's fuzz code shares: a test folder, a fake UI
 * service and the global root. Open comes first, because Ui and WriteInput use what it creates.
 * Root is built on demand, and EndInput settles things after an input.
 */
#include "EditorFuzzSession.h"

#include "DataBaseEstimate.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "HMI.h"
#include "MainWindow.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "Utility.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <memory>

namespace {

std::unique_ptr<TestAppDir> s_App;
std::unique_ptr<FakeUiService> s_Ui;

} // namespace

void EditorFuzzSession::Open(int& argc, char** argv)
{
    // Must be set before the application object is made, which picks its platform then; a value
    // from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
    // as the editor's start-up names itself (exports carry the version)
    QCoreApplication::setOrganizationName(QStringLiteral("Vorlex"));
    QCoreApplication::setApplicationName(QStringLiteral("QNTouch"));
    QCoreApplication::setApplicationVersion(g_AppVersion);
    s_App.reset(new TestAppDir);
    s_App->OpenEditorFolders();
    g_CustomImgLibDir = s_App->FilePath(QStringLiteral("documents/CustomImglib"));
    g_ShowMessageOn = true;
    s_Ui.reset(new FakeUiService);
    MainWindow::GetInstance();
}

HMI* EditorFuzzSession::Root()
{
    // Builds a root again whenever the global one has become null, so callers should ask here
    // rather than keep the pointer.
    if (!g_HMI) {
        g_HMI = NewSettledRoot();
        // The probes of the loaded tables only measure: a few rows are
        // enough to run their code, and keep each input quick.
        g_HMI->dataBaseEstimate->SetRows(DataBaseEstimate::Alarm, 2);
        g_HMI->dataBaseEstimate->SetRows(DataBaseEstimate::Log, 2);
    }
    return g_HMI;
}

FakeUiService& EditorFuzzSession::Ui()
{
    return *s_Ui;
}

// The name may contain subfolders; they are created, and an existing file is replaced.
QString EditorFuzzSession::WriteInput(const QString& name, const QByteArray& bytes)
{
    const QString path = s_App->FilePath(QStringLiteral("input/") + name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

void EditorFuzzSession::EndInput()
{
    // Events are processed while waiting, since a worker's end may be delivered through this
    // thread's event loop.
    while (g_HMI && g_HMI->RunningWorkers() != 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    Utility::ClearMessages();
    s_Ui->messages.clear();
    s_Ui->execed.clear();
}
