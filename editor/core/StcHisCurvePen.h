#pragma once
#include <QColor>
#include <QDataStream>
#include <QPen>

// Line of one curve of the history chart.
struct StcHisCurvePen
{
    qint8 itemIndex = 0;       // the curve's item: its place in the history chart's group
    quint8 lineStyle = 1;      // line styles as for StcCurvePen
    QColor colour = Qt::blue;  // line colour

    void SaveToStream(QDataStream& s) const;
    void LoadFromStream(QDataStream& s);
    QPen GetPen() const;
};
