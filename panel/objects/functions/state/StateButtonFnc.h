#pragma once
// The common part of the functions that drive a multi-state register
// (ButtonFnc_Step, ButtonFnc_RadioBtn), over T = unsigned short or
// unsigned int. The value of state k is, by the mode: 0 arithmetic on the
// value (step function) or k itself (radio), 1 the single bit k, 2 entry k
// of the value table.
//
// Record: register triple, acts on press (bool), mode (qint8), state count
// (qint8), step (the radio's current value), minimum, maximum (T each),
// and in mode 2 the value table (quint32 count, then the values as T).
#include "functions/RegisterButtonFnc.h"

#include <QVector>

template<typename T>
class StateButtonFnc : public RegisterButtonFnc
{
protected:
    explicit StateButtonFnc(QDataStream& stream);

    // The value of the single bit k: 0 outside bits 0 to 31, cut to T.
    static T BitValue(int k) { return k < 0 || k >= 32 ? T(0) : T(quint32(1) << k); }

    quint8 m_Mode = 0;
    quint8 m_StateCount = 0;
    T m_Step{};
    T m_Minimum{};
    T m_Maximum{};
    QVector<T> m_Table;
};
