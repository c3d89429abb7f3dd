#pragma once
#include "StcAlarmItem.h"

#include <QList>
#include <QString>

class QDataStream;
struct RecordContext;

// The project's alarm list with the pop-up window that opens on any alarm,
// a record of the panel configuration.
class AlarmItemTable
{
public:
    // what the two-byte stream count carries; the alarm table dialog stops there
    static constexpr int MaxAlarms = 0xFFFF;

    int SaveToStream(QDataStream& s) const;
    // Reading stops at a damaged alarm, which is not taken over.
    int LoadFromStream(QDataStream& s, const RecordContext& context);

    QList<StcAlarmItem> alarms;
    bool popupOnAlarm = false;                    // open a pop-up window when an alarm comes
    qint16 popupPos = 0;                          // its position in the window list, set by the build
    QString popupNumber = QStringLiteral("000");  // its number, three digits
};
