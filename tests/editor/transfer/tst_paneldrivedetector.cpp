// Detecting a panel plugged in by USB, on a stand-in for the kernel's device
// tree and mount table in a temporary folder: the same layout the system
// has (a disk under /sys/block linking into the USB device's folder, its
// partitions, the mount table with escaped blanks). Each row plugs, mounts
// and unplugs drives, looking after each step, and compares what is
// recorded for the transfer dialogs.
#include "EditorGlobals.h"
#include "PanelDriveDetector.h"
#include "TestAppDir.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The system's side: devices and mounts, written the way Linux shows them.
class FakeSystem
{
public:
    QString SysRoot() const { return dir.filePath(QStringLiteral("sys")); }
    QString MountsFile() const { return dir.filePath(QStringLiteral("mounts")); }
    QString Media(const QString& name) const { return dir.filePath(QStringLiteral("media/") + name); }

    // A USB device with one removable disk `block` (e.g. "sdb") and one partition.
    void Plug(const QString& block, const QString& vendor, const QString& product, bool removable = true,
              bool onUsb = true)
    {
        // Unplug deletes the folder built here for a USB drive, so the two paths must stay the
        // same.
        const QString usb = onUsb ? QStringLiteral("devices/pci0/usb1/1-%1").arg(block)
                                  : QStringLiteral("devices/platform/mmc%1").arg(block);
        // The disk sits four levels below the USB device's folder, so the vendor and product ids
        // are found only by going up from the disk.
        const QString disk = usb + QStringLiteral("/1-x:1.0/host6/target6/6:0:0:0");
        const QString blockDir = disk + QStringLiteral("/block/") + block;
        // Making the partition's folder (sdb/sdb1) also makes every folder above it. Write creates
        // none, so this has to come before the files.
        QDir(SysRoot()).mkpath(blockDir + QLatin1Char('/') + block + QLatin1Char('1'));
        // A disk that is not on USB gets no id files, so the ids given in its step are not used.
        if (onUsb) {
            // The kernel shows these ids as lower-case hex digits.
            Write(usb + QStringLiteral("/idVendor"), vendor.toLower());
            Write(usb + QStringLiteral("/idProduct"), product.toLower());
            Write(usb + QStringLiteral("/serial"), QStringLiteral("SN-") + block);
        }
        Write(disk + QStringLiteral("/vendor"), QStringLiteral("QN"));
        Write(disk + QStringLiteral("/model"), QStringLiteral("Panel disk"));
        Write(disk + QStringLiteral("/rev"), QStringLiteral("1.00"));
        Write(blockDir + QStringLiteral("/removable"), removable ? QStringLiteral("1") : QStringLiteral("0"));
        QDir(SysRoot()).mkpath(QStringLiteral("block"));
        QFile::link(SysRoot() + QLatin1Char('/') + blockDir, SysRoot() + QStringLiteral("/block/") + block);
        // A relative link counts from the folder that holds it: two up from .../6:0:0:0/block/sdb
        // is .../6:0:0:0, where vendor, model and rev lie.
        QFile::link(QStringLiteral("../.."), SysRoot() + QLatin1Char('/') + blockDir + QStringLiteral("/device"));
    }
    // Takes away the link, the device's folder and the mount entry together, so the next look
    // finds no trace of the drive. It fits drives plugged on USB, whose folder it names.
    void Unplug(const QString& block)
    {
        QFile::remove(SysRoot() + QStringLiteral("/block/") + block);
        QDir(SysRoot() + QStringLiteral("/devices/pci0/usb1/1-") + block).removeRecursively();
        Unmount(block);
    }
    void Mount(const QString& block, const QString& folder)
    {
        QDir().mkpath(Media(folder));
        QString path = Media(folder);
        // The folder on disk keeps its real blank and only the table has it escaped: "QN PANEL" is
        // listed as "QN\040PANEL".
        mounts[block] = path.replace(QLatin1Char(' '), QStringLiteral("\\040"));
        WriteMounts();
    }
    // Only the table entry goes; the disk stays plugged and the media folder stays on disk. A
    // block that was never mounted is fine, which Unplug relies on.
    void Unmount(const QString& block)
    {
        mounts.remove(block);
        WriteMounts();
    }

private:
    // Ends the text with a line break, as sysfs does, so a reader has to trim it. A failed QVERIFY
    // leaves only this function, but still fails the row.
    void Write(const QString& name, const QString& text)
    {
        QFile file(SysRoot() + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8() + '\n');
    }
    // Writes the whole table anew from the map. Until the first mount, unmount or unplug there is
    // no table file at all.
    void WriteMounts()
    {
        QFile file(MountsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Entries that are there on a normal system and belong to no plugged drive.
        file.write("sysfs /sys sysfs rw 0 0\n/dev/sda2 / ext4 rw 0 0\n");
        for (auto it = mounts.cbegin(); it != mounts.cend(); ++it)
            // the first partition is mounted
            file.write(QStringLiteral("/dev/%1 %2 vfat rw,nosuid 0 0\n")
                           .arg(it.key() + QLatin1Char('1'), it.value())
                           .toUtf8());
    }

    QTemporaryDir dir;
    // Block name to mount folder, already escaped for the table.
    QMap<QString, QString> mounts;
};

} // namespace

