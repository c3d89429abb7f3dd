#pragma once
#include "StcAlarmItem.h"

#include <QList>
#include <QString>
#include <QThread>

class QDataStream;

// The project's alarm list with the pop-up window that opens on any alarm.
// It is also the worker thread that builds the probe of the panel's alarm
// database.
class AlarmItemTable : public QThread
{
    Q_OBJECT
public:
    // what the two-byte stream count carries; the alarm table dialog stops there
    static constexpr int MaxAlarms = 0xFFFF;

    explicit AlarmItemTable(QObject* parent = nullptr);
    ~AlarmItemTable() override;

    int SaveToStream(QDataStream& s) const;
    // Starts the probe when the stream held alarms. Reading stops at a damaged
    // alarm, which is not taken over.
    int LoadFromStream(QDataStream& s);

    QList<StcAlarmItem> alarms;
    bool popupOnAlarm = false;                    // open a pop-up window when an alarm comes
    qint16 popupPos = 0;                          // its position in the window list, set by the build
    QString popupNumber = QStringLiteral("000");  // its number, three digits
    qint64 probeDbSize = 0;                       // bytes of the last alarm probe database
    qint64 probeRows = 10000;                     // rows the probe inserts
    bool probeReady = true;

protected:
    void run() override;
};
