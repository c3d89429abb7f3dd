#include "StreamRead.h"

#include <QImageReader>
#include <QIODevice>
#include <QTransform>
#include <cstring>
#include <limits>

namespace StreamReadImpl {

// The form of one gradient stop: its position, then its colour (a model
// byte and five 16-bit fields).
constexpr qint64 StopBytes = 8 + 1 + 5 * 2;
// A colour: a model byte and five 16-bit fields.
constexpr int ColourBytes = 1 + 5 * 2;

bool Corrupt(QDataStream& s)
{
    s.setStatus(QDataStream::ReadCorruptData);
    return false;
}

// Reads an int that must lie in first..last.
bool ReadEnum(QDataStream& s, int first, int last, int& value)
{
    s >> value;
    if (s.status() != QDataStream::Ok)
        return false;
    return (value >= first && value <= last) || Corrupt(s);
}

bool ReadFinite(QDataStream& s, double& value)
{
    s >> value;
    if (s.status() != QDataStream::Ok)
        return false;
    return qIsFinite(value) || Corrupt(s);
}

bool ReadPoint(QDataStream& s, QPointF& point)
{
    double x = 0, y = 0;
    if (!ReadFinite(s, x) || !ReadFinite(s, y))
        return false;
    point = QPointF(x, y);
    return true;
}

bool ReadStops(QDataStream& s, QGradientStops& stops)
{
    quint32 count = 0;
    s >> count;
    if (s.status() != QDataStream::Ok || !StreamRead::CountFits(s, count, StopBytes))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        double position = 0;
        QColor colour;
        if (!ReadFinite(s, position))
            return false;
        s >> StreamRead::Checked(colour);
        if (s.status() != QDataStream::Ok)
            return false;
        if (position < 0 || position > 1)
            return Corrupt(s);
        stops.append(QGradientStop(position, colour));
    }
    return true;
}

// The gradient of a brush of `style` (linear, radial or conical).
bool ReadGradient(QDataStream& s, Qt::BrushStyle style, QBrush& brush)
{
    const int expectedType = style - Qt::LinearGradientPattern;
    int type = 0, spread = 0, mode = 0, interpolation = 0;
    if (!ReadEnum(s, expectedType, expectedType, type) || !ReadEnum(s, 0, QGradient::RepeatSpread, spread)
        || !ReadEnum(s, 0, QGradient::ObjectMode, mode)
        || !ReadEnum(s, 0, QGradient::ComponentInterpolation, interpolation))
        return false;
    QGradientStops stops;
    if (!ReadStops(s, stops))
        return false;
    QPointF first, second;
    double radius = 0;
    if (!ReadPoint(s, first))
        return false;
    // linear: start, end; radial: centre, focal point, radius; conical:
    // centre, angle
    const bool ok = type == QGradient::ConicalGradient
                        ? ReadFinite(s, radius)
                        : ReadPoint(s, second) && (type == QGradient::LinearGradient || ReadFinite(s, radius));
    if (!ok)
        return false;
    auto finish = [&](QGradient& gradient) {
        gradient.setStops(stops);
        gradient.setSpread(QGradient::Spread(spread));
        gradient.setCoordinateMode(QGradient::CoordinateMode(mode));
        gradient.setInterpolationMode(QGradient::InterpolationMode(interpolation));
        brush = QBrush(gradient);
    };
    if (type == QGradient::LinearGradient) {
        QLinearGradient gradient(first, second);
        finish(gradient);
    } else if (type == QGradient::RadialGradient) {
        QRadialGradient gradient(first, radius, second);
        finish(gradient);
    } else {
        QConicalGradient gradient(first, radius);
        finish(gradient);
    }
    return true;
}

// A QTransform in Qt's form (nine doubles, row by row), taken in one read
// rather than nine: every brush ends with one. It reads what Qt's reader
// reads, a transform cut short included (its missing fields 0).
void ReadTransform(QDataStream& s, QTransform& transform)
{
    if (s.floatingPointPrecision() != QDataStream::DoublePrecision) {
        s >> transform;
        return;
    }
    constexpr int Fields = 9;
    uchar bytes[Fields * 8];
    const int got = s.readRawData(reinterpret_cast<char*>(bytes), int(sizeof bytes));
    const bool big = s.byteOrder() == QDataStream::BigEndian;
    double m[Fields] = {};
    for (int i = 0; i < Fields && 8 * (i + 1) <= got; ++i) {
        const uchar* at = bytes + 8 * i;
        quint64 bits = 0;
        for (int b = 0; b < 8; ++b)
            bits |= quint64(at[big ? b : 7 - b]) << (8 * (7 - b));
        std::memcpy(&m[i], &bits, sizeof bits);
    }
    if (got != int(sizeof bytes) && s.device() && s.status() == QDataStream::Ok)
        s.setStatus(QDataStream::ReadPastEnd);
    transform.setMatrix(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]);
}

} // namespace StreamReadImpl

