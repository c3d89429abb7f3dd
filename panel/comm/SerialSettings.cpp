#include "SerialSettings.h"

#include "RegisterMemory.h"

#include <QReadLocker>

SerialSettings SerialSettings::FromRegisters(quint16 base)
{
    SerialSettings s;
    QReadLocker locker(&g_InDateLock);
    s.baudIndex = quint8(LocalWord[base + 1]);
    s.parity = quint8(LocalWord[base + 2]);
    s.stopBits = quint8(LocalWord[base + 3]);
    s.dataBits = quint8(LocalWord[base + 4]);
    s.recvTimeoutMs = LocalWord[base + 6];
    s.delayMs = LocalWord[base + 7];
    s.retries = LocalWord[base + 8];
    return s;
}
