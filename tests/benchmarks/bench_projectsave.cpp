// Saves and loads generated projects of 50, 100 and 200 frames of 50 objects
// each through the project folder (parameter files, screen files, objects
// registered in the editing area's type lists as they load). Prints the
// times and the time per object, which stays flat when loading scales
// linearly; it never fails on time.
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "MainWindow.h"
#include "StartUp.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "TestShapes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

namespace {

const int s_ObjectsPerFrame = 50;
const int s_FrameCounts[] = {50, 100, 200};
const int s_ObjectType = 65545;   // a rectangle with a full project record

HMI* OpenRoot()
{
    g_HMI = nullptr;
    HMI* root = NewSettledRoot(QStringLiteral("Bench"));
    g_HMI = root;
    return root;
}

void CloseRoot(HMI* root)
{
    g_HMI = nullptr;
    delete root;
}

// A project of `frames` frames, each with a 10 x 5 grid of numbered objects.
void Generate(HMI* root, int frames)
{
    FrameEditForm* form = root->editForm;
    qint16 number = 0;
    for (int f = 1; f <= frames; ++f) {
        auto* frame = new Frame(f, QStringLiteral("F%1").arg(f), StcFrameProp(), form);
        frame->setSceneRect(0, 0, 800, 480);
        form->frameList.append(frame);
        for (int i = 0; i < s_ObjectsPerFrame; ++i) {
            auto* object = new RecordRect(s_ObjectType, QRectF(-35, -20, 70, 40));
            object->SetControlNo(number++);
            object->text = QStringLiteral("Rect%1").arg(i);
            frame->addItem(object);
            object->setPos(40 + (i % 10) * 76, 30 + (i / 10) * 90);
            MainWindow::GetInstance()->RegisterItem(object);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestAppDir appDir;
    appDir.OpenEditorFolders();
    g_PanelModels = StartUp::PanelModelTable();
    g_ShowMessageOn = true;
    RegisterRecordShapes({s_ObjectType});

    std::printf("%8s %8s %10s %10s %16s %16s\n", "frames", "objects", "save s", "load s", "save us/object",
                "load us/object");
    double firstLoadPerObject = 0;
    double lastLoadPerObject = 0;
    for (int frames : s_FrameCounts) {
        const int objects = frames * s_ObjectsPerFrame;
        HMI* root = OpenRoot();
        Generate(root, frames);
        QElapsedTimer timer;
        timer.start();
        const int saved = root->SaveProject();
        const double saveSeconds = timer.nsecsElapsed() / 1e9;
        CloseRoot(root);

        root = OpenRoot();
        timer.restart();
        const int loaded = root->LoadProject(RecordContext::ForEditor());
        const double loadSeconds = timer.nsecsElapsed() / 1e9;
        root->editForm->UpdateControlList_Tick();
        const int listed = root->editForm->ControlList(s_ObjectType).size();
        const int loadedFrames = root->editForm->frameList.size();
        CloseRoot(root);
        QDir(g_SaveDir).removeRecursively();

        if (saved != 0 || loaded != 0 || listed != objects || loadedFrames != frames) {
            std::printf("frames %d: save %d, load %d, %d frames and %d objects back\n", frames, saved, loaded,
                        loadedFrames, listed);
            return 1;
        }
        const double loadPerObject = loadSeconds * 1e6 / objects;
        if (firstLoadPerObject == 0)
            firstLoadPerObject = loadPerObject;
        lastLoadPerObject = loadPerObject;
        std::printf("%8d %8d %10.3f %10.3f %16.2f %16.2f\n", frames, objects, saveSeconds, loadSeconds,
                    saveSeconds * 1e6 / objects, loadPerObject);
    }
    std::printf("load time per object, 200 frames / 50 frames: %.2f (linear gives about 1)\n",
                lastLoadPerObject / firstLoadPerObject);
    return 0;
}
