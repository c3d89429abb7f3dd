#include "NamedConnection.h"

#include <QByteArray>
#include <QMetaMethod>
#include <QObject>
#include <vector>

namespace NamedConnectionTable {

struct Known
{
    const QMetaObject* meta;
    QByteArray codedName;
    int index;
};

// A screen's objects are of a few dozen classes and follow a few names:
// a short list, searched through, is all it takes. Its length is bounded
// all the same; a name past it is found each time.
constexpr size_t MaxKnown = 512;

std::vector<Known>& KnownMethods()
{
    static std::vector<Known> known;
    return known;
}

int Find(const QMetaObject* meta, const char* codedName)
{
    const char code = codedName[0];
    const char* name = codedName + 1;
    const auto lookUp = [meta, code](const char* signature) {
        switch (code) {
        case '0' + QSIGNAL_CODE:
            return meta->indexOfSignal(signature);
        case '0' + QSLOT_CODE:
            return meta->indexOfSlot(signature);
        case '0' + QMETHOD_CODE:
            return meta->indexOfMethod(signature);
        default:
            return -1;
        }
    };
    const int index = lookUp(name);
    return index >= 0 ? index : lookUp(QMetaObject::normalizedSignature(name).constData());
}

} // namespace NamedConnectionTable

int NamedConnection::MethodIndex(const QMetaObject* meta, const char* codedName)
{
    using namespace NamedConnectionTable;
    if (!meta || !codedName || !codedName[0])
        return -1;
    std::vector<Known>& known = KnownMethods();
    for (const Known& entry : known) {
        if (entry.meta == meta && qstrcmp(entry.codedName.constData(), codedName) == 0)
            return entry.index;
    }
    const int index = Find(meta, codedName);
    if (known.size() < MaxKnown)
        known.push_back({meta, QByteArray(codedName), index});
    return index;
}

QMetaObject::Connection NamedConnection::Connect(const QObject* sender, const char* signal, const QObject* receiver,
                                                 const char* slot, Qt::ConnectionType type)
{
    // A queued connection made by names takes its argument types at once,
    // and fails when one is not registered: left to Qt.
    const bool named = sender && receiver && signal && slot && signal[0] == '0' + QSIGNAL_CODE
                       && (type & ~Qt::UniqueConnection) != Qt::QueuedConnection;
    const QMetaObject* senderMeta = named ? sender->metaObject() : nullptr;
    const QMetaObject* receiverMeta = named ? receiver->metaObject() : nullptr;
    const int signalIndex = named ? MethodIndex(senderMeta, signal) : -1;
    const int slotIndex = signalIndex >= 0 ? MethodIndex(receiverMeta, slot) : -1;
    // arguments that do not fit are reported by Qt
    if (slotIndex < 0
        || !QMetaObject::checkConnectArgs(senderMeta->method(signalIndex), receiverMeta->method(slotIndex)))
        return QObject::connect(sender, signal, receiver, slot, type);
    return QMetaObject::connect(sender, signalIndex, receiver, slotIndex, type);
}
