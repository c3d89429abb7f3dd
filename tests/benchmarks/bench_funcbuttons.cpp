// Opens projects of 1,250, 2,500 and 5,000 function buttons (50 a frame,
// every function of the list in turn, two languages) from their frame files
// and builds their screen files for all eight panel versions. Every loaded
// button takes the smallest number its type leaves free, which a set of the
// free numbers answers; the per-button ratios show whether opening and
// building grow linearly (best of three rounds each). It never fails on
// time.
#include "BenchEditor.h"
#include "functions/FuncButton.h"

#include <cstdio>

namespace {

const int s_ButtonsPerFrame = 50;
const int s_FrameCounts[] = {25, 50, 100};

// One frame of function buttons in a 10 x 5 grid.
void FillFrame(Frame* frame)
{
    const QList<FuncButton::Function>& functions = FuncButton::Functions();
    for (int i = 0; i < s_ButtonsPerFrame; ++i) {
        auto* button = new FuncButton(QRectF(-35, -20, 70, 40));
        const int n = frame->Number() * s_ButtonsPerFrame + i;
        button->function = functions.at(n % functions.size()).index;
        button->exportFileName = QStringLiteral("Batch%1").arg(n);
        button->face.texts[0] = QString::number(n);
        PlaceInGrid(frame, button, i, n);
    }
}

} // namespace

int main(int argc, char** argv)
{
    BenchEditorApp app(argc, argv);

    std::printf("%8s %12s %16s %12s %16s\n", "buttons", "open s", "open us/button", "build s", "build us/button");
    double firstOpen = 0, firstBuild = 0;
    for (int frameCount : s_FrameCounts) {
        const int buttons = frameCount * s_ButtonsPerFrame;
        const OpenAndBuildFigures f =
            MeasureOpenAndBuild(frameCount, app.Path(QStringLiteral("p%1").arg(frameCount)), FillFrame);
        const double openEach = f.openSeconds * 1e6 / buttons;
        const double buildEach = f.buildSeconds * 1e6 / buttons;
        if (firstOpen == 0) {
            firstOpen = openEach;
            firstBuild = buildEach;
        }
        std::printf("%8d %12.3f %16.1f %12.3f %16.1f   (per-button ratio to %d buttons: open %.2f, build %.2f)\n",
                    buttons, f.openSeconds, openEach, f.buildSeconds, buildEach,
                    s_FrameCounts[0] * s_ButtonsPerFrame, openEach / firstOpen, buildEach / firstBuild);
    }
    std::printf("build = screen files of every frame for the eight panel versions V102..V109\n");
    return 0;
}
