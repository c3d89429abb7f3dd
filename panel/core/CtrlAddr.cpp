#include "CtrlAddr.h"
#include "RegisterMemory.h"
#include "RetainDatabase.h"

#include <QIODevice>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

CtrlAddr g_CtrlAddr;
std::vector<quint8> g_ComCtrlBit;

namespace CtrlAddrFile {

const QString ConnectionName = QStringLiteral("SaveParamCon");
const QString FileName = QStringLiteral("SaveParam.db");

// A QStringList (qint32 count, then the strings) whose count is not trusted:
// every string takes at least its 4-byte length, so a seekable stream must
// still hold 4 bytes per name; there is at most one name per control bit.
bool ReadNames(QDataStream& stream, QStringList& names)
{
    qint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return false;
    qint64 room = 65536;
    const QIODevice* device = stream.device();
    if (device && !device->isSequential())
        room = qMin<qint64>(room, device->bytesAvailable() / 4);
    if (count < 0 || count > room) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    names.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        QString name;
        stream >> name;
        if (stream.status() != QDataStream::Ok)
            return false;
        names.append(name);
    }
    return true;
}

int PackedSize(int count)
{
    return (count + 7) / 8;
}

} // namespace CtrlAddrFile

void CtrlAddr::Init(QDataStream& stream)
{
    {
        QWriteLocker locker(&m_Lock);
        m_StationMap.clear();
        m_Count = 0;
        g_ComCtrlBit.clear();
    }

    quint16 count = 0;
    QStringList names;
    stream >> count;
    if (stream.status() != QDataStream::Ok || !CtrlAddrFile::ReadNames(stream, names))
        return;

    {
        QWriteLocker locker(&m_Lock);
        m_Count = count;
        g_ComCtrlBit.assign(count, 0);
    }
    RestoreSaved();

    // The editor writes channel "_" station "." bit index; a later name of
    // the same station replaces the earlier index. A name whose station part
    // is not a channel and station in their plain decimal form names no
    // station that is ever asked for.
    for (const QString& name : names) {
        const QString key = name.section(QLatin1Char('.'), 0, 0);
        bool ok = false;
        quint16 index = name.section(QLatin1Char('.'), -1).toUShort(&ok, 10);
        if (!ok)
            index = 0;
        bool channelOk = false;
        bool stationOk = false;
        const uint channel = key.section(QLatin1Char('_'), 0, 0).toUInt(&channelOk, 10);
        const uint station = key.section(QLatin1Char('_'), 1).toUInt(&stationOk, 10);
        if (!channelOk || !stationOk || channel > 255 || station > 255
            || key != StationKeyText(quint8(channel), quint8(station)))
            continue;
        m_StationMap.insert(StationKey(quint8(channel), quint8(station)), index);
    }
}

void CtrlAddr::RestoreSaved()
{
    QMutexLocker dbLocker(&RetainDatabase::Lock());
    QSqlDatabase db = RetainDatabase::Connection(CtrlAddrFile::ConnectionName, CtrlAddrFile::FileName);
    if (!db.open())
        return;
    {
        QSqlQuery query(db);
        const bool selected = query.exec(QStringLiteral("select * from Ctrl"));
        if (selected && query.next() && query.value(0).type() == QVariant::ByteArray) {
            const QByteArray saved = query.value(0).toByteArray();
            QWriteLocker locker(&m_Lock);
            const int bits = qMin<int>(m_Count, saved.size() * 8);
            for (int k = 0; k < bits; ++k)
                g_ComCtrlBit[k] = (quint8(saved.at(k / 8)) >> (k % 8)) & 1;
        } else {
            // No usable row: start the table again with every bit 0.
            if (selected)
                query.exec(QStringLiteral("DROP TABLE Ctrl"));
            query.exec(QStringLiteral("create table Ctrl (data BLOB)"));
            query.prepare(QStringLiteral("insert into Ctrl (data) values (?)"));
            query.addBindValue(QByteArray(CtrlAddrFile::PackedSize(m_Count), '\0'));
            query.exec();
        }
    }
    db.close();
}

QByteArray CtrlAddr::Packed()
{
    QReadLocker locker(&m_Lock);
    QByteArray packed(CtrlAddrFile::PackedSize(m_Count), '\0');
    for (int k = 0; k < m_Count; ++k) {
        if (g_ComCtrlBit[k])
            packed[k / 8] = char(quint8(packed.at(k / 8)) | (1 << (k % 8)));
    }
    return packed;
}

bool CtrlAddr::SaveCtrl()
{
    return RetainDatabase::Store(CtrlAddrFile::ConnectionName, CtrlAddrFile::FileName, QStringLiteral("Ctrl"),
                                 QStringLiteral("UPDATE Ctrl set data = :data"), Packed(), "control bits");
}

bool CtrlAddr::GetCtrlAddrValue(quint16 index)
{
    QReadLocker locker(&m_Lock);
    return index < m_Count && g_ComCtrlBit[index] != 0;
}

void CtrlAddr::SetAddrValue(quint16 index, bool value)
{
    QWriteLocker locker(&m_Lock);
    if (index >= m_Count || (g_ComCtrlBit[index] != 0) == value)
        return;
    g_ComCtrlBit[index] = value ? 1 : 0;
    // the screens show the control bits as they show registers
    NoteRegisterChange();
}

QString CtrlAddr::StationKeyText(quint8 channel, quint8 station)
{
    return QStringLiteral("%1_%2").arg(channel).arg(station);
}

quint16 CtrlAddr::StationKey(quint8 channel, quint8 station)
{
    return quint16(channel << 8 | station);
}

bool CtrlAddr::CheckCtrlAddr(quint8 channel, quint8 station)
{
    const auto it = m_StationMap.constFind(StationKey(channel, station));
    if (it == m_StationMap.constEnd())
        return true;
    return !GetCtrlAddrValue(it.value());
}
