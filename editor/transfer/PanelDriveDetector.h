#pragma once
// Notices a panel plugged in by USB, which shows up as a USB device with a
// disk, and records its model and the folder its disk is mounted at in
// g_PanelDrivePath and ConnectDevice.ini, where the transfer dialogs look.
// The system is looked at once a second; what changed since the last look
// is handled as the arrivals and removals the system reports elsewhere: a
// USB device, its disk, its volume.
#include <QObject>
#include <QStringList>

#include "Platform.h"

class QTimer;

class PanelDriveDetector : public QObject
{
    Q_OBJECT
public:
    // `sysRoot` and `mountsFile` are where the system lists its devices and
    // mounts (Platform::UsbDisks).
    explicit PanelDriveDetector(QObject* parent = nullptr, const QString& sysRoot = QStringLiteral("/sys"),
                                const QString& mountsFile = QStringLiteral("/proc/self/mounts"));

    // Looks now and then every `intervalMs`. Disks attached before the first
    // look count as arriving then.
    void Start(int intervalMs = 1000);
    void Scan();

    // The reports, in the order the system gives them for one drive.
    void DeviceArrived(const UsbDisk& disk);
    void DiskArrived(const UsbDisk& disk);
    void VolumeArrived(const QString& mountPoint);
    void DeviceRemoved(const UsbDisk& disk);
    void VolumeRemoved();

    QStringList usbIds;   // vendor, product, serial of the last device; the disk's texts behind them
    int arrivedModel = 0; // panel model code of the last device that arrived (0: not a panel)
    int removedModel = 0; // and of the last one removed

private:
    int ModelOfIds() const;

    QString sysRoot;
    QString mountsFile;
    QTimer* timer;
    QList<UsbDisk> seen;
};
