// Alignment, equal spacing and equal sizes of the selected objects. The
// objects are changed here; the item signals let the main window record one
// undo step per changed object.
#include "Frame.h"

#include "ShapeOps.h"

#include <QGraphicsItemGroup>

#include <algorithm>

namespace FrameArrange {

// The reference of a multi-selection: the first selected object that carries
// the reference highlight, else the first selected object.
QGraphicsItem* Reference(const QList<QGraphicsItem*>& selected)
{
    for (QGraphicsItem* item : selected) {
        int highlight = 0;
        WithShapeOps(item, [&](auto* shape) { highlight = shape->GetHandleHighlight(); });
        if (highlight == 1)
            return item;
    }
    return selected.isEmpty() ? nullptr : selected.first();
}

// Members of a group move with their group, never on their own.
QList<QGraphicsItem*> WorkingSet(const QList<QGraphicsItem*>& selected)
{
    QList<QGraphicsItem*> result;
    for (QGraphicsItem* item : selected) {
        if (!dynamic_cast<QGraphicsItemGroup*>(item->parentItem()))
            result.append(item);
    }
    return result;
}

// The offset that brings the object's centre to the target line of the
// alignment; the other coordinate stays.
QPointF AlignOffset(int kind, const QRectF& r, const QRectF& ref)
{
    const QPointF c = r.center(), rc = ref.center();
    QPointF target = c;
    switch (kind) {
    case Frame::AlignTop: target.setY(rc.y() + (r.height() - ref.height()) / 2); break;
    case Frame::AlignBottom: target.setY(rc.y() - (r.height() - ref.height()) / 2); break;
    case Frame::AlignLeft: target.setX(rc.x() + (r.width() - ref.width()) / 2); break;
    case Frame::AlignRight: target.setX(rc.x() - (r.width() - ref.width()) / 2); break;
    case Frame::AlignHorzCenter: target.setY(rc.y()); break;
    case Frame::AlignVertCenter: target.setX(rc.x()); break;
    default: break;
    }
    return target - c;
}

// One object's extent along the spacing axis.
struct Span
{
    QGraphicsItem* item;
    double start;
    double size;
    double centre;
};

} // namespace FrameArrange

void Frame::ArrangeSelection(int kind)
{
    const QList<QGraphicsItem*> selected = selectedItems();
    QGraphicsItem* reference = FrameArrange::Reference(selected);
    if (!reference)
        return;
    const QList<QGraphicsItem*> objects = FrameArrange::WorkingSet(selected);
    const QRectF ref = reference->sceneBoundingRect();

    switch (kind) {
    case AlignTop:
    case AlignBottom:
    case AlignLeft:
    case AlignRight:
    case AlignHorzCenter:
    case AlignVertCenter:
        for (QGraphicsItem* item : objects) {
            const QPointF offset = FrameArrange::AlignOffset(kind, item->sceneBoundingRect(), ref);
            if (offset.x() == 0 && offset.y() == 0)
                continue;
            item->setPos(item->pos() + offset);
            emit itemMoved(item, offset, QList<QPointF>());
        }
        break;

    case EqualHorzSpace:
    case EqualVertSpace: {
        const bool horizontal = kind == EqualHorzSpace;
        QList<FrameArrange::Span> spans;
        for (QGraphicsItem* item : objects) {
            const QRectF r = item->sceneBoundingRect();
            const double start = horizontal ? r.x() : r.y();
            const double size = horizontal ? r.width() : r.height();
            spans.append({item, start, size, start + size / 2});
        }
        // One object has no gap to share.
        if (spans.size() < 2)
            return;
        std::stable_sort(spans.begin(), spans.end(),
                         [](const FrameArrange::Span& a, const FrameArrange::Span& b) { return a.centre < b.centre; });
        double total = 0;
        for (const FrameArrange::Span& s : qAsConst(spans))
            total += s.size;
        const double span = spans.last().start + spans.last().size - spans.first().start;
        const double gap = (span - total) / (spans.size() - 1);
        double cursor = spans.first().start;
        for (const FrameArrange::Span& s : qAsConst(spans)) {
            const double d = cursor - s.start;
            const QPointF offset = horizontal ? QPointF(d, 0) : QPointF(0, d);
            s.item->setPos(s.item->pos() + offset);
            emit itemMoved(s.item, offset, QList<QPointF>());
            cursor += s.size + gap;
        }
        break;
    }

    case EqualWidth:
    case EqualHeight:
    case EqualWH: {
        const int handle = kind == EqualWidth ? 4 : kind == EqualHeight ? 6 : 5;
        for (QGraphicsItem* item : objects) {
            const QRectF b = item->boundingRect();
            // An object without extent cannot be scaled to any size.
            if (b.width() == 0 || b.height() == 0)
                continue;
            const double sx = kind == EqualHeight ? 1 : ref.width() / b.width();
            const double sy = kind == EqualWidth ? 1 : ref.height() / b.height();
            if (sx == 1 && sy == 1)
                continue;
            WithShapeOps(item, [&](auto* shape) {
                shape->Stretch(handle, sx, sy, shape->GetOppositeHandlePos(handle));
                shape->RecenterGeometry();
            });
            item->update();
            emit itemResize(item, handle, QPointF(sx, sy));
        }
        break;
    }

    default:
        break;
    }
}
