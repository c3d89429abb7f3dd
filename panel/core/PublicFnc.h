#pragma once
#include <QMutex>
#include <QString>

// The runtime's language, sound and panel services. So far it keeps the
// protocol name of each channel slot for the communication-error banner.
class PublicFnc
{
public:
    static constexpr int ChannelSlots = 4;

    // Stores the protocol name of channel slot 0-3; other slots are ignored.
    void SetProcotolStr(unsigned char slot, const QString& name);
    // The stored name of a slot; empty for an unknown slot.
    QString GetProtocol(unsigned char slot) const;

private:
    mutable QMutex m_Mutex;
    QString m_Protocols[ChannelSlots];
};

extern PublicFnc g_PublicFnc;
