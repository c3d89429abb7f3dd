#include "HMIConfig.h"

#include "RecordContext.h"

HMIConfig::HMIConfig(QObject* parent)
    : QObject(parent)
{
}

int HMIConfig::SaveToStream(QDataStream& s) const
{
    hmiStart.SaveToStream(s);
    hmiAlarm.SaveToStream(s);
    hmiUserPsw.SaveToStream(s);
    hmiDnld.SaveToStream(s);
    hmiPrint.SaveToStream(s);
    hmiStorage.SaveToStream(s);
    return 0;
}

int HMIConfig::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    hmiStart.LoadFromStream(s, context);
    hmiAlarm.LoadFromStream(s);
    hmiUserPsw.LoadFromStream(s, context);
    hmiDnld.LoadFromStream(s);
    hmiPrint.LoadFromStream(s);
    hmiStorage.LoadFromStream(s);
    return 0;
}
