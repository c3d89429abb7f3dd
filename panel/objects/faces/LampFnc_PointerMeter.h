#pragma once
// The pointer meter face (face code 12, the editor's meter): a dial of one
// of four shapes (upper half, full from the top, full from the bottom,
// three quarters open at the bottom) with ticks and scale numbers, a
// triangular needle turned to the value and a hub over its root. The
// register value is mapped from its range onto the scale. It blinks whole.
// One template over the register's value type T: unsigned short, short,
// unsigned int, int, float. A record whose scale has no intervals (no major
// or minor ticks, a single major tick) has no place for the needle: it is
// not shown and is reported once. Before the device first delivered the
// value the dial shows no needle.
#include "BaseLampFnc.h"
#include "BcdDigits.h"
#include "FirstAnswer.h"
#include "FirstPaintName.h"
#include "FixedLayer.h"
#include "RegisterPlaces.h"
#include "ScaleNumbers.h"
#include "VisibilityBlink.h"
#include "StcRegTriple.h"

#include <QColor>
#include <QDataStream>
#include <QFont>

template<typename T>
class LampFnc_PointerMeter : public BaseLampFnc
{
public:
    explicit LampFnc_PointerMeter(QDataStream& stream);

    bool Refresh() override;
    void Draw(QPainter* painter, QRectF rect) override;
    bool HasFixedLayers() const override { return true; }
    void ShareFixedLayers(const QByteArray& record, qint64 start) override;
    // it reads no register as it is made, and a copy shares the layers of
    // the face it copies
    BaseLampFnc* Copy() const override { return new LampFnc_PointerMeter(*this); }
    bool NamePicture(QByteArray& name, bool& opaque) const override;
    // a shown dial's discs and ring are drawn smooth
    bool SoftEdged() const override { return m_Valid && m_Blink.visible; }

    // The needle's share of the scale, 0 at its start, 1 at its end.
    double Fraction() const { return m_Fraction; }
    // The needle's rotation in degrees (clockwise, 0 pointing down from
    // the centre).
    double NeedleRotation() const;
    bool Shown() const { return m_Valid; }

private:
    // The parts under the needle and over it, in rect.
    void DrawDial(QPainter* painter, const QRectF& rect) const;
    void DrawHubAndScale(QPainter* painter, const QRectF& rect) const;
    void DrawTicks(QPainter* painter, const QRectF& rect) const;
    void DrawNumbers(QPainter* painter, const QRectF& rect) const;

    VisibilityBlink m_Blink;
    StcRegTriple m_Value;
    // the register's digits, if it holds BCD ones, by which the range is
    // coded too: the dial places the number they stand for
    BcdDigits<T> m_Digits;
    FirstAnswer m_Answer;
    T m_Minimum{};
    T m_Maximum{};
    quint8 m_MajorTicks = 0;
    quint8 m_MinorDivisions = 0;
    float m_ScaleStart = 0;
    float m_ScaleEnd = 0;
    bool m_Clockwise = true;
    bool m_NoFill = false;
    QColor m_DialColour;
    QColor m_HubColour;
    quint8 m_DialType = 0;
    QColor m_MajorColour;
    QColor m_MinorColour;
    QColor m_NumberColour;
    QFont m_NumberFont;
    QFont m_SpareFont;
    bool m_ShowTicks = false;
    bool m_ShowNumbers = false;
    QColor m_NeedleColour;
    quint8 m_Decimals = 0;

    T m_Shown{};
    double m_Fraction = 0;
    bool m_Valid = true;
    // Painting measures the scale numbers once per rectangle.
    mutable ScaleNumbers m_Numbers;
    RegisterPlaces m_Registers;
    FixedLayer m_Under;
    FixedLayer m_Over;
    FirstPaintName m_Name;
};
