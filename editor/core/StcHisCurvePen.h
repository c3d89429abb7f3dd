#pragma once
#include <QColor>
#include <QDataStream>
#include <QPen>

// Line of one curve of the history chart.
struct StcHisCurvePen
{
    qint8 firstByte = 0;       // the history chart keeps the index of the curve's data item here;
                               // streamed with the pen, never written to the panel
    quint8 lineStyle = 1;      // line styles as for StcCurvePen
    QColor colour = Qt::blue;  // line colour

    void SaveToStream(QDataStream& s) const;
    void LoadFromStream(QDataStream& s);
    QPen GetPen() const;
};
