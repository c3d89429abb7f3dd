#pragma once
// The panel record of a shape the panel shows as a recorded picture (object
// kind 7): the scene rectangle of its bounding rect, the picture its own
// paint routine draws, the display condition, the flashing mode and, for
// targets from V107 on, bit-controlled flashing and the flashing bit.
#include "StcRegTriple.h"

#include <functional>

class GraphicsItem;
class QDataStream;
class QGraphicsItem;
class QPainter;
class QRectF;
struct FaceFlashing;
struct ObjectConditions;
struct RecordContext;

namespace StaticShapeRecord {

// `paint` draws the shape in item coordinates; it is run on a picture
// painter that maps them to the record's rectangle. `flashingBit` is the
// flashing bit's panel form.
void Write(QDataStream& s, const GraphicsItem& item, const std::function<void(QPainter*)>& paint,
           const ObjectConditions& display, const FaceFlashing& flashing, const StcRegTriple& flashingBit,
           const RecordContext& context);

// The head of such a record: the marker, the kind, the scene rectangle of
// `area` (in item coordinates) rounded, and the picture `paint` draws in
// item coordinates, kept in the coordinates of that rectangle with every
// turn and scale of the item, as the panel places it.
void WritePicture(QDataStream& s, const QGraphicsItem& item, const QRectF& area,
                  const std::function<void(QPainter*)>& paint);

} // namespace StaticShapeRecord
