/*
 * Adds styles 0 to 3 as 100-wide previews at x 10, 120, 230 and 340.
 */
#include "MeterShapeDlg.h"

#include "MeterShapeItem.h"

MeterShapeDlg::MeterShapeDlg(quint8* style, QWidget* parent)
    : ShapeDlg(style, parent, NoPreviews())
{
    for (int i = 0; i < 4; ++i)
        AddPreview(new MeterShapeItem(i, QRectF(0, 0, 100, 100)), QPointF(10 + 110 * i, 10));
}
