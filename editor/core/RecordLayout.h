#pragma once
// The description of a stored record: its fields in stream order, each with
// the project version it is stored from. One engine writes and reads every
// record from its description, so that the writer and the reader of a record
// cannot drift apart: a field is named once, together with the version it
// came with, and the reader of an older project skips what that project never
// wrote.
//
// A field is a value of the record (reached through member pointers, into
// nested members too), a value stored in another width, a block with a
// description of its own, one value per entry of a list whose length an
// earlier field fixed, a counted list, a marker, or a piece of its own
// (Custom) for what no field kind says. The writer writes the newest form:
// every field but those that only older versions stored (Before). Reading
// stops at the first field after which the stream is no longer Ok or that
// refuses what it read; the record is then unusable. Counts are checked
// against their limits before anything is allocated for them.
//
//     using Layout = RecordLayout<Lamp>;
//     static const Layout layout = {
//         Layout::Value(&Lamp::state),
//         Layout::As<qint8>(&Lamp::face, &Face::style),
//         Layout::Block(TextMarking::Record(), &Lamp::marking),
//         Layout::Value(&Lamp::flashing).Since("V107"),
//         Layout::Marker(qint16(0xAA55)),
//     };
#include "RecordContext.h"
#include "StreamRead.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QImage>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

template<typename R>
class RecordLayout;

namespace RecordValue {

template<typename T, typename = void>
struct HasRecord : std::false_type
{
};
template<typename T>
struct HasRecord<T, std::void_t<decltype(T::Record())>> : std::true_type
{
};
template<typename T, typename = void>
struct HasSaveToStream : std::false_type
{
};
template<typename T>
struct HasSaveToStream<T, std::void_t<decltype(std::declval<const T&>().SaveToStream(std::declval<QDataStream&>()))>>
    : std::true_type
{
};
template<typename T, typename = void>
struct LoadsInContext : std::false_type
{
};
template<typename T>
struct LoadsInContext<T, std::void_t<decltype(std::declval<T&>().LoadFromStream(
                             std::declval<QDataStream&>(), std::declval<const RecordContext&>()))>> : std::true_type
{
};
template<typename T, typename = void>
struct Loads : std::false_type
{
};
template<typename T>
struct Loads<T, std::void_t<decltype(std::declval<T&>().LoadFromStream(std::declval<QDataStream&>()))>>
    : std::true_type
{
};

// One value in its stored form: a record with a description of its own
// (a static Record()) through it, a record of its own through its
// SaveToStream, anything else in Qt's stream form.
template<typename T>
void Write(QDataStream& s, const T& value)
{
    if constexpr (HasRecord<T>::value)
        T::Record().Write(s, value);
    else if constexpr (HasSaveToStream<T>::value)
        value.SaveToStream(s);
    else
        s << value;
}

// One value read back: a record with a description of its own through it
// (a record it refuses damages the stream), a record of its own through its
// LoadFromStream (with the context when it takes one); brushes, colours,
// pictures and string lists through the checks of StreamRead, which never
// trust a stored count; anything else through Qt's reader.
template<typename T>
void Read(QDataStream& s, T& value, const RecordContext& context)
{
    if constexpr (HasRecord<T>::value) {
        if (!T::Record().Read(s, value, context) && s.status() == QDataStream::Ok)
            s.setStatus(QDataStream::ReadCorruptData);
    } else if constexpr (std::is_same_v<T, QBrush> || std::is_same_v<T, QColor> || std::is_same_v<T, QImage>)
        s >> StreamRead::Checked(value);
    else if constexpr (std::is_same_v<T, QStringList>)
        StreamRead::ReadStringList(s, value);
    else if constexpr (LoadsInContext<T>::value)
        value.LoadFromStream(s, context);
    else if constexpr (Loads<T>::value)
        value.LoadFromStream(s);
    else
        s >> value;
}

// The member that a chain of steps reaches from `value`: a step is a member
// pointer or, where no member pointer reaches (an array's entry), a function
// of the value before it: Reach(button, &Button::face, &Face::style) is
// button.face.style.
template<typename T>
T& Reach(T& value)
{
    return value;
}
template<typename T, typename Step, typename... Steps>
decltype(auto) Reach(T& value, Step step, Steps... steps)
{
    if constexpr (std::is_member_object_pointer_v<Step>)
        return Reach(value.*step, steps...);
    else
        return Reach(step(value), steps...);
}

} // namespace RecordValue

