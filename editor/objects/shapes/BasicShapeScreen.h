#pragma once
#include <QSize>

class QGraphicsItem;

namespace BasicShapeScreen {
// The screen of the open project (800 x 480 without one): what the points
// of a shape drawn point by point are kept inside.
QSize Size();
// The scene rectangle of the frame that holds `item`, each side truncated
// toward zero; the project's screen for an item in no scene.
QSize SceneSize(const QGraphicsItem* item);
} // namespace BasicShapeScreen
