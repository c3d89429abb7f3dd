#pragma once
// A constant of a typed face's record (a limit, a range end) has the width
// of the face's value type T on the stream: 16 bits for the 16-bit types,
// 32 bits for the 32-bit ones, and a float, which travels as a double.
#include <QtGlobal>
#include <type_traits>

template<typename T>
using ConstantField = std::conditional_t<std::is_floating_point<T>::value, float,
                                         std::conditional_t<(sizeof(T) == 2), qint16, qint32>>;
