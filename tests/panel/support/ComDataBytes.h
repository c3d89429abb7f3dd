#pragma once
// Communication files for the panel's tests, written field by field as the
// file's layout gives them (never by a program's own writer): the head with
// the control-bit section, then six slots with master blocks where given.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>

namespace ComDataBytes {

// One read-map or write-map entry (11 bytes).
struct MapEntry
{
    qint8 indirect = 0;
    qint16 station = 1;
    quint8 regCode = 0;
    qint8 kind = 0;
    quint8 length = 1;
    qint8 bit = 0;
    quint16 devAddr = 0;
    quint16 image = 0;
};

using Lists = QList<QList<quint16>>;

// A master channel block after its slot marker.
struct MasterBlock
{
    qint8 protocol = 0;
    QString driverName = QStringLiteral("Modbus RTU");
    QString address;   // written in slot 2 only, with the port
    qint16 port = 0;
    qint16 readLimit = 100;
    qint16 writeLimit = 1;
    qint16 mergeGap = 10;
    QList<quint16> alwaysList;
    Lists frameLists;    // one per frame of the project, no count in front
    Lists dialogLists;   // one per pop-up window
    Lists alwaysGroups;
    QList<Lists> frameGroups;
    QList<Lists> dialogGroups;
    Lists singleLists;
    QList<MapEntry> readMap;
    QList<MapEntry> writeMap;
    quint8 end = 0xCD;
};

QByteArray Master(const MasterBlock& block, int slot);
// Image size, the byte-order ranges, the control-bit count and names.
QByteArray Head(qint16 imageWords, const Lists& ranges = { { 0, 0 }, { 0, 0 } },
                const QStringList& ctrlNames = {});
// The head, then slots 0 to 5: a master block (marker 0xAB) where `masters`
// has one, else the empty marker 18.
QByteArray File(const QByteArray& head, const QMap<int, MasterBlock>& masters);

} // namespace ComDataBytes
