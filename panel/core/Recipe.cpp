#include "Recipe.h"

#include "ParamFile.h"

Recipe g_Recipe;

namespace RecipeFile {
// The element record's size on the stream.
constexpr int ElementRecordBytes = 11;
} // namespace RecipeFile

QDataStream& operator>>(QDataStream& stream, StcRecipeDataType& element)
{
    qint8 indirect = 0, connection = 0, readCode = 0, writeCode = 0, words = 0;
    qint16 station = 0, offset = 0, address = 0;
    stream >> indirect >> connection >> station >> readCode >> writeCode >> words >> offset >> address;
    element.indirectStation = quint8(indirect);
    element.connection = quint8(connection);
    element.station = quint16(station);
    element.readCode = quint8(readCode);
    element.writeCode = quint8(writeCode);
    element.wordCount = quint8(words);
    element.offset = quint16(offset);
    element.address = quint16(address);
    return stream;
}

int StcRecipeParam::WordsPerRatio() const
{
    int words = 0;
    for (const StcRecipeDataType& element : elements)
        words += element.wordCount;
    return words;
}

Recipe::Recipe() = default;
Recipe::~Recipe() = default;

bool Recipe::Init()
{
    m_Configured = false;
    m_Groups.clear();
    return ParamFile::Read(QStringLiteral("RecipeParam"), [this](QDataStream& stream) { return Init(stream); });
}

bool Recipe::Init(QDataStream& stream)
{
    m_Configured = false;
    m_Groups.clear();
    bool configured = false;
    stream >> configured;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (!configured)
        return true;

    qint16 count = 0;
    stream >> count;
    // a configured file holds at least one group
    if (stream.status() != QDataStream::Ok || count <= 0)
        return false;
    QList<StcRecipeParam> groups;
    for (int i = 0; i < count; ++i) {
        StcRecipeParam group;
        if (!ReadGroup(stream, group))
            return false;
        groups.append(group);
    }
    qint8 flags = 0;
    stream >> flags;
    m_RatioRegister.reset(flags & 1 ? new HMIPar(stream) : nullptr);
    m_SelectRegister.reset(flags & 2 ? new HMIPar(stream) : nullptr);
    m_DownloadRegister.reset(flags & 4 ? new HMIPar(stream) : nullptr);
    if (stream.status() != QDataStream::Ok)
        return false;
    m_Groups = groups;
    m_Configured = true;
    return true;
}

bool Recipe::ReadGroup(QDataStream& stream, StcRecipeParam& group)
{
    qint16 mapping = 0, elements = 0, ratios = 0;
    stream >> group.editable >> group.showRatioNumbers >> group.mayAddRatios >> group.exchanged >> group.mapped
        >> mapping >> elements >> ratios;
    if (stream.status() != QDataStream::Ok || elements < 0 || ratios < 0)
        return false;
    group.mappingAddress = quint16(mapping);
    group.elementCount = quint16(elements);
    group.ratioCount = quint16(ratios);
    for (QStringList& names : group.ratioNames)
        StreamValues::ReadStringList(stream, names);
    for (QStringList& names : group.elementNames)
        StreamValues::ReadStringList(stream, names);
    if (stream.status() != QDataStream::Ok || !StreamValues::Fits(stream, quint64(elements), 1))
        return false;
    for (int e = 0; e < elements; ++e) {
        qint8 type = 0;
        stream >> type;
        group.dataTypes.append(quint8(type));
    }
    if (!ParamFile::ReadCounted(stream, group.elements, RecipeFile::ElementRecordBytes)
        || !ParamFile::ReadCounted(stream, group.data, 2) || !ParamFile::ReadCounted(stream, group.totalDigits, 2)
        || !ParamFile::ReadCounted(stream, group.fractionDigits, 2))
        return false;
    // the data must be every ratio's words, nothing more or less
    return group.elements.size() == elements
        && qint64(group.data.size()) == qint64(group.WordsPerRatio()) * group.ratioCount;
}
