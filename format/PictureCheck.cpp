#include "PictureCheck.h"

#include "StreamRead.h"

#include <QBuffer>
#include <QDataStream>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstring>

namespace PictureCheckImpl {

// The commands Qt 5's recorder writes (QPicturePaintEngine), by the codes
// of Qt's picture format. Qt's player knows a few more, which no recorder
// of Qt 5 writes.
enum Command : quint8 {
    DrawEllipse = 7,
    DrawPolyline = 12,
    DrawPolygon = 13,
    DrawPixmap = 17,
    DrawImage = 18,
    DrawTextItem = 21,
    DrawTiledPixmap = 24,
    DrawPath = 25,
    Begin = 30,
    End = 31,
    SetBkColor = 40,
    SetBkMode = 41,
    SetBrushOrigin = 43,
    SetFont = 45,
    SetPen = 46,
    SetBrush = 47,
    SetWMatrix = 55,
    SetClipRegion = 61,
    SetClipPath = 62,
    SetRenderHint = 63,
    SetCompositionMode = 64,
    SetClipEnabled = 65,
    SetOpacity = 66,
};

// "QPIC", the checksum of what follows it, the format's major and minor
// version; then the first record (the begin command, its length byte, the
// bounding rectangle and the count of records), which Qt reads apart.
constexpr int ChecksumAt = 4;
constexpr int VersionAt = 6;
constexpr int ChecksummedFrom = VersionAt;
constexpr int BeginAt = 10;
constexpr int RecordsAt = BeginAt + 2 + 16 + 4;
// A record's length byte that says a 32-bit length follows.
constexpr quint8 LongLength = 255;
// The region form Qt 5 writes: its rectangles, one after the other.
constexpr qint32 RegionRects = 10;
// The ways a clip is set, and the largest composition mode.
constexpr int LastClipOperation = Qt::IntersectClip;
constexpr quint32 LastCompositionMode = QPainter::RasterOp_NotDestination;

quint16 BigEndian16(const char* at)
{
    const auto* b = reinterpret_cast<const uchar*>(at);
    return quint16(b[0] << 8 | b[1]);
}

quint32 BigEndian32(const char* at)
{
    const auto* b = reinterpret_cast<const uchar*>(at);
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | b[3];
}

// A double in the stream's byte order (big-endian, as QPicture writes)
// that is a number: its exponent bits are not all set.
bool FiniteAt(const char* at)
{
    const auto* b = reinterpret_cast<const uchar*>(at);
    return (b[0] & 0x7f) != 0x7f || (b[1] & 0xf0) != 0xf0;
}

// The next `bytes` bytes of the record held by s's buffer, passed over; null
// when the record has fewer left.
const char* Take(QDataStream& s, qint64 bytes)
{
    auto* buffer = static_cast<QBuffer*>(s.device());
    const qint64 at = buffer->pos();
    if (s.status() != QDataStream::Ok || bytes < 0 || bytes > buffer->size() - at)
        return nullptr;
    buffer->seek(at + bytes);
    return buffer->data().constData() + at;
}

double DoubleAt(const char* at)
{
    quint64 bits = 0;
    for (int i = 0; i < 8; ++i)
        bits = bits << 8 | uchar(at[i]);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double Distance(const char* from, const char* to)
{
    return std::hypot(DoubleAt(to) - DoubleAt(from), DoubleAt(to + 8) - DoubleAt(from + 8));
}

bool Ok(const QDataStream& s)
{
    return s.status() == QDataStream::Ok;
}

} // namespace PictureCheckImpl

using namespace PictureCheckImpl;

PictureCheck::PictureCheck(int version)
    : m_Version(version)
{
}

QString PictureCheck::Damage(const QByteArray& data)
{
    if (data.isEmpty())
        return QString();
    if (data.size() < RecordsAt || !data.startsWith("QPIC"))
        return QStringLiteral("it has no picture header");
    const quint16 major = BigEndian16(data.constData() + VersionAt);
    const quint16 checksum = BigEndian16(data.constData() + ChecksumAt);
    if (qChecksum(data.constData() + ChecksummedFrom, uint(data.size() - ChecksummedFrom)) != checksum)
        return QStringLiteral("its checksum does not match");
    if (major < QDataStream::Qt_5_0 || major > QDataStream::Qt_DefaultCompiledVersion)
        return QStringLiteral("its format version %1 is not one of Qt 5").arg(major);
    if (quint8(data.at(BeginAt)) != Begin)
        return QStringLiteral("it does not begin with its count of records");
    // the rectangle the drawing covers, which the picture is moved by
    for (int i = 0; i < 4; ++i) {
        const qint32 side = qint32(BigEndian32(data.constData() + BeginAt + 2 + 4 * i));
        if (side < -MaxCoordinate || side > MaxCoordinate)
            return QStringLiteral("the rectangle it covers lies beyond any screen");
    }
    const quint32 records = BigEndian32(data.constData() + RecordsAt - 4);
    PictureCheck check(major);
    QBuffer buffer;
    QDataStream s(&buffer);
    s.setVersion(major);
    qint64 at = RecordsAt;
    for (quint32 i = 0; i < records; ++i) {
        // Qt plays as many records as are there, and then the picture fails
        if (data.size() - at < 2)
            return QStringLiteral("it ends at record %1 of the %2 it counts").arg(i + 1).arg(records);
        const int command = quint8(data.at(int(at)));
        qint64 length = quint8(data.at(int(at + 1)));
        at += 2;
        if (length == LongLength) {
            if (data.size() - at < 4)
                return QStringLiteral("record %1 ends within its length").arg(i + 1);
            length = qint32(BigEndian32(data.constData() + at));
            at += 4;
        }
        if (length < 0 || length > data.size() - at)
            return QStringLiteral("record %1 (command %2) runs past the end").arg(i + 1).arg(command);
        if (command == End) {
            if (i + 1 != records || length != 0)
                return QStringLiteral("it ends at record %1 of the %2 it counts").arg(i + 1).arg(records);
            if (at != data.size())
                return QStringLiteral("bytes follow its end");
            return QString();
        }
        buffer.close();
        buffer.setData(QByteArray::fromRawData(data.constData() + at, int(length)));
        buffer.open(QIODevice::ReadOnly);
        s.resetStatus();
        // the fields must take the record's bytes to the last: Qt reads the
        // next record where these fields end
        if (!check.Record(quint8(command), s) || !Ok(s) || !buffer.atEnd())
            return QStringLiteral("record %1 (command %2) does not hold what it says").arg(i + 1).arg(command);
        at += length;
    }
    return QStringLiteral("it has no end record");
}

bool PictureCheck::Record(quint8 command, QDataStream& s)
{
    double length = 0;
    switch (command) {
    case DrawEllipse: {
        // its rectangle; the ellipse is shorter than twice its sides
        const char* at = Take(s, 4 * 8);
        return Doubles(at, 4) && Stroke(2 * (qAbs(DoubleAt(at + 16)) + qAbs(DoubleAt(at + 24))));
    }
    case DrawPolyline:
        return Polygon(s, false, length) && Stroke(length);
    case DrawPolygon:
        // then the fill rule
        return Polygon(s, true, length) && Skip(s, 1) && Stroke(length);
    case DrawPixmap:
        // the rectangle, the pixmap in the image's form, the part of it
        return Doubles(s, 4) && Image(s) && Doubles(s, 4);
    case DrawTiledPixmap:
        return Doubles(s, 4) && Image(s) && Doubles(s, 2);
    case DrawImage:
        // the rectangle, the image, the part of it, its conversion flags
        return Doubles(s, 4) && Image(s) && Doubles(s, 4) && Skip(s, 4);
    case DrawTextItem: {
        // the point, the text, the font, its render flags, the scale of the
        // recording device's resolution to the default one, the width to
        // justify to; Qt rounds the scaled resolution to an int
        if (!Doubles(s, 2) || !String(s) || !Font(s) || !Skip(s, 4))
            return false;
        double scale = 0;
        s >> scale;
        return Ok(s) && scale > 0 && scale <= 100 && Doubles(s, 1);
    }
    case DrawPath:
        return Path(s, &length) && Stroke(length);
    case Begin:
        // Qt's recorder writes the one at the head alone
        return false;
    case SetBkColor: {
        QColor colour;
        s >> StreamRead::Checked(colour);
        return Ok(s);
    }
    case SetBkMode:
    case SetClipEnabled:
        return Skip(s, 1);
    case SetBrushOrigin:
        return Doubles(s, 2);
    case SetFont:
        return Font(s);
    case SetPen: {
        QPen pen;
        s >> StreamRead::Checked(pen);
        if (!Ok(s))
            return false;
        // the length of one round of the pattern: Qt's pattern is in pen
        // widths, a pen of no width draws one pixel of the device
        m_DashPeriod = 0;
        if (pen.style() > Qt::SolidLine && pen.style() <= Qt::CustomDashLine) {
            for (const qreal dash : pen.dashPattern())
                m_DashPeriod += qMax(dash, qreal(0));
            // Qt's dasher steps to the offset round by round, on every line
            if (m_DashPeriod > 0 && qAbs(pen.dashOffset()) > MaxOffsetRounds * m_DashPeriod)
                return false;
            if (pen.widthF() > 0)
                m_DashPeriod *= pen.widthF();
        }
        m_DashedOnDevice = pen.isCosmetic() || pen.widthF() == 0;
        return true;
    }
    case SetBrush: {
        QBrush brush;
        s >> StreamRead::Checked(brush);
        return Ok(s);
    }
    case SetWMatrix: {
        // the transform (row by row), then whether it combines with the one
        // before; a stretch beyond any screen makes Qt keep each letter's
        // pixels at the stretched size
        double m[9];
        for (double& field : m)
            s >> field;
        for (const double field : m) {
            if (!qIsFinite(field))
                return false;
        }
        const double linear[] = {m[0], m[1], m[3], m[4]};
        double squares = 0;
        for (const double field : linear) {
            if (qAbs(field) > MaxScale)
                return false;
            squares += field * field;
        }
        // no length grows by more than this; Qt's recorder writes each
        // transform whole, never one to combine with the one before (which
        // would let records multiply the scale past the bound)
        m_Scale = std::sqrt(squares);
        qint8 combine = 0;
        s >> combine;
        return Ok(s) && combine == 0;
    }
    case SetClipRegion:
        return Region(s) && ClipOperation(s);
    case SetClipPath:
        return Path(s, nullptr) && ClipOperation(s);
    case SetRenderHint:
        return Skip(s, 4);
    case SetCompositionMode: {
        // Qt's painter takes the mode as an index into its tables
        quint32 mode = 0;
        s >> mode;
        return Ok(s) && mode <= LastCompositionMode;
    }
    case SetOpacity:
        return Doubles(s, 1);
    default:
        return false;
    }
}

bool PictureCheck::Font(QDataStream& s) const
{
    // family, the style's name from Qt 5.4 on, point size, pixel size
    if (!String(s) || (m_Version >= QDataStream::Qt_5_4 && !String(s)))
        return false;
    double pointSize = 0;
    qint32 pixelSize = 0;
    s >> pointSize >> pixelSize;
    // each is -1 when the other gives the size
    const bool pointSized = pointSize > 0 && pointSize <= MaxFontSize;
    const bool pixelSized = pixelSize > 0 && pixelSize <= MaxFontSize;
    if (!Ok(s) || !(pointSized || pointSize == -1) || !(pixelSized || pixelSize == -1))
        return false;
    // style hint, style strategy (16 bits from Qt 5.4 on), character set,
    // weight, the style bits, stretch, more style bits, letter and word
    // spacing; from Qt 5.4 the hinting, from Qt 5.6 the capitalization
    int fixed = 1 + (m_Version >= QDataStream::Qt_5_4 ? 2 : 1) + 3 + 2 + 1 + 4 + 4;
    if (m_Version >= QDataStream::Qt_5_4)
        fixed += 1;
    if (m_Version >= QDataStream::Qt_5_6)
        fixed += 1;
    if (!Skip(s, fixed))
        return false;
    // from Qt 5.13 the families: Qt reserves their count before reading one
    if (m_Version < QDataStream::Qt_5_13)
        return true;
    quint32 families = 0;
    s >> families;
    if (!Ok(s) || !StreamRead::CountFits(s, families, 4))
        return false;
    for (quint32 i = 0; i < families; ++i) {
        if (!String(s))
            return false;
    }
    return true;
}

bool PictureCheck::Stroke(double length)
{
    if (m_DashPeriod <= 0)
        return true;
    m_Dashes += length * (m_DashedOnDevice ? m_Scale : 1) / m_DashPeriod;
    return m_Dashes <= MaxDashes;
}

bool PictureCheck::Doubles(QDataStream& s, int count)
{
    return Doubles(Take(s, qint64(count) * 8), count);
}

bool PictureCheck::Doubles(const char* at, int count)
{
    if (!at)
        return false;
    for (int i = 0; i < count; ++i) {
        if (!FiniteAt(at + 8 * i))
            return false;
    }
    return true;
}

bool PictureCheck::Polygon(QDataStream& s, bool closed, double& length)
{
    // the count, then two doubles a point
    quint32 count = 0;
    s >> count;
    if (!Ok(s) || !StreamRead::CountFits(s, count, 16))
        return false;
    const char* at = Take(s, qint64(count) * 16);
    if (!at)
        return false;
    for (qint64 i = 0; i < qint64(count) * 2; ++i) {
        if (!FiniteAt(at + 8 * i))
            return false;
    }
    length = 0;
    for (qint64 i = 1; i < count; ++i)
        length += Distance(at + 16 * (i - 1), at + 16 * i);
    if (closed && count > 2)
        length += Distance(at + 16 * (qint64(count) - 1), at);
    return true;
}

bool PictureCheck::Path(QDataStream& s, double* length)
{
    // the element count (an empty path is that 0 alone), each element's
    // type and point, the start of the last subpath and the fill rule
    constexpr int ElementBytes = 4 + 8 + 8;
    qint32 count = 0;
    s >> count;
    if (!Ok(s) || count < 0 || !StreamRead::CountFits(s, quint32(count), ElementBytes))
        return false;
    if (count == 0)
        return true;
    const char* at = Take(s, qint64(count) * ElementBytes);
    if (!at)
        return false;
    // Qt's painters take a path to start with a move and each curve to be
    // followed by its two control points, and step over them unchecked
    // the length of the lines between its points, at least that of its
    // curves
    int controlPoints = 0;
    double stroked = 0;
    for (qint32 i = 0; i < count; ++i, at += ElementBytes) {
        const quint32 type = BigEndian32(at);
        if (!FiniteAt(at + 4) || !FiniteAt(at + 12))
            return false;
        if (i > 0 && type != QPainterPath::MoveToElement)
            stroked += Distance(at - ElementBytes + 4, at + 4);
        if (controlPoints > 0) {
            if (type != QPainterPath::CurveToDataElement)
                return false;
            --controlPoints;
            continue;
        }
        if (type == QPainterPath::CurveToElement && i > 0)
            controlPoints = 2;
        else if (type != QPainterPath::MoveToElement && !(type == QPainterPath::LineToElement && i > 0))
            return false;
    }
    if (length)
        *length = stroked;
    qint32 start = 0, fillRule = 0;
    s >> start >> fillRule;
    return Ok(s) && controlPoints == 0 && start >= 0 && start < count
        && (fillRule == Qt::OddEvenFill || fillRule == Qt::WindingFill);
}

bool PictureCheck::Region(QDataStream& s)
{
    // A byte array holding Qt 5's form of the region: its rectangles (an
    // empty region holds nothing). Qt's reader of a region follows older
    // forms too (ellipses, polygons, joins of regions held within regions),
    // which Qt 5 never writes.
    quint32 bytes = 0;
    s >> bytes;
    if (!Ok(s))
        return false;
    if (bytes == 0 || bytes == 0xffffffff)
        return true;
    qint32 form = 0;
    quint32 count = 0;
    s >> form >> count;
    return Ok(s) && form == RegionRects && count <= MaxRegionRects && bytes == 8 + 16 * count
        && Take(s, qint64(count) * 16);
}

bool PictureCheck::String(QDataStream& s)
{
    // its length in bytes (all bits set: a null string), then UTF-16
    quint32 bytes = 0;
    s >> bytes;
    if (!Ok(s))
        return false;
    return bytes == 0xffffffff || (bytes % 2 == 0 && Take(s, bytes));
}

bool PictureCheck::Image(QDataStream& s)
{
    QImage image;
    s >> StreamRead::Checked(image);
    return Ok(s);
}

bool PictureCheck::ClipOperation(QDataStream& s)
{
    qint8 operation = 0;
    s >> operation;
    return Ok(s) && operation >= Qt::NoClip && operation <= LastClipOperation;
}

bool PictureCheck::Skip(QDataStream& s, int bytes)
{
    return Take(s, bytes) != nullptr;
}