class TestPanelDriveDetector : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recordsThePanelAndItsDrive_data();
    void recordsThePanelAndItsDrive();
};

void TestPanelDriveDetector::recordsThePanelAndItsDrive_data()
{
    // Steps: "plug <block> <vendor> <product>", "mount <block> <folder>",
    // "unmount <block>", "unplug <block>", "plugfixed ..." (not removable),
    // "plugcard ..." (removable, not on USB). Expected: the two keys of
    // ConnectDevice.ini ("-" for a file never written) and g_PanelDrivePath;
    // folders are below the fake system's media folder.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("deviceNum");
    QTest::addColumn<QString>("iniFolder");
    QTest::addColumn<QString>("globalFolder");

    // The number is recorded without its leading zero: product 0101 gives "101".
    QTest::newRow("panel 0101 on drive F") << QStringList{"plug sdb 3020 0101", "mount sdb F"}
                                           << "101" << "F" << "F";
    QTest::newRow("each panel model")
        << QStringList{"plug sdb 3020 0070", "mount sdb F", "unplug sdb", "plug sdc 3020 0102", "mount sdc G"}
        << "102" << "G" << "G";
    QTest::newRow("already mounted at the first look") << QStringList{"plugmounted sdb 3020 0070 F"}
                                                       << "70" << "F" << "F";
    // Unlike a foreign stick, a panel without a mount leaves the file unwritten.
    QTest::newRow("not mounted yet: nothing recorded") << QStringList{"plug sdb 3020 0101"} << "-" << "" << "";
    QTest::newRow("mounted later") << QStringList{"plug sdb 3020 0101", "mount sdb F"} << "101" << "F" << "F";
    QTest::newRow("a blank in the mount folder") << QStringList{"plug sdb 3020 0101", "mount sdb QN PANEL"}
                                                 << "101" << "QN PANEL" << "QN PANEL";
    // A foreign drive is recorded too, as number 0 with an empty path.
    QTest::newRow("another vendor's stick") << QStringList{"plug sdb 1234 0101", "mount sdb F"} << "0" << "" << "";
    QTest::newRow("the panel vendor, another product") << QStringList{"plug sdb 3020 0103", "mount sdb F"}
                                                       << "0" << "" << "";
    // The removal clears the path but leaves the file as it was.
    QTest::newRow("panel unplugged") << QStringList{"plug sdb 3020 0101", "mount sdb F", "unplug sdb"}
                                     << "101" << "F" << "";
    QTest::newRow("a stick after the panel was unplugged")
        << QStringList{"plug sdb 3020 0101", "mount sdb F", "unplug sdb", "plug sdc 1234 5678", "mount sdc G"}
        << "0" << "" << "";
    // The number follows the drive that came last (70), while both paths stay with the first panel
    // (F).
    QTest::newRow("second panel not taken while the first is recorded")
        << QStringList{"plug sdb 3020 0101", "mount sdb F", "plug sdc 3020 0070", "mount sdc G"}
        << "70" << "F" << "F";
    QTest::newRow("a stick while the panel is attached")
        << QStringList{"plug sdb 3020 0101", "mount sdb F", "plug sdc 1234 5678", "mount sdc G"}
        << "0" << "F" << "F";
    // The path goes with the device, not with its mount; compare the unplugged row above.
    QTest::newRow("panel ejected, not unplugged: path kept")
        << QStringList{"plug sdb 3020 0101", "mount sdb F", "unmount sdb"} << "101" << "F" << "F";
    QTest::newRow("a fixed disk is no panel") << QStringList{"plugfixed sdb 3020 0101", "mount sdb F"}
                                              << "-" << "" << "";
    QTest::newRow("a removable disk not on USB") << QStringList{"plugcard mmcblk0 3020 0101", "mount mmcblk0 F"}
                                                 << "-" << "" << "";
}

