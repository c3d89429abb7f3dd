#pragma once
// The arch meter face (face code 11, the editor's sector diagram): a round
// gauge whose coloured ring (one band, or low, normal and high bands split
// at two angles) is uncovered from its start angle up to the value, with
// ticks, scale numbers and the value in the middle. The register value is
// mapped from its range onto the scale. It blinks whole. One template over
// the register's value type T: unsigned short, short, unsigned int, int,
// float. A record with no major or no minor ticks is not shown and is
// reported once. Before the device first delivered the value the whole arch
// lies under the cover and no value is written in the middle.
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
#include <QPointF>
#include <QString>

template<typename T>
class LampFnc_ArchMeter : public BaseLampFnc
{
public:
    explicit LampFnc_ArchMeter(QDataStream& stream);

    bool Refresh() override;
    void Draw(QPainter* painter, QRectF rect) override;
    bool HasFixedLayers() const override { return true; }
    void ShareFixedLayers(const QByteArray& record, qint64 start) override;
    // it reads no register as it is made, and a copy shares the layers of
    // the face it copies
    BaseLampFnc* Copy() const override { return new LampFnc_ArchMeter(*this); }
    bool NamePicture(QByteArray& name, bool& opaque) const override;
    // a shown dial's discs and ring are drawn smooth
    bool SoftEdged() const override { return m_Valid && m_Blink.visible; }

    // The value's place on the scale.
    double Position() const { return m_Position; }
    // The degrees of the arch uncovered by the value (none before its first
    // delivery), or -1 without a cover.
    double ValueAngle() const;
    bool Shown() const { return m_Valid; }

private:
    // The parts under the value's cover and over it, in rect.
    void DrawUnder(QPainter* painter, const QRectF& rect) const;
    void DrawOver(QPainter* painter, const QRectF& rect) const;
    void DrawTicks(QPainter* painter, const QPointF& centre, double radius, double unit, int n) const;
    void DrawNumbers(QPainter* painter, const QRectF& rect) const;
    // The length of the cover from the value to the arch's end, in whole
    // sixteenths of a degree as it is drawn (ArchMeterFace::NoCover
    // without one), and the value's number.
    int CoverSixteenths() const;
    const QString& ValueText() const;
    // The number shown for a place on the scale.
    double NumberAt(double place) const;

    VisibilityBlink m_Blink;
    StcRegTriple m_Value;
    // the register's digits, if it holds BCD ones, by which the range is
    // coded too: the dial places the number they stand for
    BcdDigits<T> m_Digits;
    FirstAnswer m_Answer;
    T m_Minimum{};
    T m_Maximum{};
    float m_LowEnd = 0;
    float m_HighStart = 0;
    quint8 m_MajorTicks = 0;
    quint8 m_MinorDivisions = 0;
    float m_ScaleStart = 0;
    float m_ScaleEnd = 0;
    bool m_Clockwise = true;
    bool m_Bands = false;
    QColor m_LowColour;
    QColor m_HighColour;
    QColor m_NormalColour;
    QColor m_SpareColour;
    QColor m_ValueColour;
    QColor m_MajorColour;
    QColor m_MinorColour;
    QColor m_NumberColour;
    bool m_ShowTicks = false;
    bool m_ShowNumbers = false;
    quint8 m_Decimals = 0;
    QFont m_NumberFont;
    QFont m_ValueFont;
    quint16 m_StartAngle = 0;
    quint16 m_Span = 0;

    T m_Shown{};
    double m_Position = 0;
    // what the last repaint asked for showed of the place
    bool m_DrawnKnown = false;
    int m_DrawnCover = 0;
    double m_DrawnPlace = 0;
    // the number of the place last written
    mutable bool m_TextKnown = false;
    mutable double m_TextPlace = 0;
    mutable QString m_Text;
    bool m_Valid = true;
    // Painting measures the scale numbers once per rectangle.
    mutable ScaleNumbers m_Numbers;
    RegisterPlaces m_Registers;
    FixedLayer m_Under;
    FixedLayer m_Over;
    FirstPaintName m_Name;
};
