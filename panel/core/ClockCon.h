#pragma once
// The clock synchronisation with a PLC, as the parameter file describes it:
// the direction (the panel writes its time to the PLC or reads it from
// there), periodic or on a trigger bit, the period and the registers. So far
// the record is read and kept; the synchronisation itself is not run yet.
#include "StcRegTriple.h"

#include <QDataStream>

class ClockCon
{
public:
    // Reads the clock record of the panel-settings section.
    explicit ClockCon(QDataStream& stream);

    bool ReadsFromPlc() const { return m_FromPlc; }
    bool Triggered() const { return m_Triggered; }
    quint8 Interval() const { return m_Interval; }
    const StcRegTriple& TimeRegister() const { return m_Time; }
    const StcRegTriple& TriggerBit() const { return m_Trigger; }

private:
    bool m_FromPlc = false;
    bool m_Triggered = false;
    quint8 m_Interval = 0;
    StcRegTriple m_Time;
    StcRegTriple m_Trigger;
};
