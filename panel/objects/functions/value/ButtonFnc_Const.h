#pragma once
// Writes the constant of its record, as it stands (no BCD coding).
// Record: register triple, acts on press (bool), the value (T).
#include "functions/RegisterButtonFnc.h"

template<typename T>
class ButtonFnc_Const : public RegisterButtonFnc
{
public:
    explicit ButtonFnc_Const(QDataStream& stream);
    void ButtonFnc() override;

private:
    T m_Value{};
};
