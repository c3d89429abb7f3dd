#pragma once
// The editor as a benchmark runs it: headless, its application and work
// folders in a temporary folder, the installed version table open and no
// output window.
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "MainWindow.h"
#include "MultiLang.h"
#include "QNProject.h"
#include "RecordContext.h"
#include "Utility.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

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

// An object of 70 x 40 (drawn about its centre) into its cell of a
// frame's 10-column grid, as the `index`-th of the frame, with its object
// number.
template<typename Object>
void PlaceInGrid(Frame* frame, Object* object, int index, int number)
{
    frame->addItem(object);
    object->setPos(40 + (index % 10) * 75, 25 + (index / 10) * 45);
    object->SetControlNo(qint16(number));
}

// Seconds to open a project's frames from their files and to build their
// screen files for the eight panel versions V102..V109, the best of
// `rounds` rounds each (the machine's other work only ever adds time).
struct OpenAndBuildFigures
{
    double openSeconds = 1e9;
    double buildSeconds = 1e9;
};

// A project of `frameCount` frames, each filled by `fill`, saved once as
// frame files below `folder`, then opened and built; `beforeOpening` runs
// once the project root stands, before the first opening (to change what
// the machine offers, say).
inline OpenAndBuildFigures MeasureOpenAndBuild(int frameCount, const QString& folder,
                                               const std::function<void(Frame*)>& fill, int rounds = 3,
                                               const std::function<void()>& beforeOpening = {})
{
    BenchRoot bench;
    HMI* root = bench.hmi;
    root->multiLang->entries[1].used = true;
    QDir().mkpath(folder + "/Frame");
    QDir().mkpath(folder + "/Param");
    for (int n = 0; n < frameCount; ++n) {
        Frame* frame = bench.AddFrame(n);
        fill(frame);
        frame->SaveToFile(folder + QStringLiteral("/Frame/%1.frm").arg(n));
    }
    if (beforeOpening)
        beforeOpening();
    OpenAndBuildFigures figures;
    for (int round = 0; round < rounds; ++round) {
        qDeleteAll(root->editForm->frameList);
        root->editForm->frameList.clear();
        root->editForm->UpdateControlList_Tick();
        QElapsedTimer timer;
        timer.start();
        for (int n = 0; n < frameCount; ++n) {
            Frame* frame = bench.AddFrame(n);
            if (frame->LoadFromFile(folder + QStringLiteral("/Frame/%1.frm").arg(n), RecordContext::ForEditor()) != 0)
                std::printf("frame %d did not load\n", n);
        }
        figures.openSeconds = qMin(figures.openSeconds, timer.nsecsElapsed() / 1e9);

        timer.restart();
        for (int version = 102; version <= 109; ++version) {
            const RecordContext context = RecordContext::ForPanel(version);
            for (int n = 0; n < frameCount; ++n)
                root->editForm->frameList.at(n)->CompileToFile(folder + QStringLiteral("/Param/frame_%1").arg(n),
                                                               context);
        }
        figures.buildSeconds = qMin(figures.buildSeconds, timer.nsecsElapsed() / 1e9);
    }
    return figures;
}
