/*
 * Turns uses of project addresses into entries in device addressing and keeps one place per
 * address record, which the entries share. Begin must come first, since without connections a PLC
 * address fails to register. Scans then register directly or through the Registrar visitor, and
 * PlaceOf reads the places later.
 */
#include "AddressCollection.h"

#include "AddressConversion.h"
#include "CommDataPass.h"
#include "StcAddr.h"

void AddressCollection::Begin(const CommConnect& connects, int target)
{
    m_Connects = &connects;
    m_Target = target;
    m_Failed = nullptr;
    m_FailedRole.clear();
    // m_Places is left alone here, so places from an earlier pass can still be read.
    entries.clear();
}

bool AddressCollection::Register(const StcAddr& addr, quint8 access, quint8 words, quint8 listKind,
                                 quint16 listPos, qint32 tableIndex)
{
    if (!CommDataPass::IsPlcAddr(addr))
        return true;
    StcComMapEntry entry;
    if (!m_Connects
        || !AddressConversion::ConvertAddr(*m_Connects, addr, access, words, listKind, listPos, TripleOf(addr),
                                           entry))
        return false;
    entry.TableIndex = tableIndex;
    entry.Addr = &addr;
    entries.append(entry);
    return true;
}

ObjectType::AddressVisitor AddressCollection::Registrar(quint8 listKind, quint16 listPos)
{
    return [this, listKind, listPos](bool inUse, StcAddr* addr, const QString& role, int, const AddressUses& uses) {
        if (!inUse)
            return;
        for (const AddressUse& use : uses.uses) {
            const quint8 kind = use.alwaysList ? quint8(StcComMapEntry::AlwaysList) : listKind;
            // Register stands first in the condition, so later uses are still registered after a
            // strict failure has been recorded.
            if (!Register(*addr, use.access, use.words, kind, listPos) && uses.strict && !m_Failed) {
                m_Failed = addr;
                m_FailedRole = role;
            }
        }
    };
}

StcRegTriple* AddressCollection::TripleOf(const StcAddr& addr)
{
    return &m_Places[&addr];
}

StcRegTriple AddressCollection::PlaceOf(const StcAddr& addr) const
{
    const auto it = m_Places.find(&addr);
    // An unknown address yields a default triple and, unlike in TripleOf, creates no place.
    return it == m_Places.end() ? StcRegTriple() : it->second;
}
