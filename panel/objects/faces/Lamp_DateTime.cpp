/*
 * Shows the panel's clock as text in the record's format. Refresh keeps the formatted text, and
 * Draw and NamePicture both use that kept text, so a picture and its name agree between refreshes.
 */
#include "Lamp_DateTime.h"

#include "FaceClock.h"
#include "LampFncFactory.h"
#include "PaintLamp.h"

Lamp_DateTime::Lamp_DateTime(QDataStream& stream)
{
    qint8 shape = 0;
    stream >> shape;
    m_Blink.Read(stream);
    stream >> m_Format;
    m_Shape = quint8(shape);
    m_Look.reset(new PaintLamp(stream));
}

Lamp_DateTime::~Lamp_DateTime() = default;

bool Lamp_DateTime::Refresh()
{
    bool changed = m_Blink.Refresh(*m_Look);
    // the formats show the time to the second at most
    const qint64 second = FaceClock::Second();
    // m_ShownSecond starts at -1, so the first Refresh formats the text, which is empty until
    // then; after that a second is formatted once, however many ticks fall in it.
    if (second != m_ShownSecond) {
        m_ShownSecond = second;
        QString text = FaceClock::Text(m_Format);
        if (text != m_Text) {
            // A format of "hh:mm" gives the same text for a whole minute, so it asks for one
            // repaint a minute.
            m_Text = std::move(text);
            changed = true;
        }
    }
    return changed;
}

void Lamp_DateTime::Draw(QPainter* painter, QRectF rect)
{
    const QRectF inner = PaintLamp::EffRect(rect, m_Shape);
    const QString text = Text();
    m_Blink.Draw(painter, *m_Look, m_Shape, rect, inner, [&] { m_Look->DrawText(painter, inner, text); });
}

bool Lamp_DateTime::NamePicture(QByteArray& name, bool& opaque) const
{
    opaque = Covers();
    name.append('D');
    const bool settled = m_Blink.PictureName(*m_Look, m_Shape, name);
    // the clock's text, counted: it ends the name
    const qint32 length = m_Text.size();
    name.append(reinterpret_cast<const char*>(&length), sizeof length);
    name.append(reinterpret_cast<const char*>(m_Text.constData()), length * int(sizeof(QChar)));
    return settled;
}

// Face code 7.
[[maybe_unused]] static const bool s_Lamp_DateTimeRegistered =
    LampFncFactory::Register(7, &LampFncFactory::Make<Lamp_DateTime>);
