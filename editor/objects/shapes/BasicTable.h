#pragma once
#include "GraphicsRectItem.h"
#include "shapes/BasicShape.h"
#include "shapes/BasicTableData.h"

class BasicTableDlg;

// The table grid: a filled rectangle with a one-pixel frame and equally
// spaced inner lines across the whole rectangle. Its cells hold nothing;
// it has no display condition, so the panel always shows it.
class BasicTable : public BasicShape<BasicTable, GraphicsRectItem, BasicTableData>
{
public:
    enum { Type = ObjectTypeNumber::BasicTable };
    using Dialog = BasicTableDlg;
    static constexpr bool ShownAlways = true;

    explicit BasicTable(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const RecordLayout<BasicTable>& Record();

    // The inner lines in item coordinates: the horizontal ones, then the
    // vertical ones.
    QVector<QLineF> GridLines() const;
    void PaintShape(QPainter* painter) const;
};
