#include "LampFnc_StepStates.h"

#include "DataAccess.h"
#include "LampFncFactory.h"
#include "PaintLamp.h"
#include "PanelStream.h"
#include "StateLooks.h"
#include "StreamRead.h"

namespace StepStatesFace {

constexpr quint8 WholeBlinks = 1;
constexpr quint8 CellBlinks = 2;

} // namespace StepStatesFace

template<typename T>
LampFnc_StepStates<T>::LampFnc_StepStates(QDataStream& stream)
{
    qint8 count = 0, mode = 0, layout = 0, blinkMode = 0, gap = 0;
    stream >> m_Value >> count >> mode >> layout >> StreamRead::Checked(m_HighlightBrush)
        >> StreamRead::Checked(m_HighlightText) >> blinkMode >> m_ByBit >> m_Bit;
    StateLooks::Read(stream, quint8(count), m_Looks);
    m_Digits = BcdDigits<T>(m_Value.attribute);
    m_Mode = quint8(mode);
    if (m_Mode == StateLooks::ByCustomValue)
        PanelStream::ReadValues(stream, m_Custom);
    stream >> gap;
    m_Layout = quint8(layout);
    m_BlinkMode = quint8(blinkMode);
    m_Gap = quint8(gap);
    if (m_Mode == StateLooks::ByIndex)
        m_Current = 0;
}

template<typename T>
LampFnc_StepStates<T>::~LampFnc_StepStates() = default;

template<typename T>
void LampFnc_StepStates<T>::SelectState(T value, bool& changed)
{
    const int n = int(m_Looks.size());
    int state = -1;
    switch (m_Mode) {
    case StateLooks::ByIndex:
        if (quint64(value) >= quint64(n)) {
            changed |= m_Current != NoState;
            m_Current = NoState;
            return;
        }
        state = int(value);
        break;
    case StateLooks::BySetBit:
        // the whole value: a button of 16 states sets bits 8 to 15 too
        state = StateLooks::SetBitState(quint64(value), n);
        break;
    case StateLooks::ByCustomValue: {
        // the last matched position holds while its value still matches, so
        // of equal values the one matched first stays
        const int hint = GetState();
        if (hint < m_Custom.size() && m_Custom.at(hint) == value) {
            state = hint;
        } else {
            for (int i = 0; i < m_Custom.size(); ++i) {
                if (m_Custom.at(i) == value && i != m_Current) {
                    state = i;
                    SetState(quint16(i));
                    break;
                }
            }
            // the owner may have moved the hint off the state it shows,
            // whose own value still matches
            if (state < 0 && m_Current != NoState && m_Current < m_Custom.size() && m_Custom.at(m_Current) == value)
                state = m_Current;
        }
        break;
    }
    default:
        break;
    }
    // A value that chooses no cell highlights none: keeping the cell it
    // chose before would show a step the device no longer holds.
    if (state < 0 || state >= n)
        state = NoState;
    if (state != m_Current) {
        m_Current = state;
        changed = true;
    }
}

template<typename T>
bool LampFnc_StepStates<T>::Refresh()
{
    if (m_Looks.empty())
        return false;
    bool changed = false;
    const bool came = m_Answer.Came<T>(m_Value);
    const T value = DataRead<T>(m_Value.address, m_Value.sendCode, m_Value.attribute);
    // A BCD register's state is chosen by the number its digits stand for,
    // as its button writes them; a nibble above 9 stands for no number.
    T number = 0;
    if (came && m_Digits.Digits(value, &number)) {
        SelectState(number, changed);
    } else {
        changed |= m_Current != NoState;
        m_Current = NoState;
    }
    // With no state chosen the cells still show their texts, in the
    // language shown; the cells speak one language.
    PaintLamp& look = *m_Looks[m_Current == NoState ? 0 : size_t(m_Current)];
    if (look.TextRefresh()) {
        for (auto& other : m_Looks)
            other->SetLanguage(look.Language());
        changed = true;
    }
    if (m_BlinkMode == 0) {
        m_Looks.front()->SbtnControlRefresh(m_Visible, m_Phase, 0);
        return changed;
    }
    bool active = true;
    if (m_ByBit && !DataRead<bool>(m_Bit.address, m_Bit.sendCode, m_Bit.attribute)) {
        m_Visible = true;
        m_Phase = true;
        active = false;
    } else {
        changed |= m_Looks.front()->SbtnControlRefresh(m_Visible, m_Phase, m_BlinkMode);
    }
    if (active != m_LastActive) {
        m_LastActive = active;
        changed = true;
    }
    return changed;
}

