#pragma once
// A button function that writes one register of its record. Every write an
// operator makes so is offered to the operation log, with the value
// written as its text.
#include "BaseButtonFnc.h"
#include "FirstAnswer.h"
#include "FncValue.h"
#include "StcRegTriple.h"

#include <QDataStream>

class RegisterButtonFnc : public BaseButtonFnc
{
protected:
    // Reads the register triple (attribute word, address, send code).
    explicit RegisterButtonFnc(QDataStream& stream);

    template<typename T>
    T ReadRegister() const
    {
        return DataRead<T>(m_Reg.address, m_Reg.sendCode, m_Reg.attribute);
    }

    // Writes value, then logs it.
    template<typename T>
    void WriteRegister(T value) const
    {
        DataWrite<T>(m_Reg.address, m_Reg.sendCode, m_Reg.attribute, value);
        Log(FncValue::Text(value));
    }

    // Whether the register's device delivered its value of type T (a
    // register of the panel's own memory always holds its value).
    template<typename T>
    bool Delivered()
    {
        return m_Answer.Came<T>(m_Reg);
    }

    // The register's value as a number: with a BCD number base its digits
    // decoded (digits above 9 read as 9). False for a BCD register of a
    // value class without a BCD form, and before the register's device
    // delivered it: such a register is not written.
    template<typename T>
    bool ReadNumber(T& value)
    {
        if (!Delivered<T>() || !TakesNumbers())
            return false;
        value = ReadRegister<T>();
        if (FncValue::IsBcd(m_Reg.attribute))
            FncValue::FromBcd(m_Reg.attribute, value);
        return true;
    }

    // Whether the register holds numbers: a BCD register of a value class
    // without a BCD form holds none, and is not written.
    bool TakesNumbers() const
    {
        return !FncValue::IsBcd(m_Reg.attribute) || FncValue::HasBcdWidth(m_Reg.attribute);
    }

    // A number in the register's form: BCD digits with a BCD base.
    template<typename T>
    T Coded(T value) const
    {
        return FncValue::IsBcd(m_Reg.attribute) ? FncValue::ToBcd(m_Reg.attribute, value) : value;
    }

    void Log(const QString& text) const;

    StcRegTriple m_Reg;

private:
    FirstAnswer m_Answer;
};
