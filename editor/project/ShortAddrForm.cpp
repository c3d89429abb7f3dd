/*
 * Stores four fields of an address and reads them back in the same order; the switch variants put
 * a bool in front and leave the rest to Save and Load.
 */
#include "ShortAddrForm.h"

#include "StcAddr.h"

#include <QDataStream>

namespace ShortAddrForm {

void Save(QDataStream& s, const StcAddr& addr)
{
    s << addr.wordFlag << qint8(addr.connection) << addr.regName << addr.addrText;
}

void Load(QDataStream& s, StcAddr& addr)
{
    qint8 connection = 0;
    s >> addr.wordFlag >> connection >> addr.regName >> addr.addrText;
    // Undoes the signed cast in Save: connection 200 is stored as -56 and becomes 200 again.
    addr.connection = quint8(connection);
    const StcAddr defaults;
    addr.hwFlag = defaults.hwFlag;
    addr.station = defaults.station;
}

void SaveSwitch(QDataStream& s, bool enabled, const StcAddr& addr)
{
    s << enabled;
    Save(s, addr);
}

void LoadSwitch(QDataStream& s, bool& enabled, StcAddr& addr)
{
    s >> enabled;
    Load(s, addr);
}

} // namespace ShortAddrForm
