// The whole build of the runtime folder (HMI::BuildRunTime: address check,
// font library, communication file, parameter files and screen files for
// all eight panel versions, macro library) for generated projects of 20 and
// 200 frames of 50 bit and word buttons on a PLC, and for a project without
// frames, whose time is what every build costs whatever its size. Prints the
// figures and the per-object cost of both projects above that fixed cost,
// which grows linearly when their ratio stays near 1 (best of a few rounds);
// it never fails on time.
#include "CommConnect.h"
#include "BenchEditor.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HConnect.h"
#include "HMI.h"
#include "MainWindow.h"
#include "QNProject.h"
#include "Utility.h"
#include "buttons/BitButton.h"
#include "buttons/WordButton.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

const int s_ObjectsPerFrame = 50;
const int s_FrameCounts[] = {0, 20, 200};
const int s_Rounds = 2;

// One frame of buttons in a 10 x 5 grid writing PLC registers on COM1,
// 3000 different ones over the project: a port's write map holds at most
// 8192 registers.
void FillFrame(Frame* frame)
{
    for (int i = 0; i < s_ObjectsPerFrame; ++i) {
        const QRectF rect(-35, -20, 70, 40);
        const int n = (frame->Number() * s_ObjectsPerFrame + i) % 3000;
        HButton* button = nullptr;
        if (i % 2 == 0) {
            auto* b = new BitButton(rect);
            b->writeAddr.connection = 1;
            b->writeAddr.regName = QStringLiteral("M");
            b->writeAddr.addrText = QString::number(n);
            button = b;
        } else {
            auto* w = new WordButton(rect);
            w->writeAddr.connection = 1;
            w->writeAddr.regName = QStringLiteral("D");
            w->writeAddr.addrText = QString::number(n);
            button = w;
        }
        PlaceInGrid(frame, button, i, i);
    }
}

// The best build time of a few rounds: the machine's other work only ever
// adds time. -1 when a build fails.
double Measure(int frameCount)
{
    BenchRoot bench;
    HMI* root = bench.hmi;
    root->WaitForRecordThreads();
    root->commConnect->connects[1]->enabled = true;
    for (int n = 0; n < frameCount; ++n)
        FillFrame(root->editForm->NewFrame(n + 1, QStringLiteral("F%1").arg(n + 1)));
    root->editForm->UpdateControlList_Tick();

    double best = 1e9;
    for (int round = 0; round < s_Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const int code = root->BuildRunTime();
        if (code != 0) {
            std::printf("the build of %d frames failed with code %d\n", frameCount, code);
            best = -1;
            break;
        }
        best = qMin(best, timer.nsecsElapsed() / 1e9);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    BenchEditorApp app(argc, argv);

    std::printf("%8s %8s %10s %18s\n", "frames", "objects", "build s", "ms/object above 0");
    double fixed = 0;
    double firstPerObject = 0;
    for (int frameCount : s_FrameCounts) {
        const double seconds = Measure(frameCount);
        if (seconds < 0)
            return 1;
        const int objects = frameCount * s_ObjectsPerFrame;
        if (objects == 0) {
            fixed = seconds;
            std::printf("%8d %8d %10.3f\n", frameCount, objects, seconds);
            continue;
        }
        const double perObject = (seconds - fixed) * 1000 / objects;
        if (firstPerObject == 0)
            firstPerObject = perObject;
        std::printf("%8d %8d %10.3f %18.4f   (per-object ratio to 20 frames: %.2f)\n", frameCount, objects, seconds,
                    perObject, perObject / firstPerObject);
    }
    std::printf("build = the whole runtime folder for the eight panel versions V102..V109\n");
    return 0;
}
