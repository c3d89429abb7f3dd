#include "BitConstFnc.h"

template<bool Value>
BitConstFnc<Value>::BitConstFnc(QDataStream& stream)
    : RegisterButtonFnc(stream)
{
    stream >> m_ActOnPress;
}

template<bool Value>
void BitConstFnc<Value>::ButtonFnc()
{
    WriteRegister<bool>(Value);
}

template class BitConstFnc<true>;
template class BitConstFnc<false>;
