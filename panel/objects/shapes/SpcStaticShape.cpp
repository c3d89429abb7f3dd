#include "shapes/SpcStaticShape.h"

#include "DataAccess.h"
#include "DisplayCondition.h"
#include "ExDisplayFnc.h"
#include "ObjectFactory.h"
#include "PublicFnc.h"
#include "StreamRead.h"

#include <QByteArray>
#include <QDataStream>
#include <QImage>
#include <QPainter>
#include <QPixmap>

// Object kind 7.
[[maybe_unused]] static const bool s_SpcStaticShapeRegistered =
    ObjectFactory::Register(7, &ObjectFactory::Make<SpcStaticShape>);

namespace StaticShapeRecord {

// Qt would allocate whatever length a damaged picture names before reading
// it: the length is checked against what the record still holds.
constexpr quint64 MaxPictureBytes = quint64(64) << 20;

void ReadPicture(QDataStream& stream, QPicture& picture)
{
    quint32 length = 0;
    stream >> length;
    if (stream.status() != QDataStream::Ok || !StreamRead::CountFits(stream, length, 1, MaxPictureBytes))
        return;
    QByteArray data(int(length), Qt::Uninitialized);
    if (length > 0 && stream.readRawData(data.data(), int(length)) != int(length)) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return;
    }
    picture.setData(data.constData(), length);
}

// The picture drawn once, pixel for pixel: the rectangle its drawing
// covers at the shape's top-left corner. A label given the picture itself
// would scale it by the screen's resolution and centre it upright.
QPixmap Drawn(const QPicture& picture, const QSize& size)
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawPicture(-picture.boundingRect().topLeft(), picture);
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace StaticShapeRecord

SpcStaticShape::SpcStaticShape(QDataStream& stream, const ObjectContext& context)
    : QLabel(context.parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QRect rect;
    stream >> rect;
    // the picture is drawn at the rectangle's size before the factory sees it
    if (stream.status() == QDataStream::Ok && !ObjectFactory::SizeFits(rect.size()))
        stream.setStatus(QDataStream::ReadCorruptData);
    if (stream.status() != QDataStream::Ok)
        return;
    setGeometry(rect);
    StaticShapeRecord::ReadPicture(stream, m_Picture);
    if (stream.status() != QDataStream::Ok)
        return;
    setPixmap(StaticShapeRecord::Drawn(m_Picture, rect.size()));
    BaseExDisplayFnc* display = nullptr;
    NewExDisplayFnc(stream, display);
    m_Display.reset(display);
    stream >> m_FlickerMode >> m_FlickerByBit >> m_FlickerBit;
    if (stream.status() != QDataStream::Ok)
        return;
    slotTimeUpdate();
}

SpcStaticShape::~SpcStaticShape() = default;

void SpcStaticShape::slotTimeUpdate()
{
    if (DisplayCondition::HidesObject(this, m_Display.get()))
        return;
    if (m_FlickerMode != 0) {
        const bool blinking =
            !m_FlickerByBit || DataRead<bool>(m_FlickerBit.address, m_FlickerBit.sendCode, m_FlickerBit.attribute);
        if (blinking) {
            const bool shown = g_PublicFnc.GetFlick();
            if (shown == isHidden())
                setVisible(shown);
            return;
        }
    }
    if (isHidden())
        show();
}
