/*
 * Turns one register's value into text and a range, and paints both. The constructor and Refresh
 * gather the value, the limits and whether they came from the device, then call WorkOut, whose
 * result is kept in m_ShownNow. Draw, Opaque and NamePicture take text and range from that kept
 * result, so code that alters what WorkOut reads must call it again, as HideValue does.
 */
#include "Lamp_NumberShow.h"

#include "BcdDigits.h"
#include "ConstantField.h"
#include "DataAccess.h"
#include "LampFncFactory.h"
#include "NumberText.h"
#include "PaintLamp.h"
#include "StreamRead.h"

#include <type_traits>

namespace NumberShowFace {

// The value class of a 32-bit register in the attribute word (bits 13-15).
constexpr int Unsigned16 = 0;
constexpr int Unsigned32 = 2;

} // namespace NumberShowFace

template<typename T>
Lamp_NumberShow<T>::Lamp_NumberShow(QDataStream& stream)
{
    qint8 shape = 0, decimals = 0;
    stream >> shape;
    m_Blink.Read(stream);
    stream >> m_Value >> decimals >> m_Scaled;
    if (m_Scaled)
        stream >> m_Gain >> m_Offset;
    stream >> m_Limits >> m_LimitRegisters;
    if (m_Limits) {
        if (m_LimitRegisters) {
            stream >> m_UpperReg >> m_LowerReg;
        } else {
            ReadLimit(stream, m_Upper);
            ReadLimit(stream, m_Lower);
        }
        stream >> StreamRead::Checked(m_AboveBrush) >> StreamRead::Checked(m_BelowBrush)
            >> StreamRead::Checked(m_AboveText) >> StreamRead::Checked(m_BelowText);
    }
    m_Shape = quint8(shape);
    m_Decimals = quint8(decimals);
    m_Look.reset(new PaintLamp(stream));
    // known from the start when they came already (or are the panel's own)
    m_ValueCame.Came<T>(m_Value);
    LimitsCame();
    // Comes after the two arrival checks, because WorkOut gives no text while the value isn't
    // known and no colour while limit registers aren't.
    m_ShownNow = WorkOut();
}

template<typename T>
Lamp_NumberShow<T>::~Lamp_NumberShow() = default;

template<typename T>
void Lamp_NumberShow<T>::ReadLimit(QDataStream& stream, T& limit)
{
    ConstantField<T> field {};
    stream >> field;
    // Plain looks at m_Value.attribute, so the constructor must have read m_Value before it reads
    // a limit.
    limit = Plain(T(field));
}

template<typename T>
T Lamp_NumberShow<T>::Plain(T limit) const
{
    // For a BCD value a limit held as 0x0100 counts as 100, not 256.
    return BcdDigits<T>(m_Value.attribute).Plain(limit);
}

template<typename T>
bool Lamp_NumberShow<T>::LimitsCame()
{
    if (!m_Limits || !m_LimitRegisters)
        return true;
    return m_LimitsCame.Came({{m_UpperReg, FirstAnswer::WordsOf<T>}, {m_LowerReg, FirstAnswer::WordsOf<T>}});
}

template<typename T>
bool Lamp_NumberShow<T>::Refresh()
{
    bool changed = false;
    bool moved = false;
    // the text and the range are worked out anew when a value or the
    // limits first came, even where a 0 came on the image's 0
    const bool valueKnown = m_ValueCame.Known();
    // Known is taken before Came so that the moment of arrival shows as a difference; |= also
    // makes the call on each refresh, where || could skip it.
    moved |= m_ValueCame.Came<T>(m_Value) != valueKnown;
    if (m_Limits && m_LimitRegisters) {
        const bool limitsKnown = m_LimitsCame.Known();
        moved |= LimitsCame() != limitsKnown;
        const T upper = Plain(DataRead<T>(m_UpperReg.address, m_UpperReg.sendCode, m_UpperReg.attribute));
        const T lower = Plain(DataRead<T>(m_LowerReg.address, m_LowerReg.sendCode, m_LowerReg.attribute));
        if (upper != m_Upper || lower != m_Lower) {
            m_Upper = upper;
            m_Lower = lower;
            // A new limit asks for a repaint by itself, while a new value must first alter the
            // text or range.
            changed = true;
            moved = true;
        }
    }
    const T value = DataRead<T>(m_Value.address, m_Value.sendCode, m_Value.attribute);
    changed |= m_Blink.Refresh(*m_Look);
    if (value != m_Shown) {
        m_Shown = value;
        moved = true;
    }
    if (moved) {
        // A new value that shows the text and range shown (a scaled value
        // that rounds as the last one did, a float changing below its
        // decimals) draws the same picture: it is kept, not painted again.
        NumberShown now = WorkOut();
        changed |= now.text != m_ShownNow.text || now.range != m_ShownNow.range;
        m_ShownNow = std::move(now);
    }
    return changed;
}

