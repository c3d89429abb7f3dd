/*
 * Streams the print settings as untagged fields, so both methods must keep the same order and
 * widths; parity travels as text and becomes a code again on loading.
 */
#include "HMIPrint.h"

#include "Utility.h"

#include <QDataStream>

HMIPrint::HMIPrint(QObject* parent)
    : QObject(parent)
{
}

int HMIPrint::SaveToStream(QDataStream& s) const
{
    s << printing << printerModel;
    s << printHistoryData << dataWithDate << dataWithTime << dataFilter << qint16(filterCount);
    s << printHistoryAlarms << alarmWithDate << alarmWithTime;
    s << port << qint32(baudRate) << qint8(dataBits) << Utility::GetParityText(parity) << qint8(stopBits);
    return 0;
}

int HMIPrint::LoadFromStream(QDataStream& s)
{
    // The members are int, so these locals set the widths read: a filterCount of 40000, written as
    // qint16, comes back as 40000 through quint16.
    quint16 count = 0;
    qint32 baud = 0;
    quint8 bits = 0, stops = 0;
    QString parityText;
    s >> printing >> printerModel;
    s >> printHistoryData >> dataWithDate >> dataWithTime >> dataFilter >> count;
    s >> printHistoryAlarms >> alarmWithDate >> alarmWithTime;
    s >> port >> baud >> bits >> parityText >> stops;
    filterCount = count;
    baudRate = baud;
    dataBits = bits;
    parity = Utility::GetParity(parityText);
    stopBits = stops;
    return 0;
}
