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
#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QStringList>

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

// Reads a QStringList in Qt's form (quint32 count, then the strings). On a
// damaged or truncated list the stream status is set and `list` is empty.
void ReadStringList(QDataStream& s, QStringList& list);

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

// A QPolygonF in Qt's form (quint32 count, then the points as two doubles
// each), its count checked against what is left of the stream.
QDataStream& operator>>(QDataStream& s, CheckedValue<QPolygonF> polygon);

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
