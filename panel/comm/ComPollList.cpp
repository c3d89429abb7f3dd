#include "ComPollList.h"

#include "ProtocolFactory.h"

namespace ComPollList {

namespace {

// Whether a request from the group's first entry to `end` (one past its
// last unit) is no longer than the driver reads at once.
bool WithinLongestRead(qint8 protocol, const StcComDataMap& first, int end)
{
    if (protocol == ProtocolFactory::ModbusRtu)
        return true;
    const bool bits = first.BitMode == BitKind;
    return end - first.DevAddr <= ProtocolFactory::LongestRead(protocol, quint8(first.RegCode), bits);
}

} // namespace

void AddList(const QList<unsigned short>& from, QList<unsigned short>& into)
{
    // a list merged into nothing is itself, shared rather than copied
    if (into.isEmpty()) {
        into = from;
        return;
    }
    int at = 0;
    for (unsigned short value : from) {
        while (at < into.size() && into.at(at) < value)
            ++at;
        if (at < into.size() && into.at(at) == value)
            continue;
        into.insert(at, value);
        ++at;
    }
}

void AppendList(const QVector<QList<unsigned short>>& groups, QList<unsigned short>& into)
{
    for (const QList<unsigned short>& group : groups)
        into.append(group);
}

QList<unsigned short> ForFrame(const StcComChannel& block, int frame)
{
    return ForScreens(block, frame, 0);
}

const QList<unsigned short>& KeptFrameLists::ForFrame(const StcComChannel& block, int frame)
{
    int at = 0;
    while (at < m_Entries.size() && m_Entries.at(at).frame != frame)
        ++at;
    if (at == m_Entries.size()) {
        if (m_Entries.size() == Kept)
            m_Entries.removeLast();
        m_Entries.prepend({frame, ComPollList::ForFrame(block, frame)});
    } else if (at > 0) {
        m_Entries.move(at, 0);
    }
    return m_Entries.constFirst().list;
}

QList<unsigned short> ForScreens(const StcComChannel& block, int frame, quint64 openDialogs)
{
    // Window numbers above 63 have no bit in the mask.
    const auto isOpen = [openDialogs](int i) { return i < 64 && (openDialogs & (quint64(1) << i)); };
    QList<unsigned short> list = block.alwaysList;
    if (frame >= 0 && frame < block.frameLists.size())
        AddList(block.frameLists.at(frame), list);
    for (int i = 0; i < block.dialogLists.size(); ++i) {
        if (isOpen(i))
            AddList(block.dialogLists.at(i), list);
    }
    AppendList(block.alwaysGroups, list);
    if (frame >= 0 && frame < block.frameGroups.size())
        AppendList(block.frameGroups.at(frame), list);
    for (int i = 0; i < block.dialogGroups.size(); ++i) {
        if (isOpen(i))
            AppendList(block.dialogGroups.at(i), list);
    }
    return list;
}

bool IsReadContinue(const StcComChannel& block, unsigned short first, unsigned short current,
                    unsigned short next)
{
    const QList<StcComDataMap>& map = block.readMap;
    if (first >= map.size() || current >= map.size() || next >= map.size())
        return false;
    const StcComDataMap& f = map.at(first);
    const StcComDataMap& c = map.at(current);
    const StcComDataMap& n = map.at(next);
    if (c.IndirectStation != n.IndirectStation || c.Station != n.Station || c.RegCode != n.RegCode
        || !IsKnownKind(c.BitMode))
        return false;
    if (n.DevAddr < c.DevAddr)
        return false;
    const int readLimit = quint16(block.readLimit);
    const int mergeGap = quint16(block.mergeGap);
    if (c.BitMode == BitKind) {
        // Bit requests count bits: the limits are sixteen times as large.
        if (n.DevAddr > qMin(c.DevAddr + mergeGap * 16 + 1, 0xFFFF))
            return false;
        return qMin(f.DevAddr + readLimit * 16, 0xFFFF) >= n.DevAddr + n.WordCount
               && WithinLongestRead(block.protocol, f, n.DevAddr + 1);
    }
    // The byte areas of the Siemens driver are read per access kind.
    if (block.protocol == ProtocolFactory::SiemensPpi && (f.RegCode == 30 || f.RegCode == 31)
        && f.BitMode != n.BitMode)
        return false;
    if (n.DevAddr >= qMin(c.DevAddr + c.WordCount + mergeGap, 0xFFFF))
        return false;
    return qMin(f.DevAddr + readLimit, 0xFFFF) >= n.DevAddr + n.WordCount
           && WithinLongestRead(block.protocol, f, WordRequestEnd(block.protocol, n));
}

int WordRequestEnd(qint8 protocol, const StcComDataMap& entry)
{
    if (protocol == ProtocolFactory::SiemensPpi)
        return entry.DevAddr + 2 * entry.WordCount - 1;
    if (protocol == ProtocolFactory::ModbusCatalogue && entry.RegCode == 113)
        return entry.DevAddr + 1;
    return entry.DevAddr + entry.WordCount;
}

QVector<QVector<unsigned short>> ReadGroups(const StcComChannel& block, const QList<unsigned short>& list)
{
    QVector<QVector<unsigned short>> groups;
    for (int p = 0; p < list.size();) {
        QVector<unsigned short> group { list.at(p) };
        int i = p;
        while (i + 1 < list.size() && IsReadContinue(block, list.at(p), list.at(i), list.at(i + 1))) {
            group.append(list.at(i + 1));
            ++i;
        }
        groups.append(group);
        p = i + 1;
    }
    return groups;
}

} // namespace ComPollList
