#include "HConnect.h"

#include "CANParam.h"
#include "COMParam.h"
#include "EthernetParam.h"
#include "ExtendCommParam.h"
#include "RecordContext.h"
#include "Utility.h"

#include <QDataStream>

namespace HConnectTables {
// Register table of the KZ00 controller, in its order.
const StcRegType Kz00RegTypes[] = {
    {0, QStringLiteral("X"), 8, 0, 255},         {0, QStringLiteral("Y"), 8, 0, 255},
    {0, QStringLiteral("M"), 10, 0, 7999},       {0, QStringLiteral("SM"), 10, 8000, 8511},
    {0, QStringLiteral("S"), 10, 0, 999},        {0, QStringLiteral("T"), 10, 0, 255},
    {0, QStringLiteral("C"), 10, 0, 255},        {5, QStringLiteral("D_Bit"), 10, 0, 8511},
    {2, QStringLiteral("D"), 10, 0, 7999},       {2, QStringLiteral("SD"), 10, 8000, 8511},
    {2, QStringLiteral("TW"), 10, 0, 255},       {2, QStringLiteral("CW"), 10, 0, 199},
    {4, QStringLiteral("CD"), 10, 200, 255},
};
} // namespace HConnectTables

HConnect::HConnect(QObject* parent)
    : QObject(parent)
    , comParam(new COMParam(this))
    , canParam(new CANParam(this))
    , ethernetParam(new EthernetParam(this))
    , extendParam(new ExtendCommParam(this))
    , regTypes(DefaultRegTypes())
{
}

QList<StcRegType> HConnect::DefaultRegTypes()
{
    QList<StcRegType> rows;
    for (const StcRegType& row : HConnectTables::Kz00RegTypes)
        rows << row;
    return rows;
}

int HConnect::SaveToStream(QDataStream& s) const
{
    s << qint8(enabled ? 1 : 0) << qint8(number) << name << port << firm << model << qint8(portKind);
    s << comParam->serialType << qint32(comParam->baudRate) << qint8(comParam->dataBits)
      << qint8(comParam->stopBits) << Utility::GetParityText(comParam->parity);
    s << ethernetParam->ipAddress.toString() << qint16(ethernetParam->port);
    const ExtendCommParam& e = *extendParam;
    s << qint8(e.hmiStation) << qint8(e.deviceStation) << e.delay << e.timeout << qint8(e.retries)
      << qint8(e.blockGap) << qint8(e.readLength) << e.writeLength << e.multiStation;
    s << qint8(regTypes.size());
    for (const StcRegType& row : regTypes)
        row.SaveToStream(s);
    return 0;
}

int HConnect::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    quint8 enabledByte = 0, numberByte = 0, portKindByte = 0;
    s >> enabledByte >> numberByte >> name >> port >> firm >> model >> portKindByte;
    enabled = enabledByte != 0;
    number = numberByte;
    portKind = portKindByte;

    quint8 dataBits = 0, stopBits = 0;
    QString parityText;
    s >> comParam->serialType >> comParam->baudRate >> dataBits >> stopBits >> parityText;
    comParam->dataBits = dataBits;
    comParam->stopBits = stopBits;
    comParam->parity = Utility::GetParity(parityText);

    // the CAN settings are not stored: a load always leaves their defaults
    canParam->speed = CANParam().speed;
    canParam->sendPeriod = CANParam().sendPeriod;

    QString ipText;
    s >> ipText >> ethernetParam->port;
    // a text that is no address keeps the address held before
    const QHostAddress ip(ipText);
    if (!ip.isNull())
        ethernetParam->ipAddress = ip;

    ExtendCommParam& e = *extendParam;
    s >> e.hmiStation >> e.deviceStation >> e.delay >> e.timeout >> e.retries >> e.blockGap;
    if (context.ProjectAtLeast("V102T01"))
        s >> e.readLength;
    else
        e.readLength = 100;
    if (context.ProjectAtLeast(ProjectVersion::UnknownMatches("V109T03")))
        s >> e.writeLength;
    s >> e.multiStation;

    quint8 rowCount = 0;
    s >> rowCount;
    regTypes.clear();
    for (int i = 0; i < rowCount; ++i) {
        StcRegType row;
        row.LoadFromStream(s);
        if (s.status() != QDataStream::Ok)
            break;
        regTypes << row;
    }
    return 0;
}
