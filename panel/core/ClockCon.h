#pragma once
// The clock synchronisation with a PLC: the panel writes its date and time
// into seven PLC registers, or reads six of them and sets its own clock,
// periodically or on the rising edge of a trigger bit. All values travel as
// BCD: year, month, day, hour, minute, second, day of week (1 Monday ... 7
// Sunday; only written).
//
// The panel's clock is set through the command runner: "date", then, once
// date has finished, "hwclock", then "sync", so the hardware clock never
// takes the time before the system clock has it. The commands run on a
// thread of their own, never on the GUI thread that asks for them.
//
// The panel's clock is set only from PLC words that the device delivered
// since the last setting: a device that fell silent leaves its last time in
// the image, and setting the clock from it again would make the panel's
// clock stand still at that time.
#include "StcRegTriple.h"

#include <QDataStream>
#include <QDateTime>
#include <QList>

class ClockCon
{
public:
    // Reads the clock record of the panel-settings section.
    explicit ClockCon(QDataStream& stream);
    virtual ~ClockCon();

    bool ReadsFromPlc() const { return m_FromPlc; }
    bool Triggered() const { return m_Triggered; }
    quint8 Interval() const { return m_Interval; }
    const StcRegTriple& TimeRegister() const { return m_Time; }
    const StcRegTriple& TriggerBit() const { return m_Trigger; }

    // Every second, with the time list just built.
    void Run(QList<unsigned short>& list);

    // The current local date and time as the BCD list.
    static void GetBCDTime(QList<unsigned short>& list);
    static void GetBCDTime(QList<unsigned short>& list, const QDateTime& now);
    // Decodes the first six words; false for a nibble above 9 or an
    // impossible date or time.
    static bool SetBcdTime(QDateTime& out, QList<unsigned short>& list);
    // Sets the panel's system and hardware clock: the commands are started
    // and run after the ones asked for before; the call does not wait.
    static void SetSysDateTime(QDateTime& time);
    // Waits up to timeoutMs until every clock command asked for has ended;
    // false when some still run.
    static bool WaitForSysDateTime(int timeoutMs);

private:
    void Synchronise(QList<unsigned short>& list);

    bool m_FromPlc = false;
    bool m_Triggered = false;
    bool m_LastTrigger = false;
    quint8 m_Interval = 0;
    quint16 m_SecondCount = 0;
    StcRegTriple m_Time;
    StcRegTriple m_Trigger;
    quint64 m_TimeSeen = 0; // DeliveryMark() at the last setting from the PLC
};