template<typename R>
class RecordLayout
{
public:
    using Writer = std::function<void(QDataStream&, const R&)>;
    // Reads one field; false refuses the record (a stream that is no longer
    // Ok refuses it as well).
    using Reader = std::function<bool(QDataStream&, R&, const RecordContext&)>;
    using Action = std::function<void(R&, const RecordContext&)>;

    // A field is stored from `version` on (from = true) or only before it.
    struct Gate
    {
        ProjectVersion version;
        bool from;
    };

    struct Field
    {
        Writer write;
        Reader read;
        std::vector<Gate> gates;  // all must hold for a record to carry the field
        Action absent;            // what a record without the field gives instead

        bool StoredBy(const RecordContext& context) const
        {
            for (const Gate& gate : gates) {
                if (context.ProjectAtLeast(gate.version) != gate.from)
                    return false;
            }
            return true;
        }
        bool Newest() const
        {
            for (const Gate& gate : gates) {
                if (!gate.from)
                    return false;
            }
            return true;
        }
    };

    RecordLayout() = default;
    // The parts one after the other.
    RecordLayout(std::initializer_list<RecordLayout> parts)
    {
        for (const RecordLayout& part : parts)
            m_Fields.insert(m_Fields.end(), part.m_Fields.begin(), part.m_Fields.end());
    }

    // ---- Versions ----

    // Every field of this part is stored from `version` on.
    RecordLayout Since(const ProjectVersion& version) const { return Gated(version, true); }
    // Every field of this part is stored only by versions before `version`:
    // an older form, which the writer no longer writes.
    RecordLayout Before(const ProjectVersion& version) const { return Gated(version, false); }
    // What a record that does not carry this part gives instead of it (done
    // once for the part); without it the part keeps the values it has.
    RecordLayout Otherwise(Action action) const
    {
        RecordLayout part = *this;
        if (!part.m_Fields.empty())
            part.m_Fields.front().absent = std::move(action);
        return part;
    }

    // ---- The engine ----

    // The record in its newest form.
    void Write(QDataStream& s, const R& record) const
    {
        for (const Field& field : m_Fields) {
            if (field.Newest() && field.write)
                field.write(s, record);
        }
    }

    // The record as the context's project version wrote it. False when a
    // field refused what it read or the stream is no longer Ok; the fields
    // after it are then left as they are.
    bool Read(QDataStream& s, R& record, const RecordContext& context) const
    {
        for (const Field& field : m_Fields) {
            if (!field.StoredBy(context)) {
                if (field.absent)
                    field.absent(record, context);
                continue;
            }
            if (field.read && !field.read(s, record, context))
                return false;
            if (s.status() != QDataStream::Ok)
                return false;
        }
        return true;
    }

    // ---- Field kinds ----

    // The member the member pointers reach, in its own stored form.
    template<typename... Members>
    static RecordLayout Value(Members... members)
    {
        return Make(
            [members...](QDataStream& s, const R& r) { RecordValue::Write(s, RecordValue::Reach(r, members...)); },
            [members...](QDataStream& s, R& r, const RecordContext& context) {
                RecordValue::Read(s, RecordValue::Reach(r, members...), context);
                return true;
            });
    }

    // The member stored as a `Stored` (a number of another width or
    // signedness): As<qint8>(&Button::level) for a quint8 kept as int8.
    template<typename Stored, typename... Members>
    static RecordLayout As(Members... members)
    {
        return Make([members...](QDataStream& s,
                                 const R& r) { s << static_cast<Stored>(RecordValue::Reach(r, members...)); },
                    [members...](QDataStream& s, R& r, const RecordContext&) {
                        Stored stored{};
                        s >> stored;
                        auto& member = RecordValue::Reach(r, members...);
                        member = static_cast<std::decay_t<decltype(member)>>(stored);
                        return true;
                    });
    }

    // The member, a block with a description `block` of its own.
    template<typename B, typename... Members>
    static RecordLayout Block(const RecordLayout<B>& block, Members... members)
    {
        return Make([block, members...](QDataStream& s,
                                        const R& r) { block.Write(s, RecordValue::Reach(r, members...)); },
                    [block, members...](QDataStream& s, R& r, const RecordContext& context) {
                        return block.Read(s, RecordValue::Reach(r, members...), context);
                    });
    }

