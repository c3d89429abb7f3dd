#pragma once
// A panel attached by USB as a drive: the main window records the drive's
// root and the panel model in ConnectDevice.ini in the application folder;
// the transfer dialogs read them from there at each use.
#include <QString>

class PanelDrive
{
public:
    PanelDrive() = delete;

    // Reads "Connect/DevicePath" into g_PanelDrivePath and returns it.
    static QString ReadPath();
    // "Connect/DeviceNum": 70 for QN07000, 101 for QN10100, 102 for QN10200; 0 when none.
    static int ReadDeviceNum();
    // The device number of a USB vendor and product id (four hex digits
    // each): a panel's, or 0 for any other device.
    static int ModelCodeOf(const QString& vendorId, const QString& productId);
    // Writes both keys (the drive detection's record).
    static void Record(int deviceNum, const QString& path);
    // The model text of a device number; "" for another number.
    static QString ModelOfDeviceNum(int number);
    // Reads the path again; true when it names an existing folder.
    static bool IsPresent();
    // A file in the drive's root.
    static QString FilePath(const QString& name);
    // Writes bytes as the whole file at path on the drive (or another
    // medium the user plugs in): made anew under a name nothing else holds
    // and renamed over path, so that a link left under the name is replaced,
    // never written through, and the panel never reads half a file. False
    // with the system's reason.
    static bool WriteFile(const QString& path, const QByteArray& bytes, QString& reason);
    // Copies the plain file at path on the drive to target, a file of the
    // editor's own. A link under path is not followed (it could name any
    // file of this computer), nor is anything but a plain file read. False
    // with the system's reason.
    static bool CopyOff(const QString& path, const QString& target, QString& reason);
};
