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

#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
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

// Whether every step is a member pointer: the member then lies at one place
// in every record, Place(steps...) bytes from its start.
template<typename... Steps>
constexpr bool AllMembers = (std::is_member_object_pointer_v<Steps> && ...);

// The place, in bytes from the start of a `T`, of the member a chain of
// member pointers reaches from it. The Itanium C++ ABI (GCC's and Clang's on
// every processor this is built for) keeps a data member pointer as exactly
// that place; a base's member pointer converted to the derived type's has
// the base's own place added (a virtual base, which has no fixed place, does
// not convert).
template<typename T>
std::ptrdiff_t Place()
{
    return 0;
}
template<typename T, typename M, typename C, typename... Steps>
std::ptrdiff_t Place(M C::*step, Steps... steps)
{
    M T::*own = step;
    std::ptrdiff_t place = 0;
    static_assert(sizeof own == sizeof place, "a data member pointer is a place in bytes");
    std::memcpy(&place, &own, sizeof place);
    return place + Place<M>(steps...);
}

} // namespace RecordValue

namespace RecordFields {

// A field is stored from `version` on (from = true) or only before it.
struct Gate
{
    ProjectVersion version;
    bool from;
};

// One field of a record, whatever the record's type: its writer and reader
// as plain functions of the field, the record and the stream, with what its
// kind was made with (member pointers, a marker's value) kept in the field
// as plain bytes, and what is not plain bytes (a block's fields, a piece's
// own functions) held beside. The fields of every record type share this
// one type and one engine (RecordLayout.cpp), which the compiler makes
// once, where a std::function (with its copy, destroy and type operations)
// for every writer and reader of every field kind of every record type, and
// the engine again for every record type, took a fifth of the compile time
// of the objects' records.
struct Field
{
    using Write = void (*)(const Field& field, QDataStream& s, const void* record);
    using Read = bool (*)(const Field& field, QDataStream& s, void* record, const RecordContext& context);
    using Absent = void (*)(const Field& field, void* record, const RecordContext& context);
    // Room for the writer's and the reader's captures each.
    static constexpr std::size_t Room = 32;

    Write write = nullptr;   // null: nothing stored (a step of the reader)
    Read read = nullptr;
    // Where a placed field's member lies in the record and, for a list,
    // its value in each entry (bytes from the start).
    std::ptrdiff_t place = 0;
    std::ptrdiff_t entryPlace = 0;
    alignas(std::max_align_t) unsigned char writer[Room] = {};
    alignas(std::max_align_t) unsigned char reader[Room] = {};
    std::shared_ptr<const void> held;
    std::vector<Gate> gates;   // all must hold for a record to carry the field
    Absent absent = nullptr;   // what a record without the field gives instead
    std::shared_ptr<const void> absentHeld;

    bool StoredBy(const RecordContext& context) const;
    bool Newest() const;
};

// The fields of a record in stream order.
class Fields
{
public:
    // Made, copied and destroyed out of line: every description is built
    // from temporary parts, one a field, whose copies and destruction
    // were otherwise written out again in every description.
    Fields();
    Fields(const Fields& other);
    Fields(Fields&& other) noexcept;
    Fields& operator=(const Fields& other);
    Fields& operator=(Fields&& other) noexcept;
    ~Fields();

