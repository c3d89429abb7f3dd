#pragma once
#include "ObjectTypeRegistry.h"
#include "RecordContext.h"
#include "StcComMapEntry.h"
#include "StcRegTriple.h"

#include <QList>
#include <QString>

#include <unordered_map>

class CommConnect;

// The PLC addresses of a build and where the communication file put them.
// The collection of a pass lists every use of an address in its device's
// addressing; writing the communication file then gives each address its
// image place and send code, which the panel records of the same pass ask
// for (the build hands this object to them as their address places). An
// address is known by its record in the project, so one collection serves
// one build, while the project stays as it is. A place stays until a later
// pass reaches the address again, so a pass that takes the previous pass's
// communication file keeps its places.
class AddressCollection : public AddressPlaces
{
public:
    AddressCollection() = default;
    AddressCollection(const AddressCollection&) = delete;
    AddressCollection& operator=(const AddressCollection&) = delete;

    // Starts the collection of a pass for panel version `target` (102..109)
    // on the project's connections; the entries of an earlier pass go.
    void Begin(const CommConnect& connects, int target);

    int Target() const { return m_Target; }

    // Registers one use of the project's address record `addr`: converts it
    // into its connection's device addressing and appends the entry. An
    // address that is no PLC address is not registered and counts as done;
    // false when the conversion fails.
    bool Register(const StcAddr& addr, quint8 access, quint8 words, quint8 listKind, quint16 listPos,
                  qint32 tableIndex = 0);

    // A visitor of addresses (objects, settings, macros) that registers
    // every use of each address in use for the poll list. An address that
    // cannot be converted is left out, unless it is strict: the first such
    // address is kept as the failure of the pass.
    ObjectType::AddressVisitor Registrar(quint8 listKind, quint16 listPos);
    // The first strict address since Begin that could not be converted, and
    // its role; null when there was none.
    const StcAddr* StrictFailure() const { return m_Failed; }
    QString StrictFailureRole() const { return m_FailedRole; }

    // The place of `addr`, created all zero on the first call.
    StcRegTriple* TripleOf(const StcAddr& addr);
    StcRegTriple PlaceOf(const StcAddr& addr) const override;

    // Every use registered in this pass, in registration order.
    QList<StcComMapEntry> entries;

private:
    const CommConnect* m_Connects = nullptr;
    int m_Target = 109;
    const StcAddr* m_Failed = nullptr;
    QString m_FailedRole;
    // A node container: the entries point at the places.
    std::unordered_map<const StcAddr*, StcRegTriple> m_Places;
};
