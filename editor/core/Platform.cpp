/*
 * Answers questions whose answers depend on the system: which program a process runs, where the
 * user's folders are, and which serial ports, network addresses and USB disks exist. The functions
 * keep no state, so each call asks again and its result may be out of date soon after. A process,
 * port, address or disk lookup that finds nothing gives an empty string or list, not an error. The
 * helpers in the unnamed namespace serve UsbDisks, which joins the kernel's device tree with the
 * mount table by device file name.
 */
#include "Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QFontDatabase>
#include <QFontInfo>
#include <QNetworkInterface>
#include <QSerialPortInfo>
#include <QStandardPaths>

#include "TransferProtocol.h"

#ifdef Q_OS_WIN
#include <windows.h>
#include <tlhelp32.h>
#endif

QString Platform::ProcessExecutableName(qint64 pid)
{
    if (pid <= 0)
        return QString();
#ifdef Q_OS_WIN
    QString name;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return name;
    PROCESSENTRY32W entry;
    // Process32FirstW fails unless the structure's size is filled in beforehand.
    entry.dwSize = sizeof(entry);
    // Both ways out of the loop lead to CloseHandle, so the snapshot is released whether or not
    // the process was found.
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (qint64(entry.th32ProcessID) == pid) {
            name = QString::fromWCharArray(entry.szExeFile);
            break;
        }
    }
    CloseHandle(snapshot);
    return name;
#else
    const QString procDir = QStringLiteral("/proc/%1").arg(pid);
    if (!QFileInfo(procDir).isDir())
        return QString();
    // A process that was killed stays listed until its parent collects its
    // exit status (a launcher may never do so); it runs no program any more.
    QFile stat(procDir + "/stat");
    if (stat.open(QIODevice::ReadOnly)) {
        // The state follows the command name in parentheses, which may
        // itself hold a parenthesis.
        const QByteArray line = stat.readAll();
        const int end = line.lastIndexOf(')');
        // In "42 (a) b) S 1" the last parenthesis is at 8 and the state at 10. A line too short
        // for a state gives '?', which counts as running.
        const char state = end >= 0 && end + 2 < line.size() ? line.at(end + 2) : '?';
        if (state == 'Z' || state == 'X' || state == 'x')
            return QString();
    }
    QString exe = QFile::symLinkTarget(procDir + "/exe");
    if (!exe.isEmpty()) {
        // a program replaced on disk while it runs
        const QString deleted = QStringLiteral(" (deleted)");
        // "/opt/tool (deleted)" is cut to "/opt/tool" and gives "tool"; uncut, the name would not
        // compare equal to the program's.
        if (exe.endsWith(deleted))
            exe.chop(deleted.size());
        return QFileInfo(exe).fileName();
    }
    // The link of another user's process cannot be read; its command name
    // (at most 15 characters) is the best name there is.
    QFile comm(procDir + "/comm");
    if (comm.open(QIODevice::ReadOnly))
        return QString::fromLocal8Bit(comm.readAll()).trimmed();
    return QString();
#endif
}

QString Platform::OwnExecutableName()
{
    // Needs the application object to exist; Qt cannot tell the path before that.
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

QString Platform::EditorProgram(const QString& dir)
{
#ifdef Q_OS_WIN
    return dir + QStringLiteral("/QNTouch.exe");
#else
    return dir + QStringLiteral("/QNTouch");
#endif
}

QString Platform::DesktopDir()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Qt names a standard location even when the folder is missing, hence the check on the disk.
    return !desktop.isEmpty() && QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

QString Platform::DocumentsDir()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty())
        QDir().mkpath(documents);
    return documents;
}

QStringList Platform::StandInFamilies()
{
#ifdef Q_OS_WIN
    return QStringList();
#else
    const QStringList installed = QFontDatabase().families();
    QStringList families;
    for (const QString& name : {QStringLiteral("Times New Roman"), QStringLiteral("宋体"), QStringLiteral("SimSun")}) {
        if (installed.contains(name))
            continue;
        // QFontInfo tells the family really used, not the one asked for. If "SimSun" is missing
        // and another installed family is shown for it, the list gets "SimSun", not the
        // substitute.
        const QString shown = QFontInfo(QFont(name)).family();
        if (!shown.isEmpty() && installed.contains(shown))
            families << name;
    }
    return families;
#endif
}

QStringList Platform::SerialPortNames()
{
    QStringList names;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
#ifdef Q_OS_WIN
        names << port.portName();
#else
        // The emulated panel opens the port by this name as its device file.
        names << port.systemLocation();
#endif
    }
    return names;
}

QString Platform::PanelGadgetPort()
{
    // The variable wins without a check that such a port exists.
    const QString named = qEnvironmentVariable("QNTOUCH_PANEL_PORT");
    if (!named.isEmpty())
        return named;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
        // A port without USB ids reports 0 for them, so their presence is asked before they are
        // compared.
        if (port.hasVendorIdentifier() && port.hasProductIdentifier()
            && port.vendorIdentifier() == TransferProtocol::GadgetVendorId
            && port.productIdentifier() == TransferProtocol::GadgetProductId) {
#ifdef Q_OS_WIN
            return port.portName();
#else
            return port.systemLocation();
#endif
        }
    }
    return QString();
}

