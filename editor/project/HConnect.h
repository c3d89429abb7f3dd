#pragma once
#include "StcRegType.h"

#include <QList>
#include <QObject>
#include <QString>

class CANParam;
class COMParam;
class EthernetParam;
class ExtendCommParam;
class QDataStream;
struct RecordContext;

// One connection of the project: its port, the device on it (maker and
// model), the port and link settings and the device's register table. The
// four settings records are children of the connection.
class HConnect : public QObject
{
public:
    explicit HConnect(QObject* parent = nullptr);

    bool enabled = false;
    int number = 1;                               // equals the position in the connection list
    QString name = QStringLiteral("Connect");
    QString port = QStringLiteral("COM1");        // "internal", "COM1", "COM2", "Ethernet" or "CAN"
    QString firm = QStringLiteral("Vorlex");      // device maker as the device catalogue lists it
    QString model = QStringLiteral("KZ00");
    int portKind = 0;                             // 0 panel memory, 1 serial, 2 Ethernet, 3 CAN
    COMParam* comParam;
    CANParam* canParam;
    EthernetParam* ethernetParam;
    ExtendCommParam* extendParam;
    QList<StcRegType> regTypes;                   // the device's register table, in table order

    // The register table of the maker's controller KZ00, which a new
    // connection starts with.
    static QList<StcRegType> DefaultRegTypes();

    int SaveToStream(QDataStream& s) const;
    // Reads into this connection; fields an older project does not carry keep
    // their values, except the read length, which such projects had at 100.
    int LoadFromStream(QDataStream& s, const RecordContext& context);
};
