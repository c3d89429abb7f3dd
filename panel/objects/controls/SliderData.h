#pragma once
// The register behind a slider, in the slider's own integer range: the
// register's value read and clamped into the range, and a slider value
// written back as the register's type. Unsigned 32-bit ranges are shifted
// by -2^31 into the slider's signed range; a 32-bit range that spans more
// than an int holds moves the slider in steps of two (Qt places the knob of
// a wider slider at one end whatever its value, and divides by zero at
// some spans); float ranges map onto 0..10000; a register of BCD digits
// moves the slider by the number they stand for.
// One template over the register's type T: unsigned short, short,
// unsigned int, int, float (value types 0 to 4).
#include "BcdDigits.h"
#include "StcRegTriple.h"

#include <QDataStream>
#include <QString>
#include <memory>

class BaseSliderData
{
public:
    virtual ~BaseSliderData();
    virtual int GetMax() const = 0;
    virtual int GetMin() const = 0;
    // The register's value as a slider value, within GetMin..GetMax.
    virtual int GetData() const = 0;
    // Writes slider value `value` into the register; returns the value
    // written as its log text.
    virtual QString SetData(int value) = 0;

    const StcRegTriple& Register() const { return m_Reg; }

    // The register access of value type `valueType`, reading its triple,
    // minimum and maximum from the record; null for a value type that is
    // none of 0 to 4 (nothing more is read).
    static std::unique_ptr<BaseSliderData> Read(QDataStream& stream, int valueType);

protected:
    StcRegTriple m_Reg;
};

template<typename T>
class SliderData : public BaseSliderData
{
public:
    explicit SliderData(QDataStream& stream);
    int GetMax() const override;
    int GetMin() const override;
    int GetData() const override;
    QString SetData(int value) override;

private:
    // A register value in the slider's signed range, before any halving,
    // and back.
    static qint64 Shifted(T value);
    static T Unshifted(qint64 value);

    // the register's digits, if it holds BCD ones, by which the range is
    // coded too: the slider moves over the numbers they stand for
    BcdDigits<T> m_Digits;
    T m_Minimum{};
    T m_Maximum{};
    // the slider moves in steps of two
    bool m_Halved = false;
};
