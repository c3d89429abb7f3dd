#pragma once
#include "charts/ChartDefaults.h"

#include <QBrush>
#include <QColor>

// What every chart looks like besides its axes: the transparency of its
// axis area (whose colour is the object's brush), the colours of the
// scales and the grid, the grid lines and how the curves are drawn.
struct ChartLook
{
    quint8 bgTransparency = 255;                    // alpha of the axis area on the panel
    QColor scaleColor = Qt::black;                  // axes, ticks and labels
    QColor gridColor = ChartDefaults::GridColour();
    bool showGridX = false;                         // vertical grid lines
    bool showGridY = false;                         // horizontal grid lines
    bool drawPointSign = false;                     // a marker at every sample
    bool drawConnectLine = true;                    // lines between the samples

    // The axis area's colour as the panel takes it: the brush's colour with
    // the transparency as its alpha.
    QColor AxisAreaColour(const QBrush& brush) const
    {
        QColor colour = brush.color();
        colour.setAlpha(bgTransparency);
        return colour;
    }
};
