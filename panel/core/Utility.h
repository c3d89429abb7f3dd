#pragma once
// The runtime's path settings and a few shared helpers. Every fixed path of
// the runtime comes from here, so that tests can point the runtime at a
// temporary folder tree:
// - the settings below are read from the environment by InitPaths;
// - every other fixed path (the U-disk mount point, the system folder,
//   device files, the update script, ...) goes through SystemPath, which
//   puts the root folder QNPANEL_ROOT (empty on the panel) in front;
// - device files may also be named one by one through DevicePath.
// The settings are written once at process start, before any thread runs,
// and only read afterwards.
#include <QFont>
#include <QPixmap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class Utility
{
public:
    static QString s_HMIPath;
    static QString s_DataBasePath;
    static QString s_ParamPath;
    static QString s_ShellPath;
    static QString s_PathFileFolder;
    static QString s_ReloadFilePath;
    static QString s_PressureFilePath;
    static QString s_CalibrateFilePath;
    static QString s_BanTouchFilePath;
    static QString s_SystemMenuFilePath;
    static QString s_BrightnessFilePath;
    static QString s_AdjtimeFilePath;
    static QString s_UdiskCheckPath;
    static QString s_UdiskFilePath;
    static QString s_SaveRunTimePath;
    static QString s_QNTouchVersion;

    // Fills every path setting from env: the environment settings with their
    // defaults, the project folder for the application version (set before),
    // then the derived paths by which of {param}/version and /usr/HMI_bak
    // exist.
    static void InitPaths(const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());

    // Makes GBK the codec of local 8-bit text, file names included. Both of
    // the panel's programs set it: the files the receiver unpacks are found
    // by the runtime under the same bytes, whatever locale either runs in.
    static void UseGbkForLocal8Bit();

    // A fixed absolute path of the panel ("/mnt/usb", "/usr/param/System",
    // "/sys/class/backlight/...") below the root folder.
    static QString SystemPath(const QString& fixedPath);

    // A device file ("/dev/buzzer", "/dev/ttyO0", ...): the environment
    // variable QNPANEL_DEV_<NAME> (NAME = the file name in upper case, other
    // characters than letters and digits as "_", e.g. QNPANEL_DEV_TTYO0)
    // when set, else SystemPath(fixedPath).
    static QString DevicePath(const QString& fixedPath);

    // The default text font: family "宋体", or "SimSun" when the panel's
    // font database has it.
    static QFont GetFontSontiOrSimSun();
    static QFont GetFontSontiOrSimSun(const QStringList& families);
    // The application's font: the default text font at 25 pixels.
    static QFont ApplicationFont();

    // The font library has no SimSun file at 16 pixels, weight 50, upright:
    // such a font is shown as "宋体".
    static QFont SetFontSimSun16ToSonti16(QFont font);

    // The stick's folder "/mnt/usb" while a stick is mounted there: a mount
    // of its own, on another device than the folder it stands in. Empty
    // otherwise, so that a stick marker left after a pull never has an
    // export write into the panel's own storage under the bare mount point.
    // The emulator's and the tests' stick is a plain folder below the path
    // root: there the check is off. QNPANEL_STICK_MOUNT_CHECK=0 turns it off
    // anywhere, 1 turns it on.
    static QString MountedStick();

    // The sign drawn over a control whose touch is barred: the picture
    // installed at s_BanTouchFilePath, else the runtime's own
    // (:/img/touchinvalid), so that a panel or emulator folder without one
    // still shows the bar.
    static QPixmap BanTouchPicture();

    // True when a new file can be created in folder.
    static bool CheckPathIsAvailable(const QString& folder);

private:
    static QString s_RootPath;
    static QProcessEnvironment s_Environment;
};
