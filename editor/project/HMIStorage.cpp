/*
 * Streams the two storage places as the text shown to the user and, on loading, derives the USB
 * flags from that text.
 */
#include "HMIStorage.h"

#include <QDataStream>

namespace HMIStorageRules {
// The place text as saved under the Chinese or the English interface.
bool IsUsbPlace(const QString& place)
{
    // Any other text, an empty one included, counts as not USB.
    return place == QStringLiteral("U盘") || place == QLatin1String("USB Flicker Drive");
}
} // namespace HMIStorageRules

HMIStorage::HMIStorage(QObject* parent)
    : QObject(parent)
    , dataPlace(tr("本地FLASH"))
    , alarmPlace(tr("本地FLASH"))
{
}

int HMIStorage::SaveToStream(QDataStream& s) const
{
    s << dataPlace << dataFileName << alarmPlace << alarmFileName;
    // The reserved words fill six bytes of the record; without them, whatever follows would be
    // read from the wrong position.
    for (qint16 word : reserved)
        s << word;
    return 0;
}

int HMIStorage::LoadFromStream(QDataStream& s)
{
    s >> dataPlace >> dataFileName >> alarmPlace >> alarmFileName;
    for (qint16& word : reserved)
        s >> word;
    if (HMIStorageRules::IsUsbPlace(dataPlace))
        dataOnUsb = 1;
    if (HMIStorageRules::IsUsbPlace(alarmPlace))
        alarmsOnUsb = 1;
    return 0;
}
