/*
 * Reads a recipe group back from its stream and checks that its parts agree in size. The load
 * takes the fixed fields first, then the names, types, addresses, values and digit counts; the
 * consistency check afterwards relies on the addresses and values it filled.
 */
#include "StcRecipeBuildData.h"

#include "StreamRead.h"

#include <QDataStream>

namespace StcRecipeBuildDataRead {

// A list written as a 32-bit count and its entries; the count is judged
// against the bytes left before anything is allocated.
template<typename T>
void ReadCountedList(QDataStream& s, QList<T>& list, qint64 entryBytes)
{
    list.clear();
    quint32 count = 0;
    s >> count;
    if (s.status() != QDataStream::Ok || !StreamRead::CountFits(s, count, entryBytes))
        return;
    list.reserve(int(count));
    for (quint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        T entry;
        s >> entry;
        list.append(entry);
    }
}

// Sum of the streamed fields of one StcRecipeDataType: five of one byte and three of two bytes.
constexpr qint64 PartAddrBytes = 11;

} // namespace StcRecipeBuildDataRead

void StcRecipeBuildData::Clear()
{
    editableInHmi = true;
    showRatioNumber = false;
    appendRatio = false;
    exchangeTable = false;
    useMappingAddr = false;
    mappingAddr = 0;
    partCount = 3;
    ratioCount = 1;
    for (QStringList& names : ratioNames)
        names.clear();
    for (QStringList& names : partNames)
        names.clear();
    dataTypes.clear();
    partAddrs.clear();
    data.clear();
    totalDigits.clear();
    fracDigits.clear();
}

int StcRecipeBuildData::LoadFromStream(QDataStream& s)
{
    using StcRecipeBuildDataRead::ReadCountedList;
    s >> editableInHmi >> showRatioNumber >> appendRatio >> exchangeTable >> useMappingAddr >> mappingAddr
        >> partCount >> ratioCount;
    for (QStringList& names : ratioNames)
        StreamRead::ReadStringList(s, names);
    for (QStringList& names : partNames)
        StreamRead::ReadStringList(s, names);
    dataTypes.clear();
    // The types have no count of their own in the stream, so partCount serves. As unsigned, a
    // damaged -1 becomes 65535 and has to pass the size check instead of silently giving an empty
    // list.
    const quint16 types = quint16(partCount);
    // Leaving here keeps the later lists as they were, so the stream's status must be checked
    // before the group is used.
    if (s.status() != QDataStream::Ok || !StreamRead::CountFits(s, types, 1))
        return 0;
    for (int i = 0; i < types; ++i) {
        qint8 type = 0;
        s >> type;
        dataTypes.append(type);
    }
    ReadCountedList(s, partAddrs, StcRecipeBuildDataRead::PartAddrBytes);
    ReadCountedList(s, data, 2);
    ReadCountedList(s, totalDigits, 2);
    ReadCountedList(s, fracDigits, 2);
    return 0;
}

qint64 StcRecipeBuildData::WordsPerRatio() const
{
    qint64 words = 0;
    for (const StcRecipeDataType& addr : partAddrs)
        words += addr.WordCount;
    return words;
}

bool StcRecipeBuildData::IsConsistent() const
{
    // Two ratios of components with 1 and 2 words need exactly 6 data words; 64-bit arithmetic
    // keeps the product from overflowing.
    return qint64(ratioCount) * WordsPerRatio() == qint64(data.size());
}
