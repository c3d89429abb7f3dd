#include "StaticImage.h"

#include "LampFncFactory.h"
#include "PaintLamp.h"

StaticImage::StaticImage(QDataStream& stream)
{
    qint8 shape = 0, mode = 0;
    stream >> shape >> mode;
    m_Blink.ReadControl(stream);
    m_Shape = quint8(shape);
    m_Blink.mode = quint8(mode);
    m_Look.reset(new PaintLamp(stream));
}

StaticImage::~StaticImage() = default;

bool StaticImage::Refresh()
{
    // one flag stands for text and background: in mode 1 it is set and
    // then follows the phase on every call, so the picture blinks as in 2
    return m_Blink.Refresh(*m_Look, m_Visible, m_Visible);
}

void StaticImage::Draw(QPainter* painter, QRectF rect)
{
    if (m_Visible)
        m_Look->DrawBack(painter, m_Shape, rect, PaintLamp::EffRect(rect, m_Shape));
}

bool StaticImage::NamePicture(QByteArray& name, bool& opaque) const
{
    // hidden in its off phase, it draws nothing at all
    opaque = m_Visible && m_Look->BackCovers(m_Shape);
    name.append('I');
    name.append(char(m_Shape));
    name.append(char(m_Visible));
    return m_Look->PictureName(name);
}

// Face code 16.
[[maybe_unused]] static const bool s_StaticImageRegistered =
    LampFncFactory::Register(16, &LampFncFactory::Make<StaticImage>);
