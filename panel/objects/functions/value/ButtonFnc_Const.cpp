/*
 * Writes a fixed value from the record to the register on a touch, whatever the register held
 * before.
 */
#include "ButtonFnc_Const.h"

#include "functions/NewButtonFnc.h"

template<typename T>
ButtonFnc_Const<T>::ButtonFnc_Const(QDataStream& stream)
    : RegisterButtonFnc(stream)
{
    // The press flag precedes the value here, whereas the step functions read it last.
    stream >> m_ActOnPress;
    m_Value = FncValue::Read<T>(stream);
}

template<typename T>
void ButtonFnc_Const<T>::ButtonFnc()
{
    WriteRegister<T>(m_Value);
}

// The members are defined in this .cpp, so a further T needs its own instantiation.
template class ButtonFnc_Const<unsigned short>;
template class ButtonFnc_Const<short>;
template class ButtonFnc_Const<unsigned int>;
template class ButtonFnc_Const<int>;
template class ButtonFnc_Const<float>;

// Code 5.
[[maybe_unused]] static const bool s_ButtonFnc_ConstRegistered =
    ButtonFncFactory::Register(5, "ButtonFnc_Const", ButtonFncFactory::AllTypes<ButtonFnc_Const>());
