#include "moves/Movefnc_XY.h"

#include "BcdDigits.h"
#include "DataAccess.h"

#include <QDataStream>
#include <type_traits>

template<typename T>
Movefnc_XY<T>::Movefnc_XY(QDataStream& stream)
{
    stream >> m_Register;
    // the limits are stored in the width of the values, signed
    using Stored = std::conditional_t<sizeof(T) == 2, qint16, qint32>;
    Stored xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    stream >> xMin >> xMax >> yMin >> yMax;
    m_XMin = T(xMin);
    m_XMax = T(xMax);
    m_YMin = T(yMin);
    m_YMax = T(yMax);
}

template<typename T>
bool Movefnc_XY<T>::Refresh(QPoint& point)
{
    T values[2];
    if (DataListRead<T>(m_Register.address, m_Register.attribute, 2, values) < 2)
        return false;
    // the limits are places, plain numbers: registers of BCD digits are
    // compared by the number they stand for
    const BcdDigits<T> digits(m_Register.attribute);
    // limits compared as T: below the minimum gives the minimum, above the maximum the maximum
    const auto clamp = [](T v, T low, T high) { return v < low ? low : (v > high ? high : v); };
    const QPoint moved(int(clamp(digits.Plain(values[0]), m_XMin, m_XMax)),
                       int(clamp(digits.Plain(values[1]), m_YMin, m_YMax)));
    if (moved == point)
        return false;
    point = moved;
    return true;
}

template class Movefnc_XY<unsigned short>;
template class Movefnc_XY<short>;
template class Movefnc_XY<unsigned int>;
template class Movefnc_XY<int>;

BaseMoveFnc* NewXYMove(QDataStream& stream)
{
    qint8 valueType = -1;
    stream >> valueType;
    if (stream.status() != QDataStream::Ok)
        return nullptr;
    switch (valueType) {
    case 0: return new Movefnc_XY<unsigned short>(stream);
    case 1: return new Movefnc_XY<short>(stream);
    case 2: return new Movefnc_XY<unsigned int>(stream);
    case 3: return new Movefnc_XY<int>(stream);
    default: return nullptr;
    }
}