void TestPanelDriveDetector::recordsThePanelAndItsDrive()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, deviceNum);
    QFETCH(QString, iniFolder);
    QFETCH(QString, globalFolder);

    TestAppDir app;
    g_AppDir = app.Path();
    // The global outlives a row, so a path left by the row before would show up in this one.
    g_PanelDrivePath.clear();
    FakeSystem system;
    QDir().mkpath(system.SysRoot() + QStringLiteral("/block"));
    // Declared after the fake system, so it is destroyed before the temporary folder is removed.
    PanelDriveDetector detector(nullptr, system.SysRoot(), system.MountsFile());
    for (int i = 0; i < steps.size(); ++i) {
        const QStringList words = steps[i].split(QLatin1Char(' '));
        const QString& verb = words[0];
        // Matches all four plug verbs but not "unplug", which only ends that way.
        if (verb.startsWith(QLatin1String("plug")))
            system.Plug(words[1], words[2], words[3], verb != QLatin1String("plugfixed"),
                        verb != QLatin1String("plugcard"));
        // The folder is whatever follows the fixed words, joined again because it may hold blanks:
        // from word 2 in "mount sdb QN PANEL", from word 4 in "plugmounted sdb 3020 0070 F".
        if (verb == QLatin1String("plugmounted") || verb == QLatin1String("mount"))
            system.Mount(words[1], words.mid(verb == QLatin1String("mount") ? 2 : 4).join(QLatin1Char(' ')));
        if (verb == QLatin1String("unmount"))
            system.Unmount(words[1]);
        if (verb == QLatin1String("unplug"))
            system.Unplug(words[1]);
        // No Scan follows Start here, so the row passes only if Start itself leads to a look. The
        // other rows call Scan directly and need no waiting.
        if (i == 0 && verb == QLatin1String("plugmounted"))
            detector.Start(60000); // the first look finds it attached
        else
            detector.Scan();
    }

    const QString ini = app.FilePath(QStringLiteral("ConnectDevice.ini"));
    // An empty name must stay empty, as Media would turn it into the media folder itself.
    const auto folder = [&](const QString& name) { return name.isEmpty() ? name : system.Media(name); };
    if (deviceNum == QLatin1String("-")) {
        QVERIFY2(!QFile::exists(ini), "nothing may be recorded");
    } else {
        QSettings record(ini, QSettings::IniFormat);
        // A missing key reads as an empty text, so the rows expecting "0" need it really written.
        QCOMPARE(record.value(QStringLiteral("Connect/DeviceNum")).toString(), deviceNum);
        QCOMPARE(record.value(QStringLiteral("Connect/DevicePath")).toString(), folder(iniFolder));
    }
    QCOMPARE(g_PanelDrivePath, folder(globalFolder));
}

// The moc output is included below because the Q_OBJECT class is defined in this source file, not
// in a header.
QTEST_MAIN(TestPanelDriveDetector)
#include "tst_paneldrivedetector.moc"
