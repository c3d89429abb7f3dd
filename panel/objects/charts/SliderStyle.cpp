/*
 * Paints a slider as two flat rectangles, the handle over the groove, and answers the slider
 * length from a stored value. Other metrics and controls go to the base style, which also supplies
 * the places of both rectangles.
 */
#include "charts/SliderStyle.h"

#include <QPainter>
#include <QStyleOptionSlider>

int SliderStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_SliderLength)
        return m_HandleLength;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void SliderStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // An option of another type casts to null, so a slider drawn with one falls to the base style
    // too.
    if (control != CC_Slider || !slider || slider->version < 1) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    painter->save();
    painter->setPen(Qt::black);
    painter->setBrush(Qt::lightGray);
    painter->drawRect(subControlRect(CC_Slider, slider, SC_SliderGroove, widget));
    QRect handle = subControlRect(CC_Slider, slider, SC_SliderHandle, widget);
    // A handle of 20 by 16 pixels is drawn from a rectangle of 18 by 10.
    handle.setTop(handle.top() + 3);
    handle.setBottom(handle.bottom() - 3);
    handle.setRight(handle.right() - 2);
    painter->setBrush(Qt::gray);
    painter->drawRect(handle);
    painter->restore();
}