    void Append(const Fields& part);
    void Append(Field field);
    // The same fields, each with one gate more.
    Fields Gated(const ProjectVersion& version, bool from) const;
    // The record in its newest form.
    void Write(QDataStream& s, const void* record) const;
    // The record as the context's project version wrote it; false when a
    // field refused what it read or the stream is no longer Ok.
    bool Read(QDataStream& s, void* record, const RecordContext& context) const;
    int Count() const { return int(m_Fields.size()); }
    Field* First() { return m_Fields.empty() ? nullptr : &m_Fields.front(); }

private:
    std::vector<Field> m_Fields;
};

// Fields of members at a fixed place in the record: their writers and
// readers depend on the member's type alone, not on the record's, so that
// one pair serves every record with a member of that type (a pair for every
// record and member type was a tenth of the objects' code).
Fields Placed(Field::Write write, Field::Read read, std::ptrdiff_t place, std::ptrdiff_t entryPlace = 0,
              std::shared_ptr<const void> held = nullptr);
// A field of a constant of `size` bytes, kept in the writer's room.
Fields Constant(Field::Write write, Field::Read read, const void* value, std::size_t size);

template<typename T>
const T& At(const void* record, std::ptrdiff_t place)
{
    return *std::launder(reinterpret_cast<const T*>(static_cast<const char*>(record) + place));
}
template<typename T>
T& At(void* record, std::ptrdiff_t place)
{
    return *std::launder(reinterpret_cast<T*>(static_cast<char*>(record) + place));
}

// A value in its own stored form.
template<typename T>
struct ValueAt
{
    static void Write(const Field& f, QDataStream& s, const void* record)
    {
        RecordValue::Write(s, At<T>(record, f.place));
    }
    static bool Read(const Field& f, QDataStream& s, void* record, const RecordContext& context)
    {
        RecordValue::Read(s, At<T>(record, f.place), context);
        return true;
    }
};

// A value stored as a `Stored`.
template<typename Stored, typename T>
struct StoredAs
{
    static void Write(const Field& f, QDataStream& s, const void* record)
    {
        s << static_cast<Stored>(At<T>(record, f.place));
    }
    static bool Read(const Field& f, QDataStream& s, void* record, const RecordContext&)
    {
        Stored stored{};
        s >> stored;
        At<T>(record, f.place) = static_cast<T>(stored);
        return true;
    }
};

// Of each entry of a list `L`, the value `T` at the entry's place.
template<typename L, typename T>
struct EachAt
{
    static void Write(const Field& f, QDataStream& s, const void* record)
    {
        for (const auto& entry : At<L>(record, f.place))
            RecordValue::Write(s, At<T>(&entry, f.entryPlace));
    }
    static bool Read(const Field& f, QDataStream& s, void* record, const RecordContext& context)
    {
        for (auto& entry : At<L>(record, f.place)) {
            RecordValue::Read(s, At<T>(&entry, f.entryPlace), context);
            if (s.status() != QDataStream::Ok)
                return false;
        }
        return true;
    }
};

// A block: the member with the fields `held` (a Fields) of its own.
void WriteBlock(const Field& f, QDataStream& s, const void* record);
bool ReadBlock(const Field& f, QDataStream& s, void* record, const RecordContext& context);

// A constant `Stored`, kept in the writer's room.
template<typename Stored>
struct MarkerOf
{
    static Stored Value(const Field& f)
    {
        Stored value;
        std::memcpy(&value, f.writer, sizeof value);
        return value;
    }
    static void Write(const Field& f, QDataStream& s, const void*) { s << Value(f); }
    static bool Read(const Field& f, QDataStream& s, void*, const RecordContext&)
    {
        Stored stored{};
        s >> stored;
        return stored == Value(f);
    }
};

} // namespace RecordFields

template<typename R>
class RecordLayout
{
public:
    using Writer = std::function<void(QDataStream&, const R&)>;
    // Reads one field; false refuses the record (a stream that is no longer
    // Ok refuses it as well).
    using Reader = std::function<bool(QDataStream&, R&, const RecordContext&)>;
    using Action = std::function<void(R&, const RecordContext&)>;

    RecordLayout() = default;
    // The parts one after the other.
    RecordLayout(std::initializer_list<RecordLayout> parts)
    {
        for (const RecordLayout& part : parts)
            m_Fields.Append(part.m_Fields);
    }

    // ---- Versions ----

    // Every field of this part is stored from `version` on.
    RecordLayout Since(const ProjectVersion& version) const { return RecordLayout(m_Fields.Gated(version, true)); }
    // Every field of this part is stored only by versions before `version`:
    // an older form, which the writer no longer writes.
    RecordLayout Before(const ProjectVersion& version) const { return RecordLayout(m_Fields.Gated(version, false)); }
    // What a record that does not carry this part gives instead of it (done
    // once for the part); without it the part keeps the values it has.
    RecordLayout Otherwise(Action action) const
    {
        RecordLayout part = *this;
        RecordFields::Field* first = part.m_Fields.First();
        if (!first)
            return part;
        first->absent = nullptr;
        first->absentHeld.reset();
        if (action) {
            first->absentHeld = std::make_shared<const Action>(std::move(action));
            first->absent = [](const RecordFields::Field& field, void* record, const RecordContext& context) {
                (*static_cast<const Action*>(field.absentHeld.get()))(*static_cast<R*>(record), context);
            };
        }
        return part;
    }

