#pragma once
// The command line the editor starts the runtime with when it emulates a
// panel on the computer: "true" (online) or "false" (offline), the PC links
// standing in for COM1, COM2 and the Ethernet connection, the panel size as
// "800*480" and "English" or "Chinese". An emulated panel loads the runtime
// folder of its working folder, where the editor unpacked the build, and
// keeps its databases, settings and other fixed folders in the working
// folder's "Emulator" folder, where it also records the outside programs the
// panel would run (restart, clock, mounting) instead of running them on the
// computer. Online, the PC's serial ports given for COM1 and COM2 are its
// serial device files. Settings in the environment still win.
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>

struct EmulatorArgs
{
    bool emulated = false;
    bool online = false;
    QStringList links;      // COM1, COM2, Ethernet
    QSize panelSize;        // as the editor gives it, portrait for a vertical panel
    bool english = false;

    // The arguments after the program's name; not emulated unless they have
    // the emulator's form.
    static EmulatorArgs Parse(const QStringList& arguments);

    // The environment the paths are read from: `env` with the emulated
    // panel's folders under `workingDir` where it names none.
    QProcessEnvironment Environment(const QProcessEnvironment& env, const QString& workingDir) const;

    // The panel model whose screen has this size ("QN10100" for 1024 x 600),
    // empty for the 800 x 480 panels.
    QString ScreenType() const;
};
