#include "PanelFiles.h"

#include "ComDataBytes.h"
#include "PanelFormat.h"

#include <QBrush>
#include <QColor>
#include <QFile>
#include <QMap>

namespace PanelFiles {

namespace {
const qint8 End = -51;
} // namespace

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QList<QPair<const char*, QRect>> PlacesBeyondMeasure()
{
    return {{"left at the lowest int", QRect(QPoint(INT_MIN, 0), QPoint(0, 0))},
            {"top and bottom at the ends of int", QRect(QPoint(0, INT_MIN), QPoint(10, INT_MAX - 1))},
            {"wider than any screen", QRect(0, 0, 5000, 20)}};
}

QByteArray WithPlace(QByteArray list, const QRect& place, int at)
{
    return list.replace(at, 16, Bytes([&](QDataStream& s) { s << place; }));
}

QByteArray Bytes(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    write(s);
    return bytes;
}

void Triple(QDataStream& s, quint16 address, quint16 attribute)
{
    s << qint16(attribute) << qint16(address) << qint16(0);
}

void WriteUsers(QDataStream& s, const Users& u)
{
    s << u.start << u.master << quint32(u.users.size());
    for (const User& user : u.users)
        s << user.rights << user.name << user.password << user.enabled;
    const qint8 flags = qint8((u.currentRegister >= 0 ? 1 : 0) | (u.selectRegister >= 0 ? 2 : 0));
    s << u.autoLogout << u.logoutTime << flags;
    if (u.currentRegister >= 0)
        Triple(s, quint16(u.currentRegister));
    if (u.selectRegister >= 0)
        Triple(s, quint16(u.selectRegister), u.selectAttribute);
}

QByteArray Parameter(const Project& project)
{
    return Bytes([&](QDataStream& s) {
        // system words: screen saver, sounds, reserved, COM1 (RS-485,
        // 115200 baud, no parity, 1 stop bit, 8 data bits, gap, timeout,
        // delay, retries, own station), COM2, Ethernet
        const QList<qint16> words = {0, 0, 0, 0, 0, 0, 1, 7, 0, 0, 1, 10, 500, 0, 3, 1,
                                     2, 3, 0, 0, 1, 10, 500, 0, 3, 1, 10, 1000, 0, 3};
        for (qint16 word : words)
            s << word;
        // users: nobody at start, no master password, eight disabled users
        Users users;
        for (int i = 0; i < 8; ++i)
            users.users.append(User());
        WriteUsers(s, users);
        // screens
        s << qint8(project.dialogs) << qint8(0) << qint16(project.frames) << qint16(0) << qint16(0) << false
          << qint8(project.windowWord ? 2 : 0);
        if (project.windowWord) {
            // LW500 names the pop-up window, LW501 the frame
            s << qint8(2);
            Triple(s, 500);
            s << false << qint8(1);
            Triple(s, 501);
            s << false << qint8(0);
        }
        // panel settings: landscape, language 0 of the project's languages,
        // English system texts, the project's flicker period, no clock
        // synchronisation, no alarm flashing, system menu after 5 s, the
        // project's U-disk exports
        s << qint8(0) << qint8(0) << qint8(project.languages) << QStringLiteral("English") << false
          << project.flickerPeriod << false << false << QColor(Qt::red) << true << qint8(5)
          << !project.dataStick.isEmpty() << project.dataStick << !project.alarmStick.isEmpty()
          << project.alarmStick;
        // no curve, XY trend or bar buffers
        s << qint32(0) << qint32(0) << qint32(0) << End;
    });
}

QByteArray ComData(const Project& project)
{
    QMap<int, ComDataBytes::MasterBlock> masters;
    if (project.tcpPort != 0) {
        ComDataBytes::MasterBlock block;
        block.protocol = 2;
        block.driverName = QStringLiteral("Modbus TCP");
        block.address = QStringLiteral("127.0.0.1");
        block.port = qint16(project.tcpPort);
        ComDataBytes::MapEntry read;
        read.devAddr = 0;
        read.image = 0;
        ComDataBytes::MapEntry write;
        write.devAddr = 10;
        write.image = 10;
        block.readMap = project.tcpReadMap.isEmpty() ? QList<ComDataBytes::MapEntry>{read} : project.tcpReadMap;
        block.writeMap = project.tcpWriteMap.isEmpty() ? QList<ComDataBytes::MapEntry>{write} : project.tcpWriteMap;
        for (int i = 0; i < block.readMap.size(); ++i)
            block.alwaysList.append(quint16(i));
        for (int i = 0; i < project.frames; ++i)
            block.frameLists.append(QList<quint16>());
        for (int i = 0; i < project.dialogs; ++i)
            block.dialogLists.append(QList<quint16>());
        masters.insert(2, block);
    }
    QByteArray file = ComDataBytes::File(ComDataBytes::Head(project.imageWords), masters);
    if (project.com1Slave) {
        // slot 0 (the head's end, then the first slot marker) holds the slave
        const int slot0 = ComDataBytes::Head(project.imageWords).size();
        file.replace(slot0, 1, Bytes([](QDataStream& s) {
                         s << qint8(PanelFormat::SlaveSlotMarker) << QStringLiteral("Modbus RTU Slave") << End;
                     }));
    }
    return file;
}

QByteArray AlarmParam()
{
    // no alarm: not configured, no pop-up window, count 0
    return Bytes([](QDataStream& s) { s << false << false << qint16(-1) << qint16(0) << End; });
}

QByteArray LogParam()
{
    // one word variable, LW300
    return Bytes([](QDataStream& s) {
        s << true << qint16(1) << QStringLiteral("Speed") << true;
        Triple(s, 300);
        s << End;
    });
}

QByteArray HsParam(qint16 period)
{
    // one periodic group of two items
    return Bytes([period](QDataStream& s) {
        s << true << qint32(1);
        s << false << true << true << period;
        Triple(s, 0);
        s << false << qint32(1000) << qint32(899);
        Triple(s, 400, 7);
        s << qint32(2);
        Triple(s, 310);
        Triple(s, 311);
        s << QStringLiteral(",?,?");
        s << qint32(1) << qint32(0);
        s << qint32(1) << qint32(2) << qint8(0) << qint8(1) << qint32(2) << false << true << qint32(2) << 1.0f
          << 2.5f << qint32(2) << 0.0f << 1.0f;
        s << End;
    });
}

QByteArray RecipeParam()
{
    // not configured, no group, no control register
    return Bytes([](QDataStream& s) { s << false << qint16(0) << qint8(0); });
}

QByteArray EmptyFrame()
{
    return Bytes([](QDataStream& s) { s << true << QBrush(Qt::white) << End; });
}

} // namespace PanelFiles
