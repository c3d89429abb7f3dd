#pragma once
// The number display face (face code 5): the value of one register as text
// in its number base or decoded from BCD, optionally scaled by a gain and an
// offset, with a fixed number of decimals and the face look's text after it.
// Above an upper or below a lower limit (constants, or two registers read on
// every refresh) it shows that range's background and text colour. It
// blinks as the static face does. One template over the register's value
// type T: unsigned short, short, unsigned int, int, float. Before the
// device first delivered the value it shows no digits, as an empty field
// does, and the limits' colours only once their registers came as well.
#include "BaseLampFnc.h"
#include "FirstAnswer.h"
#include "PaintLamp.h"
#include "TextFaceBlink.h"
#include "StcRegTriple.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QString>
#include <memory>

// What the face shows for its value.
struct NumberShown
{
    enum Range { Normal, Above, Below };
    QString text;
    Range range = Normal;
};

template<typename T>
class Lamp_NumberShow : public BaseLampFnc
{
public:
    explicit Lamp_NumberShow(QDataStream& stream);
    ~Lamp_NumberShow() override;
    BaseLampFnc* Copy() const override { return new Lamp_NumberShow(*this); }

    bool Refresh() override;
    void Draw(QPainter* painter, QRectF rect) override;
    void HideValue() override;
    // A number beyond its limits paints itself.
    bool Covers() const override { return Opaque(); }
    bool NamePicture(QByteArray& name, bool& opaque) const override;

    // The text and range of the value last read.
    const NumberShown& Shown() const { return m_ShownNow; }

private:
    // The text and range of the value and limits held: worked out when they
    // change, since every paint asks for them twice (the picture's name and
    // the drawing).
    NumberShown WorkOut() const;
    // Whether the face as it stands paints every pixel opaquely.
    bool Opaque() const;
    void ReadLimit(QDataStream& stream, T& limit);
    // A limit as a number: the value is compared by what its BCD digits
    // stand for, and a limit of a BCD value (the editor's constants, a limit
    // register) is held in the same code.
    T Plain(T limit) const;
    // Whether the limit registers, where it has them, came.
    bool LimitsCame();

    quint8 m_Shape = 0;
    bool m_Hidden = false;
    TextFaceBlink m_Blink;
    StcRegTriple m_Value;
    quint8 m_Decimals = 0;
    bool m_Scaled = false;
    float m_Gain = 1;
    float m_Offset = 0;
    bool m_Limits = false;
    bool m_LimitRegisters = false;
    StcRegTriple m_UpperReg;
    StcRegTriple m_LowerReg;
    FirstAnswer m_ValueCame;
    FirstAnswer m_LimitsCame;
    QBrush m_AboveBrush;
    QBrush m_BelowBrush;
    QColor m_AboveText;
    QColor m_BelowText;
    HeldLook m_Look;

    T m_Shown {};
    T m_Upper {};
    T m_Lower {};
    NumberShown m_ShownNow;
};
