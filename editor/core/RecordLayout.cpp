#include "RecordLayout.h"

namespace RecordFields {

bool Field::StoredBy(const RecordContext& context) const
{
    for (const Gate& gate : gates) {
        if (context.ProjectAtLeast(gate.version) != gate.from)
            return false;
    }
    return true;
}

bool Field::Newest() const
{
    for (const Gate& gate : gates) {
        if (!gate.from)
            return false;
    }
    return true;
}

void Fields::Append(const Fields& part)
{
    m_Fields.insert(m_Fields.end(), part.m_Fields.begin(), part.m_Fields.end());
}

void Fields::Append(Field field)
{
    m_Fields.push_back(std::move(field));
}

Fields Fields::Gated(const ProjectVersion& version, bool from) const
{
    Fields part = *this;
    for (Field& field : part.m_Fields)
        field.gates.push_back(Gate{version, from});
    return part;
}

void Fields::Write(QDataStream& s, const void* record) const
{
    for (const Field& field : m_Fields) {
        if (field.Newest() && field.write)
            field.write(field, s, record);
    }
}

bool Fields::Read(QDataStream& s, void* record, const RecordContext& context) const
{
    for (const Field& field : m_Fields) {
        if (!field.StoredBy(context)) {
            if (field.absent)
                field.absent(field, record, context);
            continue;
        }
        if (field.read && !field.read(field, s, record, context))
            return false;
        if (s.status() != QDataStream::Ok)
            return false;
    }
    return true;
}

} // namespace RecordFields
