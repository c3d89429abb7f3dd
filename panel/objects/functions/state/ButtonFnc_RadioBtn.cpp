/*
 * Maps a touch to a state and writes that state's value. TouchedArea turns the press point into an
 * index, m_StateNum keeps it, and the mode derives the value: state 3 gives 3 in mode 0, 8 in mode
 * 1 and the table entry at index 3 in mode 2.
 */
#include "ButtonFnc_RadioBtn.h"

#include "functions/NewButtonFnc.h"

template<typename T>
ButtonFnc_RadioBtn<T>::ButtonFnc_RadioBtn(QDataStream& stream)
    : StateButtonFnc<T>(stream)
{
    for (int i = 0; i < this->m_StateCount && stream.status() == QDataStream::Ok; ++i) {
        QRectF area;
        stream >> area;
        m_Areas.append(area);
    }
}

// Edges count as inside and the first match wins, so a point on the border shared by areas 0 and 1
// selects 0.
template<typename T>
int ButtonFnc_RadioBtn<T>::TouchedArea() const
{
    const QPointF point(this->m_PressPoint);
    for (int i = 0; i < m_Areas.size(); ++i) {
        if (m_Areas.at(i).contains(point))
            return i;
    }
    return -1;
}

// A touched area names its state by itself; only a touch in a gap has to wait for a delivered
// value.
template<typename T>
bool ButtonFnc_RadioBtn<T>::CanAct()
{
    return TouchedArea() >= 0 || this->template Delivered<T>();
}

template<typename T>
void ButtonFnc_RadioBtn<T>::ButtonFnc()
{
    if (!CanAct())
        return;
    const int area = TouchedArea();
    if (area >= 0)
        this->m_StateNum = quint16(area);
    // The step field holds the current value.
    T& current = this->m_Step;
    switch (this->m_Mode) {
    case 0:
        current = T(this->m_StateNum);
        break;
    case 1:
        current = this->BitValue(this->m_StateNum);
        break;
    case 2:
        // The table has a count of its own, so a state index can lie beyond it.
        if (this->m_StateNum >= this->m_Table.size())
            return;
        current = this->m_Table.at(this->m_StateNum);
        break;
    default:
        break;
    }
    // A BCD register takes the state's value in digits, as the step
    // function and the set constant write it and the face reads it.
    if (!this->TakesNumbers())
        return;
    this->WriteRegister(this->Coded(current));
}

template class ButtonFnc_RadioBtn<unsigned short>;
template class ButtonFnc_RadioBtn<unsigned int>;

// Code 42.
[[maybe_unused]] static const bool s_ButtonFnc_RadioBtnRegistered =
    ButtonFncFactory::Register(42, "ButtonFnc_RadioBtn", ButtonFncFactory::UnsignedTypes<ButtonFnc_RadioBtn>());
