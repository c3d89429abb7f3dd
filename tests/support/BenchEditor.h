#pragma once
// The editor as a benchmark runs it: headless, its application and work
// folders in a temporary folder, the installed version table open and no
// output window.
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "MainWindow.h"
#include "QNProject.h"
#include "Utility.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

inline void OpenBenchEditorFolders(const QTemporaryDir& appDir)
{
    qputenv("QNTOUCH_APP_DIR", appDir.path().toUtf8());
    QNProject::InitFolders(appDir.path());
    QNProject::MakeWorkDirs();
    Utility::OpenVersionTable();
    g_ShowMessageOn = false;
}

// The offscreen platform unless the caller names one; returns argc, for
// QApplication's constructor.
inline int& OffscreenByDefault(int& argc)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

// A benchmark program's application with the editor's folders in a
// temporary folder (Path()).
class BenchEditorApp
{
public:
    BenchEditorApp(int& argc, char** argv)
        : m_App(OffscreenByDefault(argc), argv)
    {
        OpenBenchEditorFolders(m_Dir);
    }

    QString Path(const QString& name) const { return m_Dir.filePath(name); }

private:
    QApplication m_App;
    QTemporaryDir m_Dir;
};

// A project root made for one measurement, the open project while it lives;
// its type lists are rebuilt only when the benchmark asks.
class BenchRoot
{
public:
    BenchRoot() : hmi(new HMI(QStringLiteral("HMI1"), MainWindow::GetInstance()))
    {
        g_HMI = hmi;
        hmi->editForm->listTimer->stop();
    }
    ~BenchRoot()
    {
        g_HMI = nullptr;
        delete hmi;
    }
    BenchRoot(const BenchRoot&) = delete;
    BenchRoot& operator=(const BenchRoot&) = delete;

    // An 800 x 480 frame of the number, appended to the frame list.
    Frame* AddFrame(int number)
    {
        auto* frame = new Frame(number, QStringLiteral("F%1").arg(number), StcFrameProp(), hmi->editForm);
        frame->setSceneRect(0, 0, 800, 480);
        hmi->editForm->frameList.append(frame);
        return frame;
    }

    HMI* const hmi;
};
