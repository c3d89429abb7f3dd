#pragma once
#include <QObject>
#include <QString>

class QDataStream;

// Where the panel keeps history data and history alarms: local flash or a
// USB disk under a file name.
class HMIStorage : public QObject
{
    Q_OBJECT
public:
    explicit HMIStorage(QObject* parent = nullptr);

    QString dataPlace;                // tr("本地FLASH") or tr("U盘") as shown
    quint8 dataOnUsb = 0;             // 0 local flash, 1 USB disk (not streamed)
    QString dataFileName = QStringLiteral("HsData");
    QString alarmPlace;
    quint8 alarmsOnUsb = 0;           // not streamed
    QString alarmFileName = QStringLiteral("HsAlarm");
    qint16 reserved[3] = {0, 0, 0};   // nothing edits them

    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s);
};