bool StreamRead::CountFits(QDataStream& s, quint64 count, qint64 minBytesEach, quint64 limit)
{
    QIODevice* device = s.device();
    if (count <= limit && (!device || device->isSequential() || minBytesEach <= 0))
        return true;
    const qint64 left = device ? device->bytesAvailable() : 0;
    if (count <= limit && left >= 0 && count <= quint64(left / minBytesEach))
        return true;
    s.setStatus(QDataStream::ReadCorruptData);
    return false;
}

void StreamRead::ReadStringList(QDataStream& s, QStringList& list)
{
    s >> Counted(list, ~quint64(0));
}

QDataStream& StreamRead::operator>>(QDataStream& s, CheckedValue<QColor> colour)
{
    // Qt's own form from Qt 4.0 on (stream version 7), taken in one read:
    // records carry colours by the dozen, and six reads of a field each
    // cost several times what the colour does.
    if (s.version() < QDataStream::Qt_4_0) {
        QColor read;
        s >> read;
        if (s.status() == QDataStream::Ok)
            colour.value = read;
        return s;
    }
    // read as Qt reads, also after an earlier failure, so that the stream
    // stands where it would
    const bool wasOk = s.status() == QDataStream::Ok;
    char bytes[StreamReadImpl::ColourBytes];
    const int got = s.readRawData(bytes, int(sizeof bytes));
    if (got >= 1 && (qint8(bytes[0]) < QColor::Invalid || qint8(bytes[0]) > QColor::ExtendedRgb)) {
        // a damaged colour is not passed over: the bytes go back
        QIODevice* device = s.device();
        if (device && !device->isSequential())
            device->seek(device->pos() - got);
        // the damage, not the end that a colour cut short ran into
        if (wasOk)
            s.resetStatus();
        StreamReadImpl::Corrupt(s);
        return s;
    }
    if (!wasOk)
        return s;
    if (got != int(sizeof bytes)) {
        s.setStatus(QDataStream::ReadPastEnd);
        return s;
    }
    const bool big = s.byteOrder() == QDataStream::BigEndian;
    const auto field = [&](int i) {
        const uchar* at = reinterpret_cast<const uchar*>(bytes) + 1 + 2 * i;
        return quint16(big ? (at[0] << 8) | at[1] : (at[1] << 8) | at[0]);
    };
    // the fields as Qt keeps them: alpha, red, green, blue, then a pad
    // that a colour of red, green and blue leaves at 0
    if (qint8(bytes[0]) == QColor::Rgb && field(4) == 0) {
        colour.value = QColor::fromRgba64(field(1), field(2), field(3), field(0));
        return s;
    }
    // the other models through Qt's reader of the same bytes
    QDataStream copy(QByteArray::fromRawData(bytes, int(sizeof bytes)));
    copy.setVersion(s.version());
    copy.setByteOrder(s.byteOrder());
    QColor read;
    copy >> read;
    if (copy.status() == QDataStream::Ok)
        colour.value = read;
    else
        s.setStatus(copy.status());
    return s;
}

QDataStream& StreamRead::operator>>(QDataStream& s, CheckedValue<QRect> rect)
{
    if (s.version() == 1) {
        s >> rect.value;
        return s;
    }
    uchar bytes[16];
    const int got = s.readRawData(reinterpret_cast<char*>(bytes), int(sizeof bytes));
    const bool big = s.byteOrder() == QDataStream::BigEndian;
    // a corner cut short reads as 0, as Qt's reader of a number leaves it
    qint32 corners[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && 4 * (i + 1) <= got; ++i) {
        const uchar* at = bytes + 4 * i;
        corners[i] = qint32(big ? quint32(at[0]) << 24 | quint32(at[1]) << 16 | quint32(at[2]) << 8 | at[3]
                                : quint32(at[3]) << 24 | quint32(at[2]) << 16 | quint32(at[1]) << 8 | at[0]);
    }
    if (got != int(sizeof bytes) && s.device() && s.status() == QDataStream::Ok)
        s.setStatus(QDataStream::ReadPastEnd);
    rect.value.setCoords(corners[0], corners[1], corners[2], corners[3]);
    return s;
}

QDataStream& StreamRead::operator>>(QDataStream& s, CheckedValue<QImage> image)
{
    qint32 marker = 0;
    s >> marker;
    if (s.status() != QDataStream::Ok)
        return s;
    if (marker == 0) {
        image.value = QImage();
        return s;
    }
    // The writers store PNG only; another format found here is damage, and
    // its decoder is never asked.
    QIODevice* device = s.device();
    if (marker != 1 || !device || !device->peek(8).startsWith("\x89PNG\r\n\x1a\n")) {
        StreamReadImpl::Corrupt(s);
        return s;
    }
    QImageReader reader(device, "png");
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MaxImageSide || size.height() > MaxImageSide
        || qint64(size.width()) * size.height() > MaxImagePixels) {
        StreamReadImpl::Corrupt(s);
        return s;
    }
    const QImage read = reader.read();
    if (read.isNull())
        StreamReadImpl::Corrupt(s);
    else
        image.value = read;
    return s;
}

