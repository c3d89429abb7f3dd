#pragma once
#include <QList>
#include <QObject>
#include <QStringList>

class HConnect;
class QDataStream;
struct RecordContext;

// The project's connection list: always the five connections panel memory,
// COM1, COM2, Ethernet and CAN, at the positions of their numbers. They are
// re-configured in place, never added or removed; the entries are children
// of the list.
class CommConnect : public QObject
{
    Q_OBJECT
public:
    enum { ConnectCount = 5 };

    explicit CommConnect(QObject* parent = nullptr);

    bool disconnectOnLoss = false;   // give a connection up after communication is lost
    int disconnectRetries = 3;       // 0..255
    QList<HConnect*> connects;       // position = connection number
    // The short names (CommData::GetFirmShortName) of the serial firm box's
    // items, which match stored firm texts of either interface language;
    // filled by the first connection dialog, not stored.
    QStringList firmShortNames;

    int SaveToStream(QDataStream& s) const;
    // Reads the stored connections into the existing entries, in order.
    int LoadFromStream(QDataStream& s, const RecordContext& context);
};
