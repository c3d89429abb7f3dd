/*
 * Writes and reads records of every type by walking their fields in stream order. Writing takes
 * the fields of the newest form, reading those the project's version stored. Records arrive as
 * untyped pointers, so the caller must pass the type the description was made for. Blocks run the
 * same walk on a member.
 */
#include "RecordLayout.h"

#include <cstring>

namespace RecordFields {

bool Field::StoredBy(const RecordContext& context) const
{
    for (const Gate& gate : gates) {
        // With the gates "from V105" and "before V107", a project of V106 passes both, while V107
        // fails the second. A field without gates is stored by every version.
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

Fields::Fields() = default;
Fields::Fields(const Fields& other) = default;
Fields::Fields(Fields&& other) noexcept = default;
Fields& Fields::operator=(const Fields& other) = default;
Fields& Fields::operator=(Fields&& other) noexcept = default;
Fields::~Fields() = default;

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
    // Gates add up: the new one joins those a field already has, and the original fields stay
    // unchanged.
    for (Field& field : part.m_Fields)
        field.gates.push_back(Gate{version, from});
    return part;
}

void Fields::Write(QDataStream& s, const void* record) const
{
    for (const Field& field : m_Fields) {
        // A field without a writer is a step of the reader and puts nothing in the stream.
        if (field.Newest() && field.write)
            field.write(field, s, record);
    }
}

bool Fields::Read(QDataStream& s, void* record, const RecordContext& context) const
{
    for (const Field& field : m_Fields) {
        if (!field.StoredBy(context)) {
            // Nothing is read from the stream here, so the next field starts at the same position.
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

Fields Placed(Field::Write write, Field::Read read, std::ptrdiff_t place, std::ptrdiff_t entryPlace,
              std::shared_ptr<const void> held)
{
    Field field;
    field.write = write;
    field.read = read;
    field.place = place;
    field.entryPlace = entryPlace;
    field.held = std::move(held);
    Fields fields;
    fields.Append(std::move(field));
    return fields;
}

Fields Constant(Field::Write write, Field::Read read, const void* value, std::size_t size)
{
    Fields fields = Placed(write, read, 0);
    // The value must fit the writer's room of Field::Room bytes; Marker checks this at compile
    // time.
    std::memcpy(fields.First()->writer, value, size);
    return fields;
}

void WriteBlock(const Field& f, QDataStream& s, const void* record)
{
    // Places inside a block count from the block's own start, so its place is added first.
    static_cast<const Fields*>(f.held.get())->Write(s, static_cast<const char*>(record) + f.place);
}

bool ReadBlock(const Field& f, QDataStream& s, void* record, const RecordContext& context)
{
    return static_cast<const Fields*>(f.held.get())->Read(s, static_cast<char*>(record) + f.place, context);
}

} // namespace RecordFields