QString Platform::LocalPanelAddress()
{
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        const auto flags = adapter.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : adapter.addressEntries()) {
            const QHostAddress address = entry.ip();
            // With several matching adapters, the one the system lists first decides.
            if (address.protocol() == QAbstractSocket::IPv4Protocol
                && address.toString().startsWith(QLatin1String("192.")))
                return address.toString();
        }
    }
    return QString();
}

namespace {

QString ReadSysText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Kernel attribute files end with a new line; without the trim, comparisons such as the one
    // with "1" in UsbDisks would fail. A missing file reads like an empty one.
    return QString::fromUtf8(file.read(256)).trimmed();
}

// The mount table writes blanks, tabs, new lines and backslashes of a
// path as a backslash and three octal digits.
QString UnescapeMountField(const QByteArray& field)
{
    QByteArray out;
    for (int i = 0; i < field.size(); ++i) {
        bool octal = false;
        const int code = i + 3 < field.size() ? field.mid(i + 1, 3).toInt(&octal, 8) : 0;
        // In "My\040Disk" the digits 040 are octal for 32, a blank; the index skips them and the
        // loop's own step passes the backslash. Codes from 256 (octal 400) up do not fit a byte
        // and stay as written. Bytes are joined before the UTF-8 decoding so that multibyte
        // characters stay whole.
        if (field[i] == '\\' && octal && code < 256) {
            out.append(char(code));
            i += 3;
        } else {
            out.append(field[i]);
        }
    }
    return QString::fromUtf8(out);
}

// Device file -> mount point, first mount of each device.
QHash<QString, QString> ReadMounts(const QString& mountsFile)
{
    QHash<QString, QString> mounts;
    QFile file(mountsFile);
    if (!file.open(QIODevice::ReadOnly))
        return mounts;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        // Skips the empty piece after the last new line and file systems without a device file,
        // such as proc or tmpfs.
        if (fields.size() < 2 || !fields[0].startsWith("/dev/"))
            continue;
        const QString device = QString::fromUtf8(fields[0]);
        // A plain insert would let a later mount of the same device replace the first.
        if (!mounts.contains(device))
            mounts.insert(device, UnescapeMountField(fields[1]));
    }
    return mounts;
}

} // namespace

QList<UsbDisk> Platform::UsbDisks(const QString& sysRoot, const QString& mountsFile)
{
    // On Windows nothing is added and the list stays empty.
    QList<UsbDisk> disks;
#ifdef Q_OS_WIN
    Q_UNUSED(sysRoot)
    Q_UNUSED(mountsFile)
#else
    const QString root = QFileInfo(sysRoot).canonicalFilePath();
    // Empty when the root does not exist. The path must be canonical because the climb below
    // compares resolved disk paths with it.
    if (root.isEmpty())
        return disks;
    const QHash<QString, QString> mounts = ReadMounts(mountsFile);
    const QDir blocks(root + QStringLiteral("/block"));
    for (const QString& name : blocks.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        const QString block = blocks.filePath(name);
        if (ReadSysText(block + QStringLiteral("/removable")) != QLatin1String("1"))
            continue;
        // The USB device is the nearest folder above the disk with a vendor id.
        QString dir = QFileInfo(block).canonicalFilePath();
        // The entries under block are links, so the climb starts from the resolved folder. It ends
        // at the root at the latest, because the root itself no longer starts with root plus a
        // slash.
        while (dir.startsWith(root + QLatin1Char('/')) && !QFileInfo::exists(dir + QStringLiteral("/idVendor")))
            dir = QFileInfo(dir).path();
        if (!QFileInfo::exists(dir + QStringLiteral("/idVendor")))
            continue; // a removable disk that is not on USB (a card reader on the board)
        UsbDisk disk;
        disk.vendorId = ReadSysText(dir + QStringLiteral("/idVendor")).toUpper();
        disk.productId = ReadSysText(dir + QStringLiteral("/idProduct")).toUpper();
        disk.serial = ReadSysText(dir + QStringLiteral("/serial"));
        // A text that cannot be read is added as "", so the list has three entries in this fixed
        // order for every disk.
        for (const char* field : {"vendor", "model", "rev"})
            disk.diskIds << ReadSysText(block + QStringLiteral("/device/") + QLatin1String(field));
        // The whole disk or the first of its partitions that is mounted.
        QStringList devices{name};
        const QDir parts(block);
        // Partitions are subfolders named after their disk: "sdb" has "sdb1", "sdb2". They are
        // tried in name order, after the whole disk.
        for (const QString& part : parts.entryList({name + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot,
                                                   QDir::Name))
            devices << part;
        for (const QString& device : devices) {
            const QString mountPoint = mounts.value(QStringLiteral("/dev/") + device);
            if (!mountPoint.isEmpty()) {
                disk.mountPoint = mountPoint;
                break;
            }
        }
        // A disk with nothing mounted is listed too, with an empty mount point.
        disks << disk;
    }
#endif
    return disks;
}
