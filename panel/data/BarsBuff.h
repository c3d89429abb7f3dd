#pragma once
// The bar buffers of the project's data-group displays: one buffer per
// display, holding the latest sample of each of its groups of consecutive
// registers. The host window's 1 s tick samples them in the GUI thread
// (Refresh), whatever screen is shown; the bar charts read them by their
// place in the list. GUI thread only, so there is no lock.
#include "StcRegTriple.h"

#include <QDataStream>
#include <QList>
#include <QVector>

struct StcBarData
{
    bool readAutoReset = false;       // write false to the read bit after a sample
    bool clearAutoReset = false;      // write false to the clear bit after a clear
    quint8 valueCount = 0;            // values read from each group's start register
    quint8 groupCount = 0;
    QList<StcRegTriple> startRegisters;   // one per group
    StcRegTriple readBit;
    StcRegTriple clearBit;
    QVector<QVector<double>> values;      // the latest sample, one vector per group
    quint64 readMark = 0;                 // the image's delivery count at the last sample
    quint64 clearedMark = 0;              // and when the clear bit last emptied the groups

    // Empties every group, then reads value-count values of each group, all
    // with the value class of the first start register; a group whose read
    // fails gets zeros, a class above float leaves every group empty. BCD
    // registers are decoded.
    void ReadData();
    // Whether every group's start register holds a value its device sent
    // (a register of the panel's own memory always does).
    bool Delivered() const;
};

class BarsBuff
{
public:
    // Reads the bar block of the parameter file in place of the list; false
    // when it is damaged (the buffers read before the damage are kept).
    bool Init(QDataStream& stream);
    void Clear() { m_Buffers.clear(); }

    // One 1 s pass; true when any buffer took a sample or was emptied.
    bool Refresh();
    // A copy of the buffer's values, one vector per group; empty for a
    // position that names no buffer.
    QVector<QVector<double>> GetOneBarBuff(quint16 buffer) const;

    const QList<StcBarData>& Buffers() const { return m_Buffers; }

private:
    QList<StcBarData> m_Buffers;
};

extern BarsBuff g_BarsBuff;