    // The list `list` entry by entry, of each entry the member the member
    // pointers reach (the entry itself without any). The list has its
    // length already: a Count field before fixed it.
    template<typename List, typename... Members>
    static RecordLayout Each(List list, Members... members)
    {
        return Make(
            [list, members...](QDataStream& s, const R& r) {
                for (const auto& entry : r.*list)
                    RecordValue::Write(s, RecordValue::Reach(entry, members...));
            },
            [list, members...](QDataStream& s, R& r, const RecordContext& context) {
                for (auto& entry : r.*list) {
                    RecordValue::Read(s, RecordValue::Reach(entry, members...), context);
                    if (s.status() != QDataStream::Ok)
                        return false;
                }
                return true;
            });
    }

    // Every entry of the list `list` as a block with the description `block`.
    template<typename List, typename B>
    static RecordLayout EachBlock(List list, const RecordLayout<B>& block)
    {
        return Make(
            [list, block](QDataStream& s, const R& r) {
                for (const B& entry : r.*list)
                    block.Write(s, entry);
            },
            [list, block](QDataStream& s, R& r, const RecordContext& context) {
                for (B& entry : r.*list) {
                    if (!block.Read(s, entry, context))
                        return false;
                }
                return true;
            });
    }

    // A count stored as a `Stored` that gives the length of the lists that
    // follow it (Each): `size` tells it, `resize` gives the record that many
    // entries. A count outside `min`..`max` damages the stream before
    // anything is allocated.
    template<typename Stored>
    static RecordLayout Count(std::function<int(const R&)> size, std::function<void(R&, int)> resize, int min,
                              int max)
    {
        return Make([size](QDataStream& s, const R& r) { s << static_cast<Stored>(size(r)); },
                    [resize, min, max](QDataStream& s, R& r, const RecordContext&) {
                        Stored stored{};
                        s >> stored;
                        const qint64 count = qint64(stored);
                        if (s.status() != QDataStream::Ok || count < min || count > max) {
                            s.setStatus(QDataStream::ReadCorruptData);
                            return false;
                        }
                        resize(r, int(count));
                        return true;
                    });
    }

    // The list `list` with its length before it, stored as a `Stored`, each
    // entry a block with the description `entry` read into a new entry. A
    // length above `max`, below 0 or more than the stream can hold at
    // `minBytesEach` bytes an entry damages the stream before anything is
    // allocated.
    template<typename Stored, typename List, typename Entry>
    static RecordLayout Counted(List list, const RecordLayout<Entry>& entry, int max, qint64 minBytesEach)
    {
        return Make(
            [list, entry](QDataStream& s, const R& r) {
                s << static_cast<Stored>((r.*list).size());
                for (const Entry& e : r.*list)
                    entry.Write(s, e);
            },
            [list, entry, max, minBytesEach](QDataStream& s, R& r, const RecordContext& context) {
                Stored stored{};
                s >> stored;
                const qint64 count = qint64(stored);
                if (s.status() != QDataStream::Ok || count < 0
                    || !StreamRead::CountFits(s, quint64(count), minBytesEach, quint64(max))) {
                    s.setStatus(QDataStream::ReadCorruptData);
                    return false;
                }
                auto& target = r.*list;
                target.clear();
                for (qint64 i = 0; i < count; ++i) {
                    Entry e{};
                    if (!entry.Read(s, e, context))
                        return false;
                    target.push_back(e);
                }
                return true;
            });
    }

    // A constant the writer writes and the reader requires: another value
    // refuses the record.
    template<typename Stored>
    static RecordLayout Marker(Stored value)
    {
        return Make([value](QDataStream& s, const R&) { s << value; },
                    [value](QDataStream& s, R&, const RecordContext&) {
                        Stored stored{};
                        s >> stored;
                        return stored == value;
                    });
    }

    // A piece of its own, for what no field kind says.
    static RecordLayout Custom(Writer write, Reader read) { return Make(std::move(write), std::move(read)); }

    // A step of the reader only: it stores nothing and is done where it
    // stands (a repair of what was read).
    static RecordLayout OnRead(Action action)
    {
        return Make(nullptr, [action](QDataStream&, R& r, const RecordContext& context) {
            action(r, context);
            return true;
        });
    }

    int FieldCount() const { return int(m_Fields.size()); }

private:
    static RecordLayout Make(Writer write, Reader read)
    {
        RecordLayout part;
        part.m_Fields.push_back(Field{std::move(write), std::move(read), {}, nullptr});
        return part;
    }

    RecordLayout Gated(const ProjectVersion& version, bool from) const
    {
        RecordLayout part = *this;
        for (Field& field : part.m_Fields)
            field.gates.push_back(Gate{version, from});
        return part;
    }

    std::vector<Field> m_Fields;
};
