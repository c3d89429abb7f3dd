#include "LampFnc_Bit.h"

#include "DataAccess.h"
#include "LampFncFactory.h"
#include "PaintLamp.h"
#include "StreamRead.h"

#include <QColor>

LampFnc_Bit::LampFnc_Bit(QDataStream& stream)
{
    qint8 shape = 0, mode1 = 0, mode0 = 0;
    QColor colour1, colour0;
    stream >> shape >> mode1 >> mode0 >> StreamRead::Checked(colour1) >> StreamRead::Checked(colour0);
    m_Values[1].blink.ReadControl(stream);
    m_Values[0].blink.ReadControl(stream);
    stream >> m_Bit;
    // known from the start when it came already (or is the panel's own)
    m_Answer.Came<bool>(m_Bit);
    m_Shape = quint8(shape);
    m_Values[1].blink.mode = quint8(mode1);
    m_Values[0].blink.mode = quint8(mode0);
    m_Values[1].blinkBrush = QBrush(colour1);
    m_Values[0].blinkBrush = QBrush(colour0);
    m_Values[1].look.reset(new PaintLamp(stream));
    m_Values[0].look.reset(new PaintLamp(stream));
}

LampFnc_Bit::~LampFnc_Bit() = default;

bool LampFnc_Bit::Refresh()
{
    // read first, so that the screen follows the bit's word before its
    // first delivery too
    const bool value = DataRead<bool>(m_Bit.address, m_Bit.sendCode, m_Bit.attribute);
    const bool known = m_Answer.Known();
    if (!m_Answer.Came<bool>(m_Bit))
        return false;
    const bool switched = value != m_Shown || !known;
    m_Shown = value;
    // The blink of the value shown now looks at its bit and the phase, also
    // in the refresh that switched to it: the screen refreshes the lamp
    // again only for what a refresh of it read, and the other value's blink
    // may have read neither.
    ValueLook& shown = m_Values[m_Shown];
    bool changed = shown.blink.Refresh(*shown.look, m_TextVisible, m_BackVisible, FaceBlink::ShowSteady);
    if (switched) {
        // the new value shows steady at once and starts blinking next tick
        m_TextVisible = true;
        m_BackVisible = true;
        changed = true;
    }
    // Both looks speak the language shown: the alternating blink draws the
    // other value's look too. A change of language or value refreshes the
    // lamp only once.
    for (ValueLook& each : m_Values)
        changed |= each.look->LanguageRefresh();
    return changed;
}

void LampFnc_Bit::Draw(QPainter* painter, QRectF rect)
{
    const QRectF inner = PaintLamp::EffRect(rect, m_Shape);
    ValueLook& shown = m_Values[m_Shown];
    PaintLamp& look = *shown.look;
    switch (shown.blink.mode) {
    case 3: {
        PaintLamp& drawn = m_BackVisible ? look : *m_Values[!m_Shown].look;
        drawn.DrawBack(painter, m_Shape, rect, inner);
        drawn.DrawStaticText(painter, inner);
        break;
    }
    case 4:
        look.DrawBack(painter, m_Shape, rect, inner, m_BackVisible ? look.BackBrush() : shown.blinkBrush);
        look.DrawStaticText(painter, inner);
        break;
    default:
        // modes above 4 are not written by the editor: they blink whole
        if (m_BackVisible)
            look.DrawBack(painter, m_Shape, rect, inner);
        if (m_TextVisible)
            look.DrawStaticText(painter, inner);
        break;
    }
}

bool LampFnc_Bit::Opaque() const
{
    const ValueLook& shown = m_Values[m_Shown];
    const PaintLamp* other = m_Values[!m_Shown].look.get();
    if (!shown.look || !other)
        return false;
    switch (shown.blink.mode) {
    case 3:
        return (m_BackVisible ? *shown.look : *other).BackCovers(m_Shape);
    case 4:
        return shown.look->BackCovers(m_Shape, m_BackVisible ? shown.look->BackBrush() : shown.blinkBrush);
    default:
        return m_BackVisible && shown.look->BackCovers(m_Shape);
    }
}

bool LampFnc_Bit::NamePicture(QByteArray& name, bool& opaque) const
{
    opaque = Opaque();
    const ValueLook& shown = m_Values[m_Shown];
    const PaintLamp* other = m_Values[!m_Shown].look.get();
    if (!shown.look || !other)
        return false;
    const quint8 mode = shown.blink.mode;
    name.append('B');
    name.append(char(m_Shape));
    name.append(char(mode));
    name.append(char(m_BackVisible));
    name.append(char(m_TextVisible));
    if (mode == 4 && !m_BackVisible) {
        if (shown.blinkBrush.style() != Qt::SolidPattern)
            return false;
        const QRgb colour = shown.blinkBrush.color().rgba();
        name.append(reinterpret_cast<const char*>(&colour), sizeof colour);
    }
    return (mode == 3 && !m_BackVisible ? *other : *shown.look).PictureName(name);
}

// Face code 1.
[[maybe_unused]] static const bool s_LampFnc_BitRegistered =
    LampFncFactory::Register(1, &LampFncFactory::Make<LampFnc_Bit>);
