#pragma once
// The scale numbers of a dial as placed in one rectangle: their texts and
// boxes, measured again only when the rectangle changes (the scale itself
// is fixed by the record), so that a repaint for a new value does not
// measure every number of the scale again.
#include <QRectF>
#include <QString>
#include <QVector>
#include <functional>

class ScaleNumbers
{
public:
    struct Number
    {
        QRectF box;
        QString text;
    };
    // Fills the numbers for a rectangle.
    using Place = std::function<void(QVector<Number>& numbers)>;

    // The numbers in rect, placed by place when rect is not the last one.
    const QVector<Number>& For(const QRectF& rect, const Place& place);

private:
    bool m_Placed = false;
    QRectF m_Rect;
    QVector<Number> m_Numbers;
};
