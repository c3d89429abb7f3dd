#include "shapes/SpcStaticShape.h"

#include "DataAccess.h"
#include "ExDisplayFnc.h"
#include "ObjectFactory.h"
#include "PublicFnc.h"
#include "StreamRead.h"

#include <QByteArray>
#include <QDataStream>
#include <QPainter>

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

} // namespace StaticShapeRecord

SpcStaticShape::SpcStaticShape(QDataStream& stream, const ObjectContext& context)
    : QLabel(context.parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QRect rect;
    stream >> rect;
    setGeometry(rect);
    StaticShapeRecord::ReadPicture(stream, m_Picture);
    if (stream.status() != QDataStream::Ok)
        return;
    BaseExDisplayFnc* display = nullptr;
    NewExDisplayFnc(stream, display);
    m_Display.reset(display);
    stream >> m_FlickerMode >> m_FlickerByBit >> m_FlickerBit;
    if (stream.status() != QDataStream::Ok)
        return;
    slotTimeUpdate();
}

SpcStaticShape::~SpcStaticShape() = default;

void SpcStaticShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPicture(0, 0, m_Picture);
}

void SpcStaticShape::slotTimeUpdate()
{
    if (m_Display && !m_Display->IsDisplay()) {
        // hidden, not invisible: the page itself may not be shown yet
        if (!isHidden())
            hide();
        return;
    }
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
