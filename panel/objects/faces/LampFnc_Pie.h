#pragma once
// The pie face (face code 14, the editor's pie chart): the values of a run
// of consecutive registers as the slices of a pie, each as large as its
// value's share of their sum (formed in 64 bits), each in its own colour,
// counter-clockwise from 3 o'clock; all values 0 give equal slices. It
// blinks whole, repainting on every refresh while it blinks. One template
// over the values' type T: unsigned short, unsigned int. A record of more
// than twelve slices or fewer colours than slices is not shown and is
// reported once. Before the device first delivered every register of the
// run it shows no slices.
#include "BaseLampFnc.h"
#include "BcdDigits.h"
#include "FirstAnswer.h"
#include "FirstPaintName.h"
#include "VisibilityBlink.h"

#include <QColor>
#include <QDataStream>
#include <QList>
#include <QVector>

template<typename T>
class LampFnc_Pie : public BaseLampFnc
{
public:
    explicit LampFnc_Pie(QDataStream& stream);
    // A copy reads its values as they stand, as the face read anew would.
    BaseLampFnc* Copy() const override;

    bool Refresh() override;
    void Draw(QPainter* painter, QRectF rect) override;
    bool NamePicture(QByteArray& name, bool& opaque) const override;

    // The slices' spans in degrees, in slice order.
    QList<double> Angles() const;
    // Each slice's start and span as drawn, in sixteenths of a degree.
    QVector<int> Arcs() const;
    const QList<T>& Values() const { return m_Values; }
    bool Shown() const { return m_Valid; }

    static constexpr int MaxSlices = 12;

private:
    LampFnc_Pie(const LampFnc_Pie&) = default;
    // Takes the values the registers hold now, and their arcs, as the face
    // read anew does.
    void TakeValues();
    // Whether every register of the run was delivered.
    bool Came();
    // Calls take(angle) for each slice's span in degrees, in slice order.
    template<typename Take>
    void EachAngle(Take take) const;
    // Calls put(start, span) for each slice's arc as drawn.
    template<typename Put>
    void EachArc(Put put) const;

    quint16 m_Attribute = 0;
    // the registers' digits, if they hold BCD ones
    BcdDigits<T> m_Digits;
    quint16 m_Address = 0;
    FirstAnswer m_Answer;
    quint16 m_Count = 0;
    QVector<QColor> m_Colours;
    VisibilityBlink m_Blink;
    QList<T> m_Values;
    // the arcs of the values read, those the slices are drawn from
    QVector<int> m_Arcs;
    bool m_Valid = true;
    FirstPaintName m_Name;
};