QDataStream& StreamRead::operator>>(QDataStream& s, CheckedValue<QBrush> brush)
{
    quint8 style = 0;
    QColor colour;
    s >> style >> Checked(colour);
    if (s.status() != QDataStream::Ok)
        return s;
    QBrush read(colour);
    if (style == Qt::TexturePattern) {
        QImage texture;
        s >> Checked(texture);
        read.setTextureImage(texture);
    } else if (style >= Qt::LinearGradientPattern && style <= Qt::ConicalGradientPattern) {
        StreamReadImpl::ReadGradient(s, Qt::BrushStyle(style), read);
    } else if (style < Qt::LinearGradientPattern) {
        read.setStyle(Qt::BrushStyle(style));
    } else {
        StreamReadImpl::Corrupt(s);
    }
    QTransform transform;
    StreamReadImpl::ReadTransform(s, transform);
    if (s.status() != QDataStream::Ok)
        return s;
    read.setTransform(transform);
    brush.value = read;
    return s;
}

QDataStream& StreamRead::operator>>(QDataStream& s, CheckedValue<QPen> pen)
{
    using StreamReadImpl::ReadFinite;
    quint16 style = 0;
    bool cosmetic = false, defaultWidth = false;
    double width = 0, miterLimit = 0, dashOffset = 0;
    QBrush brush;
    if (s.version() < QDataStream::Qt_5_0) {
        StreamReadImpl::Corrupt(s);
        return s;
    }
    s >> style >> cosmetic;
    if (s.status() != QDataStream::Ok || !ReadFinite(s, width))
        return s;
    // Qt's pens never take a negative width (its setters refuse one), and
    // its dasher never finishes a dashed line drawn with one.
    if (width < 0) {
        StreamReadImpl::Corrupt(s);
        return s;
    }
    s >> Checked(brush);
    quint32 dashCount = 0;
    if (s.status() != QDataStream::Ok || !ReadFinite(s, miterLimit))
        return s;
    s >> dashCount;
    if (s.status() != QDataStream::Ok || !CountFits(s, dashCount, 8, MaxPenDashes))
        return s;
    QVector<qreal> dashes;
    for (quint32 i = 0; i < dashCount; ++i) {
        double dash = 0;
        if (!ReadFinite(s, dash))
            return s;
        dashes << dash;
    }
    if (!ReadFinite(s, dashOffset))
        return s;
    s >> defaultWidth;
    if (s.status() != QDataStream::Ok)
        return s;
    const int line = style & Qt::MPenStyle, cap = style & Qt::MPenCapStyle, join = style & Qt::MPenJoinStyle;
    if ((style & ~(Qt::MPenStyle | Qt::MPenCapStyle | Qt::MPenJoinStyle)) || line > Qt::CustomDashLine
        || cap > Qt::RoundCap || join > Qt::SvgMiterJoin) {
        StreamReadImpl::Corrupt(s);
        return s;
    }
    // A pen never given a width keeps Qt's default one, which Qt tells apart
    // from a width of 1 set on purpose.
    QPen read = defaultWidth && width == 1 ? QPen() : QPen(Qt::black, width);
    read.setBrush(brush);
    read.setStyle(Qt::PenStyle(line));
    read.setCapStyle(Qt::PenCapStyle(cap));
    read.setJoinStyle(Qt::PenJoinStyle(join));
    read.setCosmetic(cosmetic);
    read.setMiterLimit(miterLimit);
    // The standard styles make their own pattern, which Qt writes with
    // them. Qt's reader keeps whatever pattern is stored and draws with
    // it, so a standard style holding another one would be drawn unlike
    // the pen read here.
    if (line == Qt::CustomDashLine && !dashes.isEmpty())
        read.setDashPattern(dashes);
    else if (line != Qt::CustomDashLine && !dashes.isEmpty() && dashes != read.dashPattern()) {
        StreamReadImpl::Corrupt(s);
        return s;
    }
    read.setDashOffset(dashOffset);
    pen.value = read;
    return s;
}

QDataStream& StreamRead::operator>>(QDataStream& s, CheckedValue<QPolygonF> polygon)
{
    quint32 count = 0;
    s >> count;
    // a point is two doubles
    if (s.status() != QDataStream::Ok || !CountFits(s, count, 16, quint64(std::numeric_limits<int>::max())))
        return s;
    QPolygonF read;
    for (quint32 i = 0; i < count; ++i) {
        QPointF point;
        s >> point;
        if (s.status() != QDataStream::Ok)
            return s;
        read << point;
    }
    polygon.value = read;
    return s;
}
