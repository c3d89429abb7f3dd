#include "LampFnc_StatesShow.h"

#include "DataAccess.h"
#include "LampFncFactory.h"
#include "PaintLamp.h"
#include "PanelStream.h"
#include "StateLooks.h"
#include "StreamRead.h"

namespace StatesShowFace {

// A state's scroll step comes every this many refresh ticks.
constexpr quint8 ScrollTicks = 20;
constexpr quint8 ScrollRight = 1;
// A state is at least its colour and its control bit.
constexpr int MinStateBytes = 6 + 11;

} // namespace StatesShowFace

template<typename T>
LampFnc_StatesShow<T>::LampFnc_StatesShow(QDataStream& stream)
{
    using namespace StatesShowFace;
    qint8 shape = 0, mode = 0;
    qint16 count = 0;
    stream >> shape >> m_Value >> count >> mode;
    m_Shape = quint8(shape);
    m_Mode = quint8(mode);
    m_Digits = BcdDigits<T>(m_Value.attribute);
    const int n = quint16(count);
    QList<quint8> blinkModes;
    QList<bool> byBit;
    PanelStream::ReadValues(stream, blinkModes);
    if (stream.status() != QDataStream::Ok || !StateLooks::CountFits(stream, n, MinStateBytes))
        return;
    m_States.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        QColor colour;
        stream >> StreamRead::Checked(colour);
        m_States[size_t(i)].blinkBrush = QBrush(colour);
        // the editor writes one entry per state; a missing one is steady
        m_States[size_t(i)].blinkMode = i < blinkModes.size() ? blinkModes.at(i) : 0;
    }
    PanelStream::ReadValues(stream, byBit);
    for (int i = 0; i < n; ++i) {
        stream >> m_States[size_t(i)].bit;
        m_States[size_t(i)].byBit = i < byBit.size() && byBit.at(i);
    }
    StateLooks::Read(stream, n, m_Looks);
    if (m_Mode == StateLooks::ByCustomValue)
        PanelStream::ReadValues(stream, m_Custom);
    stream >> m_Scrolls;
    if (m_Scrolls) {
        stream >> m_TwoState;
        for (int i = 0; i < n; ++i) {
            qint8 kind = 0, step = 0;
            stream >> kind >> step;
            m_States[size_t(i)].scrollKind = quint8(kind);
            m_States[size_t(i)].scrollStep = quint8(step);
        }
    }
    if (stream.status() != QDataStream::Ok) {
        m_States.clear();
        m_Looks.clear();
    }
}

template<typename T>
LampFnc_StatesShow<T>::~LampFnc_StatesShow() = default;

template<typename T>
int LampFnc_StatesShow<T>::StateOf(T value) const
{
    const int n = int(m_Looks.size());
    int state = NoState;
    if (m_Scrolls) {
        // with scroll settings the value is the index, or two-state
        if (m_TwoState)
            state = value ? 1 : 0;
        else if (quint64(value) < quint64(n))
            state = int(value);
    } else {
        switch (m_Mode) {
        case StateLooks::ByIndex:
            if (quint64(value) < quint64(n))
                state = int(value);
            break;
        case StateLooks::BySetBit:
            state = StateLooks::SetBitState(quint64(value), n);
            break;
        case StateLooks::ByCustomValue:
            state = m_Custom.indexOf(value);
            break;
        default:
            break;
        }
    }
    // a custom value beyond the looks, or a two-state face of one look
    return state >= 0 && state < n ? state : NoState;
}

template<typename T>
int LampFnc_StatesShow<T>::TicksToNextMove() const
{
    // The count runs on (and wraps) while the state shown does not scroll;
    // only a change of its register, which refreshes it, shows another.
    return quint8(StatesShowFace::ScrollTicks - m_Ticks) + 1;
}

