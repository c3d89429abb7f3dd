#include "Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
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
    entry.dwSize = sizeof(entry);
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
    QString exe = QFile::symLinkTarget(procDir + "/exe");
    if (!exe.isEmpty()) {
        // a program replaced on disk while it runs
        const QString deleted = QStringLiteral(" (deleted)");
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
    const QString named = qEnvironmentVariable("QNTOUCH_PANEL_PORT");
    if (!named.isEmpty())
        return named;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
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
            if (address.protocol() == QAbstractSocket::IPv4Protocol
                && address.toString().startsWith(QLatin1String("192.")))
                return address.toString();
        }
    }
    return QString();
}
