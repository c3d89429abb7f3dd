#include "BarsBuff.h"

#include "DataAccess.h"
#include "ParamFile.h"

#include <type_traits>

BarsBuff g_BarsBuff;

namespace BarsBuffFile {

// Flags, counts, an empty group list and two triples.
constexpr int MinRecordBytes = 20;
constexpr int TripleBytes = 6;

template<typename T>
void AppendGroup(const StcRegTriple& start, int count, QVector<double>& group)
{
    QList<T> read;
    if (!DataListRead<T>(start.address, start.attribute, count, read)) {
        group.fill(0.0, count);
        return;
    }
    const bool bcd = RegAttr::Base(start.attribute) == RegAttr::BaseBcd;
    for (const T& value : read) {
        if constexpr (std::is_integral<T>::value && std::is_unsigned<T>::value) {
            if (bcd) {
                // a BCD register holds its digits: 0x0100 is 100; one whose
                // digits are no BCD shows 0, as a failed read does
                bool ok = true;
                const T decoded = BcdFromDec<T>(value, &ok);
                group.append(ok ? double(decoded) : 0.0);
                continue;
            }
        }
        group.append(double(value));
    }
}

// Whether `bit`, which is set, is a request its device sent since `mark`
// (always for the panel's own bits); the mark becomes this look's moment.
bool Requested(const StcRegTriple& bit, quint64& mark)
{
    return DataListDeliveredAnew(bit.address, bit.attribute, RegAttr::Words(bit.attribute), mark);
}

} // namespace BarsBuffFile

void StcBarData::ReadData()
{
    using BarsBuffFile::AppendGroup;
    values = QVector<QVector<double>>(groupCount);
    if (startRegisters.isEmpty())
        return;
    const quint16 valueClass = RegAttr::ValueClass(startRegisters.first().attribute);
    if (valueClass > 4)
        return;
    for (int i = 0; i < values.size() && i < startRegisters.size(); ++i) {
        const StcRegTriple& start = startRegisters.at(i);
        switch (valueClass) {
        case 0:
            AppendGroup<unsigned short>(start, valueCount, values[i]);
            break;
        case 1:
            AppendGroup<short>(start, valueCount, values[i]);
            break;
        case 2:
            AppendGroup<unsigned int>(start, valueCount, values[i]);
            break;
        case 3:
            AppendGroup<int>(start, valueCount, values[i]);
            break;
        default:
            AppendGroup<float>(start, valueCount, values[i]);
            break;
        }
    }
}

bool StcBarData::Delivered() const
{
    // A group's values are one run from its start register, which a read
    // length shorter than the run takes in several requests: every word of
    // it must have come, or a part the device never sent shows as its 0.
    const int words = valueCount * RegAttr::Words(startRegisters.isEmpty() ? 0 : startRegisters.first().attribute);
    for (const StcRegTriple& start : startRegisters) {
        if (!DataListDeliveredSince(start.address, start.attribute, qMax(1, words), 0))
            return false;
    }
    return true;
}

bool BarsBuff::Init(QDataStream& stream)
{
    m_Buffers.clear();
    qint32 count = 0;
    stream >> count;
    // a negative count is one beyond every bound
    if (stream.status() != QDataStream::Ok
        || !StreamRead::CountFits(stream, quint32(count), BarsBuffFile::MinRecordBytes))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        StcBarData bar;
        stream >> bar.readAutoReset >> bar.clearAutoReset >> bar.valueCount >> bar.groupCount;
        if (!ParamFile::ReadCounted(stream, bar.startRegisters, BarsBuffFile::TripleBytes))
            return false;
        stream >> bar.readBit >> bar.clearBit;
        if (stream.status() != QDataStream::Ok)
            return false;
        bar.values = QVector<QVector<double>>(bar.groupCount);
        m_Buffers.append(bar);
    }
    return true;
}

bool BarsBuff::Refresh()
{
    bool changed = false;
    for (StcBarData& bar : m_Buffers) {
        const StcRegTriple& clear = bar.clearBit;
        if (DataRead<bool>(clear.address, clear.sendCode, clear.attribute)) {
            // A bit its device set before it fell silent is what its reset,
            // dropped while the device is away, put back into the image:
            // only a bit the device sent since the last clear clears (and
            // is reset) again.
            if (!BarsBuffFile::Requested(clear, bar.clearedMark))
                continue;
            if (!bar.values.isEmpty() && !bar.values.first().isEmpty()) {
                for (QVector<double>& group : bar.values)
                    group.clear();
                changed = true;
            }
            if (bar.clearAutoReset)
                DataWrite<bool>(clear.address, clear.sendCode, clear.attribute, false);
            continue;
        }
        const StcRegTriple& read = bar.readBit;
        // the bit's request waits for values its device has sent: before
        // the first answer the image's 0 would show as the device's; and a
        // read bit is a request as the clear bit is, once per delivery
        if (DataRead<bool>(read.address, read.sendCode, read.attribute) && bar.Delivered()
            && BarsBuffFile::Requested(read, bar.readMark)) {
            bar.ReadData();
            if (bar.readAutoReset)
                DataWrite<bool>(read.address, read.sendCode, read.attribute, false);
            changed = true;
        }
    }
    return changed;
}

QVector<QVector<double>> BarsBuff::GetOneBarBuff(quint16 buffer) const
{
    return buffer < m_Buffers.size() ? m_Buffers.at(buffer).values : QVector<QVector<double>>();
}
