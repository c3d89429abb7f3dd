#include "shapes/StaticShapeRecord.h"

#include "common/FaceFlashing.h"
#include "common/ObjectConditions.h"
#include "common/PanelRecord.h"
#include "GraphicsItem.h"
#include "PanelFormat.h"
#include "RecordContext.h"

#include <QDataStream>
#include <QPainter>
#include <QPicture>
#include <QtMath>

namespace StaticShapeRecord {

namespace {

// The whole pixels the area touches: rounding its corner and its size apart
// would leave out up to a pixel of a smoothed edge on the right or at the
// bottom (an ellipse resized to a fraction of a pixel), which the panel then
// cuts off, as it draws nothing outside the place. An edge less than a
// 256th of a pixel into the next one (the rounding of a turn) draws nothing
// there.
QRect Covering(const QRectF& r)
{
    constexpr double unseen = 1.0 / 256;
    const int left = qFloor(r.left() + unseen), top = qFloor(r.top() + unseen);
    const int right = qCeil(r.right() - unseen), bottom = qCeil(r.bottom() - unseen);
    return QRect(left, top, qMax(0, right - left), qMax(0, bottom - top));
}

} // namespace

void WritePicture(QDataStream& s, const QGraphicsItem& item, const QRectF& area,
                  const std::function<void(QPainter*)>& paint)
{
    const QRect place = Covering(item.mapRectToScene(area));
    s << qint8(PanelFormat::ObjectMarker) << PanelRecord::StaticShapeKind << place;
    // The drawing is kept in the coordinates of its place on the panel
    // (its top-left corner at 0, 0), with every turn and scale the item
    // shows with. The panel lines up the rectangle a picture covers with
    // its place, and the stream keeps no rectangle set on the picture: the
    // drawing is clipped to the place, and an empty rectangle over all of
    // it makes the whole place the covered one, whatever the shape covers.
    const QRect local(QPoint(0, 0), place.size());
    QPicture drawing;
    {
        QPainter painter(&drawing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(local);
        painter.setClipRect(local);
        painter.setTransform(item.sceneTransform() * QTransform::fromTranslate(-place.x(), -place.y()), false);
        paint(&painter);
    }
    s << drawing;
}

void Write(QDataStream& s, const GraphicsItem& item, const std::function<void(QPainter*)>& paint,
           const ObjectConditions& display, const FaceFlashing& flashing, const StcRegTriple& flashingBit,
           const RecordContext& context)
{
    WritePicture(s, item, item.boundingRect(), paint);
    display.CompileDisplay(s, context);
    s << qint8(flashing.mode);
    if (context.TargetAtLeast(107))
        s << flashing.bitUsed << flashingBit;
}

} // namespace StaticShapeRecord
