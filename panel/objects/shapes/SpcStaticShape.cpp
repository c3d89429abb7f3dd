#include "shapes/SpcStaticShape.h"

#include "DataAccess.h"
#include "DisplayCondition.h"
#include "ExDisplayFnc.h"
#include "ObjectFactory.h"
#include "PublicFnc.h"
#include "StreamFields.h"
#include "StreamRead.h"
#include "faces/BaseLampFnc.h"
#include "faces/FacePicture.h"
#include "shapes/DrawnPictures.h"

#include <QByteArray>
#include <QDataStream>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

// Object kind 7.
[[maybe_unused]] static const bool s_SpcStaticShapeRegistered =
    ObjectFactory::Register(7, &ObjectFactory::MakeInPlace<SpcStaticShape>);

namespace StaticShapeRecord {

// Qt would allocate whatever length a damaged picture names before reading
// it: the length is checked against what the record still holds.
constexpr quint64 MaxPictureBytes = quint64(64) << 20;

// The picture, as recorded; the stream's status tells whether it was read.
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

namespace StaticShapePicture {

// The part of the shape's pixels its picture touched, as a face that names
// them: over a page of one colour (and the static shapes under it) the
// colour and they are kept as one opaque picture, which is copied there
// rather than blended again (FacePicture); anywhere else they are drawn as
// they are.
class Shown : public BaseLampFnc
{
public:
    Shown(const QPixmap& pixels, const QRect& painted)
        : m_Pixels(pixels)
        , m_Painted(painted)
    {
    }
    bool Refresh() override { return false; }
    void Draw(QPainter* painter, QRectF) override
    {
        // the see-through pixels around the part would leave what lies
        // under them as it is
        painter->drawPixmap(m_Painted.x(), m_Painted.y(), m_Pixels, m_Painted.x(), m_Painted.y(), m_Painted.width(),
                            m_Painted.height());
    }
    bool NamePicture(QByteArray& name, bool& opaque) const override
    {
        // pixels never change under their key
        const qint64 key = m_Pixels.cacheKey();
        name.append('L');
        name.append(reinterpret_cast<const char*>(&key), sizeof key);
        opaque = false;
        return true;
    }
    // Lines and text drawn smooth blend with what lies under them: kept
    // only over one colour.
    bool SoftEdged() const override { return true; }

private:
    QPixmap m_Pixels;
    QRect m_Painted;
};

} // namespace StaticShapePicture

SpcStaticShape::SpcStaticShape(QDataStream& stream, const ObjectContext& context)
    : QLabel(context.parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QRect rect;
    stream >> StreamRead::Checked(rect);
    // the picture is drawn at the rectangle's size before the factory sees it
    if (stream.status() == QDataStream::Ok && !ObjectFactory::SizeFits(rect))
        stream.setStatus(QDataStream::ReadCorruptData);
    if (stream.status() != QDataStream::Ok)
        return;
    setGeometry(rect);
    StaticShapeRecord::ReadPicture(stream, m_Picture);
    if (stream.status() != QDataStream::Ok)
        return;
    BaseExDisplayFnc* display = nullptr;
    NewExDisplayFnc(stream, display);
    m_Display = DisplayCondition::Kept(display);
    StreamRead::ReadFields(stream, m_FlickerMode, m_FlickerByBit, m_FlickerBit.attribute, m_FlickerBit.address,
                           m_FlickerBit.sendCode);
    if (stream.status() == QDataStream::Ok)
        slotTimeUpdate();
    // a shape its condition hides is drawn when it is first shown, if ever
    m_Undrawn = true;
    if (!isHidden() || stream.status() != QDataStream::Ok)
        DrawPicture();
}

SpcStaticShape::~SpcStaticShape() = default;

void SpcStaticShape::DrawPicture()
{
    if (!m_Undrawn)
        return;
    m_Undrawn = false;
    // drawn pixel for pixel: a label given the picture itself would scale
    // it by the screen's resolution and centre it upright
    const QByteArray data = QByteArray::fromRawData(m_Picture.data(), int(m_Picture.size()));
    const DrawnPictures::Picture drawn = DrawnPictures::Drawn(data, m_Picture, size());
    m_Drawn = drawn.pixels.cacheKey();
    m_Painted = drawn.painted;
    setPixmap(drawn.pixels);
}

void SpcStaticShape::showEvent(QShowEvent* event)
{
    DrawPicture();
    QLabel::showEvent(event);
}

bool SpcStaticShape::PaintsAsIs(const QPixmap& shown) const
{
    return !shown.isNull() && shown.size() == size() && shown.devicePixelRatio() == 1 && isEnabled()
        && contentsRect() == rect() && margin() == 0 && !hasScaledContents() && text().isEmpty();
}

QPixmap SpcStaticShape::ShownPicture() const
{
    const QPixmap shown = pixmap(Qt::ReturnByValue);
    return PaintsAsIs(shown) ? shown : QPixmap();
}

void SpcStaticShape::paintEvent(QPaintEvent* event)
{
    const QPixmap shown = pixmap(Qt::ReturnByValue);
    if (!PaintsAsIs(shown)) {
        QLabel::paintEvent(event);
        return;
    }
    // the call the style makes for a picture that fills the label, over the
    // part the picture touched
    if (shown.cacheKey() != m_Drawn) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, shown, 0, 0, shown.width(), shown.height());
        return;
    }
    if (m_Painted.isEmpty())
        return;
    StaticShapePicture::Shown face(shown, m_Painted);
    // straight into the window's image, once kept over the page's colour:
    // around the part, that colour and the shapes under it are there already
    QPoint origin;
    QPaintDevice* device = redirected(&origin);
    if (FacePicture::Put(device, -origin, *this, event->region() & m_Painted, face))
        return;
    QPainter painter(this);
    FacePicture::Draw(&painter, QRectF(rect()), face, this);
}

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
