#pragma once
// The runtime's process entry: the application, the path settings from the
// environment, the local 8-bit codec and the default font, the screen model
// of the first argument, the host window (whose construction loads the
// project), the report of the parameter-error flag file, and the event loop
// until SIGTERM. A start on the databases of a panel that runs ends at
// once (SingleRun); an emulator started again ends the one that runs and
// takes its place, as the editor's new build is meant to be shown. The power-fail watcher runs from a completed start-up on.
// Whole-program tests touch the screen through the named pipe that
// QNPANEL_TOUCH_INPUT names (TouchInput).
struct EmulatorArgs;
class QProcessEnvironment;
class QSize;
class QString;

class PanelMain
{
public:
    // The exit code of the event loop.
    static int Run(int argc, char** argv);

    // What the start does before the host window is built: the path
    // settings from env (with the runtime folder of an emulated panel under
    // folder), the local 8-bit codec, the default font and the screen
    // model (the emulated panel's, else `model`). The end-to-end tests
    // start their panel in their own process through it, so that it runs as
    // this program does.
    static void SetUp(const EmulatorArgs& emulator, const QProcessEnvironment& env, const QString& folder,
                      const char* model = nullptr);
    // The host window's size on the screen model set up: landscape until a
    // project turned the panel.
    static QSize HostSize();

    // What the core reaches of the areas above it: the operation log
    // records the users' logouts, the alarm engine answers the buzzer and
    // the flashing background, and the logged-in user's rights decide the
    // display and touch conditions. Run before the host window is built.
    static void InstallServices();
};
