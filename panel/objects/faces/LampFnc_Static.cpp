/*
 * Reads one look with its blink settings from a record and paints it by two visibility flags.
 * Refresh hands the flags to the blink, and Draw and NamePicture then read them. NamePicture must
 * choose the background as Draw does, or a name would stand for a different picture.
 */
#include "LampFnc_Static.h"

#include "LampFncFactory.h"
#include "PaintLamp.h"
#include "StreamRead.h"

#include <QColor>

LampFnc_Static::LampFnc_Static(QDataStream& stream)
{
    qint8 shape = 0, mode = 0;
    QColor blinkColour;
    stream >> shape >> mode >> StreamRead::Checked(blinkColour);
    // The control lies between the blink colour and the look in the stream, so these reads must
    // keep their order.
    m_Blink.ReadControl(stream);
    m_Shape = quint8(shape);
    m_Blink.mode = quint8(mode);
    m_BlinkBrush = QBrush(blinkColour);
    m_Look.reset(new PaintLamp(stream));
}

LampFnc_Static::~LampFnc_Static() = default;

bool LampFnc_Static::Refresh()
{
    return m_Blink.Refresh(*m_Look, m_TextVisible, m_BackVisible);
}

void LampFnc_Static::Draw(QPainter* painter, QRectF rect)
{
    const QRectF inner = PaintLamp::EffRect(rect, m_Shape);
    // From mode 3 on, the flag only picks the brush, and the text is drawn even when m_TextVisible
    // is false.
    if (m_Blink.mode >= 3) {
        m_Look->DrawBack(painter, m_Shape, rect, inner, m_BackVisible ? m_Look->BackBrush() : m_BlinkBrush);
        m_Look->DrawStaticText(painter, inner);
        return;
    }
    if (m_BackVisible)
        m_Look->DrawBack(painter, m_Shape, rect, inner);
    if (m_TextVisible)
        m_Look->DrawStaticText(painter, inner);
}

bool LampFnc_Static::NamePicture(QByteArray& name, bool& opaque) const
{
    // whether the background as Draw chooses it covers the rectangle
    const bool blinkColour = m_Blink.mode >= 3 && !m_BackVisible;
    // With the background hidden, mode 2 gives false, while mode 3 asks about the blink brush.
    opaque = m_Blink.mode >= 3 ? m_Look->BackCovers(m_Shape, blinkColour ? m_BlinkBrush : m_Look->BackBrush())
                               : m_BackVisible && m_Look->BackCovers(m_Shape);
    name.append('S');
    name.append(char(m_Shape));
    name.append(char(m_Blink.mode));
    name.append(char(m_BackVisible));
    name.append(char(m_TextVisible));
    if (blinkColour) {
        const QRgb colour = m_BlinkBrush.color().rgba();
        name.append(reinterpret_cast<const char*>(&colour), sizeof colour);
    }
    // On false, name already holds the bytes appended above.
    return m_Look->PictureName(name);
}

// Face code 0.
[[maybe_unused]] static const bool s_LampFnc_StaticRegistered =
    LampFncFactory::Register(0, &LampFncFactory::Make<LampFnc_Static>);
