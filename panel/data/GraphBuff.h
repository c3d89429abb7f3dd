#pragma once
// The sample buffers of the project's real-time curves and XY trend charts,
// one list with the real-time curves first (the charts find their buffer by
// its place in the list). So far the buffer definitions of the parameter
// file are read and kept; the sampling (Refresh) is not built yet.
#include "StcRegTriple.h"

#include <QDataStream>
#include <QList>
#include <QReadWriteLock>

struct StcGraphBuffer
{
    quint8 kind = 0;   // GraphBuff::EnumControlType
    bool autoResetTrigger = false;
    bool autoResetClear = false;
    qint32 capacity = 0;
    bool triggerUsed = false;
    bool clearUsed = false;
    qint32 period = 0;   // 100 ms units
    qint8 xAxisMode = 0;
    StcRegTriple trigger;
    StcRegTriple clear;
    // real-time curves: one register per curve; XY trends: X then Y per curve
    QList<StcRegTriple> registers;
};

class GraphBuff
{
public:
    enum EnumControlType { RealTimeCurve = 0, XYTrend = 1 };

    // Reads the real-time curve section (kind 0) or the XY trend section
    // (kind 1) of the parameter file and appends its buffers; false when
    // the section is damaged.
    bool Init(QDataStream& stream, EnumControlType kind);

    int BufferCount() const;
    QList<StcGraphBuffer> Buffers() const;
    void Clear();

private:
    mutable QReadWriteLock m_Lock;
    QList<StcGraphBuffer> m_Buffers;
};

extern GraphBuff g_GraphBuff;
