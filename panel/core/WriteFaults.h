#pragma once
// The last write of each channel that did not reach its device as the
// operator meant it: refused by the device (an exception answer), or
// dropped because the device could not be reached. The polling thread
// reports it; the communication-error banner names its address on a line of
// its own for as long as it is held, a few seconds or until the operator
// touches the banner, so that the operator sees which write did not happen.
// It holds nothing else: the link's state shows in the channel's status.
// The hold is counted on the panel's steady clock.
#include <QMutex>
#include <QString>
#include <QtGlobal>

class WriteFaults
{
public:
    static constexpr int ChannelCount = 4;
    // How long a reported fault stays on the banner.
    static constexpr int HoldMs = 10000;

    struct Fault
    {
        bool dropped = false;   // never delivered; otherwise refused by the device
        quint16 code = 0;       // the result code that stopped it
        quint8 station = 0;
        bool bit = false;       // a single bit; otherwise words
        qint8 bitNo = -1;       // the bit inside a word register; -1 a bit of its own
        quint16 address = 0;    // device address

        // "bit 60", "bit 220.5" or "word 200".
        QString Where() const;
    };

    // Holds the channel's fault for HoldMs from now (replacing an earlier one).
    void Report(quint8 channel, const Fault& fault);
    // The channel's fault while it is held; false when there is none.
    bool Current(quint8 channel, Fault& fault) const;
    // The operator has seen the channel's fault: it is no longer held.
    void Dismiss(quint8 channel);
    void Clear();

private:
    struct Held
    {
        Fault fault;
        bool held = false;
        qint64 since = 0;   // the steady clock's milliseconds at the report
    };

    mutable QMutex m_Mutex;
    Held m_Held[ChannelCount];
};

extern WriteFaults g_WriteFaults;
