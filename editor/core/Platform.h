#pragma once
// Calls whose form depends on the operating system. Everything the editor
// asks the system about processes and the user's own folders goes through
// here.
#include <QString>
#include <QStringList>

class Platform
{
public:
    Platform() = delete;

    // The file name (without folder) of the program that process `pid` runs,
    // or "" when no such process exists. A process whose program cannot be
    // named (another user's) gives its short command name.
    static QString ProcessExecutableName(qint64 pid);
    // The file name of the program this process runs.
    static QString OwnExecutableName();
    // The editor program inside a folder ("QNTouch", "QNTouch.exe" on Windows).
    static QString EditorProgram(const QString& dir);
    // The user's documents folder, made when it is missing (a new account
    // on Linux may have none), so that folders below it can be made in one
    // level. Its path also when it cannot be made.
    static QString DocumentsDir();
    // The families the editor names itself for new texts ("Times New Roman",
    // "宋体" and its family name "SimSun") that this system shows even though
    // they are not installed under these names: on Linux the font
    // configuration puts an installed face in their place, so a text in one
    // of them is shown and can be built into the panel's fonts. Empty where
    // they must be installed to be shown.
    static QStringList StandInFamilies();
    // The names of this computer's serial ports in the system's order: their
    // device files on Linux ("/dev/ttyS0", "/dev/ttyUSB0"), "COM3" on Windows.
    static QStringList SerialPortNames();
    // The serial port of a panel linked by USB: the first port whose USB
    // vendor and product are those of the panel's serial gadget, named as
    // in SerialPortNames; "" when none. QNTOUCH_PANEL_PORT in the
    // environment names it instead (a port the system does not label so).
    static QString PanelGadgetPort();
    // The PC's address shown to the user for a panel to connect to: the
    // first IPv4 address in 192.x.x.x of a running network adapter that is
    // not the loopback; "" when there is none.
    static QString LocalPanelAddress();
};
