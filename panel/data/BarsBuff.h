#pragma once
// The sample buffers of the project's data groups (bar charts). So far the
// buffer definitions of the parameter file are read and kept; the sampling
// (Refresh) is not built yet.
#include "StcRegTriple.h"

#include <QDataStream>
#include <QList>

struct StcBarData
{
    bool autoResetRead = false;
    bool autoResetClear = false;
    qint8 valuesPerChannel = 0;
    QList<StcRegTriple> channels;   // the read start of each bar
    StcRegTriple readTrigger;
    StcRegTriple clearTrigger;
};

class BarsBuff
{
public:
    // Reads the bar section of the parameter file; false when it is damaged.
    bool Init(QDataStream& stream);

    const QList<StcBarData>& Buffers() const { return m_Buffers; }
    void Clear() { m_Buffers.clear(); }

private:
    QList<StcBarData> m_Buffers;
};

extern BarsBuff g_BarsBuff;
