// Opens projects of 500, 1,000 and 2,000 stepping buttons of 32 states (50
// a frame, two languages) from their frame files and builds their screen
// files for all eight panel versions, on a machine without the editor's
// default font families: every text style of every state is then a lost
// font, and each one a row in the real output window while the project
// opens; beside each opening, that of the same project where the families
// are installed. The per-button ratios show whether opening and building
// grow linearly (best of three rounds each). It never fails on time.
#include "BenchEditor.h"
#include "EditorGlobals.h"
#include "InfoOutForm.h"
#include "Platform.h"
#include "StartUp.h"
#include "stepbuttons/StepButton.h"

#include <QFontDatabase>
#include <QTableWidget>

#include <cstdio>

namespace {

const int s_ButtonsPerFrame = 50;
const int s_FrameCounts[] = {10, 20, 40};

// One frame of 32-state stepping buttons in a 10 x 5 grid, every state with
// its own text in both languages.
void FillFrame(Frame* frame)
{
    for (int i = 0; i < s_ButtonsPerFrame; ++i) {
        auto* button = new StepButton(QRectF(-35, -20, 70, 40));
        const int n = frame->Number() * s_ButtonsPerFrame + i;
        while (button->StateCount() < StepStatesData::MaxStates)
            button->AppendState(false, true, nullptr);
        for (int state = 0; state < button->StateCount(); ++state) {
            button->faces[size_t(state)].texts[0] = QStringLiteral("%1/%2").arg(n).arg(state);
            button->faces[size_t(state)].texts[1] = QStringLiteral("S%1").arg(state);
        }
        button->writeAddr.addrText = QString::number(n % 1000);
        PlaceInGrid(frame, button, i, n);
    }
}

} // namespace

int main(int argc, char** argv)
{
    BenchEditorApp app(argc, argv);
    // The output window takes the reading's rows, as in the program.
    StartUp::InstallServices();
    g_ShowMessageOn = true;
    // New texts get "宋体", which this system shows through a stand-in.
    g_CurLang = QStringLiteral("Chinese");
    // The families installed here, without those the system stands in for
    // the editor's defaults (a project root lists them anew when made).
    const auto withoutDefaults = [] {
        g_InstalledFonts = QFontDatabase().families();
        for (const QString& family : Platform::StandInFamilies())
            g_InstalledFonts.removeAll(family);
    };

    std::printf("%8s %12s %16s %12s %16s %10s %14s\n", "buttons", "open s", "open us/button", "build s",
                "build us/button", "rows", "open/installed");
    double firstOpen = 0, firstBuild = 0;
    for (int frameCount : s_FrameCounts) {
        const int buttons = frameCount * s_ButtonsPerFrame;
        // the reference: the same project where the families are there
        const OpenAndBuildFigures installed =
            MeasureOpenAndBuild(frameCount, app.Path(QStringLiteral("i%1").arg(frameCount)), FillFrame);
        InfoOutForm::GetInstance()->ClearMessages();
        const OpenAndBuildFigures f = MeasureOpenAndBuild(frameCount, app.Path(QStringLiteral("p%1").arg(frameCount)),
                                                          FillFrame, 3, withoutDefaults);
        const int rows = InfoOutForm::GetInstance()->MessageTable()->rowCount();
        const double openEach = f.openSeconds * 1e6 / buttons;
        const double buildEach = f.buildSeconds * 1e6 / buttons;
        if (firstOpen == 0) {
            firstOpen = openEach;
            firstBuild = buildEach;
        }
        std::printf("%8d %12.3f %16.1f %12.3f %16.1f %10d %14.2f   (per-button ratio to %d buttons: open %.2f, "
                    "build %.2f)\n",
                    buttons, f.openSeconds, openEach, f.buildSeconds, buildEach, rows,
                    f.openSeconds / installed.openSeconds, s_FrameCounts[0] * s_ButtonsPerFrame, openEach / firstOpen,
                    buildEach / firstBuild);
    }
    std::printf("rows = output-window rows of the three openings (a lost font per state and language) and "
                "the builds\n");
    std::printf("build = screen files of every frame for the eight panel versions V102..V109\n");
    return 0;
}
