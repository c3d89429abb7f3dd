#include "CommConnect.h"

#include "ExtendCommParam.h"
#include "HConnect.h"
#include "RecordContext.h"

#include <QDataStream>

namespace CommConnectTables {
// The default connection set of a new project; every entry starts from the
// HConnect defaults.
struct DefaultConnect
{
    const char* name;   // source text of the context "CommConnect"
    const char* port;
    const char* firm;
    const char* model;
    int portKind;
    bool enabled;
};
const DefaultConnect Defaults[CommConnect::ConnectCount] = {
    {QT_TRANSLATE_NOOP("CommConnect", "内部存储器"), "internal", "Vorlex", "QNS1", 0, true},
    {QT_TRANSLATE_NOOP("CommConnect", "连接1"), "COM1", "Vorlex", "KZ00", 1, false},
    {QT_TRANSLATE_NOOP("CommConnect", "连接2"), "COM2", "Vorlex", "KZ00", 1, false},
    {QT_TRANSLATE_NOOP("CommConnect", "连接3"), "Ethernet", "Modbus TCP", "Modbus Master TCP/IP", 2, false},
    {QT_TRANSLATE_NOOP("CommConnect", "连接4"), "CAN", "Vorlex", "KZ00", 3, false},
};

// Register table of the panel's own memory (connection 0).
const StcRegType PanelMemoryRegTypes[] = {
    {5, QStringLiteral("HW_Bit"), 10, 0, 65535},
    {2, QStringLiteral("HW"), 10, 0, 65535},
    {2, QStringLiteral("HRW"), 10, 0, 65535},
};

const int EthernetPosition = 3;
const qint16 EthernetTimeout = 1000;
} // namespace CommConnectTables

CommConnect::CommConnect(QObject* parent)
    : QObject(parent)
{
    using namespace CommConnectTables;
    for (int i = 0; i < ConnectCount; ++i) {
        const DefaultConnect& d = Defaults[i];
        auto* c = new HConnect(this);
        c->number = i;
        c->name = tr(d.name);
        c->port = QString::fromLatin1(d.port);
        c->firm = QString::fromLatin1(d.firm);
        c->model = QString::fromLatin1(d.model);
        c->portKind = d.portKind;
        c->enabled = d.enabled;
        connects << c;
    }
    connects[0]->regTypes.clear();
    for (const StcRegType& row : PanelMemoryRegTypes)
        connects[0]->regTypes << row;
    connects[EthernetPosition]->extendParam->timeout = EthernetTimeout;
}

int CommConnect::SaveToStream(QDataStream& s) const
{
    s << qint8(disconnectOnLoss ? 1 : 0) << qint8(disconnectRetries) << qint8(connects.size());
    for (const HConnect* c : connects)
        c->SaveToStream(s);
    return 0;
}

int CommConnect::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    quint8 lossByte = 0, retries = 0, count = 0;
    s >> lossByte >> retries >> count;
    disconnectOnLoss = lossByte != 0;
    disconnectRetries = retries;
    // Records beyond the entries the project holds are read and dropped, so
    // that the records after this list stay in place.
    for (int i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        if (i < connects.size()) {
            connects[i]->LoadFromStream(s, context);
        } else {
            HConnect surplus;
            surplus.LoadFromStream(s, context);
        }
    }
    return 0;
}
