#include "AlarmEvent.h"

#include "ParamFile.h"
#include "PublicFnc.h"
#include "StreamRead.h"
#include "StreamValues.h"

AlarmEvent g_AlarmEvent;

namespace AlarmEventFile {

// Kind, scan time, register, two empty variants, colour, empty list, jump.
constexpr int MinRecordBytes = 1 + 2 + 6 + 2 * 5 + 11 + 4 + 4 + 4;
// One watch register: attribute, address and send code.
constexpr int WatchBytes = 6;

bool ReadAlarm(QDataStream& stream, AlarmData& alarm)
{
    stream >> alarm.condition >> alarm.scanTime >> alarm.alarmRegister;
    StreamValues::ReadVariant(stream, alarm.firstValue);
    StreamValues::ReadVariant(stream, alarm.secondValue);
    stream >> StreamRead::Checked(alarm.textColour);
    StreamRead::ReadStringList(stream, alarm.messages);
    qint32 watches = 0;
    stream >> alarm.jump >> alarm.jumpKind >> alarm.jumpTarget >> watches;
    if (stream.status() != QDataStream::Ok || watches < 0
        || !StreamRead::CountFits(stream, quint64(watches), WatchBytes))
        return false;
    // A longer watch list is taken as none, but its entries are read all the
    // same: the next alarm starts after them.
    for (qint32 i = 0; i < watches; ++i) {
        StcRegTriple watch;
        stream >> watch;
        if (watches <= AlarmEvent::MaxWatchRegisters)
            alarm.watchRegisters.append(watch);
    }
    return stream.status() == QDataStream::Ok;
}

} // namespace AlarmEventFile

QString AlarmData::GetText() const
{
    const int language = g_PublicFnc.GetLanguage();
    if (language < messages.size() && !messages.at(language).isEmpty())
        return messages.at(language);
    return messages.value(0);
}

bool AlarmEvent::Init()
{
    m_Alarms.clear();
    m_PopupOn = false;
    m_PopupWindow = -1;
    return ParamFile::Read(QStringLiteral("AlarmParam"), [this](QDataStream& stream) { return Init(stream); });
}

bool AlarmEvent::Init(QDataStream& stream)
{
    m_Alarms.clear();
    bool configured = false;
    quint16 count = 0;
    stream >> configured >> m_PopupOn >> m_PopupWindow >> count;
    if (stream.status() != QDataStream::Ok
        || !StreamRead::CountFits(stream, configured ? count : 0, AlarmEventFile::MinRecordBytes))
        return false;
    for (int i = 0; configured && i < count; ++i) {
        AlarmData alarm;
        if (!AlarmEventFile::ReadAlarm(stream, alarm))
            return false;
        m_Alarms.append(alarm);
    }
    return ParamFile::ReadEnd(stream);
}
