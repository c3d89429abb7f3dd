#pragma once
#include "common/FaceFlashing.h"
#include "common/ObjectConditions.h"

#include <QBrush>
#include <QColor>

// The stored properties of the table grid, with their defaults.
struct BasicTableData
{
    QColor borderColor = QColor(224, 224, 224);
    // The fill of the framed rectangle: the table's own, not the item's.
    QBrush background = QBrush(QColor(224, 224, 224), Qt::SolidPattern);
    bool borderOn = false;   // off: the frame takes the background's colour
    quint8 columns = 4;      // inner vertical lines only for 2 or more
    quint8 rows = 4;
    bool horizontalLines = true;
    bool verticalLines = true;
    // The inner lines: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
    // (the pen style less one); any other value solid.
    quint8 lineType = 0;
    QColor lineColor = QColor(192, 192, 192);
    FaceFlashing flashing;
    ObjectConditions conditions;   // never set: the table is always shown
};
