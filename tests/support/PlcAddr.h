#pragma once
#include "StcAddr.h"

// An address record of a PLC register: a word (or bit) address of `reg`
// at `text` on `connection`, sent to `station` (a panel word holding it
// when `hw` is set).
inline StcAddr PlcAddr(bool word, const QString& reg, const QString& text, int connection = 1, int station = 2,
                       int hw = 0)
{
    StcAddr a;
    a.wordFlag = word;
    a.regName = reg;
    a.addrText = text;
    a.connection = quint8(connection);
    a.station = qint16(station);
    a.hwFlag = quint8(hw);
    return a;
}
