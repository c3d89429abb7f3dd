#include "StreamValues.h"

#include <QBuffer>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QTransform>

namespace {

constexpr int TextureSideLimit = 4096;
// Position (double), then the colour's spec byte and five words.
constexpr qint64 GradientStopBytes = 8 + 1 + 10;

void MarkDamaged(QDataStream& stream)
{
    stream.setStatus(QDataStream::ReadCorruptData);
}

bool Good(QDataStream& stream)
{
    return stream.status() == QDataStream::Ok;
}

int ReadInRange(QDataStream& stream, int first, int last)
{
    qint32 value = 0;
    stream >> value;
    if (Good(stream) && (value < first || value > last))
        MarkDamaged(stream);
    return value;
}

double ReadFinite(QDataStream& stream)
{
    double value = 0;
    stream >> value;
    if (Good(stream) && !qIsFinite(value))
        MarkDamaged(stream);
    return value;
}

QPointF ReadPoint(QDataStream& stream)
{
    const double x = ReadFinite(stream);
    const double y = ReadFinite(stream);
    return QPointF(x, y);
}

QGradientStops ReadStops(QDataStream& stream)
{
    QGradientStops stops;
    quint32 count = 0;
    stream >> count;
    if (!Good(stream) || !StreamValues::Fits(stream, count, GradientStopBytes))
        return stops;
    for (quint32 i = 0; i < count && Good(stream); ++i) {
        const double position = ReadFinite(stream);
        QColor colour;
        StreamValues::ReadColor(stream, colour);
        if (Good(stream) && (position < 0 || position > 1))
            MarkDamaged(stream);
        stops.append(QGradientStop(position, colour));
    }
    return stops;
}

// The gradient that follows a brush of a gradient style.
void ReadGradient(QDataStream& stream, Qt::BrushStyle style, QBrush& brush)
{
    const int type = style - Qt::LinearGradientPattern;
    ReadInRange(stream, type, type);
    const int spread = ReadInRange(stream, QGradient::PadSpread, QGradient::RepeatSpread);
    const int mode = ReadInRange(stream, QGradient::LogicalMode, QGradient::ObjectMode);
    const int interpolation = ReadInRange(stream, QGradient::ColorInterpolation, QGradient::ComponentInterpolation);
    const QGradientStops stops = Good(stream) ? ReadStops(stream) : QGradientStops();
    const QPointF first = ReadPoint(stream);
    QPointF second;
    double value = 0;
    if (type == QGradient::ConicalGradient) {
        value = ReadFinite(stream);   // the angle
    } else {
        second = ReadPoint(stream);
        if (type == QGradient::RadialGradient)
            value = ReadFinite(stream);   // the radius
    }
    if (!Good(stream))
        return;
    QLinearGradient linear(first, second);
    QRadialGradient radial(first, value, second);
    QConicalGradient conical(first, value);
    QGradient* gradient = type == QGradient::LinearGradient ? static_cast<QGradient*>(&linear)
                        : type == QGradient::RadialGradient ? static_cast<QGradient*>(&radial)
                                                            : static_cast<QGradient*>(&conical);
    gradient->setStops(stops);
    gradient->setSpread(QGradient::Spread(spread));
    gradient->setCoordinateMode(QGradient::CoordinateMode(mode));
    gradient->setInterpolationMode(QGradient::InterpolationMode(interpolation));
    brush = QBrush(*gradient);
}

// A texture: Qt's image form, a null marker then a PNG picture.
QImage ReadTexture(QDataStream& stream)
{
    qint32 marker = 0;
    stream >> marker;
    if (!Good(stream) || marker == 0)
        return QImage();
    QIODevice* device = stream.device();
    if (marker != 1 || !device || !device->peek(8).startsWith("\x89PNG\r\n\x1a\n")) {
        MarkDamaged(stream);
        return QImage();
    }
    QImageReader reader(device, "png");
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    QImage image;
    if (size.isValid() && size.width() <= TextureSideLimit && size.height() <= TextureSideLimit)
        image = reader.read();
    if (image.isNull())
        MarkDamaged(stream);
    return image;
}

} // namespace

bool StreamValues::Fits(QDataStream& stream, quint64 count, qint64 minBytes, quint64 limit)
{
    bool fits = count <= limit;
    const QIODevice* device = stream.device();
    if (fits && device && !device->isSequential() && minBytes > 0)
        fits = count <= quint64(qMax<qint64>(device->bytesAvailable(), 0) / minBytes);
    if (!fits)
        MarkDamaged(stream);
    return fits;
}

void StreamValues::ReadStringList(QDataStream& stream, QStringList& list)
{
    list.clear();
    quint32 count = 0;
    stream >> count;
    // every string takes at least its length word
    if (!Good(stream) || !Fits(stream, count, 4))
        return;
    for (quint32 i = 0; i < count; ++i) {
        QString text;
        stream >> text;
        if (!Good(stream)) {
            list.clear();
            return;
        }
        list.append(text);
    }
}

void StreamValues::ReadColor(QDataStream& stream, QColor& colour)
{
    const QIODevice* device = stream.device();
    const QByteArray spec = device ? const_cast<QIODevice*>(device)->peek(1) : QByteArray();
    if (spec.size() == 1 && (qint8(spec.at(0)) < QColor::Invalid || qint8(spec.at(0)) > QColor::ExtendedRgb)) {
        MarkDamaged(stream);
        return;
    }
    QColor read;
    stream >> read;
    if (Good(stream))
        colour = read;
}

void StreamValues::ReadBrush(QDataStream& stream, QBrush& brush)
{
    brush = QBrush();
    quint8 style = 0;
    QColor colour;
    stream >> style;
    ReadColor(stream, colour);
    if (!Good(stream))
        return;
    QBrush read(colour);
    if (style == Qt::TexturePattern)
        read.setTextureImage(ReadTexture(stream));
    else if (style >= Qt::LinearGradientPattern && style <= Qt::ConicalGradientPattern)
        ReadGradient(stream, Qt::BrushStyle(style), read);
    else if (style < Qt::LinearGradientPattern)
        read.setStyle(Qt::BrushStyle(style));
    else
        MarkDamaged(stream);
    QTransform transform;
    stream >> transform;
    if (!Good(stream))
        return;
    read.setTransform(transform);
    brush = read;
}

void StreamValues::ReadVariant(QDataStream& stream, QVariant& value)
{
    value = QVariant();
    quint32 type = 0;
    qint8 isNull = 0;
    stream >> type >> isNull;
    if (!Good(stream))
        return;
    switch (type) {
    case QMetaType::Bool: {
        bool v = false;
        stream >> v;
        value = v;
        break;
    }
    case QMetaType::Int: {
        qint32 v = 0;
        stream >> v;
        value = v;
        break;
    }
    case QMetaType::UInt: {
        quint32 v = 0;
        stream >> v;
        value = v;
        break;
    }
    case QMetaType::Float: {
        float v = 0;
        stream >> v;
        value = v;
        break;
    }
    case QMetaType::Double: {
        double v = 0;
        stream >> v;
        value = v;
        break;
    }
    case QMetaType::QString: {
        QString v;
        stream >> v;
        value = v;
        break;
    }
    default:
        MarkDamaged(stream);
        return;
    }
    if (!Good(stream))
        value = QVariant();
}
