// Opens projects of 50, 100 and 200 frames of 50 buttons each (bit, word
// and frame buttons, two languages) from their frame files and builds their
// screen files for all eight panel versions. Prints the figures and the
// per-frame ratios that show whether both scale linearly (best of three
// rounds each); it never fails on time.
#include "BenchEditor.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "MainWindow.h"
#include "MultiLang.h"
#include "QNProject.h"
#include "Utility.h"
#include "buttons/BitButton.h"
#include "buttons/FrameButton.h"
#include "buttons/WordButton.h"

#include <QApplication>
#include <cstdio>

namespace {

const int s_ButtonsPerFrame = 50;
const int s_FrameCounts[] = {50, 100, 200};

// One frame of buttons in a 10 x 5 grid; frame buttons open the next frame.
void FillFrame(Frame* frame, int frameCount)
{
    for (int i = 0; i < s_ButtonsPerFrame; ++i) {
        const QRectF rect(-35, -20, 70, 40);
        HButton* button = nullptr;
        switch (i % 3) {
        case 0: {
            auto* b = new BitButton(rect);
            b->writeAddr.addrText = QStringLiteral("%1.%2").arg(i).arg(i % 16);
            b->function = quint8(i % 4);
            b->minPressTime = quint8(i % 8);
            button = b;
            break;
        }
        case 1: {
            auto* w = new WordButton(rect);
            w->writeAddr.addrText = QString::number(100 + i);
            w->function = quint8(i % 7);
            w->dataType = quint8(i % 7);
            button = w;
            break;
        }
        default: {
            auto* f = new FrameButton(rect);
            f->targetNo = FrameButton::TargetNumberText((frame->Number() + 1) % frameCount, FrameButton::OpenFrame);
            button = f;
            break;
        }
        }
        PlaceInGrid(frame, button, i, frame->Number() * s_ButtonsPerFrame + i);
    }
}

} // namespace

int main(int argc, char** argv)
{
    BenchEditorApp app(argc, argv);

    std::printf("%8s %8s %12s %14s %12s %14s\n", "frames", "buttons", "open s", "open ms/frame", "build s",
                "build ms/frame");
    double firstOpen = 0, firstBuild = 0;
    for (int frameCount : s_FrameCounts) {
        const OpenAndBuildFigures f = MeasureOpenAndBuild(frameCount, app.Path(QStringLiteral("p%1").arg(frameCount)),
                                                          [frameCount](Frame* frame) { FillFrame(frame, frameCount); });
        const double openPerFrame = f.openSeconds * 1000 / frameCount;
        const double buildPerFrame = f.buildSeconds * 1000 / frameCount;
        if (firstOpen == 0) {
            firstOpen = openPerFrame;
            firstBuild = buildPerFrame;
        }
        std::printf("%8d %8d %12.3f %14.3f %12.3f %14.3f   (per-frame ratio to 50 frames: open %.2f, build %.2f)\n",
                    frameCount, frameCount * s_ButtonsPerFrame, f.openSeconds, openPerFrame, f.buildSeconds,
                    buildPerFrame, openPerFrame / firstOpen, buildPerFrame / firstBuild);
    }
    std::printf("build = screen files of every frame for the eight panel versions V102..V109\n");
    return 0;
}
