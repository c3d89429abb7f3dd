#pragma once
// Calls whose form depends on the operating system. Everything the editor
// asks the system about processes and the user's own folders goes through
// here.
#include <QList>
#include <QString>
#include <QStringList>

// A removable disk on a USB device, as the system lists it.
struct UsbDisk
{
    QString vendorId;   // four hex digits, upper case ("3020")
    QString productId;  // four hex digits, upper case ("0070")
    QString serial;
    QStringList diskIds; // the disk's own vendor, model and revision texts
    QString mountPoint; // the folder its first mounted file system is at; "" when none is mounted
};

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
    // The user's desktop folder when there is one, else the home folder: a
    // file dialog started in a folder that is missing (a Linux account
    // without a desktop) offers the folder's name as the file name.
    static QString DesktopDir();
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
    // The removable USB disks attached now, in the system's order. On Linux
    // read from the kernel's device tree under `sysRoot` and the mount table
    // `mountsFile` (other roots let a test stand in for the system).
    static QList<UsbDisk> UsbDisks(const QString& sysRoot = QStringLiteral("/sys"),
                                   const QString& mountsFile = QStringLiteral("/proc/self/mounts"));
};
