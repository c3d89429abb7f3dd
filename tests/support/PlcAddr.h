#pragma once
#include "StcAddr.h"
#include "StcRegTriple.h"
#include "Utility.h"

#include <QMetaType>
#include <QtGlobal>

// Address records as test data.
Q_DECLARE_METATYPE(StcAddr)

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

// The address record a dialog field's text parses to, as a word or bit
// address; a text that does not parse stops the test run.
inline StcAddr ParsedAddr(bool word, const QString& text)
{
    StcAddr addr;
    addr.wordFlag = word;
    QString error;
    if (!Utility::ParseAddrText(word, text, addr, error))
        qFatal("test address %s: %s", qPrintable(text), qPrintable(error));
    return addr;
}

// The register triple the editor makes of an address for a value of
// `dataType` shown in `radix`.
inline StcRegTriple RegTriple(quint8 dataType, int radix, const StcAddr& addr)
{
    StcRegTriple t;
    Utility::MakeRegTriple(dataType, radix, addr, t);
    return t;
}