    // ---- The engine ----

    // The record in its newest form.
    void Write(QDataStream& s, const R& record) const { m_Fields.Write(s, &record); }

    // The record as the context's project version wrote it. False when a
    // field refused what it read or the stream is no longer Ok; the fields
    // after it are then left as they are.
    bool Read(QDataStream& s, R& record, const RecordContext& context) const
    {
        return m_Fields.Read(s, &record, context);
    }

    // ---- Field kinds ----

    // The member the member pointers reach, in its own stored form.
    template<typename... Members>
    static RecordLayout Value(Members... members)
    {
        if constexpr (RecordValue::AllMembers<Members...>) {
            using Kind = RecordFields::ValueAt<Reached<R, Members...>>;
            return RecordLayout(RecordFields::Placed(&Kind::Write, &Kind::Read, RecordValue::Place<R>(members...)));
        } else {
            return Make(
                [members...](QDataStream& s, const R& r) { RecordValue::Write(s, RecordValue::Reach(r, members...)); },
                [members...](QDataStream& s, R& r, const RecordContext& context) {
                    RecordValue::Read(s, RecordValue::Reach(r, members...), context);
                    return true;
                });
        }
    }

    // The member stored as a `Stored` (a number of another width or
    // signedness): As<qint8>(&Button::level) for a quint8 kept as int8.
    template<typename Stored, typename... Members>
    static RecordLayout As(Members... members)
    {
        if constexpr (RecordValue::AllMembers<Members...>) {
            using Kind = RecordFields::StoredAs<Stored, Reached<R, Members...>>;
            return RecordLayout(RecordFields::Placed(&Kind::Write, &Kind::Read, RecordValue::Place<R>(members...)));
        } else {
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
    }

    // The member, a block with a description `block` of its own.
    template<typename B, typename... Members>
    static RecordLayout Block(const RecordLayout<B>& block, Members... members)
    {
        if constexpr (RecordValue::AllMembers<Members...> && std::is_same_v<Reached<R, Members...>, B>) {
            return RecordLayout(RecordFields::Placed(&RecordFields::WriteBlock, &RecordFields::ReadBlock,
                                           RecordValue::Place<R>(members...), 0,
                                           std::make_shared<const RecordFields::Fields>(block.m_Fields)));
        } else {
            auto held = std::make_shared<const RecordLayout<B>>(block);
            const RecordLayout<B>* fields = held.get();
            return Make([fields, members...](QDataStream& s,
                                             const R& r) { fields->Write(s, RecordValue::Reach(r, members...)); },
                        [fields, members...](QDataStream& s, R& r, const RecordContext& context) {
                            return fields->Read(s, RecordValue::Reach(r, members...), context);
                        },
                        std::move(held));
        }
    }

    // The list `list` entry by entry, of each entry the member the member
    // pointers reach (the entry itself without any). The list has its
    // length already: a Count field before fixed it.
    template<typename List, typename... Members>
    static RecordLayout Each(List list, Members... members)
    {
        if constexpr (RecordValue::AllMembers<List, Members...>) {
            using L = Reached<R, List>;
            using Entry = std::decay_t<decltype(*std::begin(std::declval<L&>()))>;
            using Kind = RecordFields::EachAt<L, Reached<Entry, Members...>>;
            return RecordLayout(RecordFields::Placed(&Kind::Write, &Kind::Read, RecordValue::Place<R>(list),
                                           RecordValue::Place<Entry>(members...)));
        } else {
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
    }

    // Every entry of the list `list` as a block with the description `block`.
    template<typename List, typename B>
    static RecordLayout EachBlock(List list, const RecordLayout<B>& block)
    {
        auto held = std::make_shared<const RecordLayout<B>>(block);
        const RecordLayout<B>* fields = held.get();
        return Make(
            [list, fields](QDataStream& s, const R& r) {
                for (const B& entry : r.*list)
                    fields->Write(s, entry);
            },
            [list, fields](QDataStream& s, R& r, const RecordContext& context) {
                for (B& entry : r.*list) {
                    if (!fields->Read(s, entry, context))
                        return false;
                }
                return true;
            },
            std::move(held));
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
        auto held = std::make_shared<const RecordLayout<Entry>>(entry);
        const RecordLayout<Entry>* fields = held.get();
        return Make(
            [list, fields](QDataStream& s, const R& r) {
                s << static_cast<Stored>((r.*list).size());
                for (const Entry& e : r.*list)
                    fields->Write(s, e);
            },
            [list, fields, max, minBytesEach](QDataStream& s, R& r, const RecordContext& context) {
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
                    if (!fields->Read(s, e, context))
                        return false;
                    target.push_back(e);
                }
                return true;
            },
            std::move(held));
    }

    // A constant the writer writes and the reader requires: another value
    // refuses the record.
    template<typename Stored>
    static RecordLayout Marker(Stored value)
    {
        if constexpr (std::is_trivially_copyable_v<Stored> && sizeof(Stored) <= Field::Room) {
            using Kind = RecordFields::MarkerOf<Stored>;
            return RecordLayout(RecordFields::Constant(&Kind::Write, &Kind::Read, &value, sizeof value));
        } else {
            return Make([value](QDataStream& s, const R&) { s << value; },
                        [value](QDataStream& s, R&, const RecordContext&) {
                            Stored stored{};
                            s >> stored;
                            return stored == value;
                        });
        }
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

    int FieldCount() const { return m_Fields.Count(); }

private:
    template<typename>
    friend class RecordLayout;
    using Field = RecordFields::Field;

    // The type of the member that member pointers reach from a `T`.
    template<typename T, typename... Members>
    using Reached = std::remove_cv_t<
        std::remove_reference_t<decltype(RecordValue::Reach(std::declval<T&>(), std::declval<Members>()...))>>;

    explicit RecordLayout(RecordFields::Fields fields)
        : m_Fields(std::move(fields))
    {
    }

    // A capture the field keeps as its own bytes: one that copies as plain
    // bytes and fits.
    template<typename F>
    static constexpr bool Kept = std::is_trivially_copyable_v<F> && sizeof(F) <= Field::Room
                                 && alignof(F) <= alignof(std::max_align_t);

    // The field of a writer `write` (null: the field stores nothing) and a
    // reader `read`, with `held` (what their captures point into) kept
    // alive by it. Captures that are not plain bytes are held as well.
    template<typename W, typename Rd>
    static RecordLayout Make(W write, Rd read, std::shared_ptr<const void> held = nullptr)
    {
        if constexpr (Kept<W> && Kept<Rd>) {
            Field field;
            field.held = std::move(held);
            if constexpr (!std::is_same_v<W, std::nullptr_t>) {
                new (field.writer) W(write);
                field.write = [](const Field& f, QDataStream& s, const void* record) {
                    (*std::launder(reinterpret_cast<const W*>(f.writer)))(s, *static_cast<const R*>(record));
                };
            }
            new (field.reader) Rd(read);
            field.read = [](const Field& f, QDataStream& s, void* record, const RecordContext& context) {
                return (*std::launder(reinterpret_cast<const Rd*>(f.reader)))(s, *static_cast<R*>(record), context);
            };
            RecordLayout part;
            part.m_Fields.Append(std::move(field));
            return part;
        } else {
            // Pieces of std::functions (Custom, OnRead, Count) or of many
            // steps: few fields, whose functions are held with what they
            // point into.
            struct Pieces
            {
                Writer write;
                Reader read;
                std::shared_ptr<const void> held;
            };
            auto pieces =
                std::make_shared<const Pieces>(Pieces{Writer(std::move(write)), Reader(std::move(read)), std::move(held)});
            Field::Write writer = nullptr;
            if (pieces->write) {
                writer = [](const Field& f, QDataStream& s, const void* record) {
                    static_cast<const Pieces*>(f.held.get())->write(s, *static_cast<const R*>(record));
                };
            }
            const Field::Read reader = [](const Field& f, QDataStream& s, void* record,
                                          const RecordContext& context) {
                const Reader& read = static_cast<const Pieces*>(f.held.get())->read;
                return !read || read(s, *static_cast<R*>(record), context);
            };
            return RecordLayout(RecordFields::Placed(writer, reader, 0, 0, std::move(pieces)));
        }
    }

    RecordFields::Fields m_Fields;
};
