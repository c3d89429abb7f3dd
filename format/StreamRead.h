#pragma once
// Readers for values whose size comes from outside bytes. Qt's own readers
// of lists, vectors, brushes, pens, images, polygons, paths and variants
// reserve room for a stored count (or decode whatever image format they
// find) before reading a single entry, so a damaged count could ask for
// gigabytes; these check every count against the bytes that are left, check
// every enumeration against the values it can take, and stop at the first
// entry that fails. Qt's readers of plain values (numbers, QString,
// QByteArray, QColor, QFont, QPointF, QRectF, QTransform) read a fixed size
// or only as much as is there and may be used directly; the others go
// through here.
#include <QBrush>
#include <QDataStream>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPen>
#include <QPolygonF>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <type_traits>

namespace StreamRead {

// Largest picture a record may carry: a side of 16384 pixels and 4096 x 4096
// pixels in all (64 MB at 32 bits a pixel).
constexpr int MaxImageSide = 16384;
constexpr qint64 MaxImagePixels = qint64(4096) * 4096;

// False, with the stream status set to ReadCorruptData, when `count` entries
// of at least `minBytesEach` bytes cannot fit in what is left of the
// stream's device, or `count` is above `limit`. Devices that do not know
// their end (sockets, pipes) accept every count up to the limit; their
// readers stop when the data runs out.
bool CountFits(QDataStream& s, quint64 count, qint64 minBytesEach, quint64 limit = ~quint64(0));


// A Qt value to be read through the checks below rather than through Qt's
// own reader, inside a chain of reads:
//     s >> x >> StreamRead::Checked(brush) >> StreamRead::Checked(colour) >> y;
// On a damaged or truncated value the stream status is set and the value is
// left as it was.
template<typename T>
struct CheckedValue
{
    T& value;
};
template<typename T>
CheckedValue<T> Checked(T& value)
{
    return CheckedValue<T>{value};
}

// A QColor in Qt's form (a colour-model byte, then five 16-bit fields): Qt
// keeps a model byte it has no meaning for, which makes the colour damaged
// here.
QDataStream& operator>>(QDataStream& s, CheckedValue<QColor> colour);

// A QBrush in Qt's form for the stream's version (style, colour, then a
// texture picture or a gradient, then the transform), field by field: a
// style Qt does not have, a gradient whose type, spread, coordinate mode or
// interpolation is no such value, stops that cannot fit in what is left or
// lie outside 0..1, a coordinate that is not a finite number or a texture
// that is no PNG picture within the limits above make the brush damaged.
QDataStream& operator>>(QDataStream& s, CheckedValue<QBrush> brush);

// A QImage in Qt's form (a null marker, then a PNG picture) within the
// limits above.
QDataStream& operator>>(QDataStream& s, CheckedValue<QImage> image);

// A QPen in Qt's form for the stream's version Qt 5.0 and above (style, cap and
// join in one word, cosmetic flag, width, brush, miter limit, dash pattern,
// dash offset, default-width flag): a style, cap or join Qt does not have, a
// brush damaged as above, a number that is not finite, a negative width or
// more dashes than MaxPenDashes make the pen damaged.
constexpr quint32 MaxPenDashes = 1024;
QDataStream& operator>>(QDataStream& s, CheckedValue<QPen> pen);

// A QPolygonF in Qt's form (quint32 count, then the points as two doubles
// each), its count checked against what is left of the stream.
QDataStream& operator>>(QDataStream& s, CheckedValue<QPolygonF> polygon);

// A QRect in Qt's form (four 32-bit corners), taken in one read rather than
// four: every object's record starts with one. It reads what Qt's reader
// reads, a rectangle cut short included, and leaves the stream as Qt's
// would.
QDataStream& operator>>(QDataStream& s, CheckedValue<QRect> rect);

// Counted containers. Qt's readers of QList, QVector, QStringList, QMap,
// QHash and QSet reserve the count the bytes name before reading an entry;
// every container read from outside bytes goes through Counted instead
// (ContainerReadGuard.h makes Qt's readers a compile error in the
// programs' libraries):
//     s >> x >> StreamRead::Counted(m_Texts, MaxTexts) >> y;
// The count (Qt's quint32) must not exceed `limit` and its entries must fit
// in what is left of the stream, at their smallest size; the containers
// inside a container of containers are held to `innerLimit` (the same limit
// when none is given). Entries are read through the checked readers above
// where there is one (QColor, QBrush, QImage, QPolygonF). A count beyond
// either bound, or an entry that fails, sets the stream status
// (ReadCorruptData for a count) and leaves the container empty, so the
// record's reader fails as on any damaged record. QVariant entries need the
// program's own variant reader (the overload that takes one).
template<typename Container, typename ReadEntry>
struct CountedValue
{
    Container& value;
    quint64 limit;
    quint64 innerLimit;
    ReadEntry readEntry;
};

namespace CountedImpl {

// The fewest bytes one entry of type T takes on a stream.
template<typename T>
constexpr qint64 MinBytes()
{
    if constexpr (std::is_floating_point_v<T>)
        return 4; // either precision
    else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        return qint64(sizeof(T));
    else if constexpr (std::is_same_v<T, QColor>)
        return 1 + 5 * 2;
    else if constexpr (std::is_same_v<T, QRect> || std::is_same_v<T, QRectF>)
        return 16;
    else if constexpr (std::is_same_v<T, QPoint> || std::is_same_v<T, QPointF> || std::is_same_v<T, QSize>)
        return 8;
    else if constexpr (std::is_same_v<T, QVariant>)
        return 4 + 1;
    else
        return 4; // strings, byte arrays, fonts, containers: a length or count first
}

struct PlainEntry
{
};

template<typename T>
void ReadOne(QDataStream& s, T& value, quint64 limit, quint64 innerLimit);

template<typename T>
bool ReadCount(QDataStream& s, quint64 limit, quint32& count)
{
    count = 0;
    s >> count;
    return s.status() == QDataStream::Ok && CountFits(s, count, MinBytes<T>(), limit);
}

// Reads `count` entries into `container` (emptied first) through read(s,
// entry), or stops at the first that fails and leaves it empty.
template<typename Container, typename Read>
void ReadEntries(QDataStream& s, quint64 count, Container& container, Read read)
{
    container.clear();
    for (quint64 i = 0; i < count; ++i) {
        typename Container::value_type entry {};
        read(s, entry);
        if (s.status() != QDataStream::Ok) {
            container.clear();
            return;
        }
        container << std::move(entry);
    }
}

// A list, vector or set: the count, then the entries.
template<typename Container, typename Read>
void ReadContainer(QDataStream& s, Container& container, quint64 limit, Read read)
{
    container.clear();
    quint32 count = 0;
    if (ReadCount<typename Container::value_type>(s, limit, count))
        ReadEntries(s, count, container, read);
}

// A map entry is its key, then its value.
template<typename Map, typename K, typename V, typename Read>
void ReadMap(QDataStream& s, Map& map, quint64 limit, Read read)
{
    map.clear();
    quint32 count = 0;
    s >> count;
    if (s.status() != QDataStream::Ok || !CountFits(s, count, MinBytes<K>() + MinBytes<V>(), limit))
        return;
    for (quint32 i = 0; i < count; ++i) {
        K key {};
        V value {};
        ReadOne(s, key, limit, limit);
        if (s.status() == QDataStream::Ok)
            read(s, value);
        if (s.status() != QDataStream::Ok) {
            map.clear();
            return;
        }
        map.insert(key, value);
    }
}

template<typename K, typename V, typename Read>
void ReadContainer(QDataStream& s, QMap<K, V>& map, quint64 limit, Read read)
{
    ReadMap<QMap<K, V>, K, V>(s, map, limit, read);
}

template<typename K, typename V, typename Read>
void ReadContainer(QDataStream& s, QHash<K, V>& hash, quint64 limit, Read read)
{
    ReadMap<QHash<K, V>, K, V>(s, hash, limit, read);
}

template<typename T>
struct IsContainer : std::false_type
{
};
template<typename T>
struct IsContainer<QList<T>> : std::true_type
{
};
template<>
struct IsContainer<QStringList> : std::true_type
{
};
template<typename T>
struct IsContainer<QVector<T>> : std::true_type
{
};
template<typename T>
struct IsContainer<QSet<T>> : std::true_type
{
};
template<typename K, typename V>
struct IsContainer<QMap<K, V>> : std::true_type
{
};
template<typename K, typename V>
struct IsContainer<QHash<K, V>> : std::true_type
{
};

template<typename T>
void ReadOne(QDataStream& s, T& value, quint64 limit, quint64 innerLimit)
{
    static_assert(!std::is_same_v<T, QVariant>, "QVariant entries are read with the program's variant reader");
    if constexpr (IsContainer<T>::value)
        ReadContainer(s, value, limit, [innerLimit](QDataStream& stream, auto& entry) {
            ReadOne(stream, entry, innerLimit, innerLimit);
        });
    else if constexpr (std::is_same_v<T, QColor> || std::is_same_v<T, QBrush> || std::is_same_v<T, QImage>
                       || std::is_same_v<T, QPolygonF>)
        s >> Checked(value);
    else
        s >> value;
}

} // namespace CountedImpl

template<typename Container>
CountedValue<Container, CountedImpl::PlainEntry> Counted(Container& value, quint64 limit, quint64 innerLimit = 0)
{
    return {value, limit, innerLimit ? innerLimit : limit, {}};
}

// The same with each entry read through readEntry(s, entry).
template<typename Container, typename ReadEntry>
CountedValue<Container, ReadEntry> Counted(Container& value, quint64 limit, ReadEntry readEntry)
{
    return {value, limit, limit, readEntry};
}

template<typename Container, typename ReadEntry>
QDataStream& operator>>(QDataStream& s, CountedValue<Container, ReadEntry> counted)
{
    static_assert(CountedImpl::IsContainer<Container>::value, "Counted reads Qt containers");
    if constexpr (std::is_same_v<ReadEntry, CountedImpl::PlainEntry>) {
        CountedImpl::ReadOne(s, counted.value, counted.limit, counted.innerLimit);
    } else {
        ReadEntry read = counted.readEntry;
        CountedImpl::ReadContainer(s, counted.value, counted.limit, read);
    }
    return s;
}

// Reads a QStringList in Qt's form (quint32 count, then the strings),
// bounded only by what is left of the stream. On a damaged or truncated
// list the stream status is set and `list` is empty.
void ReadStringList(QDataStream& s, QStringList& list);

// Reads `count` entries (counted by the caller in its own form) of at least
// `minBytesEach` bytes into `list`, emptied first: false, with the list
// empty, when they cannot fit in what is left or one fails.
template<typename T>
bool ReadCountedEntries(QDataStream& s, quint64 count, QList<T>& list, qint64 minBytesEach)
{
    list.clear();
    if (s.status() != QDataStream::Ok || !CountFits(s, count, minBytesEach))
        return false;
    CountedImpl::ReadEntries(s, count, list, [](QDataStream& stream, T& entry) {
        CountedImpl::ReadOne(stream, entry, ~quint64(0), ~quint64(0));
    });
    return s.status() == QDataStream::Ok;
}

// Empties `list` and reads up to `count` records, each through
// `read(s, record)`; stops at the first record after which the stream is no
// longer Ok and leaves that record out.
template<typename Record, typename Read>
void ReadRecords(QDataStream& s, int count, QList<Record>& list, Read read)
{
    list.clear();
    for (int i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        Record record;
        read(s, record);
        if (s.status() != QDataStream::Ok)
            return;
        list << record;
    }
}

// The same through the records' LoadFromStream.
template<typename Record>
void ReadRecords(QDataStream& s, int count, QList<Record>& list)
{
    ReadRecords(s, count, list, [](QDataStream& stream, Record& record) { record.LoadFromStream(stream); });
}

} // namespace StreamRead