template<typename T>
void LampFnc_StepStates<T>::Draw(QPainter* painter, QRectF rect)
{
    using namespace StepStatesFace;
    const int n = int(m_Looks.size());
    if (n == 0 || (m_BlinkMode == WholeBlinks && !m_Visible))
        return;
    const double g = m_Gap / 50.0;
    const bool column = (m_Layout >> 4) != 0;
    const bool reversed = (m_Layout & 0xF) != 0;
    // one cell has no neighbour to keep a space to
    const double spaces = n > 1 ? n - 1 : 1;
    QRectF cell;
    double step = 0;
    if (!column) {
        cell = QRectF(rect.x(), rect.y(), (1 - g) * (rect.width() - 0.1) / n, rect.height() - 1);
        step = cell.width() + g * rect.width() / spaces;
    } else {
        cell = QRectF(rect.x(), rect.y(), rect.width() - 1, (1 - g) * (rect.height() - 0.1) / n);
        step = cell.height() + g * rect.height() / spaces;
    }
    for (int k = 0; k < n; ++k) {
        const int state = reversed ? n - 1 - k : k;
        const QRectF at = column ? cell.translated(0, k * step) : cell.translated(k * step, 0);
        PaintLamp& look = *m_Looks[size_t(state)];
        if (state == m_Current) {
            if (m_BlinkMode == CellBlinks && !m_Visible)
                continue;
            look.DrawRect(painter, at, m_HighlightBrush);
            look.DrawImage(painter, at);
            look.DrawStaticText(painter, at, m_HighlightText);
        } else {
            look.DrawRect(painter, at);
            look.DrawImage(painter, at);
            look.DrawStaticText(painter, at);
        }
    }
}

template<typename T>
bool LampFnc_StepStates<T>::NamePicture(QByteArray& name, bool& opaque) const
{
    // the cells keep the spaces between them and the rim clear
    opaque = false;
    const auto solid = [&name](const QColor& colour) {
        const QRgb rgba = colour.rgba();
        name.append(reinterpret_cast<const char*>(&rgba), sizeof rgba);
    };
    const Qt::BrushStyle highlight = m_HighlightBrush.style();
    if (highlight != Qt::SolidPattern && highlight != Qt::NoBrush)
        return false;
    const qint32 current = m_Current;
    name.append('P');
    name.append(reinterpret_cast<const char*>(&current), sizeof current);
    name.append(char(m_Layout));
    name.append(char(m_Gap));
    name.append(char(m_BlinkMode));
    name.append(char(m_Visible));
    name.append(char(highlight));
    solid(m_HighlightBrush.color());
    solid(m_HighlightText);
    const qint32 count = qint32(m_Looks.size());
    name.append(reinterpret_cast<const char*>(&count), sizeof count);
    for (const HeldLook& look : m_Looks) {
        if (!look || !look->PictureName(name))
            return false;
    }
    return true;
}

template class LampFnc_StepStates<unsigned short>;
template class LampFnc_StepStates<unsigned int>;

// Face code 17.
[[maybe_unused]] static const bool s_LampFnc_StepStatesRegistered =
    LampFncFactory::Register(17, &LampFncFactory::MakeUnsigned<LampFnc_StepStates>);