template<typename T>
void Lamp_NumberShow<T>::HideValue()
{
    m_Hidden = true;
    // Worked out at once, so the digits are gone from the kept text before the next Refresh.
    m_ShownNow = WorkOut();
}

// Scales, decodes BCD, formats, masks and then compares, in that order. Limits are held against
// the scaled and decoded number, not the formatted text: with gain 0.5 and offset 10 a plain
// register of 100 is compared as 60.
template<typename T>
NumberShown Lamp_NumberShow<T>::WorkOut() const
{
    using namespace NumberShowFace;
    NumberShown shown;
    // the image's 0 is no number a device sent
    if (!m_ValueCame.Known())
        return shown;
    double v = double(m_Shown);
    if (m_Scaled)
        v = double(m_Offset) + double(m_Gain) * v;
    const int base = NumberText::Base(m_Value.attribute);
    const int valueClass = RegAttr::ValueClass(m_Value.attribute);
    if (base == NumberText::BcdBase) {
        // the digits are the register's nibbles; a scaled value is cut to
        // the register first
        quint64 raw = quint64(NumberText::Truncated(v));
        // A 16-bit register keeps the low 16 bits: a scaled 70000 becomes 4464, which is 0x1170
        // and reads as 1170.
        if (sizeof(T) == 2)
            raw &= 0xFFFF;
        bool valid = true;
        // A value class other than these two is not decoded: an integer is cut to T and a float
        // stays as it is.
        if (valueClass == Unsigned16)
            v = BcdFromDec<unsigned short>((unsigned short)raw, &valid);
        else if (valueClass == Unsigned32)
            v = BcdFromDec<unsigned int>((unsigned int)raw, &valid);
        else if (!std::is_floating_point<T>::value)
            v = double(T(NumberText::Truncated(v)));
        if (!valid) {
            shown.text = NumberText::InvalidBcd(valueClass == Unsigned32);
            // Returned with the range still Normal, so the limits don't colour it.
            return shown;
        }
    }
    if (std::is_floating_point<T>::value)
        shown.text = NumberText::Fixed(v, m_Decimals);
    else
        shown.text = NumberText::Integer(v, NumberText::Radix(base), m_Decimals);
    if (m_Hidden)
        shown.text.fill(QLatin1Char('*'));
    // limits no device sent choose no colour
    if (m_Limits && (!m_LimitRegisters || m_LimitsCame.Known())) {
        // Both tests are strict, so a value equal to a limit is Normal. Above is tried first: with
        // upper 10 and lower 20, a 15 is Above.
        if (double(m_Upper) < v)
            shown.range = NumberShown::Above;
        else if (v < double(m_Lower))
            shown.range = NumberShown::Below;
    }
    return shown;
}

template<typename T>
void Lamp_NumberShow<T>::Draw(QPainter* painter, QRectF rect)
{
    const NumberShown& shown = Shown();
    const QRectF inner = PaintLamp::EffRect(rect, m_Shape);
    // Out of range the blink is bypassed, so the limit's colours stand still.
    if (shown.range != NumberShown::Normal) {
        const bool above = shown.range == NumberShown::Above;
        m_Look->DrawBack(painter, m_Shape, rect, inner, above ? m_AboveBrush : m_BelowBrush);
        m_Look->DrawText(painter, inner, shown.text, above ? m_AboveText : m_BelowText);
        return;
    }
    m_Blink.Draw(painter, *m_Look, m_Shape, rect, inner, [&] { m_Look->DrawText(painter, inner, shown.text); });
}

template<typename T>
bool Lamp_NumberShow<T>::Opaque() const
{
    const NumberShown& shown = Shown();
    if (shown.range == NumberShown::Normal)
        return m_Blink.Covers(*m_Look, m_Shape);
    // Must pick the brush as Draw does, or the face could be called opaque while pixels show
    // through.
    return m_Look->BackCovers(m_Shape, shown.range == NumberShown::Above ? m_AboveBrush : m_BelowBrush);
}

template<typename T>
bool Lamp_NumberShow<T>::NamePicture(QByteArray& name, bool& opaque) const
{
    const NumberShown& shown = Shown();
    // Left before name or opaque is touched: the name would hold nothing of the limit's colours.
    if (shown.range != NumberShown::Normal)
        return false;
    opaque = Opaque();
    name.append('N');
    const bool settled = m_Blink.PictureName(*m_Look, m_Shape, name);
    name.append(reinterpret_cast<const char*>(shown.text.constData()), shown.text.size() * int(sizeof(QChar)));
    return settled;
}

// The members are defined in a .cpp, so each T that other code uses must be instantiated here.
template class Lamp_NumberShow<unsigned short>;
template class Lamp_NumberShow<short>;
template class Lamp_NumberShow<unsigned int>;
template class Lamp_NumberShow<int>;
template class Lamp_NumberShow<float>;

// Face code 5.
[[maybe_unused]] static const bool s_Lamp_NumberShowRegistered =
    LampFncFactory::Register(5, &LampFncFactory::MakeNumber<Lamp_NumberShow>);
