#pragma once
#include <QColor>
#include <QDataStream>
#include <QPen>

// Line of one curve of the trend, XY-trend, XY-curve and data-group charts.
struct StcCurvePen
{
    bool fill = false;          // fill the area under the curve with the line colour
    quint8 lineStyle = 1;       // 0 none, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot,
                                // 6/7/8 solid 2/3/4 px
    QColor colour = Qt::blue;   // line colour

    void SaveToStream(QDataStream& s) const;
    void LoadFromStream(QDataStream& s);
    QPen GetPen() const;

    // The pen that draws a line style in a colour; styles outside 0..8 draw
    // as solid 1 px lines.
    static QPen PenOfLineStyle(quint8 lineStyle, const QColor& colour);
    // Line style (int8) and colour, the tail that both pen records stream.
    static void SaveLine(QDataStream& s, quint8 lineStyle, const QColor& colour);
    static void LoadLine(QDataStream& s, quint8& lineStyle, QColor& colour);
};
