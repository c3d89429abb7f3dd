#pragma once
#include "ObjectTypeRegistry.h"
#include "RecordContext.h"
#include "StcComMapEntry.h"
#include "StcRegTriple.h"

#include <QList>

#include <unordered_map>

class CommConnect;

// The PLC addresses of a build pass and where the communication file put
// them. The collection of a pass lists every use of an address in its
// device's addressing; writing the communication file then gives each
// address its image place and send code, which the panel records of the
// same pass ask for (the build hands this object to them as their address
// places). A place stays until a later pass reaches the address again, so
// a pass that takes the previous pass's communication file keeps its places.
class AddressCollection : public AddressPlaces
{
public:
    AddressCollection() = default;
    AddressCollection(const AddressCollection&) = delete;
    AddressCollection& operator=(const AddressCollection&) = delete;

    // Starts the collection of a pass for panel version `target` (102..109)
    // on the project's connections; the entries of an earlier pass go.
    void Begin(const CommConnect& connects, int target);

    const CommConnect* Connects() const { return m_Connects; }
    int Target() const { return m_Target; }

    // Registers one use of the project's address record `addr`: converts it
    // into its connection's device addressing and appends the entry. An
    // address that is no PLC address is not registered and counts as done;
    // false when the conversion fails.
    bool Register(const StcAddr& addr, quint8 access, quint8 words, quint8 listKind, quint16 listPos,
                  qint32 tableIndex = 0);

    // A visitor of addresses (objects, settings, macros) that registers
    // every use of each address in use for the poll list; an address that
    // cannot be converted is left out (tolerant registration).
    ObjectType::AddressVisitor Registrar(quint8 listKind, quint16 listPos);

    // The place of `addr`, created all zero on the first call.
    StcRegTriple* TripleOf(const StcAddr& addr);
    StcRegTriple PlaceOf(const StcAddr& addr) const override;

    // Every use registered in this pass, in registration order.
    QList<StcComMapEntry> entries;

private:
    const CommConnect* m_Connects = nullptr;
    int m_Target = 109;
    // A node container: the entries point at the places.
    std::unordered_map<const StcAddr*, StcRegTriple> m_Places;
};
