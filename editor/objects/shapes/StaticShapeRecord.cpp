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

namespace StaticShapeRecord {

namespace {

QRect Rounded(const QRectF& r)
{
    return QRect(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height()));
}

} // namespace

void WritePicture(QDataStream& s, const QGraphicsItem& item, const QRectF& area,
                  const std::function<void(QPainter*)>& paint)
{
    const QRect place = Rounded(item.mapRectToScene(area));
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
