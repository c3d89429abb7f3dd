#include "PanelDriveDetector.h"

#include "EditorGlobals.h"
#include "PanelDrive.h"

#include <QTimer>

namespace {

bool SameDevice(const UsbDisk& a, const UsbDisk& b)
{
    return a.vendorId == b.vendorId && a.productId == b.productId && a.serial == b.serial && a.diskIds == b.diskIds;
}

const UsbDisk* Find(const QList<UsbDisk>& disks, const UsbDisk& disk)
{
    for (const UsbDisk& other : disks)
        if (SameDevice(other, disk))
            return &other;
    return nullptr;
}

} // namespace

PanelDriveDetector::PanelDriveDetector(QObject* parent, const QString& sysRoot, const QString& mountsFile)
    : QObject(parent)
    , sysRoot(sysRoot)
    , mountsFile(mountsFile)
    , timer(new QTimer(this))
{
    connect(timer, &QTimer::timeout, this, &PanelDriveDetector::Scan);
}

void PanelDriveDetector::Start(int intervalMs)
{
    Scan();
    timer->start(intervalMs);
}

void PanelDriveDetector::Scan()
{
    const QList<UsbDisk> now = Platform::UsbDisks(sysRoot, mountsFile);
    // Removals first, so that a drive swapped between two looks frees the
    // recorded path before the new one arrives.
    for (const UsbDisk& old : seen) {
        const UsbDisk* still = Find(now, old);
        if (!still) {
            DeviceRemoved(old);
            if (!old.mountPoint.isEmpty())
                VolumeRemoved();
        } else if (!old.mountPoint.isEmpty() && still->mountPoint.isEmpty()) {
            VolumeRemoved();
        }
    }
    for (const UsbDisk& disk : now) {
        const UsbDisk* before = Find(seen, disk);
        if (!before) {
            DeviceArrived(disk);
            DiskArrived(disk);
        }
        if (!disk.mountPoint.isEmpty() && (!before || before->mountPoint.isEmpty()))
            VolumeArrived(disk.mountPoint);
    }
    seen = now;
}

int PanelDriveDetector::ModelOfIds() const
{
    return usbIds.size() < 2 ? 0 : PanelDrive::ModelCodeOf(usbIds[0], usbIds[1]);
}

void PanelDriveDetector::DeviceArrived(const UsbDisk& disk)
{
    usbIds = QStringList{disk.vendorId, disk.productId, disk.serial};
    arrivedModel = ModelOfIds();
}

void PanelDriveDetector::DiskArrived(const UsbDisk& disk)
{
    usbIds << disk.diskIds;
    arrivedModel = ModelOfIds();
}

void PanelDriveDetector::VolumeArrived(const QString& mountPoint)
{
    // Only the first drive that arrives while none is recorded is taken.
    if (arrivedModel != 0 && g_PanelDrivePath.isEmpty())
        g_PanelDrivePath = mountPoint;
    PanelDrive::Record(arrivedModel, g_PanelDrivePath);
}

void PanelDriveDetector::DeviceRemoved(const UsbDisk& disk)
{
    usbIds = QStringList{disk.vendorId, disk.productId, disk.serial};
    removedModel = ModelOfIds();
}

void PanelDriveDetector::VolumeRemoved()
{
    if (removedModel != 0 && !g_PanelDrivePath.isEmpty()) {
        g_PanelDrivePath.clear();
        arrivedModel = 0;
        removedModel = 0;
    }
}
