#pragma once
// The panel record of a shape the panel shows as a recorded picture (object
// kind 7): the scene rectangle of its bounding rect, the picture its own
// paint routine draws, the display condition, the flashing mode and, for
// targets from V107 on, bit-controlled flashing and the flashing bit.
#include "StcRegTriple.h"

#include <functional>

class GraphicsItem;
class QDataStream;
class QPainter;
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

} // namespace StaticShapeRecord