template<typename T>
bool LampFnc_StatesShow<T>::Refresh()
{
    using namespace StatesShowFace;
    if (m_Looks.empty())
        return false;
    const bool came = m_Answer.Came<T>(m_Value);
    const T value = DataRead<T>(m_Value.address, m_Value.sendCode, m_Value.attribute);
    // A BCD register's state is chosen by the number its digits stand for,
    // as its custom values and its button's keypad count; a value with a
    // nibble above 9 stands for no number.
    T number = 0;
    const bool digits = m_Digits.Digits(value, &number);
    // A value that chooses no state shows none: keeping the state shown
    // before would show what no value chose, and so would the image's 0
    // before the device's first answer.
    const int state = came && digits ? StateOf(number) : NoState;
    bool changed = state != m_Current;
    m_Current = state;
    if (m_Current == NoState) {
        ++m_Ticks;
        return changed;
    }
    const StateLook& shown = m_States[size_t(m_Current)];
    if (m_Scrolls && shown.scrollKind != 0 && m_Ticks == ScrollTicks) {
        m_Ticks = 0;
        m_ScrollOffset += shown.scrollStep;
        m_ScrollRight = shown.scrollKind == ScrollRight;
        changed = true;
    }
    m_Blink.mode = shown.blinkMode;
    m_Blink.byBit = shown.byBit;
    m_Blink.bit = shown.bit;
    changed |= m_Blink.Refresh(*m_Looks[size_t(m_Current)], m_TextVisible, m_BackVisible);
    ++m_Ticks;
    return changed;
}

template<typename T>
void LampFnc_StatesShow<T>::Draw(QPainter* painter, QRectF rect)
{
    if (m_Current == NoState)
        return;
    PaintLamp& look = *m_Looks[size_t(m_Current)];
    const StateLook& state = m_States[size_t(m_Current)];
    const QRectF inner = PaintLamp::EffRect(rect, m_Shape);
    const quint8 mode = state.blinkMode;
    if (mode >= 3)
        look.DrawBack(painter, m_Shape, rect, inner, m_BackVisible ? look.BackBrush() : state.blinkBrush);
    else if (m_BackVisible)
        look.DrawBack(painter, m_Shape, rect, inner);
    if (m_Scrolls && state.scrollKind != 0)
        look.DrawText(painter, inner, m_ScrollOffset, m_ScrollRight);
    else if ((m_Scrolls ? mode == 3 : mode > 2) || m_TextVisible)
        look.DrawStaticText(painter, inner);
}

template<typename T>
bool LampFnc_StatesShow<T>::Opaque() const
{
    if (m_Current == NoState)
        return false;
    const PaintLamp& look = *m_Looks[size_t(m_Current)];
    const StateLook& state = m_States[size_t(m_Current)];
    if (state.blinkMode >= 3)
        return look.BackCovers(m_Shape, m_BackVisible ? look.BackBrush() : state.blinkBrush);
    return m_BackVisible && look.BackCovers(m_Shape);
}

template<typename T>
bool LampFnc_StatesShow<T>::NamePicture(QByteArray& name, bool& opaque) const
{
    if (m_Current == NoState)
        return false;
    const StateLook& state = m_States[size_t(m_Current)];
    // a scrolling text moves at every paint
    if (m_Scrolls && state.scrollKind != 0)
        return false;
    opaque = Opaque();
    const quint8 mode = state.blinkMode;
    const qint32 current = m_Current;
    name.append('S');
    name.append(reinterpret_cast<const char*>(&current), sizeof current);
    name.append(char(m_Shape));
    name.append(char(mode));
    name.append(char(m_BackVisible));
    name.append(char(m_TextVisible));
    name.append(char(m_Scrolls));
    if (mode >= 3 && !m_BackVisible) {
        if (state.blinkBrush.style() != Qt::SolidPattern)
            return false;
        const QRgb colour = state.blinkBrush.color().rgba();
        name.append(reinterpret_cast<const char*>(&colour), sizeof colour);
    }
    return m_Looks[size_t(m_Current)]->PictureName(name);
}

template class LampFnc_StatesShow<unsigned short>;
template class LampFnc_StatesShow<unsigned int>;
template class LampFnc_StatesShow<bool>;

// Face code 2.
[[maybe_unused]] static const bool s_LampFnc_StatesShowRegistered =
    LampFncFactory::Register(2, &LampFncFactory::MakeUnsignedOrBit<LampFnc_StatesShow>);
