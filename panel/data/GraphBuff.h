#pragma once
// The curve buffers of the project's real-time trend charts and XY trend
// charts: one buffer per chart, sampled every 100 ms by the timer thread
// whatever screen is shown, so that a chart shows the recent past as soon
// as its frame opens. One list holds the real-time charts' buffers first,
// then the XY trend charts'; a chart finds its buffer by its place in the
// list.
//
// The timer thread writes (Refresh) and the charts in the GUI thread read
// (GetBuff, GetXRange, ...), each under the list's lock; Refresh holds the
// write lock across its register reads and writes, so the register locks
// are always taken inside this one, never the other way round. Readers copy
// the points out and draw from their copies.
#include "CurveSamples.h"

#include <QDataStream>
#include <QList>
#include <QReadWriteLock>
#include <QVector>

#include <optional>

// One curve buffer: how it samples, and the points of each curve.
struct StcGraphData
{
    enum XPattern { SampleNumber = 0, AbsoluteTime = 1, RelativeTime = 2, XRegister = 3 };
    static constexpr int MaxCurves = 6;

    bool triggerAutoReset = false;    // write false to the trigger bit after a triggered sample
    bool clearAutoReset = false;      // write false to the clear bit after it was seen set
    quint8 curveCount = 0;
    qint32 recordCount = 0;           // the most points a curve keeps
    bool triggerUsed = false;         // sample only while the trigger bit is set
    bool clearUsed = false;           // the clear bit empties the buffer
    qint32 samplePeriod = 0;          // units of 100 ms
    qint32 countdown = 0;             // ms to the next sample
    QVector<quint16> valueAttributes, valueAddresses, valueSendCodes;   // Y of each curve
    QVector<quint16> xAttributes, xAddresses, xSendCodes;               // X of each curve (XY trends)
    quint16 trigger[3] = {0, 0, 0};   // attribute, address, send code
    quint16 clear[3] = {0, 0, 0};
    qint32 xPattern = SampleNumber;
    std::optional<qint64> startMs;    // relative time counts from here (pattern 2), steady clock
    quint64 sampledMark = 0;          // the image's delivery count at the last sample
    quint64 clearedMark = 0;          // and when the clear bit last emptied the buffer
    QVector<CurveSamples> samples;    // one per curve

    // The buffer records of the parameter file's two curve blocks; false for
    // a damaged record (more than six curves, a stream that ran out).
    bool ReadRealTimeCurve(QDataStream& stream);
    bool ReadXYTrend(QDataStream& stream);
    // One sample of every curve; false (and no sample) while a register of
    // a curve, or the read-trigger bit in use, holds no value its device
    // sent since the last sample: before its first answer, and while it is
    // silent, the image holds no value of the device's for this moment.
    bool ReadData();
    // Whether the clear bit, which is set, is a request its device sent
    // since the bit last emptied the buffer (always for the panel's own
    // bits); marks it taken.
    bool ClearRequested();
    // The x of curve's next sample.
    double GetNextX(quint8 curve) const;
    // Appends the points of curve whose x lies in [from, to], then up to
    // `extra` neighbouring points on each side (those before at the front).
    void GetData(quint8 curve, double from, double to, QVector<double>& xs, QVector<double>& ys, int extra) const;

private:
    bool ReadTriple(QDataStream& stream, quint16 (&triple)[3]);
    // False, the stream marked damaged, for more curves than a buffer holds.
    bool CurveCountFits(QDataStream& stream) const;
    bool Delivered() const;
    void ResetSamples();
};

class GraphBuff
{
public:
    enum EnumControlType { RealTimeCurve = 0, XYTrend = 1 };

    // Reads a block of buffer records (a qint32 count, then the records of
    // `kind`) and appends its buffers; false when the block is damaged (the
    // buffers read before the damage are kept).
    bool Init(QDataStream& stream, EnumControlType kind);
    void Clear();

    // A pass over every buffer for `passes` 100 ms passes of the clock (more
    // than one when the thread that calls it was held); a buffer takes at
    // most one sample a call. True when any buffer took a sample or was
    // emptied.
    bool Refresh(int passes = 1);

    // The points of `curve` of `buffer` with x in [from, to] and `extra`
    // neighbours on each side, appended to xs and ys.
    void GetBuff(quint16 buffer, quint8 curve, double from, double to, QVector<double>& xs, QVector<double>& ys,
                 int extra) const;
    // Every point of the curve, oldest first, in place of what xs and ys
    // held; nothing changes for a buffer or curve that does not exist.
    void GetBuff(quint16 buffer, quint8 curve, QVector<double>& xs, QVector<double>& ys) const;
    // The x of curve 0's oldest and newest points; false when there are none.
    bool GetXRange(quint16 buffer, double& first, double& last) const;
    double GetOldestX(quint16 buffer) const;
    double GetUpToDateX(quint16 buffer) const;
    // The value attribute word of each curve; empty for no buffer.
    QVector<unsigned short> GetDataType(quint16 buffer) const;
    quint8 GetDataNum(quint16 buffer) const;
    int GetDataLen(quint16 buffer) const;
    // The buffer's X-axis pattern, -1 for a position that names no buffer.
    int GetXAxisPattern(quint16 buffer) const;
    int BufferCount() const;

private:
    mutable QReadWriteLock m_Lock;
    QList<StcGraphData> m_Buffers;
};

extern GraphBuff g_GraphBuff;
