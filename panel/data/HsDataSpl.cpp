#include "HsDataSpl.h"

#include "ParamFile.h"

#include <QDebug>

namespace HsDataSplFile {
// The fixed fields of a group, an empty item list and an empty text.
constexpr int MinRecordBytes = 3 + 2 + 6 + 1 + 4 + 4 + 6 + 4 + 4;
constexpr int TripleBytes = 6;
} // namespace HsDataSplFile

HsDataSpl::HsDataSpl(QObject* parent)
    : QObject(parent)
{
}

void HsDataSpl::GetDataType(quint16 group, QVector<quint16>& attributes, const QVector<quint8>& items) const
{
    if (group >= m_Groups.size())
        return;
    const QList<StcRegTriple>& registers = m_Groups.at(group).items;
    attributes.clear();
    for (quint8 item : items) {
        if (item < registers.size())
            attributes.append(registers.at(item).attribute);
        else
            qDebug() << Q_FUNC_INFO << " : the index is out of range ";
    }
}

bool HsDataSpl::Init()
{
    m_Groups.clear();
    return ParamFile::Read(QStringLiteral("HsParam"), [this](QDataStream& stream) { return Init(stream); });
}

bool HsDataSpl::Init(QDataStream& stream)
{
    m_Groups.clear();
    bool enabled = false;
    qint32 count = 0;
    stream >> enabled >> count;
    if (stream.status() != QDataStream::Ok || count < 0
        || !StreamRead::CountFits(stream, quint64(count), HsDataSplFile::MinRecordBytes))
        return false;
    QList<StcHsParam> groups;
    for (qint32 i = 0; i < count; ++i) {
        StcHsParam group;
        stream >> group.stopWhenFull >> group.notify >> group.periodic >> group.interval >> group.trigger
            >> group.autoReset >> group.sampleCount >> group.notifyThreshold >> group.notifyBit;
        if (!ParamFile::ReadCounted(stream, group.items, HsDataSplFile::TripleBytes))
            return false;
        stream >> group.placeholders;
        if (stream.status() != QDataStream::Ok)
            return false;
        groups.append(group);
    }
    // every list below has one entry per group
    QList<qint32> conditions;
    if (!ParamFile::ReadCounted(stream, conditions, 4) || conditions.size() != groups.size())
        return false;
    qint32 scalingCount = 0;
    stream >> scalingCount;
    if (stream.status() != QDataStream::Ok || scalingCount != groups.size())
        return false;
    for (int i = 0; i < groups.size(); ++i) {
        groups[i].triggerCondition = conditions.at(i);
        if (!ReadScaling(stream, groups[i]))
            return false;
    }
    if (!ParamFile::ReadEnd(stream))
        return false;
    m_Groups = groups;
    return true;
}

bool HsDataSpl::ReadScaling(QDataStream& stream, StcHsParam& group)
{
    // the gains and offsets are floats written in the stream's double form
    QList<float> gains, offsets;
    if (!ParamFile::ReadCounted(stream, group.fractionDigits, 1) || !ParamFile::ReadCounted(stream, group.scaling, 1)
        || !ParamFile::ReadCounted(stream, gains, 8) || !ParamFile::ReadCounted(stream, offsets, 8))
        return false;
    group.gains.clear();
    group.offsets.clear();
    for (float gain : gains)
        group.gains.append(gain);
    for (float offset : offsets)
        group.offsets.append(offset);
    return true;
}
