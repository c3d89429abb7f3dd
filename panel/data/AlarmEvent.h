#pragma once
// The project's alarms. So far the alarm list of the AlarmParam file is
// read and kept, with the pop-up window the panel opens while an alarm is
// active; watching the alarm registers, the alarm store and its export are
// not built yet, so no alarm is ever active.
#include "ActiveAlarms.h"
#include "StcRegTriple.h"

#include <QColor>
#include <QDataStream>
#include <QList>
#include <QStringList>
#include <QVariant>

struct AlarmData
{
    qint8 condition = 0;   // 0 equal to the first value, 1 within, 2 outside the limits
    qint16 scanTime = 1;
    StcRegTriple alarmRegister;
    QVariant firstValue;
    QVariant secondValue;
    QColor textColour;
    QStringList messages;   // one per project language
    bool jump = false;
    qint8 jumpKind = 0;     // 0 a frame, else a pop-up window
    qint16 jumpTarget = -1;
    QList<StcRegTriple> watchRegisters;

    // The message in the panel's current language, or the first language's
    // where that one has none.
    QString GetText() const;
};

class AlarmEvent : public ActiveAlarms
{
public:
    static constexpr int MaxWatchRegisters = 8;

    // Reads <project folder>/AlarmParam; false when it cannot be opened, is
    // damaged or lacks its end byte.
    bool Init();
    bool Init(QDataStream& stream);

    // Whether the project opens a pop-up window while alarms are active, and
    // which.
    bool HasAlarmDialog() const { return m_PopupOn; }
    qint16 AlarmDialog() const { return m_PopupWindow; }
    const QList<AlarmData>& Alarms() const { return m_Alarms; }
    // The numbers of the active alarms.
    QList<quint16> GetAlarmIdList() const override { return QList<quint16>(); }
    // Whether the set of active alarms changed since a scrolling alarm bar
    // last looked: the alarm scan sets it, the first bar to see it clears it.
    bool GetAlarmChange() const { return m_AlarmChange; }
    void SetAlarmChange(bool changed) { m_AlarmChange = changed; }
    // The alarm of that number; null for a number the project has not.
    const AlarmData* Alarm(quint16 number) const
    {
        return number < m_Alarms.size() ? &m_Alarms.at(number) : nullptr;
    }

private:
    bool m_PopupOn = false;
    qint16 m_PopupWindow = -1;
    QList<AlarmData> m_Alarms;
    bool m_AlarmChange = false;
};

extern AlarmEvent g_AlarmEvent;
