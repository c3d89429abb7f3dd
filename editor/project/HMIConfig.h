#pragma once
#include "HMIAlarm.h"
#include "HMIDnld.h"
#include "HMIPrint.h"
#include "HMIStart.h"
#include "HMIStorage.h"
#include "HMIUserPsw.h"

#include <QObject>

class QDataStream;
struct RecordContext;

// Everything the HMI configuration dialog edits, as six records held by
// value and streamed in this order.
class HMIConfig : public QObject
{
    Q_OBJECT
public:
    explicit HMIConfig(QObject* parent = nullptr);

    HMIStart hmiStart;
    HMIAlarm hmiAlarm;
    HMIUserPsw hmiUserPsw;
    HMIDnld hmiDnld;
    HMIPrint hmiPrint;
    HMIStorage hmiStorage;

    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s, const RecordContext& context);
};
